// A named clip for the legacy Animation: curves on local position, local scale, local
// Euler rotation (degrees) and alpha (through Fadeable). An absent curve leaves that
// channel alone. An optional event calls a method by name when the clip passes a time.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/AnimationCurve.h"

namespace rv {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationEvent {
    float time = 0.0f;         // seconds into the clip
    std::string functionName;  // sent to the animated object (SendMessage, no receiver needed)
};

struct AnimationClip {
    std::string name;
    WrapMode wrapMode = WrapMode::Once;
    // Channels: x, y, z curves; any may be empty.
    AnimationCurve position[3];
    AnimationCurve scale[3];
    AnimationCurve rotation[3];  // Euler degrees
    AnimationCurve alpha;        // 0..1
    std::vector<AnimationEvent> events;

    float length() const;  // seconds: the latest key of any curve or event
};

}  // namespace rv
