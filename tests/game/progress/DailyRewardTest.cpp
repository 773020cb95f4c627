// The daily calendar against a moved clock: each row is a last claim and a clock reading,
// and what a claim pays then. Then the claim itself: paid once through the store, and a
// second claim on the same day, or with the clock set back, pays nothing.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "game/core/GameKeys.h"
#include "game/progress/DailyReward.h"
#include "game/progress/DailyTuning.h"
#include "game/progress/ProgressKeys.h"

using namespace game;

namespace {

ClockReading At(const char* text) {
    ClockReading r;
    EXPECT_TRUE(ProgressClock::Parse(text, r)) << text;
    return r;
}

// The claim a player made at `text` on streak day `day`.
DailyClaim ClaimedAt(const char* text, int day) {
    const ClockReading r = At(text);
    return {static_cast<int32_t>(r.utcMinutes),
            static_cast<int32_t>(ProgressClock::LocalDay(r.utcMinutes, r.offsetMinutes)), r.offsetMinutes,
            day};
}

}  // namespace

TEST(DailyReward, MovedClockTable) {
    const DailyTuning tuning;  // 100, 150, ... 1000; 8 h between claims; 180 min grace
    struct Row {
        const char* what;
        const char* last;
        int lastDay;
        const char* now;
        DailyStatus status;
        int day;  // the day a claim pays (ready) or the last one paid
    } rows[] = {
        {"next day", "2025-03-01T10:00+01:00", 2, "2025-03-02T09:00+01:00", DailyStatus::Ready, 3},
        {"same day", "2025-03-01T10:00+01:00", 2, "2025-03-01T23:59+01:00", DailyStatus::ClaimedToday, 2},
        {"just after midnight, too soon", "2025-03-01T23:50+01:00", 2, "2025-03-02T00:10+01:00",
         DailyStatus::ClaimedToday, 2},
        {"clock set back before the claim", "2025-03-05T10:00+01:00", 4, "2025-03-04T12:00+01:00",
         DailyStatus::ClockBehind, 4},
        {"clock back past the claim again", "2025-03-05T10:00+01:00", 4, "2025-03-06T12:00+01:00",
         DailyStatus::Ready, 5},
        {"flew east: new local day, same hour", "2025-03-01T20:00-05:00", 3, "2025-03-02T10:00+09:00",
         DailyStatus::ClaimedToday, 3},
        {"flew east, claimed a day later", "2025-03-01T20:00-05:00", 3, "2025-03-03T10:00+09:00",
         DailyStatus::Ready, 4},
        {"flew west, day of the claim again", "2025-03-02T08:00+09:00", 3, "2025-03-01T20:00-05:00",
         DailyStatus::ClaimedToday, 3},
        {"flew west, next local day", "2025-03-02T08:00+09:00", 3, "2025-03-02T20:00-05:00",
         DailyStatus::Ready, 4},
        {"missed by minutes", "2025-03-01T10:00+01:00", 5, "2025-03-03T00:05+01:00", DailyStatus::Ready, 6},
        {"missed by a day", "2025-03-01T10:00+01:00", 5, "2025-03-03T12:00+01:00", DailyStatus::Ready, 1},
        {"two days missed", "2025-03-01T10:00+01:00", 5, "2025-03-04T10:00+01:00", DailyStatus::Ready, 1},
        {"after day 7 the calendar starts again", "2025-03-01T10:00Z", 7, "2025-03-02T10:00Z",
         DailyStatus::Ready, 1},
    };
    for (const Row& r : rows) {
        const DailyOffer o = DailyReward::Evaluate(ClaimedAt(r.last, r.lastDay), At(r.now), tuning);
        EXPECT_EQ(DailyStatusName(o.status), std::string(DailyStatusName(r.status))) << r.what;
        EXPECT_EQ(o.day, r.day) << r.what;
        if (r.status == DailyStatus::Ready) {
            EXPECT_EQ(o.reward, tuning.rewards[r.day - 1]) << r.what;
        }
    }
    // A first claim is day 1.
    const DailyOffer first = DailyReward::Evaluate({}, At("2025-03-01T10:00Z"), tuning);
    EXPECT_EQ(first.status, DailyStatus::Ready);
    EXPECT_EQ(first.day, 1);
}

TEST(DailyReward, ClaimPaysOnceAndASetBackClockPaysNothing) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    DailyTuning::Set(DailyTuning{});
    ProgressClock::SetOverride(At("2025-03-01T10:00+01:00"));
    EXPECT_EQ(DailyReward::Claim(), rv::StoreResult::Applied);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::TotalCurrency), 100);
    EXPECT_EQ(DailyReward::Claim(), rv::StoreResult::Failed);  // same day
    ProgressClock::SetOverride(At("2025-03-02T10:00+01:00"));
    EXPECT_EQ(DailyReward::Claim(), rv::StoreResult::Applied);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::TotalCurrency), 250);
    ProgressClock::SetOverride(At("2025-03-01T11:00+01:00"));  // set back a day
    EXPECT_EQ(DailyReward::Claim(), rv::StoreResult::Failed);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::TotalCurrency), 250);
    EXPECT_EQ(rv::Settings::GetInt(ProgressKeys::DailyStreakDay), 2);

    // Another game on the save claimed meanwhile: the transaction read a claim that is no
    // longer stored, and pays nothing.
    const DailyClaim stale = DailyReward::Stored();
    ProgressClock::SetOverride(At("2025-03-03T10:00+01:00"));
    const DailyOffer offer = DailyReward::Current();
    EXPECT_EQ(DailyReward::Claim(), rv::StoreResult::Applied);
    EXPECT_EQ(rv::Settings::Apply(DailyReward::ClaimTransaction(stale, ProgressClock::Now(), offer)),
              rv::StoreResult::Refused);
    EXPECT_EQ(rv::Settings::GetInt(GameKeys::TotalCurrency), 450);
    ProgressClock::SetOverride(std::nullopt);
}

TEST(DailyReward, ClockTextParses) {
    ClockReading r;
    ASSERT_TRUE(ProgressClock::Parse("1970-01-02T00:30+01:00", r));
    EXPECT_EQ(r.utcMinutes, 1440 - 30);
    EXPECT_EQ(r.offsetMinutes, 60);
    EXPECT_EQ(ProgressClock::LocalDay(r.utcMinutes, r.offsetMinutes), 1);
    EXPECT_EQ(ProgressClock::LocalDay(-1, 0), -1);
    for (const char* bad :
         {"", "2025-03-01", "2025-13-01T10:00Z", "2025-03-01T10:00+1:00", "2025-03-01T10:00Zx"})
        EXPECT_FALSE(ProgressClock::Parse(bad, r)) << bad;
}
