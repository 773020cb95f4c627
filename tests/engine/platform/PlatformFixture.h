// A clean engine per test with the platform and input statics back at their defaults.
#pragma once
#include "engine/core/EventLog.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "tests/engine/core/CoreFixture.h"

namespace rvtest {

// Statics outlive a test, so whatever one test sets would leak into the next without these resets.
class PlatformFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        rv::Application::Reset();
        rv::Screen::Reset();
        rv::QualitySettings::Reset();
        rv::SystemInfo::SetSystemMemorySizeOverride(std::nullopt);
        rv::Input::Reset();
        rv::Input::SetAxisMap(rv::InputAxisMap::Defaults());
    }
    void TearDown() override {
        // Runs before the base teardown, the reverse of the order in SetUp.
        rv::Application::Reset();
        rv::Input::Reset();
        CoreFixture::TearDown();
    }
    // Matches a fragment, so tests need not repeat whole messages.
    static bool Logged(const std::string& part) { return rv::EventLog::Contains("log", part); }
};

}  // namespace rvtest
