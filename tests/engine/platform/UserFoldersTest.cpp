// The XDG folders: where each kind of file goes, the pictures folder from user-dirs.dirs, and
// the one-time move of an older version's files out of the data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/Settings.h"
#include "engine/platform/UserFolders.h"

namespace {
namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A home of its own: HOME and the XDG variables point into a temporary folder.
class UserFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        home = fs::temp_directory_path() / ("rv-folders-" + std::to_string(getpid()));
        fs::remove_all(home);
        fs::create_directories(home);
        for (const char* n : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const char* v = std::getenv(n);
            saved[n] = v ? std::optional<std::string>(v) : std::nullopt;
        }
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        setenv("XDG_CACHE_HOME", (home / "xcache").c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [n, v] : saved) v ? setenv(n.c_str(), v->c_str(), 1) : unsetenv(n.c_str());
        fs::remove_all(home);
    }
    fs::path home;
    std::map<std::string, std::optional<std::string>> saved;
};

TEST_F(UserFoldersTest, TheDefaultDataFolderSplitsAndAGivenOneKeepsEverything) {
    const rv::UserFolders xdg = rv::UserFolders::For("");
    EXPECT_TRUE(xdg.separate);
    EXPECT_EQ(xdg.data, home.string() + "/.local/share/roadvane");
    EXPECT_EQ(xdg.config, home.string() + "/.config/roadvane");
    EXPECT_EQ(xdg.cache, home.string() + "/xcache/roadvane");
    EXPECT_EQ(xdg.pictures, home.string() + "/Pictures/Roadvane");
    EXPECT_TRUE(rv::UserFolders::For(xdg.data).separate);  // the default named by hand: the same

    const rv::UserFolders given = rv::UserFolders::For("/tmp/rv-given");
    EXPECT_FALSE(given.separate);
    EXPECT_EQ(given.config, "/tmp/rv-given");
    EXPECT_EQ(given.cache, "/tmp/rv-given/cache");
    EXPECT_EQ(given.pictures, "/tmp/rv-given");
    EXPECT_EQ(given.MoveOldFiles(), 0);
}

TEST_F(UserFoldersTest, PicturesFolderComesFromUserDirs) {
    const std::string h = home.string();
    struct Case {
        const char* file;  // user-dirs.dirs, or nullptr for none
        std::string want;
    };
    const Case cases[] = {
        {nullptr, h + "/Pictures"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", h + "/Bilder"},
        {"XDG_PICTURES_DIR=\"/srv/photos/\"\n", "/srv/photos"},
        {"XDG_PICTURES_DIR=$HOME/unquoted\n", h + "/Pictures"},
        {"XDG_PICTURES_DIR=\"relative/path\"\n", h + "/Pictures"},
    };
    for (const Case& c : cases) {
        fs::remove(home / ".config/user-dirs.dirs");
        if (c.file) Write(home / ".config/user-dirs.dirs", c.file);
        EXPECT_EQ(rv::UserFolders::PicturesDir(), c.want) << (c.file ? c.file : "(no file)");
    }
}

TEST_F(UserFoldersTest, AnOlderDataFoldersFilesMoveOnceAndNothingIsLost) {
    const rv::UserFolders f = rv::UserFolders::For("");
    const fs::path data = f.data;
    Write(data / "settings.db", "the save");
    Write(data / "window.json", "{\"width\": 1600}");
    Write(data / "cache/sounds/engine.clip", "pcm");
    Write(data / "cache/sounds/horn.clip", "old horn");
    Write(data / "Roadvane_ScreenShot-1280X720-0.png", "png");
    Write(fs::path(f.cache) / "sounds/horn.clip", "new horn");  // already made in the new cache

    EXPECT_EQ(f.MoveOldFiles(), 3);
    EXPECT_EQ(Read(data / "settings.db"), "the save");  // saves stay in the data folder
    EXPECT_EQ(Read(fs::path(f.config) / "window.json"), "{\"width\": 1600}");
    EXPECT_EQ(Read(fs::path(f.cache) / "sounds/engine.clip"), "pcm");
    EXPECT_EQ(Read(fs::path(f.pictures) / "Roadvane_ScreenShot-1280X720-0.png"), "png");
    EXPECT_FALSE(fs::exists(data / "window.json"));
    EXPECT_FALSE(fs::exists(data / "Roadvane_ScreenShot-1280X720-0.png"));
    // A name taken at the new place: neither file is written over.
    EXPECT_EQ(Read(fs::path(f.cache) / "sounds/horn.clip"), "new horn");
    EXPECT_EQ(Read(data / "cache/sounds/horn.clip"), "old horn");

    EXPECT_EQ(f.MoveOldFiles(), 0);  // once
}

TEST_F(UserFoldersTest, ACopiedMoveKeepsTheBytesAndAFailedOneTheOriginal) {
    std::string bytes(100000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    Write(home / "a.bin", bytes);
    ASSERT_TRUE(rv::UserFolders::MoveFile((home / "a.bin").string(), (home / "new/a.bin").string(), false));
    EXPECT_EQ(Read(home / "new/a.bin"), bytes);
    EXPECT_FALSE(fs::exists(home / "a.bin"));
    EXPECT_FALSE(fs::exists(home / "new/a.bin.moving"));

    // The new folder cannot be made (a file has its name): the original stays.
    Write(home / "b.txt", "keep me");
    Write(home / "blocked", "a file");
    for (bool rename : {true, false}) {
        EXPECT_FALSE(
            rv::UserFolders::MoveFile((home / "b.txt").string(), (home / "blocked/b.txt").string(), rename));
        EXPECT_EQ(Read(home / "b.txt"), "keep me");
    }
}

// The save's folder for what a platform answers: a phone's app folder, a desktop's folder of
// every earlier version (a save there must never be left behind).
TEST(UserFolders, TheDataFolderFollowsThePlatformsAnswers) {
    using F = rv::UserFolders::Facts;
    const std::string files = "/data/user/0/com.roadvane.game/files";
    struct Case {
        F facts;
        std::string want;
    };
    const Case cases[] = {
        {{.xdgDataHome = "/x/data", .home = "/home/p"}, "/x/data/roadvane"},
        {{.home = "/home/p"}, "/home/p/.local/share/roadvane"},
        {{}, "./roadvane-data"},
        {{.phone = true, .internalStorage = files, .prefPath = files + "/", .home = "/home/p"}, files},
        {{.phone = true, .prefPath = files + "/"}, files},
        {{.phone = true, .xdgDataHome = "/x/data"}, "./roadvane-data"},  // a phone ignores XDG
    };
    for (const Case& c : cases)
        EXPECT_EQ(rv::UserFolders::ChooseDataDir(c.facts), c.want)
            << c.facts.phone << " '" << c.facts.internalStorage << "' '" << c.facts.prefPath << "'";
}

TEST_F(UserFoldersTest, TheDesktopKeepsItsFolderExactly) {
    EXPECT_EQ(rv::UserFolders::AppDataDir(), rv::Settings::DefaultDataDir());
    setenv("XDG_DATA_HOME", (home / "xdata").c_str(), 1);
    EXPECT_EQ(rv::UserFolders::AppDataDir(), home.string() + "/xdata/roadvane");
    EXPECT_EQ(rv::UserFolders::AppDataDir(), rv::Settings::DefaultDataDir());
    EXPECT_TRUE(rv::UserFolders::For("").separate);
}

}  // namespace
