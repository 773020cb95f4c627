// The shipped-file layer: a file under the asset root reads the same as a plain file and
// through SDL's RWops (the package path the APK uses); a missing file is empty bytes and one
// log line; paths outside the root stay plain files. A package "root" that does not exist on
// disk proves a read went through the package and not past it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/EventLog.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/input/InputAxisMap.h"
#include "engine/platform/Application.h"
#include "engine/ui/Font.h"

namespace fs = std::filesystem;
using rv::AssetFiles;

namespace {

constexpr const char* kVirtualRoot = "/nonexistent/rv-package";

class AssetFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        rv::EventLog::SetRecording(true);
        rv::EventLog::Clear();
        dir = fs::temp_directory_path() / ("rv-assetfiles-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data" / "folder");
        std::ofstream(dir / "data" / "a.json", std::ios::binary) << kText;
        std::ofstream(dir / "data" / "empty.txt", std::ios::binary);
    }
    void TearDown() override {
        AssetFiles::UseFolder();
        rv::EventLog::Clear();
        fs::remove_all(dir);
    }

    // Each way of reading the same asset root: {how, the root callers' paths start with}.
    struct Way {
        const char* name;
        std::string root;
    };
    std::vector<Way> Ways() const {
        return {{"folder", dir.string()}, {"package", dir.string()}, {"package elsewhere", kVirtualRoot}};
    }
    void Use(const Way& way) const {
        if (std::string(way.name) == "folder") AssetFiles::UseFolder();
        else AssetFiles::UsePackage(way.root, dir.string());
    }

    static constexpr const char* kText = "{\"speed\": 70,\n \"name\": \"caf\xc3\xa9\"}\n";
    fs::path dir;
};

TEST_F(AssetFilesTest, AFileUnderTheRootReadsWhole) {
    for (const Way& way : Ways()) {
        SCOPED_TRACE(way.name);
        Use(way);
        const std::string file = way.root + "/data/a.json";
        EXPECT_EQ(AssetFiles::InPackage(file), std::string(way.name) != "folder");
        std::string text, error;
        ASSERT_TRUE(AssetFiles::ReadText(file, text, error)) << error;
        EXPECT_EQ(text, kText);
        EXPECT_TRUE(AssetFiles::Exists(file));
        // A doubled slash from a joined root still names the same entry.
        EXPECT_TRUE(AssetFiles::ReadText(way.root + "//data/a.json", text, error)) << error;
        std::vector<uint8_t> bytes{1, 2, 3};
        EXPECT_TRUE(AssetFiles::Read(way.root + "/data/empty.txt", bytes, error)) << error;
        EXPECT_TRUE(bytes.empty());
    }
}

TEST_F(AssetFilesTest, AMissingFileOrAFolderIsEmptyWithItsReasonAndOneLogLine) {
    for (const Way& way : Ways()) {
        SCOPED_TRACE(way.name);
        Use(way);
        rv::EventLog::Clear();
        const std::string missing = way.root + "/data/nope.json";
        EXPECT_FALSE(AssetFiles::Exists(missing));
        EXPECT_TRUE(AssetFiles::ReadOrEmpty(missing, "Test data").empty());
        EXPECT_EQ(rv::EventLog::Count("log", "Test data: cannot read '" + missing + "' (not found)"), 1);

        const std::string folder = way.root + "/data/folder";
        EXPECT_FALSE(AssetFiles::Exists(folder));
        std::vector<uint8_t> bytes{1};
        std::string error;
        EXPECT_FALSE(AssetFiles::Read(folder, bytes, error));
        EXPECT_EQ(error, "is a folder");
        EXPECT_TRUE(bytes.empty());

        // A data file's loader gets its fallback, named with the file.
        rv::EventLog::Clear();
        const int got = rv::JsonFile::Load(
            missing, "Test tuning", [](const std::string&, int& out, std::string&) { return out = 1, true; },
            7, "the built-in value");
        EXPECT_EQ(got, 7);
        EXPECT_TRUE(rv::EventLog::Contains("log", "Test tuning: cannot read '" + missing + "' (not found)"));
    }
}

