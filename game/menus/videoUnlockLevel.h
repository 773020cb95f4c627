// A small panel offering the next level for a rewarded video: its info line names the level
// ("#####" in the text is the placeholder), its button reads "Watch Video " when a video can
// be shown. A watched video marks the level (3 under its key) and offers the one after it.
// Nothing in the menus opens it yet; it answers the button names "watchVideo" and
// "backToLevelSelection".
#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "game/core/events/Nox.h"

namespace rv {
class GameObject;
namespace ui {
class Text;
}
}  // namespace rv

namespace game {

class videoUnlockLevel : public Nox {
public:
    std::string nextLevel;  // "Level_" + number
    rv::Handle<rv::ui::Text> infoText;
    rv::Handle<rv::ui::Text> buttonText;
    rv::Handle<rv::GameObject> LevelSelMenu;

    static constexpr const char* kPlaceholder = "#####";

    void OnVideoWatched();

    void OnEnable() override;
    void OnDisable() override;
    void OnButtonClick(const std::string& sender) override;
    const char* TypeName() const override { return "videoUnlockLevel"; }

private:
    void BackToLevels();
};

}  // namespace game
