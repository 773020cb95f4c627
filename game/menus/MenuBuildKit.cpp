/*
 * Builds the menu's widgets on top of UiKit and adds what the plain toolkit calls are not given:
 * translation keys, announcing buttons and named tweens. Label, Button, Panel and Dialog pass
 * their texts through Tag, while Panel and Dialog also register their motion through Slide and
 * Pop. The lists `tweens` and `rtl` grow with each of these calls, so they are complete only once
 * the last widget is built. Panels and dialogs are switched off as the last step of their
 * construction.
 */
#include "game/menus/MenuBuildKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/events/NoxButton.h"
#include "game/core/events/NoxTweener.h"
#include "game/ui/UiIconCaption.h"
#include "kits/localization/Localization.h"
#include "kits/localization/LocalizedText.h"
#include "kits/localization/RtlTextFixer.h"

namespace game {

using rv::ui::TextAnchor;

// Passed by address to UiButtons, which is how Button and Round get a NoxButton as their button
// component.
rv::ui::Button* MenuBuildKit::MakeNox(rv::GameObject* root) { return root->AddComponent<NoxButton>(); }

// Call it once per text and after the alignment is set: each call adds components, and the
// alignment is read just once. A MiddleLeft text gets the fixer and joins `rtl`, a MiddleCenter
// one does not. A null text or an empty key is skipped.
void MenuBuildKit::Tag(rv::ui::Text* text, const std::string& key, const std::string& arg) {
    if (!text || key.empty()) return;
    auto* tag = text->gameObject()->AddComponent<rv::loc::LocalizedText>();
    tag->key = key;
    tag->argument = arg;
    tag->Apply();
    const TextAnchor a = text->alignment;
    const bool sided =
        a != TextAnchor::UpperCenter && a != TextAnchor::MiddleCenter && a != TextAnchor::LowerCenter;
    if (sided) {
        text->gameObject()->AddComponent<rv::loc::RtlTextFixer>();
        rtl.push_back(text->gameObject());
    }
}

rv::ui::Text* MenuBuildKit::Label(const std::string& name, rv::Transform* parent, const UiRect& rect,
                                  const std::string& key, const UiLabel& look, const std::string& arg) {
    rv::ui::Text* t = kit.Label(name, parent, rect, rv::loc::Localization::Get(key), look);
    Tag(t, key, arg);
    return t;
}

UiButtonParts MenuBuildKit::Button(const std::string& name, rv::Transform* parent, const UiRect& rect,
                                   const std::string& key, glm::vec4 color, const char* icon,
                                   const char* sprite) {
    const std::string caption = key.empty() ? std::string() : rv::loc::Localization::Get(key);
    UiButtonParts p = UiButtons::Button(kit, name, parent, rect, caption, color, {sprite, icon, &MakeNox});
    // The caption part can be null, and both the tag and the icon grouping need one.
    if (p.caption) {
        // The toolkit fits long translations with their row (UiTextFit).
        Tag(p.caption, key);
        UiIconCaption::Follow(kit, p);  // icon and caption stay one group in every language
    }
    return p;
}

UiButtonParts MenuBuildKit::Round(const std::string& name, rv::Transform* parent, glm::vec2 anchor,
                                  glm::vec2 pos, const char* icon) {
    return UiButtons::Round(kit, name, parent, anchor, pos, "", icon, &MakeNox);
}

// The tweens sit on the body, so the header stays still while the body rises 60 units and grows
// from 0.94 to full size. Both carry the same name and so are played together.
rv::GameObject* MenuBuildKit::Panel(const std::string& name, rv::Transform* parent,
                                    const std::string& titleKey, const std::string& backButton,
                                    const std::string& tweenName) {
    rv::GameObject* root = kit.Fill(name, parent);
    rv::GameObject* header =
        kit.Box("Header", root->transform(), UiRect::At(UiAnchor::Top, {0, -56}, {1280, 96}));
    // The strip is decoration and must not catch pointer hits.
    kit.AddPanel(header, kit.colors().titleBar * glm::vec4(0.55f, 0.55f, 0.6f, 0.9f), 0)->raycastTarget =
        false;
    rv::ui::Text* title =
        Label("Title", header->transform(), UiRect::Centered({0, 0}, {760, 80}), titleKey, {.size = 46});
    // A long translation shrinks from 46 down to 20 on a single row instead of wrapping out of the
    // header.
    title->resizeTextForBestFit = true, title->resizeTextMaxSize = 46, title->resizeTextMinSize = 20;
    title->wrap = false;
    if (!backButton.empty()) Round(backButton, header->transform(), UiAnchor::Left, {70, 0}, "UI_Back");
    rv::GameObject* body = kit.Box("Body", root->transform(), UiRect::Fill(0, 0, 0, 110));
    Slide(body, tweenName, {0, -60}, 0);
    Pop(body, tweenName, 0.94f);
    root->SetActive(false);
    return root;
}

UiDialogParts MenuBuildKit::Dialog(const std::string& name, rv::Transform* parent, glm::vec2 size,
                                   const std::string& titleKey, const std::string& tweenName) {
    UiDialogParts d = UiDialogs::Dialog(kit, name, parent, size, rv::loc::Localization::Get(titleKey));
    Tag(d.title, titleKey);
    if (d.title) {
        // The size the dialog toolkit chose is the upper limit, so a title can shrink to 18 but
        // does not grow.
        d.title->resizeTextForBestFit = true, d.title->resizeTextMaxSize = d.title->fontSize;
        d.title->resizeTextMinSize = 18, d.title->wrap = false;
    }
    Pop(d.panel, tweenName);
    d.root->SetActive(false);
    return d;
}

// EaseOutBack overshoots full size briefly before it settles at 1. The tween is returned so that a
// caller can adjust it.
NoxTweener* MenuBuildKit::Pop(rv::GameObject* target, const std::string& tweenName, float from) {
    auto* t = target->AddComponent<NoxTweener>();
    t->selectedType = NoxTweener::TweenType::Scale;
    t->easeType = NoxEaseType::EaseOutBack;
    t->tweenBegin = glm::vec3(from, from, 1);
    t->tweenFinish = glm::vec3(1);
    t->duration = 0.3f;
    AddTween(tweenName, t);
    return t;
}

// The resting place is read now, so position the target before calling. At (100, 40) with offset
// (0, -60) it starts at (100, -20) and ends at (100, 40).
NoxTweener* MenuBuildKit::Slide(rv::GameObject* target, const std::string& tweenName, glm::vec2 offset,
                                float delay) {
    auto* t = target->AddComponent<NoxTweener>();
    t->selectedType = NoxTweener::TweenType::UiPosition;
    t->easeType = NoxEaseType::EaseOutCubic;
    const glm::vec2 at = rv::ui::RectTransform::Of(target)->anchoredPosition;
    t->tweenBegin = glm::vec3(at + offset, 0);
    t->tweenFinish = glm::vec3(at, 0);
    t->duration = 0.35f;
    t->delayTime = delay;
    AddTween(tweenName, t);
    return t;
}

// Tweens of one name share a group: for a garage panel, Slide creates "CarGaragePanel" and Pop
// joins it. With an empty name the tween stays on its object but cannot be played by name.
void MenuBuildKit::AddTween(const std::string& tweenName, NoxTweener* t) {
    if (tweenName.empty()) return;
    for (MenuTween& g : tweens)
        if (g.MenuName == tweenName) {
            g.tweens.push_back(t);
            return;
        }
    tweens.push_back({tweenName, {t}});
}

}  // namespace game
