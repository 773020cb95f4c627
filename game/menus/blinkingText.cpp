/*
 * Switches a whole list of texts on and off in step, all driven by one sine phase.
 */
#include "game/menus/blinkingText.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

void blinkingText::Start() { timeCounter = 25.0f * static_cast<float>(rv::Random::Range(3, 8)); }

void blinkingText::Update() {
    // At the default 3 per second, each on or off spell lasts pi / 3, about 1.05 s.
    timeCounter += rv::Time::DeltaTime() * modulationMul;
    const bool on = std::sin(timeCounter) > 0;
    for (auto& h : targettext)
        if (auto* t = h.Get()) t->SetEnabled(on);
}

}  // namespace game
