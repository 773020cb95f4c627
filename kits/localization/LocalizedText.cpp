/*
 * Looks up a key's text and puts it into the Text beside it, on enabling, on a key change and on
 * each language switch while enabled.
 */
#include "kits/localization/LocalizedText.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "kits/localization/Localization.h"

namespace rv::loc {

void LocalizedText::SetKey(const std::string& newKey, const std::string& arg) {
    key = newKey;
    argument = arg;
    Apply();
}

void LocalizedText::Apply() {
    if (key.empty()) return;
    auto* text = gameObject()->GetComponent<rv::ui::Text>();
    if (!text) return;
    std::string s = Localization::Get(key);
    // Only the first "{0}" is replaced: "Level {0}" with "3" gives "Level 3".
    if (const auto at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, argument);
    text->SetText(std::move(s));
}

void LocalizedText::OnEnable() {
    Localization::LanguageChanged.Subscribe(this, [this](const std::string&) { Apply(); });
    Apply();
}

// The subscribed handler holds `this`, so it must not outlast the enabled state.
void LocalizedText::OnDisable() { Localization::LanguageChanged.Unsubscribe(this); }

void LocalizedText::Describe(nlohmann::json& out) const {
    Behaviour::Describe(out);
    out["key"] = key;
}

}  // namespace rv::loc
