// The zombie scene. The highway side (car 0, forced chase camera, no traffic pools) follows
// from the mode flags set before the location is built; this adds the zombies on top.
#include "game/modes/zombie/ZombieModeScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/driving/TriggerEnterCar.h"
#include "game/modes/zombie/AnimationFix.h"
#include "game/modes/zombie/GameControllerZombie.h"
#include "game/modes/zombie/NormalZombieController.h"
#include "game/modes/zombie/PatchResetZombie.h"
#include "game/modes/zombie/ZombieDumpSection.h"
#include "game/modes/zombie/ZombieGroupRecycler.h"
#include "game/modes/zombie/ZombieModeFlags.h"
#include "game/modes/zombie/ZombieRunStats.h"
#include "game/modes/zombie/ZombieSpawnRhythm.h"
#include "game/modes/zombie/ZombieSplat.h"
#include "game/modes/zombie/ZombieTemplates.h"
#include "game/modes/zombie/ZombieTuning.h"
#include "game/modes/zombie/ZombiestargetLeft.h"
#include "game/modes/zombie/ZombiestargetRight.h"
#include "game/scenes/LocationScene.h"

namespace game {

namespace {
// Builds a zombie run in a fixed order: mode flags and counters first, then the highway, then the
// zombies, which need its road pieces. Build ends in AddZombies, which makes the templates, hands
// them to the controller as prefabs, ties the spawn rhythm to that controller and hangs a group on
// alternate road pieces. The placed groups are built straight from the templates, while later
// spawns go through the controller. The returned ZombieModeObjects keeps a share in the templates.
constexpr float kGroupWalkerZ = 18.0f;  // m into the piece
constexpr float kGroupRoadsideZ = 42.0f;
constexpr float kShoulderX = 8.5f;  // m: roadside zombies wait off the carriageway
constexpr float kStandY = GameControllerZombie::kZombieHeight;

// Indices arrive odd, so index % 4 alternates the sides: piece 1 gets its walker at x -1.75 and
// its roadside zombie at +8.5, piece 3 the mirror image. Positions are local to the piece, so the
// group rides along with it.
void AddGroup(rv::GameObject* piece, int index, const ZombieTemplates& t, ZombieModeObjects& o) {
    rv::GameObject* group = rv::GameObject::Create("ZombieGroup", piece->transform());
    auto* reset = group->AddComponent<PatchResetZombie>();
    const float side = index % 4 == 1 ? -1.0f : 1.0f;
    rv::GameObject* walker = t.BuildWalking(index, 180.0f, group->transform());
    walker->transform()->SetLocalPosition({side * 1.75f, kStandY, kGroupWalkerZ});
    rv::GameObject* roadside = t.BuildRoadside(index + 1, group->transform());
    roadside->transform()->SetLocalPosition({-side * kShoulderX, kStandY, kGroupRoadsideZ});
    // These lookups rest on the child names and components that BuildWalking and BuildRoadside
    // create, and the results are used without a null test, so a rename there must be repeated
    // here.
    auto* walkerCtl =
        walker->transform()->Find("Zombie")->gameObject()->GetComponent<NormalZombieController>();
    auto* holder = roadside->transform()->Find("Holder")->gameObject()->GetComponent<AnimationFix>();
    reset->normalZombie.emplace_back(walkerCtl);
    reset->smartZombie.emplace_back(holder);
    // The piece's trigger lists its zombies as it lists its coins.
    for (rv::Transform* c : piece->transform()->children())
        if (auto* tec = c->gameObject()->GetComponent<TriggerEnterCar>()) {
            tec->normalZombie.emplace_back(walkerCtl->gameObject());
            tec->smartZombie.emplace_back(holder->gameObject());
        }
    piece->AddComponent<ZombieGroupRecycler>()->group = group;
    o.groups.push_back(group);
}
}  // namespace

// Looks at direct children of the pool only and keeps their order, which decides the pieces that
// get zombies. Without a pool the list is empty and AddZombies places no groups.
std::vector<rv::GameObject*> ZombieModeScene::RoadPieces() {
    std::vector<rv::GameObject*> out;
    rv::GameObject* pool = rv::GameObject::Find("HWY_RoadPooling");
    if (!pool) return out;
    for (rv::Transform* c : pool->transform()->children())
        if (c->gameObject()->name().rfind("RoadPiece_", 0) == 0) out.push_back(c->gameObject());
    return out;
}

ZombieModeObjects ZombieModeScene::AddZombies(bool meshes) {
    ZombieModeObjects o;
    const ZombieTuning& tuning = ZombieTuning::Get();
    auto templates = std::make_shared<const ZombieTemplates>(meshes, tuning);
    o.templates = templates;

    o.controllerGO = rv::GameObject::Create("GameControllerZombie");
    o.controller = o.controllerGO->AddComponent<GameControllerZombie>();
    for (int v = 0; v < content::ZombieMeshSet::kVariants; ++v) {
        o.controller->Zombies.push_back(templates->Roadside(v));
        o.controller->NormalZombie.push_back(templates->Walking(v));
    }
    for (int b = 0; b < 4; ++b) o.controller->car.push_back(templates->Car(b));
    o.controller->explosionTemplate = templates->Explosion();
    if (meshes) ZombieSplat::Create();
    o.rhythm = o.controllerGO->AddComponent<ZombieSpawnRhythm>();
    o.rhythm->controller = o.controller;
    // A copy, so the rhythm keeps these stages even if the shared tuning is replaced during the
    // run.
    o.rhythm->tuning = tuning;

    rv::GameObject* left = rv::GameObject::Create("ZombiestargetLeft");
    left->transform()->SetPosition({-kShoulderX, 0.0f, 0.0f});
    left->AddComponent<ZombiestargetLeft>()->targetLeft = left;
    rv::GameObject* right = rv::GameObject::Create("ZombiestargetRight");
    right->transform()->SetPosition({kShoulderX, 0.0f, 0.0f});
    right->AddComponent<ZombiestargetRight>()->targetLeft = right;

    const std::vector<rv::GameObject*> pieces = RoadPieces();
    // Starts at 1 so the first piece stays free of placed zombies: six pieces give groups on 1, 3
    // and 5. With fewer than two pieces the loop does not run.
    for (size_t i = 1; i < pieces.size(); i += 2) AddGroup(pieces[i], static_cast<int>(i), *templates, o);
    return o;
}

void ZombieModeScene::Build() {
    // Set overwrites "GameMode", so the old value is caught here and stored on the component,
    // whose OnDestroy needs it to restore the mode.
    const int previousMode = ZombieModeFlags::Set();
    rv::GameObject::Create("ZombieModeFlags")->AddComponent<ZombieModeFlags>()->previousGameMode =
        previousMode;
    ZombieRunStats::Reset();
    LocationScene::Build(3);  // the forest
    AddZombies(true);
    ZombieDumpSection::Install();
    rv::Log::Info("Zombie mode built");
}

}  // namespace game
