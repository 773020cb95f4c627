#include "game/scenery/SnowFollow.h"

#include "engine/core/SceneManager.h"
#include "game/driving/NeedleHandler.h"

namespace game {

void SnowFollow::Start() {
    transform()->SetParent(nullptr, true);
    const std::string scene = rv::SceneManager::GetActiveScene().name;
    NeedleHandler* refs = NeedleHandler::Static();
    if (!refs) return;
    if (scene == "Level1") targetGo = refs->rainRefPos;
    else if (scene == "Level2") targetGo = refs->snowRefPos;
}

void SnowFollow::LateUpdate() {
    rv::GameObject* target = targetGo.Get();
    if (!target) return;
    glm::vec3 p = transform()->position();
    p.z = target->transform()->position().z;
    transform()->SetPosition(p);
}

}  // namespace game
