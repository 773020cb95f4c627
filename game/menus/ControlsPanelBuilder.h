// Builds the controls panel (ControlsDialog) and the settings' button that opens it.
#pragma once

namespace rv {
class GameObject;
class Transform;
}  // namespace rv

namespace game {

class MenuBuildKit;

struct ControlsPanelBuilder {
    // The panel under `root`, shut; returns its root.
    static rv::GameObject* Build(MenuBuildKit& b, rv::Transform* root);
    // The "CONTROLS" button in the settings' body, opening `panel`.
    static void AddOpenButton(MenuBuildKit& b, rv::Transform* settingsBody, rv::GameObject* panel);
};

}  // namespace game
