// Traffic tuning a designer edits in <assets>/highway/TrafficTuning.json: how many cars of
// each body type each pool holds, their base top speeds, paints, the road's length and the
// placement of pickups and obstacles. A missing or bad file is logged and gives the
// built-in values below.
//
// File shape: { "oneWay": [ {"body": "Sedan", "count": 3, "speed": 14}, ... ],
//               "twoWayOncoming": [...], "twoWaySameWay": [...],
//               "roadPieces": 8, "coinsPerPiece": 6, "magnetEvery": 5, "obstacleEvery": 4,
//               "tunnelEvery": 6, "paints": [[r,g,b], ...] }
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "game/content/meshes/CarMeshes.h"

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

struct TrafficTuning {
    struct Entry {
        content::TrafficBody body = content::TrafficBody::Sedan;
        int count = 1;        // copies in the pool, 1..40
        float speed = 12.0f;  // base top speed (units/s), each trip 1..1.5 times this, 0..60
    };
    std::vector<Entry> oneWay;          // one-way modes: every car drives along +Z
    std::vector<Entry> twoWayOncoming;  // two-way mode: left lanes, towards the player
    std::vector<Entry> twoWaySameWay;   // two-way mode: right lanes, along +Z
    int roadPieces = 8;                 // pieces in the endless road, 3..40
    int coinsPerPiece = 6;              // coins in a row on each piece, 0..20
    int magnetEvery = 5;                // every n-th piece has a magnet pickup (0: none)
    int obstacleEvery = 4;              // every n-th piece has an obstacle on the shoulder (0: none)
    int tunnelEvery = 6;            // every n-th piece is a tunnel when the location has tunnels (0: none)
    std::vector<glm::vec4> paints;  // traffic paints (linear RGBA); empty: the content palette

    static TrafficTuning Defaults();
    static bool Parse(const std::string& jsonText, TrafficTuning& out, std::string& error);
    static TrafficTuning LoadFile(const std::string& path);
    static const TrafficTuning& Get();  // <assets>/highway/TrafficTuning.json, read on first use
    static void Set(const TrafficTuning& t);
    static void ResetCached();
    static const rv::TuningFile<TrafficTuning>& Table();  // the file's keys, ranges and descriptions
    static const char* BodyName(content::TrafficBody b);
};

}  // namespace game
