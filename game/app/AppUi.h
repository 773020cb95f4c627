// Small UI helpers for the start-up and loading screens, straight on the engine's widgets.
// Kept apart so the game's UI toolkit can take their place without touching the screens'
// logic.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class NoxButton;

class AppUi {
public:
    // A camera and a screen-space canvas named "Canvas"; returns the canvas object.
    static rv::GameObject* Screen(const glm::vec4& background);
    static rv::GameObject* Box(const std::string& name, rv::Transform* parent, glm::vec2 anchor, glm::vec2 pos,
                               glm::vec2 size);
    static rv::GameObject* Fill(const std::string& name, rv::Transform* parent);
    static rv::ui::Image* AddImage(rv::GameObject* g, const glm::vec4& color);
    static rv::ui::Text* Label(const std::string& name, rv::Transform* parent, glm::vec2 anchor, glm::vec2 pos,
                               glm::vec2 size, const std::string& text, int fontSize);
    // A horizontal bar filled from the left (the progress of a load).
    static rv::ui::Image* FillBar(const std::string& name, rv::Transform* parent, glm::vec2 pos, glm::vec2 size);
    // A slider from 0 to 100 with a fill, not operable by the player.
    static rv::ui::Slider* ProgressSlider(const std::string& name, rv::Transform* parent, glm::vec2 pos,
                                          glm::vec2 size);
    static NoxButton* Button(const std::string& name, rv::Transform* parent, glm::vec2 anchor, glm::vec2 pos,
                             glm::vec2 size, const std::string& caption);
};
