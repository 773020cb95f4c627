// Three active missions from the catalogue. Each slot holds a catalogue index and its
// progress in the settings; a run's facts are added at its end, and a finished mission's
// reward and its replacement (the catalogue's next entry) are one store transaction, so a
// mission is never paid twice nor lost between two games on one save.
#pragma once
#include <array>
#include <string>

#include "game/core/GameMode.h"

namespace game {

struct MissionDef;

// What one run (or one parking level) did that missions count.
struct RunFacts {
    bool twoWay = false;
    float distanceMeters = 0;  // driven this run
    int nearMisses = 0;
    int zombiesHit = 0;
    int parkingLevelsNoSkip = 0;
};

struct MissionSlot {
    int index = 0;     // into the catalogue
    int progress = 0;  // in the mission's unit
};

class Missions {
public:
    static constexpr int kSlots = 3;
    // The slots as stored (a fresh save: the catalogue's first three, not yet written).
    static std::array<MissionSlot, kSlots> Slots();
    static const MissionDef& Def(int index);  // the catalogue entry (an index past its end wraps, logged)
    // Adds `facts` to the active missions; pays and replaces each one finished. The number paid.
    static int Record(const RunFacts& facts);
    // The driving scene's run end (GamePlayManager) and a parking level cleared without SKIP.
    static void RunEnded(GameMode mode, float distanceMeters, int nearMisses, int zombiesHit);
    static void ParkingLevelCleared();
    // The last Record's outcome, for the run-end screen: "" or "Missions: 1 done, +300".
    static const std::string& LastSummary();
};

}  // namespace game
