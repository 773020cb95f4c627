// Heading assist of phone-screen highway play, tuned in <assets>/highway/HeadingAssist.json:
// once the steering is let go, the car turns back parallel to the road within
// `settleSeconds`. A held input is never touched, so how far it turns the car is the same
// with or without the assist. A missing or bad file is logged and gives the built-in values.
//
// File shape: { "enabled": true, "settleSeconds": 0.5, "releaseDeadZone": 0.1,
//               "maxTurnRateDeg": 180, "minSpeedKmh": 20 }
#pragma once
#include <string>

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

struct HeadingAssist {
    bool enabled = true;
    float settleSeconds = 0.5f;  // s from let-go to parallel with the road, 0.1..2
    float releaseDeadZone =
        0.1f;  // |steering| at or under this is let go (a tilt of about 2 degrees), 0..0.5
    float maxTurnRateDeg = 180.0f;  // fastest turn back, degrees per second, 10..720
    float minSpeedKmh = 20.0f;      // no assist below this, 0..200 (the low-speed straightening acts there)

    // The yaw rate (radians per second about +y) that turns a car heading `yawRad` off the
    // road (+ to the right of +z) back towards it: the heading falls off exponentially, to
    // under 1% of itself by `settleSeconds`, never faster than `maxTurnRateDeg`.
    float TurnBackRate(float yawRad) const;

    static HeadingAssist Defaults() { return {}; }
    static bool Parse(const std::string& jsonText, HeadingAssist& out, std::string& error);
    static HeadingAssist LoadFile(const std::string& path);
    static const HeadingAssist& Get();  // <assets>/highway/HeadingAssist.json, read on first use
    static void Set(const HeadingAssist& a);
    static void ResetCached();
    static const rv::TuningFile<HeadingAssist>& Table();  // the file's keys, ranges and descriptions
};

}  // namespace game
