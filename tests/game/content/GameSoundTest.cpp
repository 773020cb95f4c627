// The game's generated sounds: every name exists, nothing clips, loops join without a seam.
// With RV_SOUND_DIR set, the clips are also written there as .wav for listening.
#include "game/content/sound/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/Log.h"

namespace {

struct Measure {
    float peak = 0;
    float maxStep = 0;  // the largest jump between neighbouring samples inside the clip
    float wrapStep = 0; // the jump from the last sample back to the first
    float headRms = 0, tailRms = 0;
};

Measure Measure1(const rv::AudioClip& c, float window) {
    Measure m;
    const auto& d = c.data();
    const int ch = c.channels();
    const size_t frames = static_cast<size_t>(c.samples());
    const size_t w = std::min(frames / 2, static_cast<size_t>(window * c.frequency()));
    for (int k = 0; k < ch; ++k) {
        double head = 0, tail = 0;
        for (size_t i = 0; i < frames; ++i) {
            const float x = d[i * ch + k];
            m.peak = std::max(m.peak, std::fabs(x));
            if (i) m.maxStep = std::max(m.maxStep, std::fabs(x - d[(i - 1) * ch + k]));
            if (i < w) head += x * x;
            if (i >= frames - w) tail += x * x;
        }
        m.wrapStep = std::max(m.wrapStep, std::fabs(d[k] - d[(frames - 1) * ch + k]));
        m.headRms = std::max(m.headRms, static_cast<float>(std::sqrt(head / w)));
        m.tailRms = std::max(m.tailRms, static_cast<float>(std::sqrt(tail / w)));
    }
    return m;
}

}  // namespace

TEST(GameSounds, EveryNamedSoundIsGeneratedAndNeverClips) {
    const char* dir = std::getenv("RV_SOUND_DIR");
    for (const char* name : {"Click", "Tunning", "Crash", "EngineStart", "Horn", "CoinIncrement", "MainMenuMusic",
                             "GamePlayBgMusic", "Coin", "NearMiss", "Death", "Rain", "EngineLoop", "Skid"})
        EXPECT_TRUE(game::GameSounds::Has(name)) << name;
    for (const auto& name : game::GameSounds::Names()) {
        SCOPED_TRACE(name);
        auto clip = game::GameSounds::Get(name);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.02f);
        const Measure m = Measure1(*clip, 0.05f);
        EXPECT_LT(m.peak, 1.0f);
        EXPECT_GT(m.peak, 0.3f);  // not a whisper either
        EXPECT_EQ(game::GameSounds::Get(name), clip);  // cached
        if (dir) clip->SaveWav(std::string(dir) + "/" + name + ".wav");
    }
}

TEST(GameSounds, LoopsJoinWithoutASeam) {
    struct Case {
        const char* name;
        float minSeconds, maxSeconds;
        float window, levelRatio;  // the RMS of the first and last `window` s may differ by this factor
    };
    // Music is compared bar by bar (2.4 s at 100 BPM, 1.71 s at 140 BPM): its first 50 ms hold
    // a downbeat that the last 50 ms lead into.
    for (const Case& c : {Case{"EngineLoop", 0.5f, 2, 0.1f, 1.3f}, Case{"Rain", 1, 5, 0.3f, 1.3f},
                          Case{"Skid", 0.5f, 2, 0.1f, 1.3f}, Case{"MainMenuMusic", 8, 16, 2.4f, 1.5f},
                          Case{"GamePlayBgMusic", 8, 16, 1.71f, 1.5f}}) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(game::GameSounds::IsLoop(c.name));
        auto clip = game::GameSounds::Get(c.name);
        ASSERT_TRUE(clip);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);
        const Measure m = Measure1(*clip, c.window);
        // The join is no bigger a jump than the clip makes anywhere inside itself.
        EXPECT_LE(m.wrapStep, m.maxStep);
        EXPECT_LT(m.wrapStep, 0.25f);
        const float ratio = std::max(m.headRms, m.tailRms) / std::max(1e-6f, std::min(m.headRms, m.tailRms));
        EXPECT_LT(ratio, c.levelRatio) << "head " << m.headRms << " tail " << m.tailRms;
        EXPECT_GT(m.headRms, 0.01f);
    }
}

TEST(GameSounds, UnknownNameIsNullWithAWarning) {
    rv::Log::SetQuiet(true);
    rv::EventLog::Clear();
    EXPECT_EQ(game::GameSounds::Get("NoSuchSound"), nullptr);
    EXPECT_TRUE(rv::EventLog::Contains("log", "NoSuchSound"));
    EXPECT_FALSE(game::GameSounds::IsLoop("NoSuchSound"));
}
