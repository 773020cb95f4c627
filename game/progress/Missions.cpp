// Mission slots in the store: "MissionSlot<s>" (catalogue index), "MissionProgress<s>" and
// "MissionNext" (the next catalogue index to hand out).
#include "game/progress/Missions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StoreTransaction.h"
#include "game/core/GameKeys.h"
#include "game/progress/MissionCatalog.h"
#include "game/progress/ProgressKeys.h"

namespace game {

namespace {
// Turns the facts of a run into an amount for each slot's mission, then either stores the new
// progress or, once the goal is reached, pays the reward and puts the next catalogue entry in the
// slot. Slots reads the same keys without writing, and answers a fresh save with the state the
// first Record would create. Stored indices are resolved through Def, so they still find a mission
// after the catalogue has shrunk. The text below lives in memory only and is replaced by each
// Record.
std::string summary;

std::string SlotKey(int s) { return ProgressKeys::MissionSlotPrefix + std::to_string(s); }
std::string ProgressKey(int s) { return ProgressKeys::MissionProgressPrefix + std::to_string(s); }

int Amount(const MissionDef& d, const RunFacts& f) {
    switch (d.kind) {
        case MissionKind::DistanceTwoWay:
            // Each run is floored on its own, so 999.9 m counts as 999 and the fraction is not
            // carried over. With 0.0f as the first argument of max, a NaN distance also gives 0.
            return f.twoWay ? static_cast<int>(std::floor(std::max(0.0f, f.distanceMeters))) : 0;
        case MissionKind::NearMissesInRun: return f.nearMisses;
        case MissionKind::ZombiesHit: return f.zombiesHit;
        case MissionKind::ParkingNoSkip: return f.parkingLevelsNoSkip;
    }
    return 0;
}

// The first three missions, written once (a save that has them keeps them).
void EnsureStarted() {
    if (rv::Settings::HasKey(ProgressKeys::MissionNext)) return;
    rv::StoreTransaction t;
    // Covers the gap between the HasKey check and Apply, in which another game on the same save
    // may have started the missions.
    t.RequireAbsent(ProgressKeys::MissionNext);
    for (int s = 0; s < Missions::kSlots; ++s) t.SetInt(SlotKey(s), s).SetInt(ProgressKey(s), 0);
    // Entries 0, 1 and 2 are now handed out, so the next is 3. This key goes in with the slots,
    // which lets its presence stand for all of them.
    t.SetInt(ProgressKeys::MissionNext, Missions::kSlots);
    rv::Settings::Apply(t);
}
}  // namespace

const MissionDef& Missions::Def(int index) {
    const auto& list = MissionCatalog::Get().missions;
    if (index >= 0 && index < static_cast<int>(list.size())) return list[index];
    const int n = static_cast<int>(list.size());
    // The remainder keeps the sign of index, hence the added n. With n = 4, index 5 gives 1 and
    // index -1 gives 3.
    const int wrapped = ((index % n) + n) % n;
    static int lastLogged = -1;
    if (lastLogged != index)
        rv::Log::Warn("Missions: mission {} is past the catalogue's {}; playing mission {}", index, n,
                      wrapped);
    lastLogged = index;
    return list[wrapped];
}

std::array<MissionSlot, Missions::kSlots> Missions::Slots() {
    std::array<MissionSlot, kSlots> out;
    const bool started = rv::Settings::HasKey(ProgressKeys::MissionNext);
    for (int s = 0; s < kSlots; ++s)
        out[s] = started ? MissionSlot{rv::Settings::GetInt(SlotKey(s)), rv::Settings::GetInt(ProgressKey(s))}
                         : MissionSlot{s, 0};
    return out;
}

int Missions::Record(const RunFacts& facts) {
    EnsureStarted();
    int paid = 0, coins = 0;
    for (int s = 0; s < kSlots; ++s) {
        const MissionSlot slot{rv::Settings::GetInt(SlotKey(s)), rv::Settings::GetInt(ProgressKey(s))};
        const MissionDef& d = Def(slot.index);
        const int amount = Amount(d, facts);
        // A run that did nothing for this mission makes no transaction for its slot.
        if (amount <= 0) continue;
        // A one-run mission keeps the best run; the others add up.
        const int64_t reached = d.kind == MissionKind::NearMissesInRun
                                    ? std::max<int64_t>(slot.progress, amount)
                                    : std::min<int64_t>(int64_t(slot.progress) + amount, 1 << 30);
        rv::StoreTransaction t;
        // Ties the change to the mission just read: if another game has replaced it meanwhile,
        // this amount must not land on its successor.
        t.RequireEquals(SlotKey(s), slot.index);
        // With 4800 stored, 300 more and a goal of 5000, reached is 5100 and the mission is paid;
        // the extra 100 is dropped because the progress restarts at 0.
        if (reached < d.goal) {
            // A best is set outright, while a sum is added to whatever the store holds, so
            // progress from two games on one save can add up.
            if (d.kind == MissionKind::NearMissesInRun)
                t.SetInt(ProgressKey(s), static_cast<int32_t>(reached));
            else t.AddInt(ProgressKey(s), amount);
            rv::Settings::Apply(t);
            continue;
        }
        // Done: the reward and the next mission in this slot, together.
        const int next = rv::Settings::GetInt(ProgressKeys::MissionNext);
        // The counter is stored unwrapped and only the slot's index is reduced: with 4 missions
        // and next = 5, the slot gets 1 and the counter becomes 6. It is read anew for each slot,
        // so a second mission finished by the same run takes the entry after.
        t.RequireEquals(ProgressKeys::MissionNext, next)
            .AddInt(GameKeys::TotalCurrency, d.reward)
            .AddInt(ProgressKeys::MissionsDone, 1)
            .SetInt(SlotKey(s), next % static_cast<int>(MissionCatalog::Get().missions.size()))
            .SetInt(ProgressKey(s), 0)
            .SetInt(ProgressKeys::MissionNext, next + 1);
        const rv::StoreResult r = rv::Settings::Apply(t);
        rv::Log::Info("Mission '{}' done: {} coins ({})", d.id, d.reward, rv::StoreResultName(r));
        // A queued payment counts as paid too; with other results the mission is left out of the
        // count and the summary.
        if (r == rv::StoreResult::Applied || r == rv::StoreResult::Queued) ++paid, coins += d.reward;
    }
    // Rewards of 300 and 250 give "+550". When nothing was paid, this clears the text of the
    // Record before.
    summary = paid ? fmt::format("+{}", coins) : "";
    return paid;
}

void Missions::RunEnded(GameMode mode, float distanceMeters, int nearMisses, int zombiesHit) {
    Record({game_mode::IsTwoWay(mode), distanceMeters, nearMisses, zombiesHit, 0});
}

// The other facts keep their defaults of false and 0, so only slots with a ParkingNoSkip mission
// move.
void Missions::ParkingLevelCleared() { Record({.parkingLevelsNoSkip = 1}); }

const std::string& Missions::LastSummary() { return summary; }

}  // namespace game
