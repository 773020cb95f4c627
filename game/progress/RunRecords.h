// The bests per mode and location: the longest distance, the highest top speed, the most
// near misses and the longest time of any run of that mode at that location, stored as
// "Best_<mode>_<location>_<stat>" (mode the "GameMode" value, location the "CurrentLocation"
// index, stat one of StatName). A run end writes the figures it beat in one store
// transaction and says which ones are new, so the end dialog can show "NEW BEST".
#pragma once
#include <array>
#include <string>

namespace game {

enum class RunStat : int { Distance = 0, TopSpeed = 1, NearMisses = 2, Time = 3 };
inline constexpr int kRunStatCount = 4;

// One run's figures, whole units as the end dialog shows them.
struct RunSummary {
    std::array<int, kRunStatCount> values{};  // m, km/h, near misses, s; indexed by RunStat
    int operator[](RunStat s) const { return values[static_cast<size_t>(s)]; }
};

class RunRecords {
public:
    static const char* StatName(RunStat s);  // "distance", "topSpeed", "nearMisses", "time"
    static std::string Key(int mode, int location, RunStat s);
    // The run in progress (RunState::current), rounded down to whole units.
    static RunSummary FromRun();
    static RunSummary Best(int mode, int location);  // 0 where no run has set one
    // Stores every figure of `run` above its best; returns which ones are new bests (a figure
    // of 0 never is).
    static std::array<bool, kRunStatCount> Record(int mode, int location, const RunSummary& run);
    // "1234 m", "187 km/h", "12", "1:05".
    static std::string Format(RunStat s, int value);
};

}  // namespace game
