// Quality levels. The list mirrors the usual six-step ladder. Measured on two software-GL
// cores at 1280x720: a picture drawn smaller and stretched up pays only when it is much
// smaller (the stretch itself costs a full-screen pass there; a phone's display scaler
// does it for nothing), and 4x multisampling costs about a fifth of a frame.
#include "engine/platform/QualitySettings.h"

#include <algorithm>
#include <iterator>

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
QualityLook QualitySettings::look(int level) {
    static const QualityLook looks[] = {
        {0.5f, 0},   // Very Low
        {0.6f, 0},   // Low
        {0.75f, 0},  // Medium
        {1.0f, 0},   // High
        {1.0f, 0},   // Very High
        {1.0f, 4},   // Ultra
    };
    return looks[std::clamp(level, 0, static_cast<int>(std::size(looks)) - 1)];
}

std::string QualitySettings::levelName() { return names()[static_cast<size_t>(Level())]; }
void QualitySettings::Reset() { Level() = static_cast<int>(names().size()) - 1; }

}  // namespace rv
