// The daily reward's calendar, tuned in <assets>/progress/daily.json:
// { "rewards": [100, 150, 200, 250, 300, 400, 1000], "minHoursBetweenClaims": 8, "graceMinutes": 180 }
// A bad value rejects the whole file with one log line; the built-in values below are used.
#pragma once
#include <array>
#include <string>

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

struct DailyTuning {
    static constexpr int kDays = 7;
    std::array<int, kDays> rewards{100, 150, 200, 250, 300, 400, 1000};  // coins on day 1..7, 0..100000
    int minHoursBetweenClaims = 8;  // h: a new calendar day pays only this long after the last claim, 0..24
    int graceMinutes = 180;  // min a claim may come after the next day's end and keep the streak, 0..720

    static DailyTuning Defaults() { return {}; }
    static bool Parse(const std::string& jsonText, DailyTuning& out, std::string& error);
    static const DailyTuning& Get();  // <assets>/progress/daily.json, read on first use
    static void Set(const DailyTuning& t);
    static void ResetCached();
    static const rv::TuningFile<DailyTuning>& Table();
};

}  // namespace game
