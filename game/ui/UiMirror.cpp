// A placement turned about its parent's vertical middle: the anchors swap ends, the pivot and
// the position change side. A slide tween's ends turn with it, or its next play would put
// the object back where the left-to-right layout had it.
#include "game/ui/UiMirror.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/core/events/NoxTweener.h"
#include "game/ui/UiIconCaption.h"
#include "kits/localization/Localization.h"

namespace game {
namespace {

void MirrorOne(rv::GameObject* g) {
    if (auto* r = g->GetComponent<rv::ui::RectTransform>()) {
        const float lo = r->anchorMin.x, hi = r->anchorMax.x;
        r->anchorMin.x = 1 - hi;
        r->anchorMax.x = 1 - lo;
        r->pivot.x = 1 - r->pivot.x;
        r->anchoredPosition.x = -r->anchoredPosition.x;
    }
    for (auto& c : g->components()) {
        if (auto* t = dynamic_cast<NoxTweener*>(c.get());
            t && t->selectedType == NoxTweener::TweenType::UiPosition) {
            t->tweenBegin.x = -t->tweenBegin.x;
            t->tweenFinish.x = -t->tweenFinish.x;
        } else if (auto* img = dynamic_cast<rv::ui::Image*>(c.get()); img && img->sprite) {
            const std::string other = UiMirror::MirroredSprite(img->sprite->name);
            if (!other.empty() && rv::ui::Sprite::Find(other)) img->SetSprite(other);
        }
    }
}

void MirrorBelow(rv::GameObject* g) {
    // An icon and caption pair places its parts for the direction itself.
    if (g->GetComponent<UiIconCaption>()) return;
    for (rv::Transform* t : g->transform()->children()) {
        MirrorOne(t->gameObject());
        MirrorBelow(t->gameObject());
    }
}
}  // namespace

std::string UiMirror::MirroredSprite(const std::string& name) {
    if (name == "UI_Back") return "UI_BackMirrored";
    if (name == "UI_BackMirrored") return "UI_Back";
    if (name == "UI_ArrowLeft") return "UI_ArrowRight";
    if (name == "UI_ArrowRight") return "UI_ArrowLeft";
    return "";
}

void UiMirror::MirrorTree(rv::GameObject* root) {
    if (root) MirrorBelow(root);
}

void UiMirror::Follow() {
    const bool rtl = rv::loc::Localization::IsRightToLeft();
    if (rtl == mirrored_) return;
    MirrorTree(gameObject());
    mirrored_ = rtl;
}

}  // namespace game
