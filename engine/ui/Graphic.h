// The base of everything the UI draws (texts, images). A graphic has a colour, can be hit
// by pointers when raycastTarget is on, and can fade its alpha over time. The colour the
// player sees is color x tint (set by a button's state) x the fade alpha x the alpha an
// animation sets (Fadeable) x the alphas of the canvas groups above it.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/render/Fadeable.h"
#include "engine/ui/UiQuad.h"

namespace rv::ui {

class RectTransform;
class Canvas;

class Graphic : public Behaviour, public Fadeable {
public:
    Graphic();
    ~Graphic() override;

    glm::vec4 color{1, 1, 1, 1};  // RGBA 0..1
    bool raycastTarget = true;    // pointers hit it (and stop at it)

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Fade the alpha multiplier to `alpha` (0..1) over `duration` s (game or real time).
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    float fadeAlpha() const { return fadeAlpha_; }
    // Set by selectables for their state colours; multiplies color.
    void SetTint(const glm::vec4& tint) { tint_ = tint; }
    glm::vec4 tint() const { return tint_; }
    glm::vec4 FinalColor() const;
    // Product of the enabled canvas groups' alphas from this object up (0..1).
    float GroupAlpha() const;
    // Whether canvas groups above let pointers hit / press it.
    bool GroupBlocksRaycasts() const;
    bool GroupInteractable() const;

    // Append this graphic's quads in screen pixels.
    virtual void Populate(UiMesh& out) const = 0;
    // Whether a screen point hits it (rect test; raycastTarget is checked by the caller).
    virtual bool HitTest(glm::vec2 screen) const;

    void Update() override;
    const char* TypeName() const override { return "Graphic"; }

private:
    // The object's RectTransform, found once and looked up again if it goes.
    mutable RectTransform* rect_ = nullptr;
    mutable LifeToken rectLife_;
    mutable size_t rectComponents_ = 0;
    glm::vec4 tint_{1, 1, 1, 1};
    float fadeAlpha_ = 1, fadeFrom_ = 1, fadeTo_ = 1, fadeDuration_ = 0, fadeElapsed_ = 0;
    bool fadeUnscaled_ = false, fading_ = false;
};

}  // namespace rv::ui
