// The daily calendar's rules and its one-transaction claim.
#include "game/progress/DailyReward.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/core/GameKeys.h"
#include "game/progress/DailyTuning.h"
#include "game/progress/ProgressKeys.h"

namespace game {

// Turns the last claim and a clock reading into what the player may collect, and pays it. Evaluate
// applies the calendar rules to its arguments alone, so Current can use it for a look without
// paying. Claim reads the stored claim and the clock once, evaluates them, and has
// ClaimTransaction build the settings change it applies. The keys one claim writes are the input
// of the next evaluation.
const char* DailyStatusName(DailyStatus s) {
    switch (s) {
        case DailyStatus::Ready: return "ready";
        case DailyStatus::ClaimedToday: return "claimed";
        case DailyStatus::ClockBehind: return "clock behind";
    }
    return "?";
}

DailyOffer DailyReward::Evaluate(const DailyClaim& last, const ClockReading& now, const DailyTuning& tuning) {
    const int kDays = DailyTuning::kDays;
    DailyOffer o;
    // With no earlier claim there is no day or hour to compare, so day 1 is offered at once and
    // streakKept stays false.
    if (last.streakDay <= 0) {
        o.day = 1;
        o.reward = tuning.rewards[0];
        return o;
    }
    // Keeps a stored day above 7 inside the calendar, since the day picks an index into rewards
    // below. The early returns leave this day in the offer with reward 0.
    const int lastDay = std::clamp(static_cast<int>(last.streakDay), 1, kDays);
    o.day = lastDay;
    if (now.utcMinutes < last.utcMinute) {
        o.status = DailyStatus::ClockBehind;
        return o;
    }
    const int64_t since = now.utcMinutes - last.utcMinute;
    // The day count is taken at the present offset and at the last claim's, and either one
    // reaching a new day is enough. The hour limit then stops a change of time zone alone from
    // opening a claim: with 8 hours, `since` must be at least 480 minutes.
    const int64_t daysNow = ProgressClock::LocalDay(now.utcMinutes, now.offsetMinutes) - last.localDay;
    const int64_t daysOld = ProgressClock::LocalDay(now.utcMinutes, last.offset) - last.localDay;
    if (std::max(daysNow, daysOld) < 1 || since < int64_t(tuning.minHoursBetweenClaims) * 60) {
        o.status = DailyStatus::ClaimedToday;
        return o;
    }
    // Shifting the clock back by the grace lets a late claim count for the day before. With 180
    // minutes and a last claim on day 10, 02:00 on day 12 reads as 23:00 on day 11, a difference
    // of 1, and the streak holds; 04:00 reads as day 12 and breaks it.
    const int64_t late = now.utcMinutes - tuning.graceMinutes;
    const int64_t daysGrace = std::min(ProgressClock::LocalDay(late, now.offsetMinutes),
                                       ProgressClock::LocalDay(late, last.offset)) -
                              last.localDay;
    o.streakKept = daysGrace <= 1;
    // After day 7 the calendar wraps: 7 % 7 + 1 is 1, with streakKept still true, unlike a broken
    // streak.
    o.day = o.streakKept ? lastDay % kDays + 1 : 1;
    o.reward = tuning.rewards[o.day - 1];
    return o;
}

DailyClaim DailyReward::Stored() {
    return {rv::Settings::GetInt(ProgressKeys::DailyLastUtcMinute),
            rv::Settings::GetInt(ProgressKeys::DailyLastLocalDay),
            rv::Settings::GetInt(ProgressKeys::DailyLastOffset),
            rv::Settings::GetInt(ProgressKeys::DailyStreakDay)};
}

DailyOffer DailyReward::Current() { return Evaluate(Stored(), ProgressClock::Now(), DailyTuning::Get()); }

rv::StoreTransaction DailyReward::ClaimTransaction(const DailyClaim& last, const ClockReading& now,
                                                   const DailyOffer& offer) {
    rv::StoreTransaction t;
    // The conditions tie the payment to the claim the offer was computed from, so the same offer
    // cannot be paid again once the claim keys have moved on. Coins and claim keys go in one
    // transaction because coins without the keys could be claimed twice.
    t.RequireEquals(ProgressKeys::DailyLastUtcMinute, last.utcMinute)
        .RequireEquals(ProgressKeys::DailyLastLocalDay, last.localDay)
        .RequireEquals(ProgressKeys::DailyStreakDay, last.streakDay)
        .AddInt(GameKeys::TotalCurrency, offer.reward)
        .SetInt(ProgressKeys::DailyLastUtcMinute, static_cast<int32_t>(now.utcMinutes))
        .SetInt(ProgressKeys::DailyLastLocalDay,
                static_cast<int32_t>(ProgressClock::LocalDay(now.utcMinutes, now.offsetMinutes)))
        .SetInt(ProgressKeys::DailyLastOffset, now.offsetMinutes)
        .SetInt(ProgressKeys::DailyStreakDay, offer.day);
    return t;
}

rv::StoreResult DailyReward::Claim() {
    const DailyClaim last = Stored();
    // One reading serves both the evaluation and the stored time; a second one could fall past
    // midnight and record another day than the one judged.
    const ClockReading now = ProgressClock::Now();
    const DailyOffer offer = Evaluate(last, now, DailyTuning::Get());
    if (offer.status != DailyStatus::Ready) {
        rv::Log::Info("Daily reward: nothing to claim ({})", DailyStatusName(offer.status));
        return rv::StoreResult::Failed;
    }
    const rv::StoreResult r = rv::Settings::Apply(ClaimTransaction(last, now, offer));
    rv::Log::Info("Daily reward: day {} pays {} coins: {}", offer.day, offer.reward, rv::StoreResultName(r));
    return r;
}

}  // namespace game
