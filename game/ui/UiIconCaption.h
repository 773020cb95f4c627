// Keeps a button's icon and caption centred as one group when the caption changes (a
// language switch, a new font size): the caption's box follows its text's width up to the
// room the button has, and the icon sits just before it in reading order (at its left, at
// its right in a right-to-left language), as UiButtons::Button placed them.
// Add it to a toolkit button whose caption changes after it is built (a translated one).
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/ui/UiButtons.h"

namespace rv::ui {
class Image;
class Text;
}  // namespace rv::ui

namespace game {

class UiIconCaption : public rv::Behaviour {
public:
    rv::Handle<rv::ui::Image> icon;
    rv::Handle<rv::ui::Text> caption;
    glm::vec2 size{0};   // the button's size, canvas units
    float iconSize = 0;  // canvas units
    float gap = 0;       // between icon and caption
    float padding = 0;   // kept free at the button's ends, both together (no text crosses it)
    float paddingY = 0;  // kept free at its top and bottom, both together
    float slack = 0;     // added to the caption's measured width

    // Takes the button's parts and the style's spacing; returns null without icon or caption.
    static UiIconCaption* Follow(const UiKit& kit, const UiButtonParts& button);
    // Place icon and caption for the caption's current text.
    void Relayout();
    void LateUpdate() override;
    const char* TypeName() const override { return "UiIconCaption"; }

private:
    std::string laidText_;
    int laidSize_ = -1;
    int laidMax_ = -1;
    bool laidRtl_ = false;
};

}  // namespace game
