// Graphics quality levels by index, with their names and what each costs: the renderer
// reads the current level's look (render scale, anti-aliasing) every window frame.
#pragma once
#include <string>
#include <vector>

namespace rv {

// What one quality level draws.
struct QualityLook {
    float renderScale = 1.0f;  // share of the screen's pixels per side the 3D is drawn at (0.25..1)
    int msaaSamples = 0;       // multisampled 3D edges: 0 none, else samples per pixel
};

class QualitySettings {
public:
    // "Very Low", "Low", "Medium", "High", "Very High", "Ultra"
    static const std::vector<std::string>& names();
    static int GetQualityLevel();  // 0..names().size()-1; starts at the highest
    // Out-of-range levels are clamped with a log line.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static std::string levelName();
    static QualityLook look(int level);  // clamped to the list
    static QualityLook currentLook() { return look(GetQualityLevel()); }
    static void Reset();
};

}  // namespace rv
