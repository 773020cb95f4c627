// The settings' display and accessibility dialog: quality level (automatic or one of six),
// frame cap, vsync, text size and the sound captions. Each button steps its choice on, stores
// it and applies it at once (DisplayOptions, ScreenResolution); its caption shows the choice.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::loc {
class LocalizedText;
}

namespace game {

class GraphicsDialog : public rv::Behaviour {
public:
    // The value buttons' captions, keyed to the choice so a new language shows it too.
    rv::Handle<rv::loc::LocalizedText> qualityText, frameCapText, vSyncText, textSizeText, soundCuesText;

    void NextQuality();   // automatic, 0..5, automatic ...
    void NextFrameCap();  // the display's rate, 30, 60, 90, 120, 144, none, ...
    void ToggleVSync();
    void NextTextSize();  // normal, large, larger, ...
    void ToggleSoundCues();
    void Refresh();  // the captions from the stored choices

    void OnEnable() override { Refresh(); }
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "GraphicsDialog"; }
};

}  // namespace game
