#include "game/core/SceneTextTranslator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameLanguages.h"
#include "kits/localization/Localization.h"
#include "kits/localization/LocalizedText.h"

namespace game {

using rv::loc::Localization;

namespace {
// A caption whose English text fits its rect on one line (a button's, a title's) keeps to
// one line: a longer translation shrinks to fit instead of breaking into two.
bool FitsOneLine(const rv::ui::Text& t) {
    auto* r = t.rectTransform();
    return r && r->sizeDelta.x > 0 && t.PreferredSize().x <= r->sizeDelta.x;
}

void KeepOneLine(rv::ui::Text& t) {
    if (t.resizeTextForBestFit || FitsOneLine(t)) return;
    t.wrap = false;
    t.resizeTextForBestFit = true;
    t.resizeTextMaxSize = t.fontSize;
    t.resizeTextMinSize = std::max(10, t.fontSize / 2);
}
}  // namespace

SceneTextTranslator* SceneTextTranslator::TagScene() {
    GameLanguages::EnsureLoaded();
    if (auto* existing = rv::GameObject::FindObjectOfType<SceneTextTranslator>(true)) return existing;
    auto* t = rv::GameObject::Create("SceneTextTranslator")->AddComponent<SceneTextTranslator>();
    return t;
}

void SceneTextTranslator::LateUpdate() { TranslateAll(); }

void SceneTextTranslator::CollectTexts() {
    rv::World& world = rv::World::Get();
    if (world.componentsAdded() == collectedAt_ && world.activeSceneId() == collectedScene_) return;
    collectedAt_ = world.componentsAdded();
    collectedScene_ = world.activeSceneId();
    texts_.clear();
    std::unordered_map<const rv::ui::Text*, Entry> kept;
    for (rv::ui::Text* t : rv::GameObject::FindObjectsOfType<rv::ui::Text>(true)) {
        if (t->gameObject()->GetComponent<rv::loc::LocalizedText>()) continue;  // tagged by key
        texts_.emplace_back(t);
        // Gone texts' entries are dropped (a new text at the same address makes its own).
        if (auto it = entries_.find(t); it != entries_.end()) kept.emplace(t, std::move(it->second));
    }
    entries_ = std::move(kept);
}

void SceneTextTranslator::TranslateAll() {
    CollectTexts();
    const std::string& lang = Localization::Language();
    int translated = 0;
    for (const rv::Handle<rv::ui::Text>& h : texts_) {
        rv::ui::Text* t = h.Get();
        if (!t) continue;
        Entry& e = entries_[t];
        if (e.life != t->Life()) e = Entry{.life = t->Life()};
        if (t->text == e.shown && !e.key.empty() && e.language != lang) {
            t->SetText(Localization::Get(e.key));  // a language switch since the last pass
            if (e.oneLine) KeepOneLine(*t);
            e.shown = t->text;
            e.language = lang;
        } else if (t->text != e.shown) {
            // New text (built, or written by code): translate it when it is English.
            e.key = Localization::KeyOfFallbackText(t->text);
            if (!e.key.empty()) {
                e.oneLine = FitsOneLine(*t);
                t->SetText(Localization::Get(e.key));
                if (e.oneLine) KeepOneLine(*t);
            }
            e.shown = t->text;
            e.language = lang;
        }
        if (!e.key.empty()) ++translated;
    }
    translated_ = translated;
}

}  // namespace game
