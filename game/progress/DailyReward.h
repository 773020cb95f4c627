// The seven-day calendar: what a claim would pay now, and the claim itself as one store
// transaction. Days are counted in the player's local calendar; the rules keep a clock moved
// back or a time-zone change from paying twice, and a claim a little late from breaking the
// streak:
//  - a clock before the last claim's UTC minute pays nothing until it passes it again;
//  - a claim needs a new local day (at the current offset or the last claim's) and at least
//    `minHoursBetweenClaims` since the last claim;
//  - the streak goes on when the claim falls on the next local day, read `graceMinutes`
//    earlier and at whichever offset is kinder; otherwise it starts again at day 1.
#pragma once
#include <cstdint>

#include "engine/core/StoreTransaction.h"
#include "game/progress/ProgressClock.h"

namespace game {

struct DailyTuning;

// The last claim as stored.
struct DailyClaim {
    int32_t utcMinute = 0;  // of the last claim
    int32_t localDay = 0;   // its local calendar day
    int32_t offset = 0;     // its offset, minutes
    int32_t streakDay = 0;  // its day of the calendar, 1..7; 0: never claimed
};

enum class DailyStatus {
    Ready,         // a claim pays `reward` now
    ClaimedToday,  // come back on the next day
    ClockBehind,   // the clock reads before the last claim
};
const char* DailyStatusName(DailyStatus s);  // "ready", "claimed", "clock behind"

struct DailyOffer {
    DailyStatus status = DailyStatus::Ready;
    int day = 1;     // the calendar day (1..7) a claim pays now, or the one paid last when not ready
    int reward = 0;  // coins
    bool streakKept = false;
};

class DailyReward {
public:
    static DailyOffer Evaluate(const DailyClaim& last, const ClockReading& now, const DailyTuning& tuning);
    static DailyClaim Stored();
    static DailyOffer Current();  // the stored claim against ProgressClock::Now()
    // Pays the current offer (TotalCurrency += reward and the claim keys, conditioned on the
    // stored claim being the one read). Failed when nothing is to be paid now.
    static rv::StoreResult Claim();
    static rv::StoreTransaction ClaimTransaction(const DailyClaim& last, const ClockReading& now,
                                                 const DailyOffer& offer);
};

}  // namespace game
