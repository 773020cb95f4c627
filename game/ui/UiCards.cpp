// Card layout, from the top: picture (what is left above the rows), title, price. The card
// has a fixed size (rect.size). Nothing on it takes touches but the card's button, so a
// locked card is pressed like any other (the menu decides to offer the purchase).
#include "game/ui/UiCards.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/UiTextFit.h"

namespace game {

using rv::Transform;

void UiCardParts::SetLocked(bool locked) const {
    if (lock) lock->SetActive(locked);
    if (priceRow) priceRow->SetActive(locked);
}

UiCardParts UiCards::Card(const UiKit& kit, const std::string& name, Transform* parent, const UiRect& rect,
                          const UiCard& card) {
    const UiStyle& s = kit.style();
    const UiStyle::Card& k = s.card;
    const glm::vec2 size = rect.size;
    UiCardParts p;
    p.root = kit.Box(name, parent, rect);
    p.background = kit.AddPanel(p.root, card.color.value_or(s.colors.panel), k.radius);
    p.button = card.make ? card.make(p.root) : p.root->AddComponent<rv::ui::Button>();
    p.button->targetGraphic = p.background;
    Transform* t = p.root->transform();
    const float rows = k.titleHeight + (card.price.empty() ? 0 : k.priceHeight);
    const float pictureH = std::max(1.0f, size.y - rows - 3 * k.inset);
    if (card.picture) {
        p.picture = kit.Icon(
            t, UiRect::At(UiAnchor::Top, {0, -k.inset - pictureH * 0.5f}, {size.x - 2 * k.inset, pictureH}),
            card.picture, std::nullopt, "Picture");
    }
    const float titleY = k.inset + (card.price.empty() ? 0 : k.priceHeight) + k.titleHeight * 0.5f;
    p.title = kit.Label("Title", t,
                        UiRect::At(UiAnchor::Bottom, {0, titleY}, {size.x - 2 * k.inset, k.titleHeight}),
                        card.title, {.size = s.fonts.caption});
    // Cards of one row show their titles at one size (UiTextFit).
    p.title->resizeTextForBestFit = true, p.title->resizeTextMaxSize = p.title->fontSize;
    p.title->resizeTextMinSize = std::min(p.title->fontSize, s.button.captionMinSize), p.title->wrap = false;
    UiTextFit::Join(parent ? parent->gameObject() : nullptr, p.title, size);
    // The lock covers picture and title; the price, made after it, stays readable on top.
    rv::ui::Image* shade =
        kit.PanelBox("Lock", t, UiRect::Centered({0, 0}, size), s.colors.lockShade, k.radius);
    shade->raycastTarget = false;
    p.lock = shade->gameObject();
    kit.Icon(p.lock->transform(), UiRect::Centered({0, 0}, glm::vec2(k.lockIconSize)), "UI_Lock");
    if (!card.price.empty()) {
        p.priceRow = kit.Box("Price", t,
                             UiRect::At(UiAnchor::Bottom, {0, k.inset + k.priceHeight * 0.5f},
                                        {size.x - 2 * k.inset, k.priceHeight}));
        const float icon = k.priceHeight * 0.8f;
        p.priceIcon = kit.Icon(p.priceRow->transform(),
                               UiRect::At(UiAnchor::Left, {icon * 0.5f, 0}, {icon, icon}), "UI_Coin");
        p.price = kit.Label("Text", p.priceRow->transform(), UiRect::Fill(icon + 8, 0, 0, 0), card.price,
                            {.size = s.fonts.caption, .color = s.colors.gold});
    }
    p.SetLocked(card.locked);
    return p;
}

}  // namespace game
