// Application facts and services. URLs never go through a shell: the checked address is
// handed to SDL_OpenURL (which starts the system opener with the address as one argument)
// or to a test handler.
#include "engine/platform/Application.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/EventLog.h"
#include "engine/core/Log.h"
#include "engine/platform/NetworkProbe.h"
#include "engine/platform/UrlPolicy.h"
#include "engine/platform/UserFolders.h"

namespace rv {
namespace {

struct AppState {
    std::optional<SystemLanguage> language;
    std::optional<NetworkReachability> reachability;
    int targetFrameRate = -1;
    bool vSync = true;
    std::function<void(const std::string&)> urlHandler;
    std::string dataPath;
    // Last probe of the routing tables and when it was made.
    NetworkReachability probed = NetworkReachability::NotReachable;
    std::chrono::steady_clock::time_point probedAt{};
    bool probedOnce = false;
};
AppState& A() {
    static AppState s;
    return s;
}

// Control characters shown as \xNN so a refused address cannot break the log line.
std::string Printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) out += fmt::format("\\x{:02X}", c);
        else out += static_cast<char>(c);
    }
    return out;
}

std::string EnvLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string s = v;
        if (std::string(name) == "LANGUAGE") s = s.substr(0, s.find(':'));  // a priority list
        if (!s.empty()) return s;
    }
    return {};
}

}  // namespace

std::string Application::identifier() { return "com.roadvane.game"; }
std::string Application::version() { return ROADVANE_VERSION; }
std::string Application::productName() { return "Roadvane"; }
std::string Application::companyName() { return "Roadvane"; }

RuntimePlatform Application::platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}
bool Application::isMobilePlatform() {
    return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
}

SystemLanguage Application::systemLanguage() {
    if (A().language) return *A().language;
    // Windowed runs (and phones) ask SDL; the headless host uses no SDL and reads the
    // environment, as SDL itself does on Linux.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
            SystemLanguage lang = SystemLanguage::Unknown;
            if (locales[0].language) {
                std::string code = locales[0].language;
                if (locales[0].country) code += std::string("_") + locales[0].country;
                lang = SystemLanguageFromLocale(code);
            }
            SDL_free(locales);
            return lang;
        }
    }
    return SystemLanguageFromLocale(EnvLocale());
}
void Application::SetSystemLanguageOverride(std::optional<SystemLanguage> language) {
    A().language = language;
}

NetworkReachability Application::internetReachability() {
    AppState& s = A();
    if (s.reachability) return *s.reachability;
    const auto now = std::chrono::steady_clock::now();
    if (!s.probedOnce || now - s.probedAt > std::chrono::seconds(1)) {
        s.probed = NetworkProbe::HasDefaultRoute() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                   : NetworkReachability::NotReachable;
        s.probedAt = now;
        s.probedOnce = true;
    }
    return s.probed;
}
void Application::SetInternetReachabilityOverride(std::optional<NetworkReachability> r) {
    A().reachability = r;
}

int Application::targetFrameRate() { return A().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { A().targetFrameRate = fps <= 0 ? -1 : fps; }
bool Application::vSync() { return A().vSync; }
void Application::SetVSync(bool on) { A().vSync = on; }

bool Application::OpenURL(const std::string& url) {
    std::string safe, reason;
    if (!UrlPolicy::Check(url, safe, reason)) {
        Log::Warn("Application: refused to open '{}': {}", Printable(url), reason);
        return false;
    }
    EventLog::Record("url", safe);
    if (A().urlHandler) {
        A().urlHandler(safe);
        return true;
    }
    const Engine* engine = Engine::Current();
    const bool windowed = engine && !engine->options().headless && SDL_WasInit(SDL_INIT_VIDEO);
    if (windowed && SDL_OpenURL(UrlPolicy::DesktopForm(safe).c_str()) != 0)
        Log::Warn("Application: the system could not open '{}' ({})", safe, SDL_GetError());
    return true;
}
void Application::SetUrlHandler(std::function<void(const std::string&)> handler) {
    A().urlHandler = std::move(handler);
}

void Application::Quit() {
    if (Engine* e = Engine::Current()) e->RequestQuit();
    else Log::Warn("Application: quit asked with no engine running");
}

std::string Application::persistentDataPath() {
    if (const Engine* e = Engine::Current()) return e->dataDir();
    return UserFolders::AppDataDir();
}

std::string Application::picturesPath() { return UserFolders::For(persistentDataPath()).pictures; }

// An installed game keeps its assets in share/roadvane/assets beside bin/. The build tree
// has the same layout (build/share/roadvane/assets links to the source tree's assets), one
// folder further up for the test and bench programs, so no build path is compiled in.
static std::string AssetsBesideExecutable() {
    static const std::string found = [] {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec || exe.empty()) return std::string();
        std::filesystem::path from = exe.parent_path();
        for (int up = 0; up < 2; ++up, from = from.parent_path()) {
            const std::filesystem::path assets = (from / ROADVANE_ASSETS_FROM_BIN).lexically_normal();
            if (std::filesystem::is_directory(assets, ec)) return assets.string();
        }
        return std::string();
    }();
    return found;
}

std::string Application::dataPath() {
    if (!A().dataPath.empty()) return A().dataPath;
    if (const char* env = std::getenv("ROADVANE_ASSETS"); env && *env) return env;
    if (std::string beside = AssetsBesideExecutable(); !beside.empty()) return beside;
    Log::Error("Application: no assets beside the executable; set ROADVANE_ASSETS");
    return "assets";
}
void Application::SetDataPath(const std::string& path) { A().dataPath = path; }

void Application::Reset() { A() = AppState{}; }

}  // namespace rv
