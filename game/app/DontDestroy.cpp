/*
 * Hands its own object to DontDestroyOnLoad as it awakes.
 */
#include "game/app/DontDestroy.h"

#include "engine/core/GameObject.h"

namespace game {

void DontDestroy::Awake() { rv::GameObject::DontDestroyOnLoad(gameObject()); }

}  // namespace game
