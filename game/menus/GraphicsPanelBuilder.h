// The settings' "DISPLAY" button and the dialog it opens (GraphicsDialog): five rows of a
// caption and a button that steps the choice, and a close button.
#pragma once

namespace rv {
class Transform;
}

namespace game {

class MenuBuildKit;

class GraphicsPanelBuilder {
public:
    static constexpr const char* kOpen = "Btn_Graphics";  // in the settings dialog
    static constexpr const char* kClose = "Btn_Back_Graphics";
    // The button goes into the settings dialog's body, the dialog under the canvas root
    // (drawn over the settings).
    static void Build(MenuBuildKit& b, rv::Transform* root, rv::Transform* settingsBody);
};

}  // namespace game
