// Each caption resolves its own best fit under the row's largest size; the smallest result
// becomes every member's largest size, so all resolve to it. An icon and caption pair is
// placed again for the new size.
#include "game/ui/UiTextFit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ui/UiIconCaption.h"

namespace game {

namespace {
// A size as the player's text size shows it (the way rv::ui::Text scales it).
int Shown(int size) {
    return static_cast<int>(std::lround(static_cast<float>(size) * rv::ui::Text::sizeScale()));
}

// The largest unscaled size, at most `own`, that shows no larger than `shown`.
int UnscaledFor(int shown, int own) {
    int size = std::min(
        own, static_cast<int>(std::floor(static_cast<float>(shown) / rv::ui::Text::sizeScale())) + 1);
    while (size > 1 && Shown(size) > shown) --size;
    return std::max(size, 1);
}
}  // namespace

UiTextFit* UiTextFit::Join(rv::GameObject* parent, rv::ui::Text* caption, glm::vec2 button) {
    if (!parent || !caption) return nullptr;
    auto* fit = parent->GetComponent<UiTextFit>();
    if (!fit) fit = parent->AddComponent<UiTextFit>();
    fit->members.push_back({caption, button, caption->resizeTextMinSize});
    fit->laid_.clear();
    return fit;
}

void UiTextFit::Fit() {
    laid_.clear();
    laidScreen_ = rv::ui::Canvas::ScreenSize();
    laidScale_ = rv::ui::Text::sizeScale();
    std::vector<glm::vec2> rows;
    for (const Member& m : members) {
        if (std::find(rows.begin(), rows.end(), m.button) == rows.end()) rows.push_back(m.button);
        rv::ui::Text* t = m.caption.Get();
        laid_.push_back(t ? t->text : std::string());
    }
    for (glm::vec2 row : rows) {
        int shared = 1 << 20;
        // Each caption's own best fit under the row's largest size...
        for (const Member& m : members) {
            rv::ui::Text* t = m.caption.Get();
            if (m.button != row || !t) continue;
            t->resizeTextForBestFit = true;
            t->resizeTextMaxSize = t->fontSize;
            t->resizeTextMinSize = m.minSize;
            if (auto* pair = t->gameObject()->GetComponentInParent<UiIconCaption>()) pair->Relayout();
            if (!t->text.empty()) shared = std::min(shared, t->ResolvedFontSize());
        }
        // ...and the smallest of them for all. The text size multiplies the largest size (and
        // its smallest one, when it is the larger), so both go back to unscaled units that show
        // no larger than the shared size: the whole row shows one size.
        for (const Member& m : members) {
            rv::ui::Text* t = m.caption.Get();
            if (m.button != row || !t) continue;
            const int max = UnscaledFor(shared, t->fontSize);
            t->resizeTextMaxSize = max;
            t->resizeTextMinSize = std::min(m.minSize, max);
            if (auto* pair = t->gameObject()->GetComponentInParent<UiIconCaption>()) pair->Relayout();
        }
    }
}

int UiTextFit::SharedSize(glm::vec2 button) const {
    int size = 0;
    for (const Member& m : members)
        if (const rv::ui::Text* t = m.caption.Get(); m.button == button && t)
            size = size ? std::min(size, t->ResolvedFontSize()) : t->ResolvedFontSize();
    return size;
}

void UiTextFit::LateUpdate() {
    bool changed = laid_.size() != members.size() || laidScreen_ != rv::ui::Canvas::ScreenSize() ||
                   laidScale_ != rv::ui::Text::sizeScale();
    for (size_t i = 0; !changed && i < members.size(); ++i) {
        const rv::ui::Text* t = members[i].caption.Get();
        changed = (t ? t->text : std::string()) != laid_[i];
    }
    if (changed) Fit();
}

}  // namespace game
