#include "game/ui/UiIconCaption.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/UiRect.h"
#include "kits/localization/Localization.h"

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
    layout->paddingY = s.button.captionPaddingY;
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
    laidMax_ = t->resizeTextMaxSize;
    laidRtl_ = rv::loc::Localization::IsRightToLeft();
    // A right-to-left reader meets the icon first at the right.
    const float side = laidRtl_ ? -1.0f : 1.0f;
    const float room = std::max(1.0f, size.x - iconSize - gap - padding);
    // Measured at the size it will show (a row's shared size may be under its own); a
    // caption too long for the room shrinks into it, slack and all, so no text crosses the
    // padding.
    float measured = t->PreferredSize().x;
    if (t->resizeTextForBestFit && t->resizeTextMaxSize < t->fontSize && t->fontSize > 0)
        measured *= static_cast<float>(t->resizeTextMaxSize) / static_cast<float>(t->fontSize);
    const float textW = std::clamp(measured, 1.0f, std::max(1.0f, room - slack));
    const float left = -(iconSize + gap + textW) * 0.5f;
    UiRect::Centered({side * (left + iconSize * 0.5f), 0}, {iconSize, iconSize})
        .ApplyTo(*rv::ui::RectTransform::Of(i->gameObject()));
    UiRect::Centered({side * (left + iconSize + gap + textW * 0.5f), 0},
                     {textW + slack, std::max(1.0f, size.y - paddingY)})
        .ApplyTo(*rv::ui::RectTransform::Of(t->gameObject()));
}

void UiIconCaption::LateUpdate() {
    const rv::ui::Text* t = caption.Get();
    if (t && (t->text != laidText_ || t->fontSize != laidSize_ || t->resizeTextMaxSize != laidMax_ ||
              laidRtl_ != rv::loc::Localization::IsRightToLeft()))
        Relayout();
}

}  // namespace game
