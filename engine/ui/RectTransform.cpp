// Rect layout from the parent chain. Each level is computed in its parent's unscaled
// frame and carried to the screen by the accumulated scale and offset of the ancestors,
// so a tween scaling a panel scales its children with it.
//
// Every level keeps its result with the keys it was computed from (its own fields, the
// screen size, the canvas scale and its parent's revision): a query compares the keys up
// the chain and recomputes only the levels that changed. What the level found in the
// hierarchy (parent rect, canvas, canvas groups) is looked up again when its transform
// version (bumped by a re-parent anywhere above) or its component count moves; life tokens
// guard the pointers it keeps. Inside a LayoutPass each level is checked only once.
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"

namespace rv::ui {
namespace {
uint64_t gRevision = 0;

bool Pending(const Component* c) { return const_cast<Component*>(c)->state().destroyPending; }
}  // namespace

Canvas* RectTransform::canvas() const { return Resolve().canvas; }

float RectTransform::canvasScale() const { return Resolve().scale; }

RectTransform* RectTransform::parentRect() const {
    if (!gameObject()) return nullptr;
    for (Transform* t = gameObject()->transform()->parent(); t; t = t->parent())
        if (auto* r = t->gameObject()->GetComponent<RectTransform>()) return r;
    return nullptr;
}

bool RectTransform::StructureHolds() const {
    const Layout& L = layout_;
    const GameObject* g = gameObject();
    if (!L.structureKnown || !L.direct || !g) return false;
    if (L.version != g->transform()->version() || L.components != g->components().size()) return false;
    if (L.ownCanvas && Pending(L.ownCanvas)) return false;
    if (L.parent && (!L.parentLife || !*L.parentLife || Pending(L.parent))) return false;
    return true;
}

void RectTransform::LookUpStructure() const {
    Layout& L = layout_;
    GameObject* g = gameObject();
    L.structureKnown = true;
    L.groups.clear();
    L.parent = nullptr;
    L.parentLife.reset();
    L.ownCanvas = L.foundCanvas = nullptr;
    L.direct = true;
    if (!g) return;
    L.version = g->transform()->version();
    L.components = g->components().size();
    L.ownCanvas = g->GetComponent<Canvas>();
    auto addGroups = [&](GameObject* o) {
        for (auto& c : o->components())
            if (auto* cg = dynamic_cast<CanvasGroup*>(c.get()); cg && !Pending(cg))
                L.groups.push_back({cg, cg->Life()});
    };
    addGroups(g);
    Transform* up = g->transform()->parent();
    for (Transform* t = up; t; t = t->parent()) {
        if (auto* r = t->gameObject()->GetComponent<RectTransform>()) {
            L.parent = r;
            L.parentLife = r->Life();
            break;
        }
        addGroups(t->gameObject());
    }
    // Objects without a rect between this one and its parent rect (or above a top rect)
    // are not watched, so such a chain is looked up on every query.
    L.direct = L.parent ? L.parent->gameObject()->transform() == up : up == nullptr;
    if (!L.direct) L.foundCanvas = g->GetComponentInParent<Canvas>();
}

const RectTransform::Layout& RectTransform::Resolve() const {
    Layout& L = layout_;
    const uint64_t pass = LayoutPass::Current();
    if (pass != 0 && L.pass == pass) return L;
    if (!StructureHolds()) LookUpStructure();

    const Layout* pl = L.parent ? &L.parent->Resolve() : nullptr;
    Canvas* cv = L.ownCanvas ? L.ownCanvas : (L.direct ? (pl ? pl->canvas : nullptr) : L.foundCanvas);
    // The scale is the canvas's own: take it from the parent when both share the canvas.
    const float s = !cv ? 1.f : (pl && pl->canvas == cv ? pl->scale : cv->ScaleFactor());
    glm::vec2 own{1, 1};
    if (gameObject() && !L.ownCanvas) {
        const glm::vec3 ls = gameObject()->transform()->localScale();
        own = {ls.x, ls.y};
    }
    const glm::vec2 screen = Canvas::ScreenSize();
    const glm::vec4 safe = Canvas::SafeInsets();
    const uint64_t parentRevision = pl ? pl->revision : 0;
    if (L.computed && L.keyParent == L.parent && L.parentRevision == parentRevision && L.canvas == cv &&
        L.scale == s && L.ownScale == own && L.screen == screen && L.safe == safe &&
        L.anchorMin == anchorMin && L.anchorMax == anchorMax && L.pivot == pivot &&
        L.anchoredPosition == anchoredPosition && L.sizeDelta == sizeDelta) {
        L.pass = pass;
        return L;
    }

    Frame f;
    if (L.ownCanvas) {
        // A canvas covers the screen, whatever its own numbers say.
        f = {L.ownCanvas->ScreenRect(), {1, 1}, {0, 0}};
    } else {
        // A top rect lays out in its canvas's safe rect (a canvas object with no rect of its own).
        glm::vec4 parent = cv && cv->eyes == 1 ? cv->ScreenRect() : glm::vec4{0, 0, screen.x, screen.y};
        if (pl) {
            const Frame& pf = pl->frame;
            // The parent's own scale about its pivot joins the chain for us.
            const glm::vec2 ps = pl->ownScale;
            const glm::vec2 pivotPt{pf.local.x + pf.local.z * pl->pivot.x,
                                    pf.local.y + pf.local.w * pl->pivot.y};
            // screen = pf.offset + pf.scale * (pivotPt + ps * (q - pivotPt))
            f.scale = pf.scale * ps;
            f.offset = pf.offset + pf.scale * (pivotPt - ps * pivotPt);
            parent = pf.local;
        }
        const glm::vec2 pMin{parent.x, parent.y}, pSize{parent.z, parent.w};
        const glm::vec2 aMin = pMin + pSize * anchorMin, aMax = pMin + pSize * anchorMax;
        const glm::vec2 size = (aMax - aMin) + sizeDelta * s;
        const glm::vec2 anchorRef = aMin + (aMax - aMin) * pivot;
        const glm::vec2 pivotPos = anchorRef + anchoredPosition * s;
        const glm::vec2 origin = pivotPos - size * pivot;
        f.local = {origin.x, origin.y, size.x, size.y};
    }
    const glm::vec2 pivotPt{f.local.x + f.local.z * pivot.x, f.local.y + f.local.w * pivot.y};
    glm::vec2 a{f.local.x, f.local.y}, b{f.local.x + f.local.z, f.local.y + f.local.w};
    a = f.offset + f.scale * (pivotPt + own * (a - pivotPt));
    b = f.offset + f.scale * (pivotPt + own * (b - pivotPt));
    const glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);

