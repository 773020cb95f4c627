// The daily calendar's tuning file as one table; the seven rewards are one list key.
#include "game/progress/DailyTuning.h"

#include <fmt/format.h>

#include "engine/core/TuningFile.h"
#include "engine/platform/Application.h"

namespace game {

// Describes the daily reward's settings file once, as a table of keys with ranges and help texts,
// and routes parsing, cached access, replacing and resetting through it. The table is a
// function-local static, built on the first call and shared by the other methods. The rewards need
// a custom reader and writer because they form a fixed-length list; the two time limits are plain
// ranged numbers.
const rv::TuningFile<DailyTuning>& DailyTuning::Table() {
    static const rv::TuningFile<DailyTuning> table = [] {
        rv::TuningFile<DailyTuning> t("DailyTuning", "progress/daily.json", &DailyTuning::Defaults);
        t.strict = true;
        t.AddCustom(
             "rewards",
             [](const nlohmann::json& v, DailyTuning& d, std::string& error) {
                 // The length must match exactly, because the loop below indexes v up to kDays.
                 // The comma expression sets the error text and returns false.
                 if (!v.is_array() || v.size() != kDays)
                     return error = fmt::format("rewards is not a list of {} whole numbers", kDays), false;
                 for (int i = 0; i < kDays; ++i) {
                     // The type is tested before the value is fetched, and the value is read as 64
                     // bits so that 4294967396 is refused instead of narrowing to 100. Rewards
                     // before a refused entry have already been written to d.
                     if (!v[i].is_number_integer() || v[i].get<int64_t>() < 0 || v[i].get<int64_t>() > 100000)
                         return error = fmt::format("rewards[{}] is not a whole number in 0..100000", i),
                                false;
                     d.rewards[i] = v[i].get<int>();
                 }
                 return true;
             },
             [](const DailyTuning& d) {
                 std::string s;
                 // Writes the list in the form the reader accepts, such as [100, 150], with the
                 // separator left out before the first number.
                 for (int r : d.rewards) s += (s.empty() ? "" : ", ") + std::to_string(r);
                 return "[" + s + "]";
             },
             "7 whole numbers in 0..100000", "coins paid on day 1..7 of the streak")
            .Add("minHoursBetweenClaims", &DailyTuning::minHoursBetweenClaims, 0, 24,
                 "h: a new calendar day pays only this long after the last claim")
            .Add("graceMinutes", &DailyTuning::graceMinutes, 0, 720,
                 "min a claim may come after the next day's end and still keep the streak");
        return t;
    }();
    return table;
}

bool DailyTuning::Parse(const std::string& jsonText, DailyTuning& out, std::string& error) {
    return Table().Parse(jsonText, out, error);
}
const DailyTuning& DailyTuning::Get() { return Table().Get(rv::Application::dataPath()); }
void DailyTuning::Set(const DailyTuning& t) { Table().Set(t); }
void DailyTuning::ResetCached() { Table().ResetCached(); }

}  // namespace game
