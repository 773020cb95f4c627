// The parking kit's tween library: easing by index, calls after a delay or on the next
// physics step, and eased moves of a local position. Tweens run on one hidden runner object
// of the active scene and are dropped with their target object.
// Easing indexes: 0 linear, 1 quad-in, 2 quad-out, 3 quad-in-out, 4 cubic-in, 5 cubic-out,
// 6 cubic-in-out, 7 quart-in, 8 quart-out, 9 quart-in-out, 10 quint-in, 11 quint-out,
// 12 quint-in-out, 13 sine-in, 14 sine-out, 15 sine-in-out, 16 expo-in, 17 expo-out,
// 18 expo-in-out, 19 circ-in, 20 circ-out, 21 circ-in-out, 22 back-out, 23 bounce-out,
// 24 elastic-out. Unknown indexes ease linearly.
#pragma once
#include <functional>
#include <glm/glm.hpp>

namespace rv {
class GameObject;
class Transform;
}  // namespace rv

namespace rv::parking {

enum class Ease : int {
    Linear = 0,
    QuadIn = 1,
    QuadOut = 2,
    QuadInOut = 3,
    CubicIn = 4,
    CubicOut = 5,
    CubicInOut = 6,
    QuartIn = 7,
    QuartOut = 8,
    QuartInOut = 9,
    QuintIn = 10,
    QuintOut = 11,
    QuintInOut = 12,
    SineIn = 13,
    SineOut = 14,
    SineInOut = 15,
    ExpoIn = 16,
    ExpoOut = 17,
    ExpoInOut = 18,
    CircIn = 19,
    CircOut = 20,
    CircInOut = 21,
    BackOut = 22,
    BounceOut = 23,
    ElasticOut = 24,
};

class Tween {
public:
    // Eased value at t (0..1 maps 0..1; t outside is passed through the same curve).
    static float Evaluate(int easeIndex, float t);
    static float Evaluate(Ease e, float t) { return Evaluate(static_cast<int>(e), t); }
    // `fn` after `delay` s of game time; dropped if `owner` (optional) is gone by then.
    static void DelayedCall(float delay, std::function<void()> fn, GameObject* owner = nullptr);
    // `fn` right after the next physics step.
    static void NextFixedStep(std::function<void()> fn, GameObject* owner = nullptr);
    // Moves `target`'s local position to `to` over `duration` s with the easing, then calls `done`.
    static void MoveLocal(Transform* target, const glm::vec3& to, float duration, int easeIndex,
                          std::function<void()> done = {});
    // Drops every pending tween of the active scene.
    static void CancelAll();
    static int PendingCount();
};

}  // namespace rv::parking
