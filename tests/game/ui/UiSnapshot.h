// What a UI subtree is, as JSON, for comparing two builds of the same widgets: names,
// active flags, rect fields and the look of every image, text and button, children in
// order. Also the quads a subtree alone would draw.
#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "kits/vehicle/controls/TouchButton.h"

namespace uitest {

inline nlohmann::json V(glm::vec2 v) { return {v.x, v.y}; }
inline nlohmann::json V(glm::vec4 v) { return {v.x, v.y, v.z, v.w}; }

inline nlohmann::json Snapshot(rv::GameObject* g) {
    nlohmann::json o = {{"name", g->name()}, {"active", g->activeSelf()}};
    if (auto* r = g->GetComponent<rv::ui::RectTransform>())
        o["rect"] = {V(r->anchorMin), V(r->anchorMax), V(r->pivot), V(r->anchoredPosition), V(r->sizeDelta)};
    for (const auto& c : g->components()) {
        nlohmann::json d = {{"type", c->TypeName()}};
        c->Describe(d);
        // Where things land on the screen is the rect fields' business, compared above.
        d.erase("textRect");
        if (dynamic_cast<rv::ui::RectTransform*>(c.get())) d.erase("rect");
        if (auto* img = dynamic_cast<rv::ui::Image*>(c.get())) {
            d["color"] = V(img->color);
            d["sprite"] = img->sprite ? img->sprite->name : "";
            d["look"] = {static_cast<int>(img->type),
                         static_cast<int>(img->fillMethod),
                         img->fillOrigin,
                         img->fillAmount(),
                         img->preserveAspect,
                         img->raycastTarget};
        }
        if (auto* t = dynamic_cast<rv::ui::Text*>(c.get())) {
            d["text"] = t->text;
            d["look"] = {t->fontSize,
                         static_cast<int>(t->fontStyle),
                         static_cast<int>(t->alignment),
                         V(t->color),
                         t->outline,
                         V(t->outlineColor),
                         V(t->outlineDistance),
                         t->shadow,
                         V(t->shadowColor),
                         V(t->shadowDistance),
                         t->raycastTarget,
                         t->wrap,
                         t->resizeTextForBestFit};
        }
        if (auto* s = dynamic_cast<rv::ui::Selectable*>(c.get()))
            d["target"] = s->targetGraphic ? s->targetGraphic->gameObject()->name() : "";
        if (auto* b = dynamic_cast<rv::vehicle::TouchButton*>(c.get()))
            d["keys"] = {b->keyName, b->altKeyName, b->gamepadAxis};
        o["components"].push_back(d);
    }
    for (int i = 0; i < g->transform()->childCount(); ++i)
        o["children"].push_back(Snapshot(g->transform()->GetChild(i)->gameObject()));
    return o;
}

// The quads drawn with only `keep` shown: its siblings and those of its parents, and every
// other canvas, are hidden for the call and shown again after.
inline rv::ui::UiMesh QuadsOf(rv::GameObject* keep) {
    std::vector<rv::GameObject*> hidden;
    auto hide = [&](rv::GameObject* g) {
        if (g->activeSelf()) g->SetActive(false), hidden.push_back(g);
    };
    rv::Transform* t = keep->transform();
    for (; t->parent(); t = t->parent())
        for (int i = 0; i < t->parent()->childCount(); ++i)
            if (t->parent()->GetChild(i) != t) hide(t->parent()->GetChild(i)->gameObject());
    for (rv::ui::Canvas* c : rv::GameObject::FindObjectsOfType<rv::ui::Canvas>())
        if (c->transform() != t) hide(c->gameObject());
    const bool was = keep->activeSelf();
    keep->SetActive(true);
    rv::ui::UiMesh mesh = rv::ui::UiSystem::Collect();
    keep->SetActive(was);
    for (rv::GameObject* g : hidden) g->SetActive(true);
    return mesh;
}

}  // namespace uitest
