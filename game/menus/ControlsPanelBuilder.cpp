// One row per action: its name, the key cell and the pad cell (each a button that waits for
// the next press), then the status line and the reset and close buttons.
#include "game/menus/ControlsPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menus/ControlsDialog.h"
#include "game/menus/MenuBuildKit.h"
#include "game/ui/UiButtons.h"
#include "game/ui/UiDialogs.h"

namespace game {

// Everything hangs on the dialog's body except ControlsDialog itself, which sits on the root. The
// loop fills its two text lists and the status handle follows after it, so the component is
// complete before the function returns.
rv::GameObject* ControlsPanelBuilder::Build(MenuBuildKit& b, rv::Transform* root) {
    const auto& c = b.kit.colors();
    UiDialogParts d = b.Dialog("ControlsPanel", root, {940, 680}, "Controls/Title", "ControlsTween");
    rv::Transform* p = d.body();
    auto* dialog = d.root->AddComponent<ControlsDialog>();
    // Row i is centred at y = 205 - 47 * i: row 0 at 205, row 3 at 64. Cells are 42 high, which
    // leaves a gap of 5. The status line's top edge is at -214 and row 8 ends at -192, so nine
    // rows fit above it; a tenth would run into it.
    const float top = 205, step = 47;
    b.Label("KeyHeader", p, UiRect::Centered({60, top + 38}, {220, 30}), "Controls/Key",
            {.size = 22, .color = c.subtitle});
    b.Label("PadHeader", p, UiRect::Centered({300, top + 38}, {200, 30}), "Controls/Pad",
            {.size = 22, .color = c.subtitle});
    for (int i = 0; i < static_cast<int>(rv::InputAction::Count); ++i) {
        // The action's name serves both as part of the object names and as the vocabulary key, so
        // a new action needs its own text under "Controls/".
        const std::string action = rv::KeyBindings::ActionName(static_cast<rv::InputAction>(i));
        const float y = top - step * static_cast<float>(i);
        b.Label("Name_" + action, p, UiRect::Centered({-250, y}, {360, 40}), "Controls/" + action,
                {.size = 24, .align = rv::ui::TextAnchor::MiddleLeft});
        auto cell = [&](const std::string& name, float x, float w, bool pad) {
            UiButtonParts bp = b.Button(name, p, UiRect::Centered({x, y}, {w, 42}), "", c.slot);
            rv::ui::Text* t =
                b.kit.Label("Text", bp.transform(), UiRect::Centered({0, 0}, {w - 12, 38}), "", {.size = 22});
            // The handler runs long after Build has returned, so it copies the dialog pointer, the
            // row number and the pad flag instead of holding references to the loop's locals.
            UiButtons::OnClick(bp.button, [dialog, i, pad] { dialog->Wait(i, pad); });
            return t;
        };
        // Both lists grow once per row in action order, so a text's index equals the action number
        // its button hands to Wait.
        dialog->keyTexts.push_back(cell("Bind_" + action, 60, 220, false));
        dialog->padTexts.push_back(cell("BindPad_" + action, 300, 200, true));
    }
    rv::ui::Text* status = b.kit.Label("Status", p, UiRect::Centered({0, -232}, {860, 36}), "",
                                       {.size = 22, .color = c.subtitle});
    dialog->status = status;
    UiButtonParts reset = b.Button("Btn_ResetControls", p, UiRect::Centered({-160, -285}, {280, 66}),
                                   "Controls/Button_Reset", c.red);
    UiButtons::OnClick(reset.button, [dialog] { dialog->ResetAll(); });
    UiButtonParts close = b.Button("Btn_CloseControls", p, UiRect::Centered({160, -285}, {280, 66}),
                                   "Common/Button_Close", c.green);
    rv::GameObject* panel = d.root;
    // Closing only deactivates the panel, so the settings' button can show the same object again
    // with its bindings' cells intact.
    UiButtons::OnClick(close.button, [panel] { panel->SetActive(false); });
    return panel;
}

void ControlsPanelBuilder::AddOpenButton(MenuBuildKit& b, rv::Transform* settingsBody,
                                         rv::GameObject* panel) {
    UiButtonParts open = b.Button("Btn_Controls", settingsBody, UiRect::Centered({360, -235}, {240, 72}),
                                  "Settings/Button_Controls", b.kit.colors().grey);
    // The handler keeps the plain pointer, so the panel has to live as long as this button.
    UiButtons::OnClick(open.button, [panel] { panel->SetActive(true); });
}

}  // namespace game
