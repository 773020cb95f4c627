// Quality levels. The list mirrors the usual six-step ladder; the game only ever asks for
// level 0 on low-memory devices, and the renderer scales its effects by the index.
#include "engine/platform/QualitySettings.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace rv {
namespace {
int& Level() {
    static int level = 5;
    return level;
}
}  // namespace

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> n = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return n;
}
int QualitySettings::GetQualityLevel() { return Level(); }
void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    const int top = static_cast<int>(names().size()) - 1;
    if (index < 0 || index > top) Log::Warn("QualitySettings: level {} out of 0..{}; clamped", index, top);
    Level() = std::clamp(index, 0, top);
}
std::string QualitySettings::levelName() { return names()[static_cast<size_t>(Level())]; }
void QualitySettings::Reset() { Level() = static_cast<int>(names().size()) - 1; }

}  // namespace rv
