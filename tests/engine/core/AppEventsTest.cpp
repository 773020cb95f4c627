/*
 * Drives the static app event hub by hand and checks what reaches its listeners and the event log.
 * Both tests reset the hub and clear the log first, because that state outlives a test. Listeners
 * subscribe with the address of a local as their owner key, and are removed by that same key
 * before the locals they capture go out of scope.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/AppEvents.h"
#include "engine/core/EventLog.h"

namespace {

TEST(AppEvents, OnlyChangesOfFocusAndBackgroundArePassedOnAndLogged) {
    rv::AppEvents::Reset();
    rv::EventLog::Clear();
    std::vector<rv::AppEventKind> seen;
    int owner = 0;
    rv::AppEvents::OnAppEvent().Subscribe(&owner, [&](const rv::AppEvent& e) { seen.push_back(e.kind); });
    using K = rv::AppEventKind;
    // Seven reports give four events: the first FocusGained matches the state after Reset, and the
    // second FocusLost and the second EnteredBackground repeat the report before them.
    for (K k : {K::FocusGained, K::FocusLost, K::FocusLost, K::EnteredBackground, K::EnteredBackground,
                K::EnteredForeground, K::FocusGained})
        rv::AppEvents::Report({k});
    rv::AppEvents::Report({K::DeviceRemoved, "Pad 1", true, 0});
    rv::AppEvents::Report({K::DeviceRemoved, "Pad 1", true, 0});  // devices are not deduplicated
    rv::AppEvents::OnAppEvent().UnsubscribeAll(&owner);
    EXPECT_EQ(seen, (std::vector<K>{K::FocusLost, K::EnteredBackground, K::EnteredForeground, K::FocusGained,
                                    K::DeviceRemoved, K::DeviceRemoved}));
    EXPECT_TRUE(rv::AppEvents::focused());
    EXPECT_FALSE(rv::AppEvents::inBackground());
    int logged = 0;
    for (auto& e : rv::EventLog::All())
        if (e.kind == "app" && e.text == "device removed: Pad 1") ++logged;
    EXPECT_EQ(logged, 2);
}

// Low memory is passed on every time, to the app event's listeners and to the caches'.
TEST(AppEvents, LowMemoryIsNeverDroppedAndReachesTheCaches) {
    rv::AppEvents::Reset();
    rv::EventLog::Clear();
    int events = 0, trims = 0, owner = 0;
    rv::AppEvents::OnAppEvent().Subscribe(
        &owner, [&](const rv::AppEvent& e) { events += e.kind == rv::AppEventKind::LowMemory; });
    rv::AppEvents::OnLowMemory().Subscribe(&owner, [&] { ++trims; });
    rv::AppEvents::Report({rv::AppEventKind::LowMemory});
    rv::AppEvents::Report({rv::AppEventKind::EnteredBackground});
    rv::AppEvents::Report({rv::AppEventKind::LowMemory});
    rv::AppEvents::OnAppEvent().UnsubscribeAll(&owner);
    rv::AppEvents::OnLowMemory().UnsubscribeAll(&owner);
    // Both listeners are gone by now, so this third report raises neither counter but still adds
    // its log line: 2 events, 2 trims, 3 lines.
    rv::AppEvents::Report({rv::AppEventKind::LowMemory});
    rv::AppEvents::Reset();
    EXPECT_EQ(events, 2);
    EXPECT_EQ(trims, 2);
    EXPECT_EQ(rv::EventLog::Count("app", "low memory"), 3);
}

}  // namespace
