// What the menu scene's builders share: the toolkit, tagged labels and announcing buttons,
// full-screen panels with a header and a back button, dialogs, and the panel tweens that
// the tween holder plays by name.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/menus/MenuTween.h"
#include "game/ui/UiButtons.h"
#include "game/ui/UiDialogs.h"
#include "game/ui/UiKit.h"

namespace game {

class NoxTweener;

class MenuBuildKit {
public:
    UiKit kit;
    std::vector<MenuTween> tweens;                // handed to the tween holder
    std::vector<rv::Handle<rv::GameObject>> rtl;  // texts the Arabic fixers mirror

    // A button component that announces presses (the menus' NoxButton).
    static rv::ui::Button* MakeNox(rv::GameObject* root);

    // A label showing the text of `key` (with "{0}" replaced by `arg`); flush-left or
    // flush-right labels also get a right-to-left fixer.
    rv::ui::Text* Label(const std::string& name, rv::Transform* parent, const UiRect& rect,
                        const std::string& key, const UiLabel& look, const std::string& arg = "");
    void Tag(rv::ui::Text* text, const std::string& key, const std::string& arg = "");
    // A push button whose caption is the text of `key` ("" for none).
    UiButtonParts Button(const std::string& name, rv::Transform* parent, const UiRect& rect,
                         const std::string& key, glm::vec4 color, const char* icon = nullptr,
                         const char* sprite = nullptr);
    UiButtonParts Round(const std::string& name, rv::Transform* parent, glm::vec2 anchor, glm::vec2 pos,
                        const char* icon);
    // A full-screen panel: a header strip with the title of `titleKey` and, with a back
    // button name, a round back button on the left. Inactive until opened.
    rv::GameObject* Panel(const std::string& name, rv::Transform* parent, const std::string& titleKey,
                          const std::string& backButton, const std::string& tweenName);
    // A dialog (dim backdrop, panel, title bar) whose panel pops in; inactive until opened.
    UiDialogParts Dialog(const std::string& name, rv::Transform* parent, glm::vec2 size,
                         const std::string& titleKey, const std::string& tweenName);
    // A scale pop on `target` when it comes up, played by name as well.
    NoxTweener* Pop(rv::GameObject* target, const std::string& tweenName, float from = 0.86f);
    // A slide on `target`'s UI position from `offset` away to where it is.
    NoxTweener* Slide(rv::GameObject* target, const std::string& tweenName, glm::vec2 offset, float delay);

private:
    void AddTween(const std::string& tweenName, NoxTweener* t);
};

}  // namespace game