TEST_F(AssetFilesTest, PathsOutsideThePackageRootStayPlainFiles) {
    AssetFiles::UsePackage(kVirtualRoot, dir.string());
    const std::string user = (dir / "data" / "a.json").string();  // e.g. a save or a script
    EXPECT_FALSE(AssetFiles::InPackage(user));
    std::string text, error;
    ASSERT_TRUE(AssetFiles::ReadText(user, text, error)) << error;
    EXPECT_EQ(text, kText);
    // A name that only starts like the root is not under it.
    EXPECT_FALSE(AssetFiles::InPackage(std::string(kVirtualRoot) + "-other/data/a.json"));
    EXPECT_FALSE(AssetFiles::InPackage(kVirtualRoot));
}

// The game's own files through a package whose root exists nowhere on disk: only the package
// path can find them.
TEST_F(AssetFilesTest, ShippedDataSoundAndFontReadThroughThePackage) {
    const std::string assets = std::string(ROADVANE_SOURCE_DIR) + "/assets";
    const std::vector<float> tone = {0.0f, 0.5f, -0.5f, 0.25f, -1.0f, 1.0f};
    auto clip = rv::AudioClip::Create("tone", tone, 1, 22050);
    ASSERT_TRUE(clip->SaveWav((dir / "data" / "tone.wav").string()));

    const rv::InputAxisMap plain = rv::InputAxisMap::LoadFile(assets + "/input/axes.json");
    AssetFiles::UsePackage(kVirtualRoot, assets);
    rv::EventLog::Clear();
    const rv::InputAxisMap packaged =
        rv::InputAxisMap::LoadFile(std::string(kVirtualRoot) + "/input/axes.json");
    EXPECT_FALSE(rv::EventLog::Contains("log", "cannot read"));
    ASSERT_EQ(packaged.axes().size(), plain.axes().size());
    for (size_t i = 0; i < plain.axes().size(); ++i) {
        EXPECT_EQ(packaged.axes()[i].name, plain.axes()[i].name);
        EXPECT_EQ(packaged.axes()[i].positiveKeys, plain.axes()[i].positiveKeys);
    }

    // The game's Latin face with the system's fonts out of reach.
    const std::vector<std::string> savedDirs = rv::ui::Font::FallbackDirs();
    const char* oldConfig = std::getenv("FONTCONFIG_FILE");
    const std::string savedConfig = oldConfig ? oldConfig : "";
    std::ofstream(dir / "empty.conf") << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    setenv("FONTCONFIG_FILE", (dir / "empty.conf").c_str(), 1);
    rv::ui::Font::SetFallbackDirs({});
    rv::Application::SetDataPath(kVirtualRoot);
    rv::ui::Font* latin = rv::ui::Font::Get(rv::ui::FontFace::Latin);
    ASSERT_NE(latin, nullptr);
    EXPECT_EQ(latin->path(), std::string(kVirtualRoot) + "/fonts/NotoSans-Regular.ttf");
    rv::Application::SetDataPath("");
    rv::ui::Font::SetFallbackDirs(savedDirs);
    rv::ui::Font::UnloadAll();
    if (oldConfig) setenv("FONTCONFIG_FILE", savedConfig.c_str(), 1);
    else unsetenv("FONTCONFIG_FILE");

    AssetFiles::UsePackage(kVirtualRoot, dir.string());
    auto back = rv::AudioClip::LoadWav(std::string(kVirtualRoot) + "/data/tone.wav");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pcm(), clip->pcm());
    EXPECT_EQ(back->frequency(), 22050);
    EXPECT_EQ(rv::AudioClip::LoadOgg(std::string(kVirtualRoot) + "/data/none.ogg"), nullptr);
    EXPECT_TRUE(rv::EventLog::Contains("log", "none.ogg' could not be read (not found)"));
}

}  // namespace
