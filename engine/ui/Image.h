// A UI image: a sprite (or plain colour) drawn in its rect, either whole or filled to a
// fraction (progress bars, the revive timer, the tap-to-start bar). The fill amount is
// limited to 0..1 and maps into the drawn region: horizontally or vertically from an
// edge, or as a radial sweep around the centre. A sliced image draws its sprite as nine
// pieces: the corners at their size, the edges stretched along, the middle both ways, so a
// small picture makes a panel of any size.
#pragma once
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace rv::ui {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
    enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

    const Sprite* sprite = nullptr;  // null: a plain rectangle of the colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;    // radial sweep direction
    bool preserveAspect = false;  // fit the sprite's aspect inside the rect

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // limited to 0..1; NaN counts as 0
    void SetSprite(const Sprite* s) { sprite = s; }
    void SetSprite(const std::string& name);  // unknown names log a warning and clear it

    // The rect the sprite occupies after preserveAspect (screen px).
    glm::vec4 DrawRect() const;

    void Populate(UiMesh& out) const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Image"; }

    // The nine pieces of `rect` (screen px) for borders `border` (screen px: left, bottom,
    // right, top) and `borderUv` (the same edges as fractions of the sprite's uv span).
    // Borders wider or taller than the rect shrink in proportion, as corners must meet;
    // empty pieces are left out.
    static void AppendSliced(const glm::vec4& rect, const glm::vec4& uv, glm::vec4 border,
                             const glm::vec4& borderUv, const glm::vec4& color, TextureId texture,
                             UiMesh& out);

    // Number of strips a radial fill is cut into (more: smoother edge).
    static constexpr int kRadialStrips = 48;

private:
    float fillAmount_ = 1;
    // The transform's z rotation (degrees) for the transform version it was read at.
    mutable float rotation_ = 0;
    mutable uint64_t rotationVersion_ = ~0ull;
};

}  // namespace rv::ui
