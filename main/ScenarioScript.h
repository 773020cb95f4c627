// A scenario script: a JSON array of timed steps for a headless (or windowed) run.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace app {

struct ScenarioStep {
    enum class Kind {
        Click,
        Press,
        Release,
        Key,
        KeyDown,
        KeyUp,
        Touch,
        Axis,
        Tilt,
        Gamepads,
        Call,
        Dump,
        Quit,
        Focus,
        Background,
        Plug,
        Unplug,
        Resize
    };
    double at = 0;
    Kind kind = Kind::Quit;
    std::string text;   // object name, key, axis, "Object.Method", file, gamepad
    std::string phase;  // touch: "down", "move", "up"
    int finger = 0;
    glm::vec3 vec{0};                // touch x,y; tilt x,y,z; resize width,height
    float value = 0;                 // axis; quit, focus, background: 1 true, 0 false
    std::vector<std::string> names;  // gamepads
};

class ScenarioScript {
public:
    // Parses the script text; on error returns false with "step N: ..." naming the field.
    static bool Parse(const std::string& text, std::vector<ScenarioStep>& out, std::string& error);
    static bool Load(const std::string& path, std::vector<ScenarioStep>& out, std::string& error);
};

}  // namespace app
