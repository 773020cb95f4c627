// Forwards to the toolkit.
#include "game/app/AppUi.h"

#include "game/app/StartupScenes.h"
#include "game/core/events/NoxButton.h"
#include "game/ui/UiKit.h"

// The temporary kit lives until the call returns, which is all the forwarded call is given.
rv::GameObject* AppUi::Screen(const glm::vec4& background) {
    return StartupScenes::Screen(UiKit(), background);
}

// The box gets no graphic; AddImage supplies one separately.
rv::GameObject* AppUi::Box(const std::string& name, rv::Transform* parent, glm::vec2 anchor, glm::vec2 pos,
                           glm::vec2 size) {
    return UiKit().Box(name, parent, UiRect::At(anchor, pos, size));
}

rv::ui::Image* AppUi::AddImage(rv::GameObject* g, const glm::vec4& color) {
    return UiKit().AddImage(g, color);
}

// The look is passed by address from the kit's style, so the kit is kept in a local instead of
// being made twice.
rv::ui::Text* AppUi::Label(const std::string& name, rv::Transform* parent, glm::vec2 anchor, glm::vec2 pos,
                           glm::vec2 size, const std::string& text, int fontSize) {
    const UiKit kit;
    return kit.Label(name, parent, UiRect::At(anchor, pos, size), text,
                     {.size = fontSize, .look = &kit.style().screenLabel});
}

// The image is made before the button component because it becomes the button's target graphic.
// The caption is a centred child of the same size, so it covers the whole button.
NoxButton* AppUi::Button(const std::string& name, rv::Transform* parent, glm::vec2 anchor, glm::vec2 pos,
                         glm::vec2 size, const std::string& caption) {
    const UiKit kit;
    rv::GameObject* g = kit.Box(name, parent, UiRect::At(anchor, pos, size));
    rv::ui::Image* img = kit.AddImage(g, kit.colors().blue);
    auto* b = g->AddComponent<NoxButton>();
    b->targetGraphic = img;
    kit.Label("Text", g->transform(), UiRect::Centered({0, 0}, size), caption,
              {.size = 34, .look = &kit.style().screenLabel});
    return b;
}
