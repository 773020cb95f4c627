// Buttons of the toolkit: push buttons with a caption and/or an icon, the highway's round
// icon buttons, and the driving controls that are held down (pedals, arrows, handbrake).
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/ui/UiKit.h"

namespace rv::ui {
class Button;
class Image;
class Text;
}  // namespace rv::ui
namespace rv::vehicle {
class TouchButton;
}

namespace game {

// What a toolkit button is made of; icon and caption are null when it has none.
struct UiButtonParts {
    rv::GameObject* root = nullptr;
    rv::ui::Button* button = nullptr;
    rv::ui::Image* background = nullptr;  // the button's target graphic
    rv::ui::Image* icon = nullptr;        // child "Icon"
    rv::ui::Text* caption = nullptr;      // child "Text"
    rv::Transform* transform() const;
};

// A push button's art: a background sprite (null: a rounded panel, corners half the height
// up to the style's buttonMax) and an optional icon sprite.
// `make` adds the button component (a derived button, such as the menus' announcing
// NoxButton); null adds a plain rv::ui::Button.
using UiMakeButton = rv::ui::Button* (*)(rv::GameObject* root);
struct UiButtonArt {
    const char* sprite = nullptr;
    const char* icon = nullptr;
    UiMakeButton make = nullptr;
};

struct UiTouchParts {
    rv::GameObject* root = nullptr;
    rv::vehicle::TouchButton* button = nullptr;
    rv::ui::Image* image = nullptr;
    rv::ui::Text* caption = nullptr;  // child "Text", null without a caption
};

class UiButtons {
public:
    // A push button of rect.size tinted `color`. With an icon and a caption both, they are
    // centred as one group, icon first; the caption uses the style's button font.
    static UiButtonParts Button(const UiKit& kit, const std::string& name, rv::Transform* parent,
                                const UiRect& rect, const std::string& caption, glm::vec4 color,
                                UiButtonArt art = {});
    // A round button of the style's round size: the "UI_Round" disc with the icon when both
    // sprites are registered, else a dark square with the caption.
    static UiButtonParts Round(const UiKit& kit, const std::string& name, rv::Transform* parent,
                               glm::vec2 anchor, glm::vec2 position, const std::string& caption,
                               const std::string& icon, UiMakeButton make = nullptr);
    // A hold-down driving control: art keeps its aspect; a caption (touch-caption font) sits
    // on tinted discs. Unset colour: the style's touch tint.
    static UiTouchParts Touch(const UiKit& kit, const std::string& name, rv::Transform* parent,
                              const UiRect& rect, const std::string& caption, const char* key,
                              const char* altKey, const char* sprite = nullptr,
                              std::optional<glm::vec4> color = std::nullopt);
    // Adds `onClick` to the button's listeners; returns the button for chaining.
    static rv::ui::Button* OnClick(rv::ui::Button* button, std::function<void()> onClick);
};

}  // namespace game