    L.computed = true;
    L.keyParent = L.parent;
    L.parentRevision = parentRevision;
    L.anchorMin = anchorMin, L.anchorMax = anchorMax, L.pivot = pivot;
    L.anchoredPosition = anchoredPosition, L.sizeDelta = sizeDelta, L.screen = screen, L.safe = safe;
    L.canvas = cv;
    L.scale = s;
    L.ownScale = own;
    L.frame = f;
    L.world = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    L.revision = ++gRevision;
    L.pass = pass;
    return L;
}

glm::vec4 RectTransform::GetWorldRect() const { return Resolve().world; }

glm::vec4 RectTransform::WindowRect() const {
    const glm::vec4 r = GetWorldRect();
    const glm::vec2 screen = Canvas::ScreenSize();
    ViewRect view = Screen::viewRect();
    float windowHeight = static_cast<float>(Screen::height());
    // A screen set by hand (a test) with no window behind it: the game's screen is the window.
    if (static_cast<float>(view.width) != screen.x || static_cast<float>(view.height) != screen.y) {
        view = {};
        windowHeight = screen.y;
    }
    return {r.x + static_cast<float>(view.x), windowHeight - static_cast<float>(view.y) - (r.y + r.w), r.z,
            r.w};
}

void RectTransform::Describe(nlohmann::json& out) const {
    const glm::vec4 r = WindowRect();
    // Whole pixels, so a dump reads (and compares) the same from run to run.
    out["rect"] = {std::lround(r.x), std::lround(r.y), std::lround(r.z), std::lround(r.w)};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 p) const {
    const Layout& L = Resolve();
    if (L.canvas) p = L.canvas->ToFirstEye(p);  // a VR canvas takes either eye's touch
    const glm::vec4 r = L.world;
    return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.z && p.y <= r.y + r.w;
}

glm::vec2 RectTransform::rectSize() const {
    const Layout& L = Resolve();
    return glm::vec2{L.frame.local.z, L.frame.local.w} / (L.scale > 0 ? L.scale : 1.f);
}

glm::vec2 RectTransform::WorldPivot() const {
    const glm::vec4 r = Resolve().world;
    return {r.x + r.z * pivot.x, r.y + r.w * pivot.y};
}

// Visits the enabled canvas groups from this object up to the root; stops when `f` says so.
template <class F>
bool RectTransform::ForEachGroup(F f) const {
    Resolve();
    for (const RectTransform* r = this; r; r = r->layout_.parent)
        for (const GroupRef& g : r->layout_.groups)
            if (g.life && *g.life && !Pending(g.group) && g.group->enabled() && !f(*g.group)) return false;
    return true;
}

float RectTransform::GroupAlpha() const {
    float a = 1;
    ForEachGroup([&](const CanvasGroup& g) {
        a *= g.alphaMultiplier;
        return true;
    });
    return a;
}

bool RectTransform::GroupBlocksRaycasts() const {
    return ForEachGroup([](const CanvasGroup& g) { return g.blocksRaycasts; });
}

bool RectTransform::GroupInteractable() const {
    return ForEachGroup([](const CanvasGroup& g) { return g.interactable; });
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
