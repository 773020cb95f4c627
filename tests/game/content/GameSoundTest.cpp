// The game's generated sounds: every name exists, nothing clips, loops join without a seam;
// the disk cache is used only when its file is whole and of this build's recipes.
// With RV_SOUND_DIR set, the clips are also written there as .wav for listening.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <vector>

#include "engine/audio/ClipFile.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "game/content/sound/GameSounds.h"

using namespace game;

namespace {

struct Measure {
    float peak = 0;
    float maxStep = 0;   // the largest jump between neighbouring samples inside the clip
    float wrapStep = 0;  // the jump from the last sample back to the first
    float headRms = 0, tailRms = 0;
};

Measure Measure1(const rv::AudioClip& c, float window) {
    Measure m;
    const auto d = c.Samples();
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
    for (const char* name :
         {"Click", "Tunning", "Crash", "EngineStart", "Horn", "CoinIncrement", "MainMenuMusic",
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
        EXPECT_GT(m.peak, 0.3f);                       // not a whisper either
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

// The disk cache: a good file is used as it is; a stale or damaged one is logged, made again
// from the recipe and written over, so the next start reads a good file.
class GameSoundsCache : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        rv::EventLog::Clear();
        dir =
            std::filesystem::temp_directory_path() /
            ("rv_soundcache_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        game::GameSounds::Clear();
        game::GameSounds::SetCacheDir(dir.string());
    }
    void TearDown() override {
        game::GameSounds::SetCacheDir("");
        game::GameSounds::Clear();
        std::filesystem::remove_all(dir);
    }
    // The clip as the synthesiser makes it, with no cache in the way.
    static std::vector<int16_t> Fresh(const std::string& name) {
        const std::string keep = game::GameSounds::CacheDir();
        game::GameSounds::SetCacheDir("");
        game::GameSounds::Clear();
        auto pcm = game::GameSounds::Get(name)->pcm();
        game::GameSounds::Clear();
        game::GameSounds::SetCacheDir(keep);
        return pcm;
    }
    std::filesystem::path dir;
};

TEST_F(GameSoundsCache, AGoodFileIsReadInsteadOfMakingTheSound) {
    const std::string path = game::GameSounds::CachePath("Click");
    auto made = game::GameSounds::Get("Click");
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(made->pcm(), Fresh("Click"));
    // A file under the right key is trusted: a silent stand-in of the same shape is what plays.
    auto silent = rv::AudioClip::CreatePcm16("Click", std::vector<int16_t>(made->pcm().size(), 0),
                                             made->channels(), made->frequency());
    ASSERT_TRUE(rv::ClipFile::Save(*silent, path, game::GameSounds::CacheKey("Click")));
    made.reset();
    game::GameSounds::Clear();
    auto read = game::GameSounds::Get("Click");
    EXPECT_EQ(read->pcm(), silent->pcm());
    EXPECT_EQ(read->name(), "Click");
    EXPECT_FALSE(rv::EventLog::Contains("log", "Sound cache"));
}

TEST_F(GameSoundsCache, AStaleOrDamagedFileIsMadeAgainAndWrittenOver) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> spoil;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"another build's recipe",
         [](const std::string& p) {
             auto other = rv::AudioClip::CreatePcm16("Coin", std::vector<int16_t>(100, 7), 1, 44100);
             rv::ClipFile::Save(*other, p, game::GameSounds::CacheKey("Coin") + 1);
         },
         "stale"},
        {"a flipped bit",
         [](const std::string& p) {
             std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(200);
             f.put('\x5a');
         },
         "damaged"},
        {"cut short", [](const std::string& p) { std::filesystem::resize_file(p, 1000); }, "damaged"},
        {"garbage", [](const std::string& p) { std::ofstream(p, std::ios::trunc) << "not a sound"; },
         "damaged"},
    };
    const auto fresh = Fresh("Coin");
    const std::string path = game::GameSounds::CachePath("Coin");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::GameSounds::Clear();
        game::GameSounds::Get("Coin");  // a good file
        game::GameSounds::Clear();
        c.spoil(path);
        rv::EventLog::Clear();
        auto clip = game::GameSounds::Get("Coin");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->pcm(), fresh);  // never the spoilt samples
        EXPECT_TRUE(rv::EventLog::Contains("log", c.logged));
        // The file was written over: it reads back whole under the current key.
        std::string why;
        auto again =
            rv::ClipFile::Load(path, "Coin", game::GameSounds::CacheKey("Coin"), clip->frequency(), &why);
        ASSERT_TRUE(again) << why;
        EXPECT_EQ(again->pcm(), fresh);
    }
}

