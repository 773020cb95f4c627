// The toolkit's one rule for captions that must fit: sibling buttons of one size (a row, a
// pair of dialog buttons) show their captions at one font size, the largest at which every
// caption of the row fits inside its button less the style's padding, so a long German or
// French word shrinks its whole row rather than itself alone, and no text crosses a padding.
// A caption's own font size is its size when everything fits. It sits on the buttons'
// parent and follows the captions: a language switch, a new text or the player's text size
// fits the row again. Sizes shown are after the text size; the row's largest size is set back
// in unscaled units so that every member lands on the very same shown size.
#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::ui {
class Text;
}

namespace game {

class UiTextFit : public rv::Behaviour {
public:
    struct Member {
        rv::Handle<rv::ui::Text> caption;
        glm::vec2 button{0};  // the button's size, canvas units (members of one size share a font size)
        int minSize = 0;      // the caption's own smallest size at joining (canvas units, unscaled)
    };
    std::vector<Member> members;

    // The parent's fit (added on first use) with `caption` of a `button`-sized button joined.
    static UiTextFit* Join(rv::GameObject* parent, rv::ui::Text* caption, glm::vec2 button);
    // Fit every row now.
    void Fit();
    // The shared size of the row of `button`-sized buttons (0 when there is none).
    int SharedSize(glm::vec2 button) const;

    void LateUpdate() override;
    const char* TypeName() const override { return "UiTextFit"; }

private:
    std::vector<std::string> laid_;  // the members' texts at the last fit
    glm::vec2 laidScreen_{0};
    float laidScale_ = 0;  // the player's text size at the last fit
};

}  // namespace game
