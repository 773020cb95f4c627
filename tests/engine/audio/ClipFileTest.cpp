// The sound cache's file: a good file reads back sample for sample; a file of another recipe,
// rate or format, cut short, grown or with a flipped bit is refused with its reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/audio/ClipFile.h"
#include "tests/engine/audio/AudioFixture.h"

namespace {

// Gives each test a folder named after it, so tests don't touch one another's files, and offers
// raw access to the bytes of the saved clip.
class ClipFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("rv_clipfile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left. The folder is not made here, so Save has
        // to create both levels of the path.
        std::filesystem::remove_all(dir);
        path = (dir / "sub" / "Tone.clip").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::vector<char> Bytes() {
        std::ifstream f(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    // Replaces the whole file, so shortened contents leave no old tail behind.
    void Write(const std::vector<char>& b) {
        std::ofstream f(path, std::ios::binary | std::ios::trunc);
        f.write(b.data(), static_cast<std::streamsize>(b.size()));
    }
    std::filesystem::path dir;
    std::string path;
};

TEST_F(ClipFile, AGoodFileReadsBackSampleForSample) {
    auto clip = rvtest::ToneClip("Tone", 0.2f, 440.0f, 22050);
    // 42 is the recipe key stored with the clip; Load has to be given the same number and rate to
    // accept the file.
    ASSERT_TRUE(rv::ClipFile::Save(*clip, path, 42));  // the folder is made
    std::string why;
    auto back = rv::ClipFile::Load(path, "Tone", 42, 22050, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->name(), "Tone");
    EXPECT_EQ(back->channels(), 1);
    EXPECT_EQ(back->frequency(), 22050);
    EXPECT_EQ(back->pcm(), clip->pcm());
    // Loading makes a new clip with its own id, even when name and samples are equal.
    EXPECT_NE(back->id(), clip->id());
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "sub"), {}), 1);
}

TEST_F(ClipFile, StaleOrDamagedFilesAreRefusedWithTheirReason) {
    auto clip = rvtest::ToneClip("Tone", 0.2f, 440.0f, 22050);
    struct Case {
        const char* what;
        // Null leaves the good file as it is; those cases ask for a different key or rate instead.
        std::function<void(std::vector<char>&)> spoil;  // applied to the good file's bytes
        uint64_t key;
        int rate;
        const char* reason;
    };
    // The offsets follow the file's header: byte 8 belongs to the format, 12 to the channels, 35
    // to the checksum. A change of layout has to move them here too. The middle byte lies among
    // the samples, as 0.2 s at 22050 is 4410 of them.
    const std::vector<Case> cases = {
        {"another recipe", nullptr, 43, 22050, "stale"},
        {"another rate", nullptr, 42, 44100, "stale"},
        {"another format", [](auto& b) { b[8] = 9; }, 42, 22050, "stale"},
        {"cut short", [](auto& b) { b.resize(b.size() - 3); }, 42, 22050, "damaged"},
        {"grown",
         [](auto& b) {
             b.push_back(0);
             b.push_back(0);
         },
         42, 22050, "damaged"},
        {"a flipped bit in a sample", [](auto& b) { b[b.size() / 2] ^= 0x10; }, 42, 22050, "damaged"},
        {"a flipped bit in the checksum", [](auto& b) { b[35] ^= 0x01; }, 42, 22050, "damaged"},
        {"three channels", [](auto& b) { b[12] = 3; }, 42, 22050, "damaged"},
        {"not ours", [](auto& b) { b[0] = 'X'; }, 42, 22050, "damaged"},
        {"only a header's start", [](auto& b) { b.resize(10); }, 42, 22050, "damaged"},
        {"empty", [](auto& b) { b.clear(); }, 42, 22050, "damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Saved afresh for each case, so one case's damage does not carry over into the next.
        ASSERT_TRUE(rv::ClipFile::Save(*clip, path, 42));
        if (c.spoil) {
            auto b = Bytes();
            c.spoil(b);
            Write(b);
        }
        std::string why;
        EXPECT_EQ(rv::ClipFile::Load(path, "Tone", c.key, c.rate, &why), nullptr);
        // rfind from position 0 tests for a prefix, so the message may go on with details after
        // the reason word.
        EXPECT_EQ(why.rfind(c.reason, 0), 0u) << why;
    }
    std::filesystem::remove(path);
    std::string why;
    // An absent file has its own reason, compared whole, so a cache that was never filled can be
    // told from a stale or damaged one.
    EXPECT_EQ(rv::ClipFile::Load(path, "Tone", 42, 22050, &why), nullptr);
    EXPECT_EQ(why, "missing");
}

TEST_F(ClipFile, AFolderThatCannotBeWrittenIsReportedNotThrown) {
    auto clip = rvtest::ToneClip("Tone", 0.05f);
    std::filesystem::create_directories(dir);
    // A plain file in the folder's place makes the save fail even for a user whom permission bits
    // would not stop.
    std::ofstream(dir / "file") << "a file where the folder should be";
    std::string why;
    EXPECT_FALSE(rv::ClipFile::Save(*clip, (dir / "file" / "Tone.clip").string(), 1, &why));
    EXPECT_FALSE(why.empty());
}

}  // namespace