TEST_F(GameSoundsCache, ACachedClipReadsItsSamplesOnlyWhenTheyAreNeeded) {
    const auto fresh = Fresh("MainMenuMusic");
    game::GameSounds::Get("MainMenuMusic");  // made and written
    game::GameSounds::Clear();
    auto clip = game::GameSounds::Get("MainMenuMusic");
    EXPECT_FALSE(clip->loaded());  // a game without a sound device never reads the file
    EXPECT_EQ(clip->samples(), static_cast<int>(fresh.size() / 2));
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(clip->length(), fresh.size() / 2 / 44100.0f, 1e-4f);
    EXPECT_EQ(clip->pcm(), fresh);
    EXPECT_TRUE(clip->loaded());
    // Once the device has its copy the samples go, and come back the same if asked for.
    clip->ReleaseSamples();
    EXPECT_FALSE(clip->loaded());
    EXPECT_EQ(clip->pcm(), fresh);
    // A file spoilt after the clip was made is caught when its samples are read.
    clip->ReleaseSamples();
    {
        std::fstream f(game::GameSounds::CachePath("MainMenuMusic"),
                       std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4000);
        f.put('\x33').put('\x44');
    }
    rv::EventLog::Clear();
    EXPECT_EQ(clip->pcm(), fresh);
    EXPECT_TRUE(rv::EventLog::Contains("log", "damaged"));
}

TEST_F(GameSoundsCache, AFolderThatTakesNoFilesTurnsTheCacheOffWithOneLine) {
    const auto fresh = Fresh("Click");
    std::ofstream(dir) << "a file where the folder should be";
    rv::EventLog::Clear();
    std::vector<std::shared_ptr<rv::AudioClip>> held;
    for (const char* name : {"Click", "Coin", "Horn"}) {
        held.push_back(game::GameSounds::Get(name));
        EXPECT_TRUE(held.back()) << name;
    }
    EXPECT_EQ(held[0]->pcm(), fresh);
    int lines = 0;
    for (auto& e : rv::EventLog::All())
        lines += e.kind == "log" && e.text.find("not cached") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(game::GameSounds::CacheDir(), "");
    std::filesystem::remove(dir);
}

TEST_F(GameSoundsCache, ABackgroundFillWritesEverySoundAndGetsMeanwhileAgree) {
    // The main thread asks for sounds while the worker runs: whichever of the two makes a
    // sound, it is made once, written whole, and the same as made without a cache.
    std::map<std::string, std::vector<int16_t>> fresh;
    for (const char* name : {"Click", "Crash", "GamePlayBgMusic"}) fresh[name] = Fresh(name);
    game::GameSounds::FillCacheInBackground();
    for (const auto& [name, pcm] : fresh) EXPECT_EQ(game::GameSounds::Get(name)->pcm(), pcm) << name;
    game::GameSounds::FinishBackground();
    for (const auto& name : game::GameSounds::Names()) {
        rv::ClipFile::Shape shape;
        std::string why;
        EXPECT_TRUE(rv::ClipFile::Peek(game::GameSounds::CachePath(name), game::GameSounds::CacheKey(name),
                                       44100, shape, &why))
            << name << ": " << why;
    }
    EXPECT_FALSE(rv::EventLog::Contains("log", "Sound"));
    // A second fill finds every file good and makes nothing.
    const auto written = std::filesystem::last_write_time(game::GameSounds::CachePath("Crash"));
    game::GameSounds::FillCacheInBackground();
    game::GameSounds::FinishBackground();
    EXPECT_EQ(std::filesystem::last_write_time(game::GameSounds::CachePath("Crash")), written);
}

TEST(GameSounds, AClipNobodyHoldsIsLetGoAndMadeAgainTheSame) {
    auto clip = game::GameSounds::Get("Horn");
    std::weak_ptr<rv::AudioClip> watch = clip;
    const auto pcm = clip->pcm();
    clip.reset();
    EXPECT_TRUE(watch.expired());
    auto again = game::GameSounds::Get("Horn");
    EXPECT_EQ(again->pcm(), pcm);
}
