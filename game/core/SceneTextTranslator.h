// Translates a scene's texts that were written in English by their builders or by code at
// run time ("PAUSED", "GO!"): every frame, each Text that carries no LocalizedText tag and
// whose text is exactly the English text of a vocabulary key shows that key's text in the
// current language instead, and follows later language switches. Texts with no such
// English text (numbers, times, names) are left as they are.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::ui {
class Text;
}

namespace game {

class SceneTextTranslator : public rv::Behaviour {
public:
    // Loads the vocabularies if needed and adds the translator ("SceneTextTranslator") to
    // the scene being built; a second call in one scene adds nothing. Returns it.
    static SceneTextTranslator* TagScene();
    // One pass over the scene's texts now (also run every late update).
    void TranslateAll();
    int translatedCount() const { return translated_; }

    void LateUpdate() override;
    const char* TypeName() const override { return "SceneTextTranslator"; }

private:
    struct Entry {
        std::string key;       // "" when the text has no English match
        std::string shown;     // what this translator last saw or wrote
        std::string language;  // language of `shown`
        bool oneLine = false;  // the English text fitted its rect on one line
        rv::LifeToken life;    // the text's own: a new text at a gone one's address starts afresh
    };
    // The scene's untagged texts, looked for again only when components were added or the
    // active scene changed: walking every object each frame was most of a still menu's time.
    void CollectTexts();
    std::vector<rv::Handle<rv::ui::Text>> texts_;
    uint64_t collectedAt_ = UINT64_MAX;  // World::componentsAdded() when texts_ was made
    int collectedScene_ = -1;
    std::unordered_map<const rv::ui::Text*, Entry> entries_;
    int translated_ = 0;  // texts currently shown translated through a key
};

}  // namespace game
