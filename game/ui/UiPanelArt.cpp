// Panel sprites are named after their radius ("UI_Panel_r30"), so every panel of one radius
// shares one small texture. The picture's middle band is tall enough to carry the panel's
// top-to-bottom gradient, which the slicing then spreads over the panel's height.
#include "game/ui/UiPanelArt.h"

#include <algorithm>
#include <string>

#include "game/content/art/Icons.h"
#include "game/ui/UiStyle.h"

namespace game {

namespace {
// Beyond the radius: the rim's inset and the drop shadow under the bottom edge (px).
constexpr int kEdge = 6;
// The stretched middle: narrow across, tall enough for the gradient (px).
constexpr int kMiddleWidth = 2, kMiddleHeight = 48;
}  // namespace

bool UiPanelArt::IsStandIn(const rv::ui::Sprite* s) {
    return !s || s->texture == 0 || (s->textureSize.x <= 1 && s->textureSize.y <= 1);
}

glm::ivec2 UiPanelArt::SliceSize(int r) {
    return {2 * (r + kEdge) + kMiddleWidth, 2 * (r + kEdge) + kMiddleHeight};
}

glm::vec4 UiPanelArt::SliceBorder(int r) { return glm::vec4(static_cast<float>(r + kEdge)); }

const rv::ui::Sprite* UiPanelArt::Panel(const UiStyle& style, glm::vec2 size, float radius) {
    const rv::ui::Sprite* plain = rv::ui::Sprite::Find("UI_Panel");
    if (IsStandIn(plain)) return plain;
    const int minSide = style.panelArt.minSide;
    const int w = std::max(minSide, static_cast<int>(size.x)),
              h = std::max(minSide, static_cast<int>(size.y));
    const int r = std::clamp(static_cast<int>(radius), std::min(style.panelArt.minRadius, std::min(w, h) / 2),
                             std::min(w, h) / 2);
    const std::string name = "UI_Panel_r" + std::to_string(r);
    if (const rv::ui::Sprite* s = rv::ui::Sprite::Find(name)) return s;
    const glm::ivec2 pic = SliceSize(r);
    return rv::ui::Sprite::CreateLazy(
        name, pic, [pic, r] { return content::Icons::Panel(pic.x, pic.y, r); }, SliceBorder(r));
}

}  // namespace game
