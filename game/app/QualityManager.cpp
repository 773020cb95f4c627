/*
 * Defines just the type name; the class has no other method.
 */
#include "game/app/QualityManager.h"

const char* QualityManager::TypeName() const { return "QualityManager"; }
