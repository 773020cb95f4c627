// Builds the main menu's progress panel (daily calendar and missions) and the button that
// opens it.
#pragma once

namespace rv {
class Transform;
}

namespace game {

class MenuBuildKit;

class ProgressPanelBuilder {
public:
    // The "Btn_Progress" button on `mainPanel` and the "ProgressPanel" dialog under `root`.
    static void Build(MenuBuildKit& b, rv::Transform* root, rv::Transform* mainPanel);
};

}  // namespace game
