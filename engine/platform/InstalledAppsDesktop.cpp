// Desktop: no package manager and no phone apps. Every package is "not installed", so the
// cross promotion shows each promoted app in turn; nothing is logged, nothing fails.
#include "engine/platform/InstalledApps.h"

namespace rv::installed_apps_backend {

bool HasPackageManager() { return false; }

InstalledAppAnswer Ask(const std::string&) { return {}; }

}  // namespace rv::installed_apps_backend
