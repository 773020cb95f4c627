// Menu controls of the toolkit: on/off switches with a caption, progress bars with a
// percentage, and rows of choice buttons where one is marked (steering, language).
#pragma once
#include <string>
#include <vector>

#include "game/ui/UiButtons.h"

namespace rv::ui {
class Toggle;
}

namespace game {

struct UiToggleParts {
    rv::GameObject* root = nullptr;
    rv::ui::Toggle* toggle = nullptr;     // on the root
    rv::ui::Image* hitArea = nullptr;     // on the root: the whole row takes presses (target graphic)
    rv::ui::Image* background = nullptr;  // "Background": the switch's well
    rv::ui::Image* checkmark = nullptr;   // "Background/Checkmark": shown while on
    rv::ui::Text* caption = nullptr;      // "Label", null without a caption
};

struct UiProgressParts {
    rv::GameObject* root = nullptr;
    rv::ui::Image* back = nullptr;    // on the root
    rv::ui::Image* fill = nullptr;    // "Fill", Filled horizontally from the left
    rv::ui::Text* percent = nullptr;  // "Percent", null when not asked for
    // Fill to `progress` (0..1, NaN as 0) and write it as a whole percentage ("45%").
    void SetProgress(float progress) const;
};

// One button of a choice row: its object name, the mark's object name, caption and icon.
struct UiChoice {
    std::string button;
    std::string mark;
    std::string caption;
    const char* icon = nullptr;
    const char* markSprite = "UI_ControlOff";  // the game swaps it for the chosen one
};

struct UiChoiceParts {
    UiButtonParts button;
    rv::ui::Image* mark = nullptr;
};

class UiControls {
public:
    // A switch of the style's toggle size at the right end of `rect`, the caption filling
    // the rest on the left.
    static UiToggleParts Toggle(const UiKit& kit, const std::string& name, rv::Transform* parent,
                                const UiRect& rect, const std::string& caption, bool isOn);
    // A bar of rect.size: the well (slot colour) with the fill (unset colour: gold) inside it
    // and, with `percent`, the percentage over it.
    static UiProgressParts ProgressBar(const UiKit& kit, const std::string& name, rv::Transform* parent,
                                       const UiRect& rect, bool percent = true,
                                       std::optional<glm::vec4> fillColor = std::nullopt);
    // Buttons of `size` (slot colour) side by side at height `y`, `pitch` apart centre to
    // centre and centred on x = 0, each with its mark, icon and caption.
    static std::vector<UiChoiceParts> ChoiceRow(const UiKit& kit, rv::Transform* parent, float y,
                                                glm::vec2 size, float pitch,
                                                const std::vector<UiChoice>& choices);
};

}  // namespace game
