/*
 * Start frees the effect from its parent, so that the parent's movement no longer carries it, and
 * picks the rain or snow reference point by the active scene's weather. LateUpdate then copies
 * that point's z each frame. In other weather, or without a NeedleHandler, the target stays unset
 * and the effect stays where it is.
 */
#include "game/scenery/SnowFollow.h"

#include "engine/core/SceneManager.h"
#include "game/catalog/LocationLook.h"
#include "game/driving/NeedleHandler.h"

namespace game {

void SnowFollow::Start() {
    transform()->SetParent(nullptr, true);
    NeedleHandler* refs = NeedleHandler::Static();
    if (!refs) return;
    const LocationWeather weather = LocationLook::WeatherOfScene(rv::SceneManager::GetActiveScene().name);
    if (weather == LocationWeather::Rain) targetGo = refs->rainRefPos;
    else if (weather == LocationWeather::Snow) targetGo = refs->snowRefPos;
}

void SnowFollow::LateUpdate() {
    rv::GameObject* target = targetGo.Get();
    if (!target) return;
    glm::vec3 p = transform()->position();
    p.z = target->transform()->position().z;
    transform()->SetPosition(p);
}

}  // namespace game
