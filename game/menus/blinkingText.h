// Makes a set of texts blink: each is shown exactly while sin(timeCounter) > 0, and the
// phase runs at `modulationMul` per second from a random start.
#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::ui {
class Text;
}

namespace game {

class blinkingText : public rv::Behaviour {
public:
    std::vector<rv::Handle<rv::ui::Text>> targettext;
    float timeCounter = 0;    // phase, radians
    float modulationMul = 3;  // phase per second

    void Start() override;
    void Update() override;
    const char* TypeName() const override { return "blinkingText"; }
};

}  // namespace game
