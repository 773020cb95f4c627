/*
 * Works out where the player's files belong and moves those left in the data folder to their
 * places. PlatformFacts asks the system, ChooseDataDir turns the answers into one data folder, and
 * For compares that folder with the requested one to pick either separate XDG folders or a single
 * folder for everything. MoveOldFiles works on the result of For, and only when the folders are
 * separate. It hands each file to MoveFile, which gives way to a file already at the target.
 */
#include "engine/platform/UserFolders.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>
#if defined(__ANDROID__)
#include <SDL.h>
#include <SDL_system.h>
#endif

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace rv {
namespace fs = std::filesystem;
namespace {

std::string Home() {
    const char* h = std::getenv("HOME");
    return h && *h ? h : ".";
}

// An XDG base directory: the variable if it holds an absolute path, else the fallback.
std::string BaseDir(const char* variable, const char* underHome) {
    // An empty variable fails the test too, as its first character is the closing zero.
    if (const char* v = std::getenv(variable); v && *v == '/') return v;
    return Home() + "/" + underHome;
}

bool SameBytes(const fs::path& a, const fs::path& b) {
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb) return false;
    // The four-iterator form also compares lengths, so a copy that was cut short does not pass.
    return std::equal(std::istreambuf_iterator<char>(fa), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(fb), std::istreambuf_iterator<char>());
}

// The plain files of a folder whose names pass `keep`, listed before any is moved.
template <typename Keep>
std::vector<fs::path> FilesIn(const fs::path& dir, Keep keep) {
    std::vector<fs::path> out;
    std::error_code ec;
    // A folder that cannot be opened gives the end iterator, so the list is empty. Collecting
    // first matters because it is unspecified whether a running iterator notices entries being
    // moved away.
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file(ec) && keep(e.path().filename().string())) out.push_back(e.path());
    return out;
}

}  // namespace

std::string UserFolders::ChooseDataDir(const Facts& facts) {
    if (!facts.phone) return Settings::DesktopDataDir(facts.xdgDataHome, facts.home);
    // Internal storage wins over the pref path. Each is taken by value because trailing slashes
    // are cut off it; a lone "/" is kept.
    for (std::string dir : {facts.internalStorage, facts.prefPath}) {
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        if (!dir.empty()) return dir;
    }
    return "./roadvane-data";
}

UserFolders::Facts UserFolders::PlatformFacts() {
    Facts f;
#if defined(__ANDROID__)
    f.phone = true;
    if (const char* internal = SDL_AndroidGetInternalStoragePath()) f.internalStorage = internal;
    if (char* pref = SDL_GetPrefPath("Roadvane", "roadvane")) {
        f.prefPath = pref;
        SDL_free(pref);
    }
#else
    if (const char* x = std::getenv("XDG_DATA_HOME")) f.xdgDataHome = x;
    if (const char* h = std::getenv("HOME")) f.home = h;
#endif
    return f;
}

namespace {
std::string DataDirOf(const UserFolders::Facts& facts) {
    if (facts.phone && facts.internalStorage.empty() && facts.prefPath.empty()) {
        static bool told = false;
        if (!told)
            Log::Warn("folders: the system gives the app no folder; progress is kept for this run only");
        told = true;
    }
    return UserFolders::ChooseDataDir(facts);
}
}  // namespace

std::string UserFolders::AppDataDir() { return DataDirOf(PlatformFacts()); }

UserFolders UserFolders::For(const std::string& dataDir) {
    UserFolders f;
    const Facts facts = PlatformFacts();
    const std::string appDir = DataDirOf(facts);
    // The folders are compared as text, so passing the default path by hand still gives the XDG
    // layout.
    f.data = dataDir.empty() ? appDir : dataDir;
    // A phone's folder holds everything, as a folder given by hand does.
    f.separate = f.data == appDir && !facts.phone;
    if (f.separate) {
        f.config = BaseDir("XDG_CONFIG_HOME", ".config") + "/roadvane";
        f.cache = BaseDir("XDG_CACHE_HOME", ".cache") + "/roadvane";
        f.pictures = PicturesDir() + "/Roadvane";
    } else {
        f.config = f.data;
        f.cache = f.data + "/cache";
        f.pictures = f.data;
    }
    return f;
}

