// Whether another app is installed on the device, asked by package identifier. On a phone
// the answer comes from the system's package manager (InstalledAppsAndroid.cpp, built only
// for Android). A desktop has no package manager and runs no phone apps, so the desktop
// answer is always "not installed", without an error: every promoted app counts as one the
// player does not have yet (InstalledAppsDesktop.cpp).
#pragma once
#include <functional>
#include <string>

namespace rv {

struct InstalledAppAnswer {
    bool installed = false;
    bool failed = false;  // the package manager could not be asked; `error` says why
    std::string error;
};

class InstalledApps {
public:
    // True where a package manager is asked (Android); false on desktop.
    static bool HasPackageManager();
    static InstalledAppAnswer Ask(const std::string& packageId);
    // Stands in a device's answers (tests); an empty function asks the platform again.
    static void SetAnswerOverride(std::function<InstalledAppAnswer(const std::string&)> answer);
};

namespace installed_apps_backend {
// The platform's own answer; one definition per platform file.
bool HasPackageManager();
InstalledAppAnswer Ask(const std::string& packageId);
}  // namespace installed_apps_backend

}  // namespace rv
