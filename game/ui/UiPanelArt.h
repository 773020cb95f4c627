// Rounded panel pictures for the toolkit. A panel is painted at the size it is shown
// (canvas units match pixels at 1280x720), so its corners stay round however wide it is;
// painted panels are kept for the run like every sprite, one per size and radius. Without
// the skin's art (headless runs, tests) the plain "UI_Panel" stands in.
#pragma once
#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

struct UiStyle;

class UiPanelArt {
public:
    // The panel sprite for `size` (canvas units) and corner `radius`; may be null when no
    // "UI_Panel" is registered at all (the image is then a plain rectangle).
    static const rv::ui::Sprite* Panel(const UiStyle& style, glm::vec2 size, float radius);
    // Whether `s` is missing or only the plain 1x1 stand-in, not a picture.
    static bool IsStandIn(const rv::ui::Sprite* s);
};
