// Dialog builders. The title bar and the title share one centre line below the panel's top.
#include "game/ui/UiDialogs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

using rv::GameObject;
using rv::Transform;

// Null for parts that were never built. Dialog relies on it as soon as the panel is set, to parent
// the title bar and title.
rv::Transform* UiDialogParts::body() const { return panel ? panel->transform() : nullptr; }

// Creation order is draw order: backdrop, panel, title bar, title, then whatever the caller adds
// to body(). The backdrop's object is the root itself, so switching the root off hides the dialog
// and its touch blocking together.
UiDialogParts UiDialogs::Dialog(const UiKit& kit, const std::string& name, Transform* parent, glm::vec2 size,
                                const std::string& title) {
    const UiStyle& s = kit.style();
    UiDialogParts d;
    d.backdrop = Overlay(kit, name, parent, s.colors.dim);
    d.root = d.backdrop->gameObject();
    d.panel = kit.Box("Panel", d.root->transform(), UiRect::Centered({0, 0}, size));
    d.panelImage = kit.AddPanel(d.panel, s.colors.panel, s.radii.panel);
    // Negative because the offset runs down from the panel's top edge.
    const glm::vec2 at{0, -s.dialog.titleY};
    d.titleBar = kit.PanelBox(
        "TitleBar", d.body(),
        UiRect::At(UiAnchor::Top, at, {size.x - s.dialog.titleBarInset, s.dialog.titleBarHeight}),
        s.colors.titleBar, s.radii.titleBar);
    d.titleBar->raycastTarget = false;
    d.title = kit.Label("Title", d.body(),
                        UiRect::At(UiAnchor::Top, at, {size.x - s.dialog.titleInset, s.dialog.titleHeight}),
                        title, {.size = s.fonts.title});
    return d;
}

std::vector<UiButtonParts> UiDialogs::ButtonRow(const UiKit& kit, Transform* parent, float y, glm::vec2 size,
                                                float pitch, const std::vector<UiRowButton>& buttons) {
    std::vector<UiButtonParts> out;
    // Four buttons with pitch 300 start at -450 and end at 450. An empty list is tested first, as
    // its unsigned size minus one would wrap.
    const float first = -0.5f * pitch * static_cast<float>(buttons.empty() ? 0 : buttons.size() - 1);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const UiRowButton& b = buttons[i];
        const UiRect at = UiRect::Centered({first + pitch * static_cast<float>(i), y}, size);
        // No background sprite is given, so each button gets the rounded panel in its own tint.
        out.push_back(
            UiButtons::Button(kit, b.name, parent, at, b.caption, b.color, {.icon = b.icon, .make = b.make}));
    }
    return out;
}

rv::ui::Image* UiDialogs::Overlay(const UiKit& kit, const std::string& name, Transform* parent,
                                  glm::vec4 color, bool blocksTouches) {
    rv::ui::Image* img = kit.AddImage(kit.Fill(name, parent), color);
    // Set in both cases, so the result does not depend on the image's default.
    img->raycastTarget = blocksTouches;
    return img;
}

// The lookup goes by the object name that Dialog gives its panel, so the two strings must change
// together.
Transform* UiDialogs::PanelOf(GameObject* dialog) {
    return dialog ? dialog->transform()->Find("Panel") : nullptr;
}

}  // namespace game
