// The missions a player is handed, in order, from <assets>/progress/missions.json:
// { "missions": [ { "id": "twoway_5km", "kind": "distanceTwoWay", "goal": 5000, "reward": 300,
//                   "text": "Missions/DriveTwoWay" }, ... ] }
// Kinds: "distanceTwoWay" (metres driven in two-way runs, summed), "nearMissesInRun" (near misses in
// one run), "zombiesHit" (zombies hit, summed), "parkingNoSkip" (parking levels cleared without
// SKIP, summed). `text` is a vocabulary key whose "{0}" is the goal.
#pragma once
#include <string>
#include <vector>

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

enum class MissionKind { DistanceTwoWay, NearMissesInRun, ZombiesHit, ParkingNoSkip };
const char* MissionKindName(MissionKind k);

struct MissionDef {
    std::string id;
    MissionKind kind = MissionKind::DistanceTwoWay;
    int goal = 1;      // in the kind's unit (m, near misses, zombies, levels), 1..1000000
    int reward = 0;    // coins, 0..100000
    std::string text;  // vocabulary key
    int GoalShown() const {
        return kind == MissionKind::DistanceTwoWay ? goal / 1000 : goal;
    }  // km for distance
};

struct MissionCatalog {
    std::vector<MissionDef> missions;  // at least 3

    static MissionCatalog Defaults();
    static bool Parse(const std::string& jsonText, MissionCatalog& out, std::string& error);
    static const MissionCatalog& Get();
    static void Set(const MissionCatalog& c);
    static void ResetCached();
    static const rv::TuningFile<MissionCatalog>& Table();
};

}  // namespace game
