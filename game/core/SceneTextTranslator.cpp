#include "game/core/SceneTextTranslator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GameLanguages.h"
#include "kits/localization/Localization.h"
#include "kits/localization/LocalizedText.h"

using rv::loc::Localization;

SceneTextTranslator* SceneTextTranslator::TagScene() {
    GameLanguages::EnsureLoaded();
    if (auto* existing = rv::GameObject::FindObjectOfType<SceneTextTranslator>(true)) return existing;
    auto* t = rv::GameObject::Create("SceneTextTranslator")->AddComponent<SceneTextTranslator>();
    return t;
}

void SceneTextTranslator::LateUpdate() { TranslateAll(); }

void SceneTextTranslator::TranslateAll() {
    const std::string& lang = Localization::Language();
    int translated = 0;
    for (rv::ui::Text* t : rv::GameObject::FindObjectsOfType<rv::ui::Text>(true)) {
        if (t->gameObject()->GetComponent<rv::loc::LocalizedText>()) continue;  // tagged by key
        Entry& e = entries_[t];
        if (t->text == e.shown && !e.key.empty() && e.language != lang) {
            t->SetText(Localization::Get(e.key));  // a language switch since the last pass
            e.shown = t->text;
            e.language = lang;
        } else if (t->text != e.shown) {
            // New text (built, or written by code): translate it when it is English.
            e.key = Localization::KeyOfFallbackText(t->text);
            if (!e.key.empty()) t->SetText(Localization::Get(e.key));
            e.shown = t->text;
            e.language = lang;
        }
        if (!e.key.empty()) ++translated;
    }
    translated_ = translated;
}
