// The free-coins cool-down of the menu scene: after a watched free-coins video no other can
// be watched for `RewardDelayValue` seconds. The moment of the reward is stored under "Time"
// (ISO 8601 local time, whole seconds), so the cool-down survives leaving the menu and
// restarting the app; the countdown itself counts game time while the menu runs.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"

namespace game {

class RewardedVideoTimeManager : public rv::Behaviour, public rv::SceneSingleton<RewardedVideoTimeManager> {
public:
    using Clock = std::chrono::system_clock;

    static RewardedVideoTimeManager* Static();  // set when it starts; null when none lives
    inline static bool Timerstop = true;        // no cool-down is counting
    inline static float rem_time = 0;           // s of cool-down left
    static void ResetStatics();

    int RewardDelayValue = 120;  // s, cool-down length
    int delayTime = 120;         // s, the length in use
    Clock::time_point currentTime{};
    std::chrono::seconds ts{0};  // since the stored reward moment

    // Stores now under "Time" and counts the cool-down down from it.
    void StartRewardTimer();
    // Counts down from the moment already stored under "Time" (the free-coins reward stores
    // it together with the coins) and announces the start.
    void CountDownFromStoredMoment();
    void stopRewardTimer();

    // The stored moment's text form and back: "2026-12-24T12:07:44" in local time; nullopt
    // for text that is not such a moment.
    static std::string FormatMoment(Clock::time_point t);
    static std::optional<Clock::time_point> ParseMoment(const std::string& text);
    // The wall clock in use (tests replace it); null: the system clock.
    inline static std::function<Clock::time_point()> clock;
    static Clock::time_point Now();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "RewardedVideoTimeManager"; }

private:
    rv::Routine DealyTimer();
};

}  // namespace game
