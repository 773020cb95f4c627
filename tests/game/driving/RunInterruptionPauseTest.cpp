/*
 * Checks two pure decisions without an engine: ReasonFor maps an app event and the platform
 * settings to a pause reason, and Cleared tells whether a later event undoes that reason.
 */
#include <gtest/gtest.h>

#include "game/driving/RunInterruptionPause.h"

using namespace game;

namespace {

using K = rv::AppEventKind;
using R = RunInterruptionPause::Reason;

TEST(RunInterruptionPause, WhichAppEventsAskForAPauseAndWhichUndoIt) {
    struct Case {
        rv::AppEvent event;
        bool desktop, focusPauseOn;
        R want;
    };
    // Event fields are the kind, device name, whether it is a gamepad, and gamepads left. The
    // background row has the focus setting off and still pauses, so that setting governs lost
    // focus alone.
    const Case cases[] = {
        {{K::FocusLost}, true, true, R::FocusLost},
        {{K::FocusLost}, true, false, R::None},        // the desktop setting turns it off
        {{K::FocusLost}, false, false, R::FocusLost},  // a phone always pauses
        {{K::EnteredBackground}, true, false, R::Background},
        {{K::DeviceRemoved, "Pad 1", true, 0}, true, true, R::GamepadRemoved},
        {{K::DeviceRemoved, "Pad 1", true, 1}, true, true, R::None},   // another pad still drives
        {{K::DeviceRemoved, "Stick", false, 0}, true, true, R::None},  // not a gamepad
        {{K::FocusGained}, true, true, R::None},
        {{K::DeviceAdded, "Pad 1", true, 1}, true, true, R::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunInterruptionPause::ReasonFor(c.event, c.desktop, c.focusPauseOn), c.want)
            << rv::AppEvents::KindName(c.event.kind) << " left " << c.event.gamepadsLeft;

    EXPECT_TRUE(RunInterruptionPause::Cleared({K::FocusGained}, R::FocusLost));
    // Regained focus does not end a background pause; that takes EnteredForeground.
    EXPECT_FALSE(RunInterruptionPause::Cleared({K::FocusGained}, R::Background));
    EXPECT_TRUE(RunInterruptionPause::Cleared({K::EnteredForeground}, R::Background));
    // The pad may differ from the one removed, since Cleared is given only the reason and not the
    // lost device's name.
    EXPECT_TRUE(RunInterruptionPause::Cleared({K::DeviceAdded, "Pad 2", true, 1}, R::GamepadRemoved));
    EXPECT_FALSE(RunInterruptionPause::Cleared({K::DeviceAdded, "Stick", false, 0}, R::GamepadRemoved));
}

}  // namespace
