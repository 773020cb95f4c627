// The run's timings and scoring, tuned in <assets>/highway/RunTuning.json. Every field is
// optional; a value of the wrong type or out of range rejects the whole file, which is
// logged once and gives the built-in values below (the game as it has always played).
//
// File shape: { "coinValue": 5, "nearMissValue": 100, "reviveChances": 2, "reviveOfferDelay": 1,
//               "reviveOfferSeconds": 3, "reviveFillStepSeconds": 0.06, "reviveFillStep": 0.02,
//               "errorDialogSeconds": 2, "runEndDelay": 2, "vrRetryDelay": 2, "rateUsCadence": 3,
//               "magnetSeconds": 10, "enableControllerDelay": 1.5, "trafficStartKmh": 70,
//               "straightenKmh": 20, "autoRunKmh": 27, "autoRunSpeed": 8 }
#pragma once
#include <string>

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

struct RunTuning {
    // Scoring.
    int coinValue = 5;        // earnings per road coin, 0..1000
    int nearMissValue = 100;  // earnings per near miss, 0..10000
    // The crash and the revive offer.
    int reviveChances = 2;                // crashes a run survives with a revive, 0..10
    float reviveOfferDelay = 1.0f;        // s from a crash to the revive offer, 0..10
    float reviveOfferSeconds = 3.0f;      // s the offer stays open, 0.5..30
    float reviveFillStepSeconds = 0.06f;  // s per step of the offer's fill bar, 0.01..1
    float reviveFillStep = 0.02f;         // fill (0..1) removed per step, 0.001..1
    float errorDialogSeconds = 2.0f;      // s an ad-error dialog shows before the run ends, 0..10
    // The run's end.
    float runEndDelay = 2.0f;   // s from a fatal crash to the end screen, 0..10
    float vrRetryDelay = 2.0f;  // s from the VR end screen to the automatic retry, 0..10
    int rateUsCadence = 3;      // the rate-us dialog at every n-th phone run end, 1..100
    // Pickups and the start.
    float magnetSeconds = 10.0f;         // s a magnet pickup lasts, 0..60
    float enableControllerDelay = 1.5f;  // s from the spawn to the player's control, 0..10
    // Driving aids of the highway car (speeds in km/h as the speedometer shows them).
    float trafficStartKmh = 70.0f;  // traffic starts the first time the car goes faster, 0..300
    float straightenKmh = 20.0f;    // below: the car is held straight, 0..300
    float autoRunKmh = 27.0f;       // below: the car is pushed to the rolling speed, 0..300
    float autoRunSpeed = 8.0f;      // the rolling speed, units/s along the road, 0..50

    static RunTuning Defaults() { return {}; }
    static bool Parse(const std::string& jsonText, RunTuning& out, std::string& error);
    static RunTuning LoadFile(const std::string& path);
    static const RunTuning& Get();  // <assets>/highway/RunTuning.json, read on first use
    static void Set(const RunTuning& t);
    static void ResetCached();
    static const rv::TuningFile<RunTuning>& Table();  // the file's keys, ranges and descriptions
};

}  // namespace game
