/*
 * Mirrors a text's alignment while the shared switch equals rtlValue and puts the built alignment
 * back otherwise. Awake has to store that alignment before the first Refix, because each Refix
 * starts from the stored value and so repeated calls never flip the text back. OnEnable and Start
 * load the switch from the settings and refix. LateUpdate then compares the text, rect size and
 * switch with what Refix last stored, and refixes on a difference.
 */
#include "kits/localization/RtlTextFixer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/RectTransform.h"

namespace rv::loc {

namespace {
using rv::ui::TextAnchor;

TextAnchor Mirrored(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft: return TextAnchor::UpperRight;
        case TextAnchor::UpperRight: return TextAnchor::UpperLeft;
        case TextAnchor::MiddleLeft: return TextAnchor::MiddleRight;
        case TextAnchor::MiddleRight: return TextAnchor::MiddleLeft;
        case TextAnchor::LowerLeft: return TextAnchor::LowerRight;
        case TextAnchor::LowerRight: return TextAnchor::LowerLeft;
        default: return a;  // centred texts read the same both ways
    }
}
}  // namespace

void RtlTextFixer::Awake() {
    if (auto* t = gameObject()->GetComponent<rv::ui::Text>()) original_ = t->alignment;
}

void RtlTextFixer::CopySwitch() {
    if (!switchKey.empty()) sharedSwitch = rv::Settings::GetInt(switchKey);
}

void RtlTextFixer::OnEnable() {
    CopySwitch();
    Refix();
}

void RtlTextFixer::Start() {
    CopySwitch();
    Refix();
}

void RtlTextFixer::Refix() {
    auto* t = gameObject()->GetComponent<rv::ui::Text>();
    if (!t) return;
    fixed_ = sharedSwitch == rtlValue;
    t->alignment = fixed_ ? Mirrored(original_) : original_;
    lastText_ = t->text;
    if (auto* r = rv::ui::RectTransform::Of(gameObject())) lastSize_ = r->sizeDelta;
}

void RtlTextFixer::LateUpdate() {
    auto* t = gameObject()->GetComponent<rv::ui::Text>();
    if (!t) return;
    auto* r = rv::ui::RectTransform::Of(gameObject());
    // Without a RectTransform the size counts as unchanged, leaving the text and the switch as
    // triggers.
    const bool changed = t->text != lastText_ || (r && r->sizeDelta != lastSize_);
    if (changed || fixed_ != (sharedSwitch == rtlValue)) Refix();
}

}  // namespace rv::loc
