/*
 * Turns a key press or a method call by name into a PNG in the pictures folder. Update and the
 * method table both go through Capture, which reads the stored counter, builds the name, writes
 * the picture and then stores the next number.
 */
#include "game/scenery/takeScreenShot.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "game/core/GamePrefs.h"

namespace game {

// For example, product "Game", high, 1280 by 720 and counter 3 give
// "Game_HIGH_ScreenShot-1280X720-3.png".
std::string takeScreenShot::FileName(const std::string& product, bool high, int width, int height,
                                     int counter) {
    return product + (high ? "_HIGH_ScreenShot-" : "_ScreenShot-") + std::to_string(width) + "X" +
           std::to_string(height) + "-" + std::to_string(counter) + ".png";
}

std::string takeScreenShot::Capture(bool high) {
    const int counter = GamePrefs::ScreenshotNumber();
    // The name and lastResolution carry the screen's size for a high capture too, not the enlarged
    // picture's.
    const int w = rv::Screen::width(), h = rv::Screen::height();
    lastResolution = std::to_string(w) + "X" + std::to_string(h);
    std::string file = FileName(rv::Application::productName(), high, w, h, counter);
    const std::filesystem::path folder = rv::Application::picturesPath();
    // With an error code the call does not throw; a folder that could not be made shows up only
    // when the capture fails.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::string path = (folder / file).string();
    if (!rv::ScreenCapture::CaptureScreenshot(path, high ? 5 : 1))
        rv::Log::Warn("Screenshot '{}' could not be taken", path);
    // The counter moves on after a failed capture as well, and the file name is still returned, so
    // a returned name does not prove that a file exists.
    GamePrefs::SetScreenshotNumber(counter + 1);
    rv::Log::Info("Screenshot : {}", file);
    return file;
}

void takeScreenShot::Update() {
    if (rv::Input::GetKeyDown("G")) Capture(false);
    if (rv::Input::GetKeyDown("H")) Capture(true);
}

const rv::MethodTable& takeScreenShot::Methods() const {
    static const rv::MethodTable t{
        {"CaptureNormal",
         [](rv::Component& c, const rv::MessageArg&) { static_cast<takeScreenShot&>(c).Capture(false); }},
        {"CaptureHigh",
         [](rv::Component& c, const rv::MessageArg&) { static_cast<takeScreenShot&>(c).Capture(true); }}};
    return t;
}

}  // namespace game
