// The menu scene's last calls in the old helper style, forwarded to the game's UI toolkit
// (the start-up screens call the toolkit themselves). Kept only until the menu scene is
// rebuilt on the toolkit; new code calls UiKit / UiButtons directly.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NoxButton;

class AppUi {
public:
    // StartupScenes::Screen with the toolkit's sheet.
    static rv::GameObject* Screen(const glm::vec4& background);
    static rv::GameObject* Box(const std::string& name, rv::Transform* parent, glm::vec2 anchor,
                               glm::vec2 pos, glm::vec2 size);
    static rv::ui::Image* AddImage(rv::GameObject* g, const glm::vec4& color);
    // A start-up screen label (the sheet's screenLabel look).
    static rv::ui::Text* Label(const std::string& name, rv::Transform* parent, glm::vec2 anchor,
                               glm::vec2 pos, glm::vec2 size, const std::string& text, int fontSize);
    // A plain blue button with a caption that reports its clicks through the menu events.
    static NoxButton* Button(const std::string& name, rv::Transform* parent, glm::vec2 anchor, glm::vec2 pos,
                             glm::vec2 size, const std::string& caption);
};
