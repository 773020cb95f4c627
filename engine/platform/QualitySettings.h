// Graphics quality levels by index, with their names; the renderer reads the current level.
#pragma once
#include <string>
#include <vector>

namespace rv {

class QualitySettings {
public:
    // "Very Low", "Low", "Medium", "High", "Very High", "Ultra"
    static const std::vector<std::string>& names();
    static int GetQualityLevel();  // 0..names().size()-1; starts at the highest
    // Out-of-range levels are clamped with a log line.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static std::string levelName();
    static void Reset();
};

}  // namespace rv
