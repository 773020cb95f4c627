// The installed-app question with its test stand-in; the answer itself is the platform's.
#include "engine/platform/InstalledApps.h"

namespace rv {
namespace {
std::function<InstalledAppAnswer(const std::string&)>& Override() {
    static std::function<InstalledAppAnswer(const std::string&)> answer;
    return answer;
}
}  // namespace

bool InstalledApps::HasPackageManager() { return installed_apps_backend::HasPackageManager(); }

InstalledAppAnswer InstalledApps::Ask(const std::string& packageId) {
    if (Override()) return Override()(packageId);
    return installed_apps_backend::Ask(packageId);
}

void InstalledApps::SetAnswerOverride(std::function<InstalledAppAnswer(const std::string&)> answer) {
    Override() = std::move(answer);
}

}  // namespace rv
