// Rows top to bottom: quality, frame rate, vsync, text size, sound captions. The value
// buttons' captions shrink to fit, so the longest language and the largest text size stay
// inside them.
#include "game/menus/GraphicsPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menus/GraphicsDialog.h"
#include "game/menus/MenuBuildKit.h"
#include "kits/localization/LocalizedText.h"

namespace game {

// Builds the panel with its GraphicsDialog component, then runs one loop over a table that ties
// each button to the caption handle it fills and the method it calls. The close button goes into
// the dialog, the open button into the settings body.
void GraphicsPanelBuilder::Build(MenuBuildKit& b, rv::Transform* root, rv::Transform* settingsBody) {
    const auto& c = b.kit.colors();
    UiDialogParts d = b.Dialog("GraphicsPanel", root, {860, 600}, "Graphics/Title", "GraphicsPanelTween");
    rv::GameObject* panel = d.root;
    auto* dialog = panel->AddComponent<GraphicsDialog>();
    rv::Transform* p = d.body();
    // The last two fields are pointers to members, so a new choice needs one more row here plus
    // its handle and method in GraphicsDialog.
    struct Row {
        const char* button;
        const char* caption;
        rv::Handle<rv::loc::LocalizedText> GraphicsDialog::*text;
        void (GraphicsDialog::*press)();
    };
    const Row rows[] = {
        {"Btn_Quality", "Graphics/Quality", &GraphicsDialog::qualityText, &GraphicsDialog::NextQuality},
        {"Btn_FrameCap", "Graphics/FrameCap", &GraphicsDialog::frameCapText, &GraphicsDialog::NextFrameCap},
        {"Btn_VSync", "Graphics/VSync", &GraphicsDialog::vSyncText, &GraphicsDialog::ToggleVSync},
        {"Btn_TextSize", "Graphics/TextSize", &GraphicsDialog::textSizeText, &GraphicsDialog::NextTextSize},
        {"Btn_SoundCues", "Graphics/SoundCues", &GraphicsDialog::soundCuesText,
         &GraphicsDialog::ToggleSoundCues},
    };
    // Centre of the first row; each row lies 80 lower, so the five sit at 150, 70, -10, -90 and
    // -170.
    float y = 150;
    for (const Row& r : rows) {
        rv::ui::Text* caption =
            b.Label(std::string(r.button) + "_Caption", p, UiRect::Centered({-170, y}, {400, 56}), r.caption,
                    {.size = 26, .color = c.subtitle, .align = rv::ui::TextAnchor::MiddleLeft});
        caption->resizeTextForBestFit = true, caption->resizeTextMaxSize = 26,
        caption->resizeTextMinSize = 12;
        caption->wrap = false;
        // The caption's key is a stand-in: the dialog writes the choice there when it opens.
        UiButtonParts bp =
            b.Button(r.button, p, UiRect::Centered({220, y}, {300, 64}), "Graphics/Auto", c.grey);
        // Without a caption the dialog's handle stays unset, which its Refresh tolerates; the
        // button still steps the choice.
        if (bp.caption) {
            bp.caption->resizeTextForBestFit = true, bp.caption->resizeTextMaxSize = 26;
            bp.caption->resizeTextMinSize = 12, bp.caption->wrap = false;
            // Binds the LocalizedText, not the plain Text, since the dialog changes the key and
            // argument and leaves the wording to localization.
            dialog->*(r.text) = bp.caption->gameObject()->GetComponent<rv::loc::LocalizedText>();
        }
        // The method pointer is copied into the lambda because the rows are local to Build and
        // gone by the time a press arrives.
        UiButtons::OnClick(bp.button, [dialog, press = r.press] { (dialog->*press)(); });
        y -= 80;
    }
    // Both lambdas hold a handle and resolve it on each press, as the open button lives outside
    // the panel and must not rely on a raw pointer to it.
    rv::Handle<rv::GameObject> handle = panel;
    UiButtonParts close = b.Round(kClose, p, UiAnchor::TopLeft, {56, -48}, "UI_Back");
    UiButtons::OnClick(close.button, [handle] {
        if (rv::GameObject* g = handle.Get()) g->SetActive(false);
    });
    UiButtonParts open = b.Button(kOpen, settingsBody, UiRect::Centered({-340, -235}, {260, 72}),
                                  "Settings/Button_Graphics", c.grey);
    // Activating the panel also runs GraphicsDialog::OnEnable, which refreshes the captions from
    // the stored choices.
    UiButtons::OnClick(open.button, [handle] {
        if (rv::GameObject* g = handle.Get()) g->SetActive(true);
    });
}

}  // namespace game
