// The toolkit's primitives. Images take sprites by name through the registry, so a widget
// built before the skin's art is painted shows the picture once it is (names are replaced
// in place).
#include "game/ui/UiKit.h"

#include "engine/core/GameObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/ui/UiPanelArt.h"

namespace game {

using rv::GameObject;
using rv::Transform;
using rv::ui::RectTransform;

// The rect goes onto the new object before any component is added. PanelBox depends on that order,
// because AddPanel reads the object's sizeDelta to limit its corner radius.
GameObject* UiKit::Box(const std::string& name, Transform* parent, const UiRect& rect) const {
    GameObject* g = RectTransform::CreateUiObject(name, parent);
    rect.ApplyTo(*RectTransform::Of(g));
    return g;
}

rv::ui::Image* UiKit::AddImage(GameObject* g, glm::vec4 color, const char* sprite) const {
    auto* img = g->AddComponent<rv::ui::Image>();
    img->color = color;
    // With a null name the image's sprite is left as the component was created.
    if (sprite) img->SetSprite(rv::ui::Sprite::Find(sprite));
    return img;
}

rv::ui::Image* UiKit::AddPanel(GameObject* g, glm::vec4 color, float radius) const {
    auto* img = g->AddComponent<rv::ui::Image>();
    img->color = color;
    // The sprite is picked once, from the sizeDelta at this moment, so set the size first; a later
    // resize does not pick another. With the built-in sheet, radius 30 on a 200x40 panel is cut to
    // half the short side and gives "UI_Panel_r20". A box stretched by UiRect::Fill() has
    // sizeDelta 0, which counts as 8, so its radius becomes 4.
    img->SetSprite(UiPanelArt::Panel(style_, RectTransform::Of(g)->sizeDelta, radius));
    // Slicing keeps the corners at their size. The r20 picture is only 54x100 px, so plain
    // stretching would distort them.
    img->type = rv::ui::Image::Type::Sliced;
    return img;
}

rv::ui::Text* UiKit::AddText(GameObject* g, const std::string& text, const UiLabel& label) const {
    // The look is copied field by field into the text, so the caller's UiTextLook need only last
    // for this call.
    const UiTextLook& look = label.look ? *label.look : style_.label;
    auto* t = g->AddComponent<rv::ui::Text>();
    t->text = text;
    t->fontSize = label.size;
    t->alignment = label.align;
    t->color = label.color.value_or(style_.colors.white);
    t->fontStyle = look.bold ? rv::ui::FontStyle::Bold : rv::ui::FontStyle::Normal;
    t->outline = look.outline;
    t->outlineColor = look.outlineColor;
    t->shadow = look.shadow;
    t->shadowColor = look.shadowColor;
    t->shadowDistance = look.shadowDistance;
    t->raycastTarget = false;
    return t;
}

rv::ui::Image* UiKit::ImageBox(const std::string& name, Transform* parent, const UiRect& rect,
                               glm::vec4 color, const char* sprite) const {
    return AddImage(Box(name, parent, rect), color, sprite);
}

rv::ui::Image* UiKit::PanelBox(const std::string& name, Transform* parent, const UiRect& rect,
                               glm::vec4 color, float radius) const {
    return AddPanel(Box(name, parent, rect), color, radius);
}

rv::ui::Text* UiKit::Label(const std::string& name, Transform* parent, const UiRect& rect,
                           const std::string& text, const UiLabel& label) const {
    return AddText(Box(name, parent, rect), text, label);
}

rv::ui::Image* UiKit::Icon(Transform* parent, const UiRect& rect, const char* sprite,
                           std::optional<glm::vec4> color, const std::string& name) const {
    // White as the default tint leaves the sprite's own colours unchanged.
    rv::ui::Image* img = ImageBox(name, parent, rect, color.value_or(style_.colors.white), sprite);
    img->preserveAspect = true;
    img->raycastTarget = false;
    return img;
}

rv::CanvasGroup* UiKit::FadeGroup(GameObject* root) {
    if (!root) return nullptr;
    // An existing group is reused, so repeated calls work on the same alpha.
    if (auto* g = root->GetComponent<rv::CanvasGroup>()) return g;
    return root->AddComponent<rv::CanvasGroup>();
}

}  // namespace game
