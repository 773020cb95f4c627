// Control builders. A selectable's target graphic sits on its own object: the widgets keep
// plain pointers to it, and a child is destroyed before its parent's widget lets go.
#include "game/ui/UiControls.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UiTextFit.h"

namespace game {

using rv::Transform;

// Either pointer may be null and is then skipped, so a bar built without a percentage uses the
// same call. The NaN test has to come before the clamp: comparisons with NaN are false, so clamp
// would hand it back, and converting it to int further down is undefined.
void UiProgressParts::SetProgress(float progress) const {
    const float p = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    if (fill) fill->SetFillAmount(p);
    // Adding 0.5 before the floor rounds to the nearest whole number: 0.456 gives 46.1 and shows
    // "46%". From 0.995 up the text reads "100%" although the fill is still slightly short.
    if (percent) percent->SetText(std::to_string(static_cast<int>(std::floor(p * 100.0f + 0.5f))) + "%");
}

// Builds the row from the back forward: hit area on the root, switch well, checkmark inside the
// well, then the caption. The Toggle component comes last because it is handed the finished
// images.
UiToggleParts UiControls::Toggle(const UiKit& kit, const std::string& name, Transform* parent,
                                 const UiRect& rect, const std::string& caption, bool isOn) {
    const UiStyle& s = kit.style();
    const glm::vec2 sw = s.toggle.size;
    UiToggleParts p;
    p.root = kit.Box(name, parent, rect);
    // The whole row takes the press (a caption is easier to hit than the switch alone).
    p.hitArea = kit.AddImage(p.root, s.colors.ghost);
    Transform* t = p.root->transform();
    // The centre lies half the switch's width in from the right edge, so the switch ends flush
    // with the row.
    p.background = kit.PanelBox("Background", t, UiRect::At(UiAnchor::Right, {-sw.x * 0.5f, 0}, sw),
                                s.colors.slot, sw.y * 0.5f);
    p.background->raycastTarget = false;
    // The inset comes off both sides, hence the factor 2: a 100x50 switch with inset 5 gets a
    // 90x40 checkmark with corner radius 20.
    const glm::vec2 inner = sw - glm::vec2(2 * s.toggle.inset);
    p.checkmark = kit.PanelBox("Checkmark", p.background->transform(), UiRect::Centered({0, 0}, inner),
                               s.colors.green, inner.y * 0.5f);
    p.checkmark->raycastTarget = false;
    // The caption's box stops one icon gap short of the switch, so the two boxes never overlap. An
    // empty caption creates no label and leaves the pointer null.
    if (!caption.empty())
        p.caption = kit.Label("Label", t, UiRect::Fill(0, 0, sw.x + s.button.iconGap, 0), caption,
                              {.size = s.fonts.caption, .align = rv::ui::TextAnchor::MiddleLeft});
    p.toggle = p.root->AddComponent<rv::ui::Toggle>();
    p.toggle->targetGraphic = p.hitArea;
    p.toggle->graphic = p.checkmark;
    // The starting state is applied after the checkmark is assigned, and without notifying, so
    // building a menu does not look like the player flipping the switch.
    p.toggle->SetIsOnWithoutNotify(isOn);
    return p;
}

UiProgressParts UiControls::ProgressBar(const UiKit& kit, const std::string& name, Transform* parent,
                                        const UiRect& rect, bool percent,
                                        std::optional<glm::vec4> fillColor) {
    const UiStyle& s = kit.style();
    UiProgressParts p;
    p.root = kit.Box(name, parent, rect);
    p.back = kit.AddPanel(p.root, s.colors.slot, rect.size.y * 0.5f);
    p.back->raycastTarget = false;
    // The fill is smaller than its well by the inset on each side: a 400x40 bar with inset 4 gets
    // a 392x32 fill with radius 16. The bar must be larger than twice the inset both ways, or this
    // size drops to zero or below.
    const glm::vec2 inner = rect.size - glm::vec2(2 * s.progress.inset);
    p.fill = kit.PanelBox("Fill", p.root->transform(), UiRect::Centered({0, 0}, inner),
                          fillColor.value_or(s.colors.gold), inner.y * 0.5f);
    // Progress is shown through the fill amount, while the fill's box keeps its full inner size.
    p.fill->type = rv::ui::Image::Type::Filled;
    p.fill->fillMethod = rv::ui::Image::FillMethod::Horizontal;
    p.fill->raycastTarget = false;
    if (percent)
        p.percent =
            kit.Label("Percent", p.root->transform(), UiRect::Fill(), "0%", {.size = s.progress.font});
    // Starts the bar empty and brings fill and text into step through the same path later updates
    // use.
    p.SetProgress(0);
    return p;
}

// Returns one entry per choice, in the given order. Nothing is selected here: every mark gets the
// sprite its choice names, and the caller changes it through the returned mark. The parent must
// not be null, since its object is used to join the captions.
std::vector<UiChoiceParts> UiControls::ChoiceRow(const UiKit& kit, Transform* parent, float y, glm::vec2 size,
                                                 float pitch, const std::vector<UiChoice>& choices) {
    const UiStyle& s = kit.style();
    const UiStyle::Choice& c = s.choice;
    std::vector<UiChoiceParts> out;
    // Half the row's span to the left of zero: three choices with pitch 200 start at -200 and sit
    // at -200, 0 and 200. The empty case is tested because size() - 1 is unsigned and would wrap
    // round.
    const float first = -0.5f * pitch * static_cast<float>(choices.empty() ? 0 : choices.size() - 1);
    for (size_t i = 0; i < choices.size(); ++i) {
        const UiChoice& ch = choices[i];
        UiChoiceParts part;
        // The caption is passed empty because this row places its own label near the bottom, and
        // stores it in the button's parts below.
        part.button = UiButtons::Button(kit, ch.button, parent,
                                        UiRect::Centered({first + pitch * static_cast<float>(i), y}, size),
                                        "", s.colors.slot);
        Transform* b = part.button.transform();
        // Made before the icon and caption so they draw over it. The inset is taken off the whole
        // size, so 10 leaves 5 on each side.
        part.mark = kit.ImageBox(ch.mark, b, UiRect::Centered({0, 0}, size - glm::vec2(c.markInset)),
                                 s.colors.white, ch.markSprite);
        part.mark->raycastTarget = false;
        if (ch.icon) kit.Icon(b, UiRect::Centered({0, c.iconY}, glm::vec2(c.iconSize)), ch.icon);
        // A choice is a small card: half the button padding at its sides, and the row's
        // captions shrink together (UiTextFit).
        rv::ui::Text* caption =
            kit.Label("Text", b,
                      UiRect::At(UiAnchor::Bottom, {0, c.captionY},
                                 {size.x - s.button.captionPadding * 0.5f, c.captionHeight}),
                      ch.caption, {.size = c.font});
        caption->resizeTextForBestFit = true, caption->resizeTextMaxSize = c.font;
        // The smaller of the two keeps the minimum from exceeding the maximum: with font 20 and a
        // style minimum of 24, both become 20.
        caption->resizeTextMinSize = std::min(c.font, s.button.captionMinSize), caption->wrap = false;
        part.button.caption = caption;
        UiTextFit::Join(parent->gameObject(), caption, size);
        out.push_back(part);
    }
    return out;
}

}  // namespace game
