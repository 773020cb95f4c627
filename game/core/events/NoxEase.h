// The tweener's ease curves: the framework's 41 standard types, Linear and then In, Out,
// InOut and OutIn of ten families. Evaluate maps progress 0..1 to eased progress (Back and
// Elastic overshoot outside 0..1 on the way; both ends are exact).
#pragma once

namespace game {

enum class NoxEaseType {
    Linear,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseOutInQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseOutInCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseOutInQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseOutInQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseOutInSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseOutInExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseOutInCirc,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    EaseOutInElastic,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseOutInBack,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseOutInBounce,
};
inline constexpr int kNoxEaseTypeCount = 41;

class NoxEase {
public:
    static float Evaluate(NoxEaseType type, float t);  // t clamped to 0..1
    static const char* Name(NoxEaseType type);
};

}  // namespace game
