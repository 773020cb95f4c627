#include <gtest/gtest.h>

#include "engine/platform/InstalledApps.h"

namespace {

TEST(InstalledApps, ADesktopHasNoPackageManagerAndAnswersNotInstalledWithoutFailing) {
    rv::InstalledApps::SetAnswerOverride({});
    EXPECT_FALSE(rv::InstalledApps::HasPackageManager());
    for (const char* id : {"com.roadvane.parking", "com.android.chrome", "", "not a package"}) {
        const rv::InstalledAppAnswer a = rv::InstalledApps::Ask(id);
        EXPECT_FALSE(a.installed) << id;
        EXPECT_FALSE(a.failed) << id;
        EXPECT_TRUE(a.error.empty()) << id;
    }
}

TEST(InstalledApps, AStandInAnswersUntilCleared) {
    rv::InstalledApps::SetAnswerOverride(
        [](const std::string& id) { return rv::InstalledAppAnswer{.installed = id == "com.b"}; });
    EXPECT_TRUE(rv::InstalledApps::Ask("com.b").installed);
    EXPECT_FALSE(rv::InstalledApps::Ask("com.a").installed);
    rv::InstalledApps::SetAnswerOverride({});
    EXPECT_FALSE(rv::InstalledApps::Ask("com.b").installed);
}

}  // namespace
