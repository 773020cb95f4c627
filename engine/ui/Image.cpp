// Filled images are drawn as axis-aligned quads only (Draw2D has no triangles): linear
// fills are one cropped quad; a radial fill is cut into vertical strips and each strip
// keeps the span of its centre line that lies inside the swept angle. Angles are taken in
// the rect's normalised space, so a wide bar sweeps like a stretched square.
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MathConstants.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace rv::ui {
namespace {
float Deg(float rad) { return rad * 180.f / kPi; }
float Rad(float deg) { return deg * kPi / 180.f; }

// Cuts a quad down to `keep` (screen px), moving its uv with the edges; false when nothing
// of it is left.
bool CropQuad(UiQuad& q, const glm::vec4& keep) {
    const float x0 = std::max(q.rect.x, keep.x), x1 = std::min(q.rect.x + q.rect.z, keep.x + keep.z);
    const float y0 = std::max(q.rect.y, keep.y), y1 = std::min(q.rect.y + q.rect.w, keep.y + keep.w);
    if (x1 - x0 <= 1e-4f || y1 - y0 <= 1e-4f) return false;
    const float du = (q.uv.z - q.uv.x) / q.rect.z, dv = (q.uv.w - q.uv.y) / q.rect.w;  // v grows downwards
    const float top = q.rect.y + q.rect.w;
    q.uv = {q.uv.x + (x0 - q.rect.x) * du, q.uv.y + (top - y1) * dv, q.uv.x + (x1 - q.rect.x) * du,
            q.uv.y + (top - y0) * dv};
    q.rect = {x0, y0, x1 - x0, y1 - y0};
    return true;
}
}  // namespace

void Image::SetFillAmount(float amount) {
    if (std::isnan(amount)) {
        Log::Warn("Image '{}': fill amount is not a number, using 0", name());
        amount = 0;
    }
    fillAmount_ = std::clamp(amount, 0.f, 1.f);
}

void Image::SetSprite(const std::string& spriteName) {
    sprite = Sprite::Find(spriteName);
    if (!sprite) Log::Warn("Image '{}': no sprite named '{}'", name(), spriteName);
}

glm::vec4 Image::DrawRect() const {
    RectTransform* r = rectTransform();
    if (!r) return {0, 0, 0, 0};
    glm::vec4 rect = r->GetWorldRect();
    if (preserveAspect && sprite && rect.z > 0 && rect.w > 0) {
        const float want = sprite->aspect(), have = rect.z / rect.w;
        if (have > want) {
            const float w = rect.w * want;
            rect.x += (rect.z - w) * r->pivot.x;
            rect.z = w;
        } else if (have < want) {
            const float h = rect.z / want;
            rect.y += (rect.w - h) * r->pivot.y;
            rect.w = h;
        }
    }
    return rect;
}

void Image::Populate(UiMesh& out) const {
    const glm::vec4 rect = DrawRect();
    if (rect.z <= 0 || rect.w <= 0) return;
    const glm::vec4 uv = sprite ? sprite->uv() : glm::vec4(0, 0, 1, 1);
    const TextureId tex = sprite ? sprite->texture : 0;
    const glm::vec4 col = FinalColor();
    float rotation = 0;
    if (const GameObject* g = gameObject()) {
        // Turning the quaternion back into angles is costly; the version says when it moved.
        if (rotationVersion_ != g->transform()->version()) {
            rotation_ = g->transform()->localEulerAngles().z;
            rotationVersion_ = g->transform()->version();
        }
        rotation = rotation_;
    }

    const bool linearFill = type == Type::Filled && fillMethod != FillMethod::Radial360;
    if ((type == Type::Sliced || linearFill) && sprite && rotation == 0 && sprite->border != glm::vec4(0)) {
        // Borders are in sprite pixels, which match canvas units: scale them with the canvas.
        const Canvas* c = canvas();
        const float scale = c ? c->ScaleFactor() : 1.f;
        const glm::vec2 span{std::max(1.f, sprite->rect.z), std::max(1.f, sprite->rect.w)};
        const glm::vec4 b = sprite->border;
        const size_t first = out.size();
        AppendSliced(rect, uv, b * scale, {b.x / span.x, b.y / span.y, b.z / span.x, b.w / span.y}, col, tex,
                     out);
        if (type == Type::Filled && fillAmount_ < 1.f) {
            // A filled bar of a sliced picture: the whole bar's pieces, cut at the fill's edge.
            glm::vec4 keep = rect;
            if (fillMethod == FillMethod::Horizontal) {
                keep.z = rect.z * fillAmount_;
                if (fillOrigin == Right) keep.x = rect.x + rect.z - keep.z;
            } else {
                keep.w = rect.w * fillAmount_;
                if (fillOrigin == Top) keep.y = rect.y + rect.w - keep.w;
            }
            size_t kept = first;
            for (size_t i = first; i < out.size(); ++i)
                if (CropQuad(out[i], keep)) out[kept++] = out[i];
            out.resize(kept);
        }
        return;
    }
    if (type != Type::Filled || fillAmount_ >= 1.f) {
        out.push_back({rect, uv, col, tex, rotation});
        return;
    }
    const float f = fillAmount_;
    if (f <= 0) return;
    const float du = uv.z - uv.x, dv = uv.w - uv.y;
    if (fillMethod == FillMethod::Horizontal) {
        glm::vec4 r = rect, q = uv;
        r.z = rect.z * f;
        if (fillOrigin == Right) {
            r.x = rect.x + rect.z - r.z;
            q.x = uv.z - du * f;
        } else {
            q.z = uv.x + du * f;
        }
        out.push_back({r, q, col, tex, 0});
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        glm::vec4 r = rect, q = uv;
        r.w = rect.w * f;
        if (fillOrigin == Top) {
            r.y = rect.y + rect.w - r.w;
            q.w = uv.y + dv * f;  // v0 is the top of the picture
        } else {
            q.y = uv.w - dv * f;
        }
        out.push_back({r, q, col, tex, 0});
        return;
    }

    // Radial: angles clockwise from straight up, in degrees.
    static const float kOriginAngle[4] = {180, 90, 0, 270};  // bottom, right, top, left
    const float origin = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
    const float sweep = 360.f * f;
    float start = fillClockwise ? origin : origin - sweep;
    start = std::fmod(start + 720.f, 360.f);
    float spans[2][2];
    int spanCount = 0;
    if (start + sweep <= 360.f) {
        spans[spanCount][0] = start, spans[spanCount][1] = start + sweep, ++spanCount;
    } else {
        spans[spanCount][0] = start, spans[spanCount][1] = 360.f, ++spanCount;
        spans[spanCount][0] = 0.f, spans[spanCount][1] = start + sweep - 360.f, ++spanCount;
    }
    const int n = kRadialStrips;
    const float stripW = rect.z / n;
    for (int i = 0; i < n; ++i) {
        // Normalised column centre in -1..1; never 0 since n is even.
        const float x = -1.f + (2.f * i + 1.f) / n;
        float thTop = Deg(std::atan2(x, 1.f)), thBottom = Deg(std::atan2(x, -1.f));
        if (x < 0) thTop += 360.f, thBottom += 360.f;
        const float lo = std::min(thTop, thBottom), hi = std::max(thTop, thBottom);
        for (int s = 0; s < spanCount; ++s) {
            const float a = std::max(lo, spans[s][0]), b = std::min(hi, spans[s][1]);
            if (b <= a) continue;
            // y = x * cot(theta): monotonic over one half of the rect.
            auto yAt = [x](float th) {
                const float sn = std::sin(Rad(th));
                return std::clamp(x * std::cos(Rad(th)) / sn, -1.f, 1.f);
            };
            const float y1 = yAt(a), y2 = yAt(b);
            const float ylo = std::min(y1, y2), yhi = std::max(y1, y2);
            if (yhi - ylo <= 1e-6f) continue;
            const float n0 = (ylo + 1) * 0.5f, n1 = (yhi + 1) * 0.5f;  // 0 = bottom
            glm::vec4 r{rect.x + stripW * i, rect.y + rect.w * n0, stripW, rect.w * (n1 - n0)};
            glm::vec4 q{uv.x + du * i / n, uv.y + dv * (1 - n1), uv.x + du * (i + 1) / n,
                        uv.y + dv * (1 - n0)};
            out.push_back({r, q, col, tex, 0});
        }
    }
}

void Image::AppendSliced(const glm::vec4& rect, const glm::vec4& uv, glm::vec4 border,
                         const glm::vec4& borderUv, const glm::vec4& color, TextureId texture, UiMesh& out) {
    border = glm::max(border, glm::vec4(0));
    // Corners that do not fit shrink together, keeping their proportion.
    const float horizontal = border.x + border.z, vertical = border.y + border.w;
    if (horizontal > rect.z && horizontal > 0)
        border.x *= rect.z / horizontal, border.z *= rect.z / horizontal;
    if (vertical > rect.w && vertical > 0) border.y *= rect.w / vertical, border.w *= rect.w / vertical;
    const float du = uv.z - uv.x, dv = uv.w - uv.y;
    // Columns left to right and rows bottom to top, in screen px and in uv (v0 is the top).
    const float xs[4] = {rect.x, rect.x + border.x, rect.x + rect.z - border.z, rect.x + rect.z};
    const float ys[4] = {rect.y, rect.y + border.y, rect.y + rect.w - border.w, rect.y + rect.w};
    const float us[4] = {uv.x, uv.x + du * borderUv.x, uv.z - du * borderUv.z, uv.z};
    const float vs[4] = {uv.w, uv.w - dv * borderUv.y, uv.y + dv * borderUv.w, uv.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const float w = xs[col + 1] - xs[col], h = ys[row + 1] - ys[row];
            if (w <= 1e-4f || h <= 1e-4f) continue;
            out.push_back(
                {{xs[col], ys[row], w, h}, {us[col], vs[row + 1], us[col + 1], vs[row]}, color, texture, 0});
        }
    }
}

void Image::Describe(nlohmann::json& out) const {
    if (type == Type::Filled) out["fill"] = fillAmount_;
    if (sprite) out["sprite"] = sprite->name;
}

}  // namespace rv::ui
