// Dialogs of the toolkit: a full-screen dim backdrop that blocks touches to what is below,
// a rounded "Panel" in the middle with a "TitleBar" and a "Title", and a row of buttons.
// The root fills its parent, so a dialog opens and closes by activating its root, and a
// tween can scale or fade the root (add a CanvasGroup to it for a group fade).
#pragma once
#include <string>
#include <vector>

#include "game/ui/UiButtons.h"

namespace game {

struct UiDialogParts {
    rv::GameObject* root = nullptr;     // named as asked, fills the parent
    rv::ui::Image* backdrop = nullptr;  // the style's dim, on the root
    rv::GameObject* panel = nullptr;    // "Panel"
    rv::ui::Image* panelImage = nullptr;
    rv::ui::Image* titleBar = nullptr;  // "TitleBar"
    rv::ui::Text* title = nullptr;      // "Title"
    rv::Transform* body() const;        // the panel's transform: the dialog's contents go here
};

// One button of a row: its object name, caption, tint and optional icon sprite.
struct UiRowButton {
    std::string name;
    std::string caption;
    glm::vec4 color{1};
    const char* icon = nullptr;
    UiMakeButton make = nullptr;
};

class UiDialogs {
public:
    static UiDialogParts Dialog(const UiKit& kit, const std::string& name, rv::Transform* parent,
                                glm::vec2 size, const std::string& title);
    // Buttons of `size` side by side in `parent`, centred on x = 0 at height `y` (from the
    // parent's centre), `pitch` apart centre to centre, in the given order.
    static std::vector<UiButtonParts> ButtonRow(const UiKit& kit, rv::Transform* parent, float y,
                                                glm::vec2 size, float pitch,
                                                const std::vector<UiRowButton>& buttons);
    // A full-screen overlay: an image of `color` on a root filling the parent. With
    // blocksTouches off, touches go through to what is below.
    static rv::ui::Image* Overlay(const UiKit& kit, const std::string& name, rv::Transform* parent,
                                  glm::vec4 color, bool blocksTouches = true);
    // The "Panel" of a dialog root (null when it has none).
    static rv::Transform* PanelOf(rv::GameObject* dialog);
};

}  // namespace game
