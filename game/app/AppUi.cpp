#include "game/app/AppUi.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/NoxButton.h"

using rv::ui::RectTransform;

namespace {
const glm::vec4 kTrack{0.02f, 0.03f, 0.07f, 0.75f}, kFill{0.20f, 0.72f, 0.36f, 1}, kButton{0.21f, 0.48f, 0.90f, 1};
}

rv::GameObject* AppUi::Screen(const glm::vec4& background) {
    rv::GameObject* cam = rv::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<rv::Camera>();
    rv::GameObject* canvas = rv::GameObject::Create("Canvas");
    canvas->AddComponent<rv::ui::Canvas>();
    AddImage(Fill("Background", canvas->transform()), background)->raycastTarget = false;
    return canvas;
}

rv::GameObject* AppUi::Box(const std::string& name, rv::Transform* parent, glm::vec2 anchor, glm::vec2 pos,
                           glm::vec2 size) {
    rv::GameObject* g = RectTransform::CreateUiObject(name, parent);
    RectTransform::Of(g)->SetBox(anchor, pos, size);
    return g;
}

rv::GameObject* AppUi::Fill(const std::string& name, rv::Transform* parent) {
    rv::GameObject* g = RectTransform::CreateUiObject(name, parent);
    RectTransform::Of(g)->Stretch();
    return g;
}

rv::ui::Image* AppUi::AddImage(rv::GameObject* g, const glm::vec4& color) {
    auto* img = g->AddComponent<rv::ui::Image>();
    img->color = color;
    return img;
}

rv::ui::Text* AppUi::Label(const std::string& name, rv::Transform* parent, glm::vec2 anchor, glm::vec2 pos,
                           glm::vec2 size, const std::string& text, int fontSize) {
    auto* t = Box(name, parent, anchor, pos, size)->AddComponent<rv::ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = rv::ui::TextAnchor::MiddleCenter;
    t->fontStyle = rv::ui::FontStyle::Bold;
    t->shadow = true;
    t->raycastTarget = false;
    return t;
}

rv::ui::Image* AppUi::FillBar(const std::string& name, rv::Transform* parent, glm::vec2 pos, glm::vec2 size) {
    rv::GameObject* track = Box(name + "Track", parent, {0.5f, 0.5f}, pos, size);
    AddImage(track, kTrack)->raycastTarget = false;
    auto* bar = AddImage(Fill(name, track->transform()), kFill);
    bar->type = rv::ui::Image::Type::Filled;
    bar->fillMethod = rv::ui::Image::FillMethod::Horizontal;
    bar->SetFillAmount(0);
    bar->raycastTarget = false;
    return bar;
}

rv::ui::Slider* AppUi::ProgressSlider(const std::string& name, rv::Transform* parent, glm::vec2 pos,
                                      glm::vec2 size) {
    rv::GameObject* g = Box(name, parent, {0.5f, 0.5f}, pos, size);
    AddImage(g, kTrack)->raycastTarget = false;
    rv::GameObject* area = Fill("Fill Area", g->transform());
    rv::GameObject* fill = Fill("Fill", area->transform());
    AddImage(fill, kFill)->raycastTarget = false;
    auto* s = g->AddComponent<rv::ui::Slider>();
    s->fillRect = RectTransform::Of(fill);
    s->SetRange(0, 100);
    s->SetValueWithoutNotify(0);
    s->SetInteractable(false);  // shows progress; not for dragging
    return s;
}

NoxButton* AppUi::Button(const std::string& name, rv::Transform* parent, glm::vec2 anchor, glm::vec2 pos,
                         glm::vec2 size, const std::string& caption) {
    rv::GameObject* g = Box(name, parent, anchor, pos, size);
    auto* img = AddImage(g, kButton);
    auto* b = g->AddComponent<NoxButton>();
    b->targetGraphic = img;
    Label("Text", g->transform(), {0.5f, 0.5f}, {0, 0}, size, caption, 34);
    return b;
}
