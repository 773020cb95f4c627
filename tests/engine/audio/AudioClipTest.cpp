// Clips keep 16-bit samples: what the device is handed is exactly what a float clip gave it
// before (each sample rounded to the nearest 1/32767), and reads back within that rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

TEST(AudioClip, FloatSamplesAreKeptAsTheNearest16BitStep) {
    struct Case {
        float in;
        int16_t kept;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{0.0f, 0},       {1.0f, 32767},     {-1.0f, -32767},   {0.5f, 16384},
                          {-0.5f, -16384}, {1.0f / 32767, 1}, {0.4f / 32767, 0}, {0.6f / 32767, 1},
                          {1.5f, 32767},   {-7.0f, -32767},   {nan, 0},          {inf, 0}};
    std::vector<float> in;
    for (const Case& c : cases) in.push_back(c.in);
    auto clip = rv::AudioClip::Create("Table", in, 1, 44100);
    ASSERT_EQ(clip->pcm().size(), in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(clip->pcm()[i], cases[i].kept);
        // The same value the device received from a float clip: lround(clamp(x) * 32767).
        if (std::isfinite(in[i])) {
            EXPECT_EQ(clip->pcm()[i],
                      static_cast<int16_t>(std::lround(std::clamp(in[i], -1.0f, 1.0f) * 32767.0f)));
        }
    }
}

TEST(AudioClip, ASixteenBitClipPlaysBackTheFloatSoundWithinRounding) {
    // A stereo chord with a sweep: every sample read back lies within half a step of the float.
    const int rate = 44100;
    std::vector<float> s(2 * rate / 4);
    for (size_t i = 0; i < s.size() / 2; ++i) {
        const double t = static_cast<double>(i) / rate;
        s[2 * i] =
            static_cast<float>(0.6 * std::sin(2 * M_PI * 440 * t) + 0.3 * std::sin(2 * M_PI * 659.3 * t));
        s[2 * i + 1] = static_cast<float>(0.9 * std::sin(2 * M_PI * (200 + 4000 * t) * t));
    }
    auto clip = rv::AudioClip::Create("Chord", s, 2, rate);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->samples(), static_cast<int>(s.size() / 2));
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    EXPECT_EQ(clip->bytes(), s.size() * 2);  // half the floats' memory
    const auto back = clip->Samples();
    ASSERT_EQ(back.size(), s.size());
    float worst = 0;
    for (size_t i = 0; i < s.size(); ++i) worst = std::max(worst, std::fabs(back[i] - s[i]));
    EXPECT_LE(worst, 0.5f / 32767 + 1e-7f);
}

TEST(AudioClip, SixteenBitWavFilesKeepEverySample) {
    rv::Log::SetQuiet(true);
    std::vector<int16_t> pcm = {0, 1, -1, 32767, -32768, 12345, -54, 7};
    auto clip = rv::AudioClip::CreatePcm16("Exact", pcm, 2, 22050);
    const auto path = (std::filesystem::temp_directory_path() / "rv_audioclip_exact.wav").string();
    ASSERT_TRUE(clip->SaveWav(path));
    auto back = rv::AudioClip::LoadWav(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pcm(), pcm);
    EXPECT_EQ(back->channels(), 2);
    EXPECT_EQ(back->frequency(), 22050);
    // Bad shapes are mended to silence, as float clips are.
    auto odd = rv::AudioClip::CreatePcm16("Odd", {1, 2, 3}, 2, 22050);
    EXPECT_EQ(odd->samples(), 0);
    EXPECT_TRUE(odd->pcm().empty());
}

}  // namespace
