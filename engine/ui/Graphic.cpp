/*
 * Works out the state drawable UI elements share: their final colour, their hit area and a timed
 * alpha fade. CrossFadeAlpha only records the fade, and Update advances it, so FinalColor shows
 * progress only as updates run. Colour, canvas, group and hit queries go through rectTransform(),
 * which keeps a cached pointer. Without a rect, the group queries walk the transform parents
 * instead, and hit tests fail.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace rv::ui {

// Graphics come and go from the draw list.
Graphic::Graphic() { DrawList::Invalidate(); }
Graphic::~Graphic() { DrawList::Invalidate(); }

RectTransform* Graphic::rectTransform() const {
    GameObject* g = gameObject();
    if (!g) return nullptr;
    // The life token is tested before rect_ is dereferenced, since the pointer may outlive its
    // component. A changed component count also forces a new lookup, and a null result is looked
    // up again on each call.
    if (rect_ && rectLife_ && *rectLife_ && !rect_->state().destroyPending &&
        rectComponents_ == g->components().size())
        return rect_;
    rect_ = g->GetComponent<RectTransform>();
    rectLife_ = rect_ ? rect_->Life() : LifeToken{};
    rectComponents_ = g->components().size();
    return rect_;
}

Canvas* Graphic::canvas() const {
    if (RectTransform* r = rectTransform()) return r->canvas();
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

glm::vec4 Graphic::FinalColor() const {
    // Only the product of the three alphas is clamped: a fade of 0.5, a multiplier of 1 and a
    // group alpha of 0.5 scale the colour's alpha by 0.25.
    return color * tint_ *
           glm::vec4(1, 1, 1, std::clamp(fadeAlpha_ * alphaMultiplier * GroupAlpha(), 0.f, 1.f));
}

// Canvas groups are read field by field here: the UI only needs their flags and alphas.
// A graphic with a rect reads them from the rect's cached chain.
float Graphic::GroupAlpha() const {
    if (RectTransform* r = rectTransform()) return r->GroupAlpha();
    float a = 1;
    for (const Transform* t = gameObject() ? gameObject()->transform() : nullptr; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled()) a *= g->alphaMultiplier;
    return a;
}

bool Graphic::GroupBlocksRaycasts() const {
    if (RectTransform* r = rectTransform()) return r->GroupBlocksRaycasts();
    // One enabled group that lets pointers through decides the answer; with no groups or no object
    // it stays true.
    for (const Transform* t = gameObject() ? gameObject()->transform() : nullptr; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->blocksRaycasts) return false;
    return true;
}

bool Graphic::GroupInteractable() const {
    if (RectTransform* r = rectTransform()) return r->GroupInteractable();
    for (const Transform* t = gameObject() ? gameObject()->transform() : nullptr; t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

bool Graphic::HitTest(glm::vec2 screen) const {
    RectTransform* r = rectTransform();
    return r && r->ContainsScreenPoint(screen);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    alpha = std::clamp(alpha, 0.f, 1.f);
    // Written as a negation so that a NaN duration also ends here, as do zero and negative ones.
    // This keeps Update from dividing by them, and cancels a running fade.
    if (!(duration > 0)) {
        fadeAlpha_ = fadeTo_ = alpha;
        fading_ = false;
        return;
    }
    // Starting from the current alpha lets a new fade interrupt an old one without a jump.
    fadeFrom_ = fadeAlpha_;
    fadeTo_ = alpha;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    fadeUnscaled_ = ignoreTimeScale;
    fading_ = true;
}

void Graphic::Update() {
    if (!fading_) return;
    fadeElapsed_ += fadeUnscaled_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Capped at 1 so a long frame cannot overshoot the target. Fading 1 to 0 over 0.5 s, 0.125 s
    // elapsed gives t = 0.25 and alpha 0.75.
    const float t = std::min(1.f, fadeElapsed_ / fadeDuration_);
    fadeAlpha_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
    if (t >= 1) fading_ = false;
}

}  // namespace rv::ui
