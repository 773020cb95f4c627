// Marker of the left-hand zombie target point; publishes itself when created.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace game {

class ZombiestargetLeft : public rv::Behaviour {
public:
    inline static rv::Handle<ZombiestargetLeft> Static;  // the latest created, null when gone
    rv::Handle<rv::GameObject> targetLeft;

    void Awake() override { Static = this; }
    const char* TypeName() const override { return "ZombiestargetLeft"; }
};

}  // namespace game
