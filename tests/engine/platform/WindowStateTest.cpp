/*
 * Checks two window helpers: the rectangle the picture fills inside a drawable, and the saved size
 * and full-screen state. The state goes through a real file once, then text is parsed directly so
 * that each input is matched to both its result and whether it reports an error.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Letterbox.h"
#include "engine/platform/WindowState.h"

namespace {

TEST(Letterbox, PortraitWindowsShowALandscapeBandAndLandscapeOnesTheWholeDrawable) {
    struct Case {
        int w, h;
        rv::ViewRect want;
    };
    // A portrait window keeps its width and takes 9/16 of it as height: 720 gives 405, and half of
    // the 875 left over puts the band at 437. A width of 1 still gets one pixel of height, at 999
    // / 2 = 499.
    const Case cases[] = {
        {1280, 720, {0, 0, 1280, 720}},
        {720, 720, {0, 0, 720, 720}},      // square: still the whole window
        {2400, 1080, {0, 0, 2400, 1080}},  // a wide phone: no bars
        {720, 1280, {0, 437, 720, 405}},   // a phone-shaped window: a 16:9 band, centred
        {1, 1000, {0, 499, 1, 1}},
        {0, -3, {0, 0, 1, 1}},  // nonsense from a back end: one pixel, not a crash
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rv::Letterbox::Fit(c.w, c.h), c.want) << c.w << "x" << c.h;
    }
    EXPECT_TRUE(rv::Letterbox::IsFull(rv::Letterbox::Fit(1280, 720), 1280, 720));
    EXPECT_FALSE(rv::Letterbox::IsFull(rv::Letterbox::Fit(720, 1280), 720, 1280));
}

TEST(WindowState, RemembersSizeAndFullScreenAndFallsBackOnBadFiles) {
    // The process id keeps parallel runs out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("rv-window-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    const std::string path = rv::WindowState::PathIn((dir / "data").string());
    EXPECT_EQ(rv::WindowState::Load(path), rv::WindowState{});  // no file yet: the defaults
    const rv::WindowState saved{1600, 900, true};
    ASSERT_TRUE(saved.Save(path));  // makes the folder too
    EXPECT_EQ(rv::WindowState::Load(path), saved);

    struct Case {
        const char* text;
        rv::WindowState want;
        bool complains;
    };
    // Bad fields are clamped or replaced one by one with an error, while a missing field quietly
    // keeps its default.
    const Case cases[] = {
        {"garbage", {}, true},
        {R"({"width": 10, "height": 99999})",
         {rv::WindowState::kMinSide, rv::WindowState::kMaxSide, false},
         true},
        {R"({"width": "wide", "fullscreen": 1})", {}, true},
        {R"({"height": 800})", {1280, 800, false}, false},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(rv::WindowState::Parse(c.text, error), c.want) << c.text;
        EXPECT_EQ(!error.empty(), c.complains) << c.text << ": " << error;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
