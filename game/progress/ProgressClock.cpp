// The clock seam. The device's offset comes from localtime_r, so a time-zone or summer-time
// change shows up as a new offset, not as a jump of the UTC minutes.
#include "game/progress/ProgressClock.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/Log.h"

namespace game {

namespace {
// Gives the time as UTC minutes with a local offset, from the first source that answers: a reading
// set in code, the environment's text, then the device. Local time is UTC plus the offset
// throughout, so Parse subtracts the offset and LocalDay adds it back. The reading below holds for
// the whole process until SetOverride is given an empty one.
std::optional<ClockReading> overrideReading;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before. 1970-01-01 becomes year 1969, day 306, and comes out as 0.
    y -= m <= 2;
    // Division truncates toward zero, so a negative year is shifted first: -1 falls in era -1, as
    // year 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool Digits(const std::string& s, size_t at, size_t n, int& out) {
    if (at + n > s.size()) return false;
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}
}  // namespace

bool ProgressClock::Parse(const std::string& s, ClockReading& out) {
    int y, mo, d, h, mi;
    // The length test comes before s[4] and the later direct reads. 17 is the shortest form, 16
    // characters and a "Z".
    if (!Digits(s, 0, 4, y) || s.size() < 17 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
        !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' || !Digits(s, 14, 2, mi))
        return false;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59) return false;
    int offset = 0;
    if (s.size() == 17 && s[16] == 'Z') {
        offset = 0;
    } else {
        int oh, om;
        if (s.size() != 22 || (s[16] != '+' && s[16] != '-') || !Digits(s, 17, 2, oh) || s[19] != ':' ||
            !Digits(s, 20, 2, om) || oh > 14 || om > 59)
            return false;
        // The sign covers hours and minutes together: "-03:30" gives -210.
        offset = (s[16] == '-' ? -1 : 1) * (oh * 60 + om);
    }
    const int64_t localMinutes = DaysFromCivil(y, mo, d) * 1440 + h * 60 + mi;
    // 23:58 at +01:00 is stored as 22:58 UTC with an offset of 60.
    out = {localMinutes - offset, offset};
    return true;
}

ClockReading ProgressClock::Now() {
    if (overrideReading) return *overrideReading;
    if (const char* env = std::getenv("ROADVANE_CLOCK"); env && *env) {
        ClockReading r;
        if (Parse(env, r)) return r;
        static bool logged = false;
        if (!logged)
            rv::Log::Warn("ROADVANE_CLOCK '{}' is not YYYY-MM-DDTHH:MM+HH:MM; using the device's clock", env);
        logged = true;
    }
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    // tm_gmtoff is in seconds, so 3600 becomes 60.
    return {static_cast<int64_t>(t) / 60, static_cast<int>(local.tm_gmtoff / 60)};
}

void ProgressClock::SetOverride(std::optional<ClockReading> reading) { overrideReading = reading; }

int64_t ProgressClock::LocalDay(int64_t utcMinutes, int offsetMinutes) {
    const int64_t m = utcMinutes + offsetMinutes;
    // Rounds down before 1970 as well: minute -1 and minute -1440 are both day -1, and -1441 is
    // day -2. Plain division would put -1 in day 0.
    return m >= 0 ? m / 1440 : -((-m + 1439) / 1440);
}

}  // namespace game
