// The VR viewer's tuning as the player's settings hold it: the distance between the eye
// cameras and the lens pass strength. Read when a driving scene starts; a stored value
// that is not a number or out of range is logged and replaced by the default.
#pragma once

namespace game {

class VrSettings {
public:
    static constexpr const char* VrIpd = "VrIpd";                    // float, metres
    static constexpr const char* VrLensStrength = "VrLensStrength";  // float, 0..1
    static constexpr float kDefaultIpd = 0.064f;                     // m, an average adult's
    static constexpr float kMinIpd = 0.045f, kMaxIpd = 0.085f;
    static constexpr float kDefaultLensStrength = 0.2f;
    static constexpr float kMaxLensStrength = 1.0f;
    // The r^3 term of the lens pass as a share of its r^2 term.
    static constexpr float kCubeShare = 0.25f;

    static float Ipd();           // m, kMinIpd..kMaxIpd
    static float LensStrength();  // 0..kMaxLensStrength ("_k"; "_kcube" is kCubeShare of it)
};

}  // namespace game
