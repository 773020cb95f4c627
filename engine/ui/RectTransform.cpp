// Rect layout from the parent chain. Each level is computed in its parent's unscaled
// frame and carried to the screen by the accumulated scale and offset of the ancestors,
// so a tween scaling a panel scales its children with it.
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace rv::ui {

Canvas* RectTransform::canvas() const {
    return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr;
}

RectTransform* RectTransform::parentRect() const {
    if (!gameObject()) return nullptr;
    for (Transform* t = gameObject()->transform()->parent(); t; t = t->parent())
        if (auto* r = t->gameObject()->GetComponent<RectTransform>()) return r;
    return nullptr;
}

RectTransform::Frame RectTransform::Compute() const {
    GameObject* g = gameObject();
    // A canvas covers the screen, whatever its own numbers say.
    if (g) {
        if (auto* c = g->GetComponent<Canvas>()) return {c->ScreenRect(), {1, 1}, {0, 0}};
    }
    Canvas* cv = canvas();
    const float s = cv ? cv->ScaleFactor() : 1.f;
    glm::vec4 parent{0, 0, Canvas::ScreenSize().x, Canvas::ScreenSize().y};
    glm::vec2 scale{1, 1}, offset{0, 0};
    if (RectTransform* p = parentRect()) {
        Frame pf = p->Compute();
        // The parent's own scale about its pivot joins the chain for us.
        glm::vec2 ps{1, 1};
        if (p->gameObject()->GetComponent<Canvas>() == nullptr) {
            glm::vec3 ls = p->gameObject()->transform()->localScale();
            ps = {ls.x, ls.y};
        }
        glm::vec2 pivotPt{pf.local.x + pf.local.z * p->pivot.x, pf.local.y + pf.local.w * p->pivot.y};
        // screen = pf.offset + pf.scale * (pivotPt + ps * (q - pivotPt))
        scale = pf.scale * ps;
        offset = pf.offset + pf.scale * (pivotPt - ps * pivotPt);
        parent = pf.local;
    }
    const glm::vec2 pMin{parent.x, parent.y}, pSize{parent.z, parent.w};
    const glm::vec2 aMin = pMin + pSize * anchorMin, aMax = pMin + pSize * anchorMax;
    const glm::vec2 size = (aMax - aMin) + sizeDelta * s;
    const glm::vec2 anchorRef = aMin + (aMax - aMin) * pivot;
    const glm::vec2 pivotPos = anchorRef + anchoredPosition * s;
    const glm::vec2 origin = pivotPos - size * pivot;
    return {{origin.x, origin.y, size.x, size.y}, scale, offset};
}

glm::vec4 RectTransform::GetWorldRect() const {
    Frame f = Compute();
    glm::vec2 own{1, 1};
    if (gameObject() && !gameObject()->GetComponent<Canvas>()) {
        glm::vec3 ls = gameObject()->transform()->localScale();
        own = {ls.x, ls.y};
    }
    const glm::vec2 pivotPt{f.local.x + f.local.z * pivot.x, f.local.y + f.local.w * pivot.y};
    glm::vec2 a{f.local.x, f.local.y}, b{f.local.x + f.local.z, f.local.y + f.local.w};
    a = pivotPt + own * (a - pivotPt);
    b = pivotPt + own * (b - pivotPt);
    a = f.offset + f.scale * a;
    b = f.offset + f.scale * b;
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 p) const {
    glm::vec4 r = GetWorldRect();
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.z && p.y <= r.y + r.w;
}

glm::vec2 RectTransform::rectSize() const {
    Frame f = Compute();
    Canvas* cv = canvas();
    const float s = cv ? cv->ScaleFactor() : 1.f;
    return glm::vec2{f.local.z, f.local.w} / (s > 0 ? s : 1.f);
}

glm::vec2 RectTransform::WorldPivot() const {
    glm::vec4 r = GetWorldRect();
    return {r.x + r.z * pivot.x, r.y + r.w * pivot.y};
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void RectTransform::SetBox(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotFraction) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotFraction;
}

GameObject* RectTransform::CreateUiObject(const std::string& name, Transform* parent) {
    GameObject* g = GameObject::Create(name, parent);
    g->AddComponent<RectTransform>();
    return g;
}

RectTransform* RectTransform::Of(GameObject* g) {
    if (!g) return nullptr;
    if (auto* r = g->GetComponent<RectTransform>()) return r;
    return g->AddComponent<RectTransform>();
}

}  // namespace rv::ui
