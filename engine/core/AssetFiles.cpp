// Shipped files as plain files or through SDL's RWops. Only RWops are used here (no SDL_Init
// is needed for them): on Android SDL_RWFromFile reads a relative name from the APK's assets,
// on desktop it reads the file, so the package path runs in the desktop tests too.
#include "engine/core/AssetFiles.h"

#include <SDL_rwops.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Log.h"

namespace rv {
namespace {

struct Mount {
    AssetFiles::Source source = AssetFiles::Source::Folder;
    std::string root;    // the asset root as callers' paths begin, without a trailing '/'
    std::string opened;  // what SDL is handed in its place ("" = a name relative to the package)
};

std::string WithoutTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

Mount DefaultMount() {
#if defined(__ANDROID__)
    // The APK's assets folder holds what assets/ holds on desktop ("vehicles/cars.json" at its
    // top), and Application::dataPath() answers "assets" there.
    return {AssetFiles::Source::Package, "assets", ""};
#else
    return {};
#endif
}

std::mutex gMutex;
Mount gMount = DefaultMount();

Mount Current() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gMount;
}

// The name SDL opens for `path`, or false when the path is read as a plain file.
bool PackageName(const Mount& m, const std::string& path, std::string& name) {
    if (m.source != AssetFiles::Source::Package || m.root.empty()) return false;
    if (path.size() <= m.root.size() || path.compare(0, m.root.size(), m.root) != 0 ||
        (m.root != "/" && path[m.root.size()] != '/'))
        return false;
    size_t from = m.root.size();
    while (from < path.size() && path[from] == '/') ++from;
    if (from == path.size()) return false;
    const std::string rest = path.substr(from);
    name = m.opened.empty() ? rest : (m.opened == "/" ? "/" + rest : m.opened + "/" + rest);
    return true;
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

bool ReadPlain(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    if (IsFolder(path)) return error = "is a folder", false;
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return error = errno == ENOENT || errno == 0 ? "not found" : std::strerror(errno), false;
    std::vector<uint8_t> out;
    char chunk[64 * 1024];
    while (in) {
        in.read(chunk, sizeof chunk);
        out.insert(out.end(), chunk, chunk + in.gcount());
    }
    // A failed read stops the stream with badbit (libstdc++ turns the read(2) error into it):
    // whatever came before it is not the file.
    if (in.bad()) return error = "read error", false;
    bytes = std::move(out);
    return true;
}

bool ReadPackaged(const std::string& name, std::vector<uint8_t>& bytes, std::string& error) {
    // A name that is a folder on disk (desktop) opens under stdio and then reads nothing.
    if (IsFolder(name)) return error = "is a folder", false;
    errno = 0;
    SDL_ClearError();
    SDL_RWops* rw = SDL_RWFromFile(name.c_str(), "rb");
    if (!rw) {
        const char* why = SDL_GetError();
        error = errno == ENOENT || !why || !*why ? "not found" : std::string("cannot open: ") + why;
        return false;
    }
    const Sint64 size = SDL_RWsize(rw);
    std::vector<uint8_t> out;
    // The reported size is only a hint for the buffer: a bogus one must not ask for gigabytes.
    constexpr Sint64 kMaxReserve = 64ll << 20;
    if (size > 0) out.reserve(static_cast<size_t>(std::min(size, kMaxReserve)));
    uint8_t chunk[64 * 1024];
    SDL_ClearError();
    for (;;) {
        const size_t n = SDL_RWread(rw, chunk, 1, sizeof chunk);
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    // SDL2 answers 0 both at the end and on an error: a known size tells them apart, and
    // without one the error message does.
    const char* why = SDL_GetError();
    const std::string readError = why && *why ? why : "";
    SDL_RWclose(rw);
    if (size >= 0 && static_cast<Sint64>(out.size()) != size)
        return error = fmt::format("short read: {} of {} bytes", out.size(), size), false;
    if (size < 0 && !readError.empty()) return error = "read error: " + readError, false;
    bytes = std::move(out);
    return true;
}

}  // namespace

void AssetFiles::UsePackage(const std::string& root, const std::string& opened) {
    std::lock_guard<std::mutex> lock(gMutex);
    gMount = {Source::Package, WithoutTrailingSlash(root), WithoutTrailingSlash(opened)};
}

void AssetFiles::UseFolder() {
    std::lock_guard<std::mutex> lock(gMutex);
    gMount = {};
}

AssetFiles::Source AssetFiles::CurrentSource() { return Current().source; }

bool AssetFiles::InPackage(const std::string& path) {
    std::string name;
    return PackageName(Current(), path, name);
}

bool AssetFiles::Read(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
    bytes.clear();
    std::string name;
    if (PackageName(Current(), path, name)) return ReadPackaged(name, bytes, error);
    return ReadPlain(path, bytes, error);
}

bool AssetFiles::ReadText(const std::string& path, std::string& text, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!Read(path, bytes, error)) return false;
    text.assign(bytes.begin(), bytes.end());
    return true;
}

std::vector<uint8_t> AssetFiles::ReadOrEmpty(const std::string& path, std::string_view what) {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!Read(path, bytes, error)) Log::Warn("{}: cannot read '{}' ({})", what, path, error);
    return bytes;
}

bool AssetFiles::Exists(const std::string& path) {
    std::string name;
    if (!PackageName(Current(), path, name)) {
        std::error_code ec;
        return !path.empty() && std::filesystem::is_regular_file(path, ec);
    }
    if (IsFolder(name)) return false;
    SDL_RWops* rw = SDL_RWFromFile(name.c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

}  // namespace rv
