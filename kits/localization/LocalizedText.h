// A tagged text: the Text on the same object shows the current language's text of `key`,
// set when enabled and again at every language switch. With `format` set, "{0}" in the
// vocabulary's text is replaced by `argument` (for texts such as "Level {0}").
#pragma once
#include <string>

#include "engine/core/Behaviour.h"

namespace rv::ui {
class Text;
}

namespace rv::loc {

class LocalizedText : public rv::Behaviour {
public:
    std::string key;       // "Common/Button_Next"
    std::string argument;  // replaces "{0}" in the text

    // Sets the key (and argument) and shows its text at once.
    void SetKey(const std::string& newKey, const std::string& arg = "");
    void Apply();

    void OnEnable() override;
    void OnDisable() override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "LocalizedText"; }
};

}  // namespace rv::loc
