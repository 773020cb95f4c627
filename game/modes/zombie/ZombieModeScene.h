// "ZombieMode": a highway run (the forest location) with the zombie mode added: the
// spawner GameControllerZombie and its rhythm, placed zombie groups riding on the road's
// pieces, the two marker points, and the dump's "zombies". Built on the location builder,
// with the mode flags set as the menus set them, so a start with --scene ZombieMode is a
// zombie run like one from the menu.
#pragma once
#include <memory>
#include <vector>

namespace rv {
class GameObject;
}
namespace game {

class GameControllerZombie;
class ZombieSpawnRhythm;
class ZombieTemplates;

struct ZombieModeObjects {
    rv::GameObject* controllerGO = nullptr;  // "GameControllerZombie"
    GameControllerZombie* controller = nullptr;
    ZombieSpawnRhythm* rhythm = nullptr;
    std::vector<rv::GameObject*> groups;  // "ZombieGroup" on every other road piece
    std::shared_ptr<const ZombieTemplates> templates;
};

class ZombieModeScene {
public:
    static constexpr const char* kName = "ZombieMode";
    static void Build();  // the registered scene
    // The zombie side, added to a highway scene already built in the scene being built.
    static ZombieModeObjects AddZombies(bool meshes);
    // Every road piece ("HWY_RoadPooling/RoadPiece_n") of the scene, in order.
    static std::vector<rv::GameObject*> RoadPieces();
};

}  // namespace game
