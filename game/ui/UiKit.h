// The game's UI toolkit, base layer: plain boxes, images, rounded panels, labels and icons,
// all drawn with one style sheet. The widget builders (UiButtons, UiDialogs, UiHud,
// UiCards, UiControls) are made of these. Every call takes a name, a parent and a UiRect
// and returns what it made, so a scene's UI reads as a list of declarations. Draw order is
// hierarchy order: what is made later sits on top.
#pragma once
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "game/ui/UiRect.h"
#include "game/ui/UiStyle.h"

namespace rv {
class CanvasGroup;
class GameObject;
class Transform;
namespace ui {
class Image;
}
}  // namespace rv

namespace game {

// What a label shows besides its text. Unset colour: the style's white; unset look: the
// style's label look.
struct UiLabel {
    int size = 30;  // font size, canvas units
    std::optional<glm::vec4> color;
    rv::ui::TextAnchor align = rv::ui::TextAnchor::MiddleCenter;
    const UiTextLook* look = nullptr;
};

class UiKit {
public:
    explicit UiKit(const UiStyle& style = UiStyle::Get()) : style_(style) {}
    const UiStyle& style() const { return style_; }
    const UiStyle::Colors& colors() const { return style_.colors; }

    // A UI object with a RectTransform placed at `rect` (null parent: a root object).
    rv::GameObject* Box(const std::string& name, rv::Transform* parent, const UiRect& rect) const;
    // A UI object filling its parent.
    rv::GameObject* Fill(const std::string& name, rv::Transform* parent) const {
        return Box(name, parent, UiRect::Fill());
    }

    // An image on `g`: the named sprite (null or unknown: a plain rectangle) tinted `color`.
    rv::ui::Image* AddImage(rv::GameObject* g, glm::vec4 color, const char* sprite = nullptr) const;
    // A rounded panel background (a sliced image) with corner `radius`, limited by the
    // object's own size (its sizeDelta).
    rv::ui::Image* AddPanel(rv::GameObject* g, glm::vec4 color, float radius) const;
    // A text on `g`, dressed in the label look; it never takes touches.
    rv::ui::Text* AddText(rv::GameObject* g, const std::string& text, const UiLabel& label) const;

    // Box + AddImage / AddPanel / AddText.
    rv::ui::Image* ImageBox(const std::string& name, rv::Transform* parent, const UiRect& rect,
                            glm::vec4 color, const char* sprite = nullptr) const;
    rv::ui::Image* PanelBox(const std::string& name, rv::Transform* parent, const UiRect& rect,
                            glm::vec4 color, float radius) const;
    rv::ui::Text* Label(const std::string& name, rv::Transform* parent, const UiRect& rect,
                        const std::string& text, const UiLabel& label) const;
    // A picture that does not take touches (the widget under it does), kept at its aspect;
    // named "Icon" unless told otherwise. Unset colour: white.
    rv::ui::Image* Icon(rv::Transform* parent, const UiRect& rect, const char* sprite,
                        std::optional<glm::vec4> color = std::nullopt,
                        const std::string& name = "Icon") const;

    // The group alpha of a panel's root (added on first use), for fades and for switching a
    // whole panel's touches off while it tweens. Builders add none by themselves.
    static rv::CanvasGroup* FadeGroup(rv::GameObject* root);

private:
    UiStyle style_;  // a copy: a kit never outlives its sheet
};

}  // namespace game
