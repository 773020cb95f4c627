/*
 * Defines only the type name and adds no behaviour.
 */
#include "game/app/QualityManager.h"

namespace game {

const char* QualityManager::TypeName() const { return "QualityManager"; }

}  // namespace game
