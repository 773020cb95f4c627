/*
 * Each frame, F11 going down, or either Enter key going down while an Alt key is held, flips the
 * full-screen state kept by Screen.
 */
#include "engine/platform/WindowShortcuts.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace rv {

bool WindowShortcuts::ToggleRequested() {
    if (Input::GetKeyDown("F11")) return true;
    const bool alt = Input::GetKey("LeftAlt") || Input::GetKey("RightAlt");
    return alt && (Input::GetKeyDown("Return") || Input::GetKeyDown("KeypadEnter"));
}

void WindowShortcuts::BeginFrame() {
    if (ToggleRequested()) Screen::ToggleFullScreenWindow();
}

}  // namespace rv
