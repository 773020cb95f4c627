/*
 * Checks a helper that hangs a new audio source on a game object: the settings it takes on,
 * whether it plays and when it goes away. The tests let time pass by running frames and then look
 * the child up by name.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "kits/vehicle/AudioSourceCreator.h"
#include "tests/kits/vehicle/VehicleFixture.h"

using rv::vehicle::AudioSourceCreator;

namespace {
class AudioSourceCreatorTest : public rvtest::VehicleFixture {};

std::shared_ptr<rv::AudioClip> HalfSecondClip() {
    // 4000 samples on one channel at 8000 a second last 0.5 s.
    return rv::AudioClip::Create("blip", std::vector<float>(4000, 0.1f), 1, 8000);
}
}  // namespace

TEST_F(AudioSourceCreatorTest, MakesANamedChildSourceWithTheGivenSettings) {
    auto* car = rv::GameObject::Create("Car");
    auto clip = HalfSecondClip();
    rv::AudioSource* src =
        AudioSourceCreator::NewAudioSource(car, "Engine Sound", 2, 5, 1, clip, true, true, false);
    ASSERT_NE(src, nullptr);
    EXPECT_EQ(src->gameObject()->name(), "Engine Sound");
    EXPECT_EQ(src->transform()->parent(), car->transform());
    EXPECT_FLOAT_EQ(src->minDistance, 2);
    EXPECT_FLOAT_EQ(src->maxDistance, 5);
    EXPECT_FLOAT_EQ(src->spatialBlend, 1);
    EXPECT_TRUE(src->loop);
    EXPECT_EQ(src->clip, clip);
    EXPECT_TRUE(src->isPlaying());
    // Far more than the 50 frames after which the one-shot in the next test is gone.
    Frames(120);
    EXPECT_NE(car->transform()->Find("Engine Sound"), nullptr);  // looping sources stay
}

TEST_F(AudioSourceCreatorTest, OneShotPlaysAtOnceAndRemovesItselfWhenFinished) {
    auto* car = rv::GameObject::Create("Car");
    rv::AudioSource* src =
        AudioSourceCreator::NewAudioSource(car, "Crash", 0, 0, 0.25f, HalfSecondClip(), false, true, true);
    ASSERT_NE(src, nullptr);
    EXPECT_FLOAT_EQ(src->spatialBlend, 0);  // 0 and 0: heard everywhere alike
    EXPECT_FLOAT_EQ(src->volume, 0.25f);
    EXPECT_TRUE(src->isPlaying());
    // Too few frames for the clip to end, so a source removed early would be caught here.
    Frames(10);
    EXPECT_NE(car->transform()->Find("Crash"), nullptr);
    Frames(40);  // past the clip's 0.5 s
    EXPECT_EQ(car->transform()->Find("Crash"), nullptr);
}

TEST_F(AudioSourceCreatorTest, BadArgumentsAreMendedOrRefused) {
    EXPECT_EQ(AudioSourceCreator::NewAudioSource(nullptr, "X", 0, 0, 1, HalfSecondClip(), false, true, true),
              nullptr);
    auto* car = rv::GameObject::Create("Car");
    // The minimum distance 8 is above the maximum 3, the volume is 7 and there is no clip, yet a
    // source is still made, with its volume held to 1.
    rv::AudioSource* src =
        AudioSourceCreator::NewAudioSource(car, "Odd", 8, 3, 7, nullptr, false, true, false);
    ASSERT_NE(src, nullptr);
    // Only the order of the two distances is fixed here, not which value each ends up with.
    EXPECT_LE(src->minDistance, src->maxDistance);
    EXPECT_FLOAT_EQ(src->volume, 1);
    EXPECT_FALSE(src->isPlaying());  // no clip: silent, no crash
}
