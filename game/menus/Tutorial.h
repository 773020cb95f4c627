// The tap-to-start overlay: one tap fills its bar and the game starts on the next frame
// through the hub's OnGameStart; after a restart it starts at once without showing.
#pragma once
#include "engine/core/Handle.h"
#include "game/core/events/Nox.h"

namespace rv {
class GameObject;
}
namespace rv::ui {
class Image;
}

namespace game {

class Tutorial : public Nox {
public:
    rv::Handle<rv::GameObject> HudMenu;      // not used
    rv::Handle<rv::ui::Image> progressFill;  // filled image, 0..1

    void StartGame();
    void Check();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "Tutorial"; }
};

}  // namespace game