std::string UserFolders::PicturesDir() {
    std::ifstream in(BaseDir("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string v = line.substr(key.size());
        // Without the length test a lone quote would count as both the opening and the closing
        // one. A malformed value ends the search and gives the fallback.
        if (v.size() < 2 || v.front() != '"' || v.back() != '"') break;
        v = v.substr(1, v.size() - 2);
        // The file holds "$HOME/..." or an absolute path, nothing else.
        if (v.rfind("$HOME", 0) == 0) v = Home() + v.substr(5);
        // With HOME unset, "$HOME/Pics" has become "./Pics", which is not absolute and so gives
        // the fallback as well.
        if (!v.empty() && v.front() == '/') {
            while (v.size() > 1 && v.back() == '/') v.pop_back();
            return v;
        }
        break;
    }
    return Home() + "/Pictures";
}

bool UserFolders::MoveFile(const std::string& from, const std::string& to, bool allowRename) {
    std::error_code ec;
    fs::create_directories(fs::path(to).parent_path(), ec);
    // Tested first because a POSIX rename silently replaces an existing file.
    if (fs::exists(to, ec)) {
        Log::Warn("folders: '{}' already exists; '{}' stays where it is", to, from);
        return false;
    }
    if (allowRename) {
        fs::rename(from, to, ec);
        if (!ec) return true;
        if (ec != std::errc::cross_device_link) {
            Log::Warn("folders: cannot move '{}' to '{}': {}", from, to, ec.message());
            return false;
        }
    }
    // Another file system: a copy, checked, before the original goes.
    const std::string part = to + ".moving";
    // The temporary name lies beside the target, so the rename below stays on one file system and
    // a half-written file never appears under the final name. Overwriting replaces a leftover from
    // an interrupted copy.
    fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
    if (ec || !SameBytes(from, part)) {
        Log::Warn("folders: cannot copy '{}' to '{}'{}{}", from, to, ec ? ": " : "", ec.message());
        fs::remove(part, ec);
        return false;
    }
    fs::rename(part, to, ec);
    if (ec) {
        Log::Warn("folders: cannot move '{}' to '{}': {}", from, to, ec.message());
        fs::remove(part, ec);
        return false;
    }
    // The checked copy is in place by now, so an original that cannot be deleted only earns a log
    // line.
    fs::remove(from, ec);
    if (ec)
        Log::Warn("folders: '{}' was copied to '{}' but could not be removed: {}", from, to, ec.message());
    return true;
}

int UserFolders::MoveOldFiles() const {
    // Without separate folders, config and pictures are the data folder itself, and the files
    // would be moved onto themselves.
    if (!separate) return 0;
    std::error_code ec;
    if (!fs::is_directory(data, ec)) return 0;
    int moved = 0;
    const auto move = [&](const fs::path& from, const fs::path& to) {
        if (MoveFile(from.string(), to.string())) {
            ++moved;
            Log::Info("folders: moved '{}' to '{}'", from.string(), to.string());
        }
    };
    if (fs::is_regular_file(fs::path(data) / "window.json", ec))
        move(fs::path(data) / "window.json", fs::path(config) / "window.json");
    const fs::path oldSounds = fs::path(data) / "cache" / "sounds";
    if (fs::is_directory(oldSounds, ec)) {
        for (const fs::path& f : FilesIn(oldSounds, [](const std::string&) { return true; }))
            move(f, fs::path(cache) / "sounds" / f.filename());
        // Empty folders left behind go; a folder still holding a file stays.
        fs::remove(oldSounds, ec);
        // remove takes a folder only when it is empty, so sounds has to go before its parent.
        fs::remove(fs::path(data) / "cache", ec);
    }
    const auto isScreenshot = [](const std::string& name) {
        // Both tests are case-sensitive: "ScreenShot-1.png" counts, "ScreenShot-1.PNG" does not.
        return name.find("ScreenShot-") != std::string::npos && fs::path(name).extension() == ".png";
    };
    for (const fs::path& f : FilesIn(data, isScreenshot)) move(f, fs::path(pictures) / f.filename());
    return moved;
}

}  // namespace rv
