#include "game/ui/UiIconCaption.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiRect.h"

namespace game {

UiIconCaption* UiIconCaption::Follow(const UiKit& kit, const UiButtonParts& button) {
    if (!button.icon || !button.caption) return nullptr;
    const UiStyle& s = kit.style();
    auto* layout = button.root->AddComponent<UiIconCaption>();
    layout->icon = button.icon;
    layout->caption = button.caption;
    layout->size = rv::ui::RectTransform::Of(button.root)->sizeDelta;
    layout->iconSize = rv::ui::RectTransform::Of(button.icon->gameObject())->sizeDelta.x;
    layout->gap = s.button.iconGap;
    layout->padding = s.button.captionPadding;
    layout->slack = s.button.captionSlack;
    layout->Relayout();
    return layout;
}

void UiIconCaption::Relayout() {
    rv::ui::Image* i = icon.Get();
    rv::ui::Text* t = caption.Get();
    if (!i || !t) return;
    laidText_ = t->text;
    laidSize_ = t->fontSize;
    const float room = std::max(1.0f, size.x - iconSize - gap - padding);
    // Measured at the caption's own size; a best-fit caption shrinks into the room.
    const float textW = std::clamp(t->PreferredSize().x, 1.0f, room);
    const float left = -(iconSize + gap + textW) * 0.5f;
    UiRect::Centered({left + iconSize * 0.5f, 0}, {iconSize, iconSize})
        .ApplyTo(*rv::ui::RectTransform::Of(i->gameObject()));
    UiRect::Centered({left + iconSize + gap + textW * 0.5f, 0}, {textW + slack, size.y})
        .ApplyTo(*rv::ui::RectTransform::Of(t->gameObject()));
}

void UiIconCaption::LateUpdate() {
    const rv::ui::Text* t = caption.Get();
    if (t && (t->text != laidText_ || t->fontSize != laidSize_)) Relayout();
}

}  // namespace game
