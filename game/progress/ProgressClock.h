// The device's clock as the progression features read it: UTC minutes and the local
// offset. Tests and the runner replace it: ProgressClock::SetOverride in code, or the
// environment's ROADVANE_CLOCK="2025-03-01T23:58+01:00" (or "...Z") for a whole run.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct ClockReading {
    int64_t utcMinutes = 0;  // minutes since 1970-01-01 00:00 UTC
    int offsetMinutes = 0;   // local time minus UTC, minutes (the time zone with its summer time)
};

class ProgressClock {
public:
    // The override if set, else ROADVANE_CLOCK if it parses (a bad one is logged once), else
    // the device's clock.
    static ClockReading Now();
    static void SetOverride(std::optional<ClockReading> reading);
    // "YYYY-MM-DDTHH:MM" followed by "Z" or "+HH:MM" / "-HH:MM"; false when it is not that.
    static bool Parse(const std::string& text, ClockReading& out);
    // The local calendar day (days since 1970-01-01) of `utcMinutes` at `offsetMinutes`.
    static int64_t LocalDay(int64_t utcMinutes, int offsetMinutes);
};

}  // namespace game
