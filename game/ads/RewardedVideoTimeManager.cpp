// The free-coins cool-down. The stored moment is written in one fixed form so that a change
// of the phone's language or region can never make it unreadable, and a moment later than
// the clock (the clock was set back) never lengthens the cool-down.
#include "game/ads/RewardedVideoTimeManager.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ads/AdManager.h"
#include "game/core/GameKeys.h"
#include "game/core/GamePrefs.h"
#include "game/core/events/RewardEvents.h"

namespace game {

RewardedVideoTimeManager* RewardedVideoTimeManager::Static() { return Cached(); }

void RewardedVideoTimeManager::ResetStatics() {
    // True means that no countdown is running.
    Timerstop = true;
    rem_time = 0;
    clock = nullptr;
}

// Every reading of the time in this class goes through here, so setting `clock` replaces the
// system clock for storing and counting alike.
RewardedVideoTimeManager::Clock::time_point RewardedVideoTimeManager::Now() {
    return clock ? clock() : Clock::now();
}

// Writes local time without a zone. The zero padding makes a four-digit year come out at exactly
// 19 characters, the length ParseMoment insists on.
std::string RewardedVideoTimeManager::FormatMoment(Clock::time_point t) {
    const std::time_t tt = Clock::to_time_t(t);
    std::tm local{};
    localtime_r(&tt, &local);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return buf;
}

std::optional<RewardedVideoTimeManager::Clock::time_point> RewardedVideoTimeManager::ParseMoment(
    const std::string& text) {
    int y, mo, d, h, mi, s;
    char tail = 0;
    // Six means that all the fields were read and nothing follows. The extra %c catches text with
    // short fields that is filled up to 19 characters with something else, which would give 7.
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail) != 6)
        return std::nullopt;
    // %2d also accepts a sign, hence the tests for negative values. Second 60 is let through as a
    // leap second, and mktime carries it into the next minute.
    if (y < 1970 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 60 || h < 0 || mi < 0 ||
        s < 0)
        return std::nullopt;
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = s;
    // Lets mktime work out whether daylight saving applied at that moment; 0 would put summer
    // times off by an hour.
    local.tm_isdst = -1;
    const std::time_t tt = std::mktime(&local);
    // mktime rolls impossible dates over instead of failing, so 31 February comes back as a day in
    // March and the changed day gives it away.
    if (tt == static_cast<std::time_t>(-1) || local.tm_mday != d)
        return std::nullopt;  // 31 February and such
    return Clock::from_time_t(tt);
}

// Picks a cool-down up again from the stored moment. With a delayTime of 300 and a moment 120 s
// old, 180 s remain; at exactly 300 s it still starts the countdown with 0 left, which then ends
// on the next frame.
void RewardedVideoTimeManager::Start() {
    Register(this);
    delayTime = RewardDelayValue;
    currentTime = Now();
    const std::string stored = GamePrefs::GetString(GameKeys::Time);
    if (stored.empty()) return;
    const auto moment = ParseMoment(stored);
    if (!moment) {
        rv::Log::Warn("RewardedVideoTimeManager: stored \"Time\" '{}' is not a moment; no cool-down", stored);
        rem_time = 0;
        // Ends the timer only if it is still marked as running or the reward is still withheld, so
        // a settled state raises no second stop event.
        if (!Timerstop || !AdManager::CanWatchedReward) stopRewardTimer();
        return;
    }
    ts = std::chrono::duration_cast<std::chrono::seconds>(currentTime - *moment);
    // A moment ahead of the clock (set back) counts as just now: at most the normal length.
    if (ts.count() < 0) ts = std::chrono::seconds(0);
    if (ts.count() > delayTime) {
        rem_time = 0;
        // It ran out while the player was away: end it the way a counted one ends.
        if (!Timerstop || !AdManager::CanWatchedReward) stopRewardTimer();
        return;
    }
    rem_time = static_cast<float>(delayTime - ts.count());
    Timerstop = false;
    AdManager::CanWatchedReward = false;
    // Two countdowns at once would both subtract from rem_time and run it down at double speed.
    StopAllCoroutines();
    StartCoroutine(DealyTimer());
}

// The moment is stored first because the countdown reads it back, and a later Start resumes from
// the same text.
void RewardedVideoTimeManager::StartRewardTimer() {
    GamePrefs::SetString(GameKeys::Time, FormatMoment(Now()));
    CountDownFromStoredMoment();
}

void RewardedVideoTimeManager::CountDownFromStoredMoment() {
    Timerstop = false;
    currentTime = Now();
    const auto moment = ParseMoment(GamePrefs::GetString(GameKeys::Time));
    // An unreadable moment counts as just now, which gives the full delay.
    ts = moment ? std::chrono::duration_cast<std::chrono::seconds>(currentTime - *moment)
                : std::chrono::seconds(0);
    rem_time = static_cast<float>(delayTime - ts.count());
    StopAllCoroutines();
    StartCoroutine(DealyTimer());
    // Raised last, so listeners already find the timer marked as running and rem_time set.
    RewardEvents::RewardTimerStart.Raise("");
}

rv::Routine RewardedVideoTimeManager::DealyTimer() {
    while (!Timerstop) {
        co_await rv::NextFrame{};
        // The timer may have been stopped while this waited for the frame; without the check it
        // could be stopped a second time.
        if (Timerstop) break;
        // The countdown ends at 1 or below, not at 0: from 3 with half-second frames it goes 2.5,
        // 2, 1.5, 1 and then stops.
        if (rem_time > 1) rem_time -= rv::Time::DeltaTime();
        else stopRewardTimer();
    }
}

// Frees the reward in any scene but raises the event only in the main menu. The stored moment is
// not erased.
void RewardedVideoTimeManager::stopRewardTimer() {
    Timerstop = true;
    delayTime = RewardDelayValue;
    AdManager::CanWatchedReward = true;
    if (rv::SceneManager::GetActiveScene().name == "MainMenu") RewardEvents::RewardTimerStop.Raise("");
}

// Ends the coroutine but leaves Timerstop alone, so an unfinished cool-down stays marked as
// running and the next Start works out what is left from the stored moment.
void RewardedVideoTimeManager::OnDisable() { StopAllCoroutines(); }

void RewardedVideoTimeManager::OnDestroy() { Unregister(this); }

const rv::MethodTable& RewardedVideoTimeManager::Methods() const {
    static const rv::MethodTable table(rv::Behaviour::Methods(),
                                       {RV_METHOD(RewardedVideoTimeManager, StartRewardTimer),
                                        RV_METHOD(RewardedVideoTimeManager, stopRewardTimer)});
    return table;
}

}  // namespace game
