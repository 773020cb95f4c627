// The application itself: identity and version, system language, network reachability,
// frame-rate target, opening URLs (with a scheme allow-list), quitting and its folders.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/SystemLanguage.h"

namespace rv {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsPlayer, OSXPlayer };

class Application {
public:
    static std::string identifier();   // "com.roadvane.game"
    static std::string version();      // the build's version, e.g. "0.1.0"
    static std::string productName();  // "Roadvane"
    static std::string companyName();  // "Roadvane"
    static RuntimePlatform platform();
    static bool isMobilePlatform();

    // From SDL's preferred locales in windowed runs, else LANGUAGE / LC_ALL / LC_MESSAGES / LANG.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguageOverride(std::optional<SystemLanguage> language);

    // Desktop: a default route in /proc/net/route or /proc/net/ipv6_route means a local
    // network; re-read at most once a second, never blocks.
    static NetworkReachability internetReachability();
    static void SetInternetReachabilityOverride(std::optional<NetworkReachability> reachability);

    static int targetFrameRate();  // frames per second; -1 = the platform default
    static void SetTargetFrameRate(int fps);
    // Whether a window's buffer swap waits for the display; the window follows a change on
    // its next frame (a driver that refuses keeps swapping freely).
    static bool vSync();
    static void SetVSync(bool on);

    // Opens http, https, mailto, "market://" and "itms-apps://" addresses; anything else is
    // refused with a log line. Characters not allowed in a URL are percent-encoded, control
    // characters refuse it. An accepted URL is recorded as a "url" event and, in a windowed
    // run, handed to the system browser without any shell. Returns whether it was accepted.
    static bool OpenURL(const std::string& url);
    // Replaces the system opener (tests, other hosts); the argument is the checked URL.
    static void SetUrlHandler(std::function<void(const std::string&)> handler);

    static void Quit();  // asks the running engine to stop after this frame

    static std::string persistentDataPath();  // the engine's data folder (settings, saves)
    static std::string picturesPath();        // where screenshots go (see UserFolders)
    // The game's assets folder: $ROADVANE_ASSETS, else an installed game's
    // <prefix>/share/roadvane/assets (found from the executable), else the source tree's.
    static std::string dataPath();
    static void SetDataPath(const std::string& path);

    static void Reset();  // overrides and handlers back to defaults (tests)
};

}  // namespace rv
