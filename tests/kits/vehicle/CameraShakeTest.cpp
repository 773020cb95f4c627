// The impact shake: it dies away within its duration, a fatal kick outlasts and outweighs a
// hit, a weak kick does not cut a strong shake short, and the samples stay within the
// camera's limits.
#include <gtest/gtest.h>

#include <cmath>

#include "kits/vehicle/CameraShake.h"

using rv::vehicle::CameraShake;

TEST(CameraShake, DiesAwayWithinItsDurationAndAFatalKickOutweighsAHit) {
    CameraShake::Reset();
    EXPECT_EQ(CameraShake::Amplitude(10.0), 0.0f);
    EXPECT_GT(CameraShake::Duration(1.0f), CameraShake::Duration(0.35f));

    CameraShake::KickAt(10.0, 1.0f);
    const float d = CameraShake::Duration(1.0f);
    float last = 2.0f;
    for (int i = 0; i <= 40; ++i) {
        const double t = 10.0 + d * i / 40.0;
        const float a = CameraShake::Amplitude(t);
        EXPECT_LE(a, last) << "never grows back, step " << i;
        last = a;
        const CameraShake::Sample s = CameraShake::At(t, 0.2f, 3.0f);
        EXPECT_LE(std::abs(s.offset.x), a * 0.2f + 1e-6f);
        EXPECT_LE(std::abs(s.offset.y), a * 0.2f + 1e-6f);
        EXPECT_LE(std::abs(s.rollDegrees), a * 3.0f + 1e-6f);
    }
    EXPECT_FLOAT_EQ(CameraShake::Amplitude(10.0), 1.0f);
    EXPECT_EQ(CameraShake::Amplitude(10.0 + d), 0.0f);
    EXPECT_EQ(CameraShake::At(10.0 + d + 1.0, 0.2f, 3.0f).offset, glm::vec3(0.0f));

    // A hit during the fatal shake changes nothing; one after it starts a lighter shake.
    CameraShake::KickAt(10.0, 1.0f);
    const float strong = CameraShake::Amplitude(10.1);
    CameraShake::KickAt(10.1, 0.35f);
    EXPECT_FLOAT_EQ(CameraShake::Amplitude(10.1), strong);
    CameraShake::KickAt(20.0, 0.35f);
    EXPECT_FLOAT_EQ(CameraShake::Amplitude(20.0), 0.35f);
    EXPECT_EQ(CameraShake::Amplitude(20.0 + CameraShake::Duration(0.35f)), 0.0f);
    CameraShake::KickAt(30.0, NAN);
    EXPECT_EQ(CameraShake::Amplitude(30.0), 0.0f);
    CameraShake::Reset();
}
