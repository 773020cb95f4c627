// The start countdown of a phone-screen run: "3", "2", "1", "GO!" one second apart, then
// the controls go to the player. Runs at scene start and after every resume.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "game/core/RunState.h"

namespace rv::ui {
class Text;
}

namespace game {

class CountdownGraphical : public rv::Behaviour, public rv::SceneSingleton<CountdownGraphical> {
public:
    // Instance(): looked up by type on first use, registered on Start (rv::SceneSingleton).
    inline static bool& isCountdownPlay =
        RunState::current.isCountdownPlay;  // a countdown runs (pause is refused)

    int countdownTimerDelay = 3;  // seconds counted down
    rv::Handle<rv::ui::Text> countdown;
    // Scene references with no behaviour of their own.
    rv::Handle<rv::GameObject> steeringWheel, speed, time, score, pause, Gas, Brake;

    // The start step (also run by the resume): phone only; VR hides the text.
    void StartCountdown();
    void GameStart();

    void Start() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "CountdownGraphical"; }

private:
    rv::Routine Count(int from);
    rv::RoutineId routine_{};
};

}  // namespace game
