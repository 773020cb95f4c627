// Panel sprites are named after their pixel size and radius ("UI_Panel_240x60r30"), so a
// second panel of the same look shares the first one's texture.
#include "game/ui/UiPanelArt.h"

#include <algorithm>
#include <string>

#include "game/content/art/Icons.h"
#include "game/ui/UiStyle.h"

bool UiPanelArt::IsStandIn(const rv::ui::Sprite* s) {
    return !s || s->texture == 0 || (s->textureSize.x <= 1 && s->textureSize.y <= 1);
}

const rv::ui::Sprite* UiPanelArt::Panel(const UiStyle& style, glm::vec2 size, float radius) {
    const rv::ui::Sprite* plain = rv::ui::Sprite::Find("UI_Panel");
    if (IsStandIn(plain)) return plain;
    const int minSide = style.panelArt.minSide;
    const int w = std::max(minSide, static_cast<int>(size.x)),
              h = std::max(minSide, static_cast<int>(size.y));
    const int r = std::clamp(static_cast<int>(radius), std::min(style.panelArt.minRadius, std::min(w, h) / 2),
                             std::min(w, h) / 2);
    const std::string name =
        "UI_Panel_" + std::to_string(w) + "x" + std::to_string(h) + "r" + std::to_string(r);
    if (const rv::ui::Sprite* s = rv::ui::Sprite::Find(name)) return s;
    return rv::ui::Sprite::Create(name, content::Icons::Panel(w, h, r));
}
