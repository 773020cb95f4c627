// Rounded panel pictures for the toolkit. A panel is a nine-slice sprite, one per corner
// radius: a small picture whose corners keep their size while the middle stretches, so a
// panel of any size costs a few kilobytes and one painting, done the first time a panel of
// that radius is drawn. Without the skin's art (headless runs, tests) the plain "UI_Panel"
// stands in.
#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

namespace game {

struct UiStyle;

class UiPanelArt {
public:
    // The panel sprite for a panel of `size` (canvas units) with corner `radius`; may be
    // null when no "UI_Panel" is registered at all (the image is then a plain rectangle).
    // The radius is limited to half the short side (and to at least the sheet's smallest).
    static const rv::ui::Sprite* Panel(const UiStyle& style, glm::vec2 size, float radius);
    // Whether `s` is missing or only the plain 1x1 stand-in, not a picture.
    static bool IsStandIn(const rv::ui::Sprite* s);
    // The nine-slice picture's layout for corner radius `r` (px): its edges keep the rounded
    // corner, the rim and the drop shadow; the middle carries the gradient to stretch.
    static glm::ivec2 SliceSize(int r);
    static glm::vec4 SliceBorder(int r);
};

}  // namespace game
