// Holds the scene's optional effects object for the quality settings; it does nothing itself.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class QualityManager : public rv::Behaviour {
public:
    rv::Handle<rv::GameObject> Effects;

    const char* TypeName() const override;
};

}  // namespace game
