// The right-to-left fixer of one text. The shaper already puts Arabic letters in joined,
// right-to-left visual order; what a right-to-left reader also expects is the text's
// alignment mirrored: a text set flush left in a left-to-right language is set flush right.
// All fixers share one switch; only while it holds `rtlValue` do they fix their text, and
// they re-check it whenever the text or its rect changes. When enabled or started each copies
// the settings value under `switchKey` (when the game names one) into the shared switch.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"

namespace rv::loc {

class RtlTextFixer : public rv::Behaviour {
public:
    inline static int sharedSwitch = 0;   // the shared switch
    inline static int rtlValue = -1;      // the switch's value that means "fix"
    inline static std::string switchKey;  // settings key copied into the switch ("" none)

    // Re-read the text and fix it for display now (or undo the fix when the switch is off).
    void Refix();
    bool fixed() const { return fixed_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "RtlTextFixer"; }

private:
    void CopySwitch();
    rv::ui::TextAnchor original_ = rv::ui::TextAnchor::UpperLeft;  // alignment as built
    bool fixed_ = false;
    std::string lastText_;
    glm::vec2 lastSize_{-1};
};

}  // namespace rv::loc
