// Button builders. A caption's width is measured once at build time to centre icon and
// caption as one group, the way the eye reads them.
#include "game/ui/UiButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/ui/UiTextFit.h"
#include "kits/vehicle/controls/TouchButton.h"

namespace game {

using rv::GameObject;
using rv::Transform;
using rv::ui::RectTransform;

// Assembles buttons from the kit's boxes, images and labels, and returns the pieces so that the
// caller can adjust them. Each builder makes the root box first, puts the background and the
// button component on it, links the two through targetGraphic, and then adds the icon or caption
// as children. Pieces that were not made stay null in the result, so callers must check the icon
// and caption before use. Sizes, colours and fonts come from the kit's style.
rv::Transform* UiButtonParts::transform() const { return root ? root->transform() : nullptr; }

UiButtonParts UiButtons::Button(const UiKit& kit, const std::string& name, Transform* parent,
                                const UiRect& rect, const std::string& caption, glm::vec4 color,
                                UiButtonArt art) {
    const UiStyle& s = kit.style();
    const glm::vec2 size = rect.size;
    UiButtonParts p;
    p.root = kit.Box(name, parent, rect);
    // Without a sprite the panel's corner radius is half the height, capped by the style: a height
    // of 40 gives at most 20.
    p.background = art.sprite ? kit.AddImage(p.root, color, art.sprite)
                              : kit.AddPanel(p.root, color, std::min(size.y * 0.5f, s.radii.buttonMax));
    // The caller can supply its own button component through make; otherwise a plain one is added.
    p.button = art.make ? art.make(p.root) : p.root->AddComponent<rv::ui::Button>();
    p.button->targetGraphic = p.background;
    // Beside a caption the icon is sized by the height. Alone it goes by the shorter side, so on a
    // 40 x 60 button it is measured from 40 and does not stick out.
    const bool both = art.icon && !caption.empty();
    const float iconSize = (both ? size.y : std::min(size.x, size.y)) * s.button.iconScale;
    if (art.icon) p.icon = kit.Icon(p.transform(), UiRect::Centered({0, 0}, {iconSize, iconSize}), art.icon);
    if (caption.empty()) return p;
    p.caption = kit.Label(
        "Text", p.transform(),
        UiRect::Centered({0, 0}, size - glm::vec2(s.button.captionPadding, s.button.captionPaddingY)),
        caption, {.size = s.fonts.button});
    // Long translations shrink with their row instead of spilling over the button.
    p.caption->resizeTextForBestFit = true;
    // The largest size is the label's own font size, so best fit can shrink the text but not
    // enlarge it.
    p.caption->resizeTextMaxSize = p.caption->fontSize;
    p.caption->resizeTextMinSize = s.button.captionMinSize;
    p.caption->wrap = false;
    UiTextFit::Join(parent ? parent->gameObject() : nullptr, p.caption, size);
    if (both) {
        // With width 200, icon 40, gap 10 and padding 20 the room is 130, and a slack of 10 leaves
        // at most 120 for text. The inner max keeps the upper limit from falling below 1, as
        // std::clamp is undefined when its limits cross.
        const float gap = s.button.iconGap, room = size.x - iconSize - gap - s.button.captionPadding;
        // The caption's box (text and slack) stays inside the room, so no text crosses the padding.
        const float textW =
            std::clamp(p.caption->PreferredSize().x, 1.0f, std::max(1.0f, room - s.button.captionSlack));
        // Half the group's width to the left of centre. With the numbers above and text 80 wide,
        // left is -65, the icon's centre -45 and the caption's centre 25, so the group spans -65
        // to 65.
        const float left = -(iconSize + gap + textW) * 0.5f;
        UiRect::Centered({left + iconSize * 0.5f, 0}, {iconSize, iconSize})
            .ApplyTo(*RectTransform::Of(p.icon->gameObject()));
        // The slack widens the box evenly about the text's centre, so the text stays where the sum
        // above put it.
        UiRect::Centered({left + iconSize + gap + textW * 0.5f, 0},
                         {textW + s.button.captionSlack, size.y - s.button.captionPaddingY})
            .ApplyTo(*RectTransform::Of(p.caption->gameObject()));
    }
    return p;
}

UiButtonParts UiButtons::Round(const UiKit& kit, const std::string& name, Transform* parent, glm::vec2 anchor,
                               glm::vec2 position, const std::string& caption, const std::string& icon,
                               UiMakeButton make) {
    const UiStyle& s = kit.style();
    const glm::vec2 size = s.round.size;
    UiButtonParts p;
    p.root = kit.Box(name, parent, UiRect::At(anchor, position, size));
    // Both sprites are looked up before anything is drawn, because the background's colour and the
    // choice between icon and caption depend on them.
    const rv::ui::Sprite* disc = rv::ui::Sprite::Find("UI_Round");
    const rv::ui::Sprite* glyph = rv::ui::Sprite::Find(icon);
    p.background = kit.AddImage(p.root, disc ? s.colors.roundButton : s.colors.roundButtonPlain,
                                disc ? "UI_Round" : nullptr);
    p.button = make ? make(p.root) : p.root->AddComponent<rv::ui::Button>();
    p.button->targetGraphic = p.background;
    // The icon needs both sprites. If either is missing the caption is shown instead and p.icon
    // stays null.
    if (glyph && disc) {
        p.icon = kit.ImageBox("Icon", p.transform(), UiRect::Centered({0, 0}, size * s.round.iconScale),
                              s.colors.white, icon.c_str());
        p.icon->preserveAspect = true;  // the mute icon swaps between glyphs of other shapes
        // Keeps the icon out of hit tests, so a press lands on the background behind it.
        p.icon->raycastTarget = false;
    } else {
        p.caption = kit.Label("Text", p.transform(), UiRect::Centered({0, 0}, size), caption,
                              {.size = s.fonts.roundCaption, .look = &s.lightLabel});
    }
    return p;
}

// Builds an on-screen control that also carries up to two key names. It has no icon child: the
// sprite is the button's own image, and an empty caption adds no label.
UiTouchParts UiButtons::Touch(const UiKit& kit, const std::string& name, Transform* parent,
                              const UiRect& rect, const std::string& caption, const char* key,
                              const char* altKey, const char* sprite, std::optional<glm::vec4> color) {
    const UiStyle& s = kit.style();
    UiTouchParts p;
    p.root = kit.Box(name, parent, rect);
    p.image = kit.AddImage(p.root, color.value_or(s.colors.touch), sprite);
    p.image->preserveAspect = true;
    p.button = p.root->AddComponent<rv::vehicle::TouchButton>();
    p.button->targetGraphic = p.image;
    // Null means no key was given; it is replaced because a string must not be built from a null
    // pointer.
    p.button->keyName = key ? key : "";
    p.button->altKeyName = altKey ? altKey : "";
    if (!caption.empty())
        // Inside the padding, so a caption grown by the text size gives back what crosses it.
        p.caption = kit.Label("Text", p.root->transform(),
                              UiRect::Centered({0, 0}, rect.size - glm::vec2(s.button.captionPadding * 0.5f,
                                                                             s.button.captionPaddingY)),
                              caption, {.size = s.fonts.touchCaption});
    return p;
}

// Accepts null and hands the same pointer back, so the call can be wrapped around a builder's
// result.
rv::ui::Button* UiButtons::OnClick(rv::ui::Button* button, std::function<void()> onClick) {
    if (button) button->onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace game
