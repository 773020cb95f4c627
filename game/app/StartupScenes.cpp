// The start-up screens: a title over the night backdrop and the progress of the load.
#include "game/app/StartupScenes.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/app/SplashScreen.h"
#include "game/app/StartScreen.h"
#include "game/core/GameTags.h"
#include "game/ui/UiDialogs.h"
#include "game/ui/UiKit.h"

using rv::Transform;
#include "game/core/SceneTextTranslator.h"

namespace game {

namespace {
// A title or a figure on a start-up screen: bold with a soft shadow.
rv::ui::Text* ScreenLabel(const UiKit& kit, const std::string& name, Transform* parent, glm::vec2 pos,
                          glm::vec2 size, const std::string& text, int fontSize) {
    return kit.Label(name, parent, UiRect::Centered(pos, size), text,
                     {.size = fontSize, .look = &kit.style().screenLabel});
}

// A horizontal bar filled from the left (the progress of a load), on its "<name>Track".
rv::ui::Image* FillBar(const UiKit& kit, const std::string& name, Transform* parent, glm::vec2 pos,
                       glm::vec2 size) {
    rv::GameObject* track = kit.Box(name + "Track", parent, UiRect::Centered(pos, size));
    kit.AddImage(track, kit.colors().slot)->raycastTarget = false;
    auto* bar = kit.AddImage(kit.Fill(name, track->transform()), kit.colors().green);
    bar->type = rv::ui::Image::Type::Filled;
    bar->fillMethod = rv::ui::Image::FillMethod::Horizontal;
    bar->SetFillAmount(0);
    bar->raycastTarget = false;
    return bar;
}

// A slider from 0 to 100 with a fill, not operable by the player.
rv::ui::Slider* ProgressSlider(const UiKit& kit, const std::string& name, Transform* parent, glm::vec2 pos,
                               glm::vec2 size) {
    rv::GameObject* g = kit.Box(name, parent, UiRect::Centered(pos, size));
    kit.AddImage(g, kit.colors().slot)->raycastTarget = false;
    rv::GameObject* area = kit.Fill("Fill Area", g->transform());
    rv::GameObject* fill = kit.Fill("Fill", area->transform());
    kit.AddImage(fill, kit.colors().green)->raycastTarget = false;
    auto* s = g->AddComponent<rv::ui::Slider>();
    s->fillRect = rv::ui::RectTransform::Of(fill);
    s->SetRange(0, 100);
    s->SetValueWithoutNotify(0);
    s->SetInteractable(false);  // shows progress; not for dragging
    return s;
}
}  // namespace

rv::GameObject* StartupScenes::Screen(const UiKit& kit, const glm::vec4& background) {
    rv::GameObject* cam = rv::GameObject::Create("Main Camera");
    cam->SetTag(GameTags::MainCamera);
    // The full-screen background hides whatever the camera clears to: a plain clear, not
    // the sky, whose shader would otherwise be compiled before the splash can show.
    cam->AddComponent<rv::Camera>()->clearFlags = rv::CameraClearFlags::SolidColor;
    rv::GameObject* canvas = rv::GameObject::Create("Canvas");
    canvas->AddComponent<rv::ui::Canvas>();
    UiDialogs::Overlay(kit, "Background", canvas->transform(), background, false);
    return canvas;
}

void StartupScenes::BuildSplash() {
    const UiKit kit;
    Transform* canvas = Screen(kit, kit.colors().screen)->transform();
    ScreenLabel(kit, "Title", canvas, {0, 40}, {900, 120}, "ROADVANE", 96);
    auto* splash = rv::GameObject::Create("SplashScreen")->AddComponent<SplashScreen>();
    splash->LoadingBar = FillBar(kit, "LoadingBar", canvas, {0, -120}, {600, 14});
}

void StartupScenes::BuildStartScreen() {
    const UiKit kit;
    Transform* canvas = Screen(kit, kit.colors().screen)->transform();
    ScreenLabel(kit, "Title", canvas, {0, 80}, {900, 120}, "ROADVANE", 84);
    auto* start = rv::GameObject::Create("StartScreen")->AddComponent<StartScreen>();
    start->levelName = kMenu;
    start->LoadingBar = ProgressSlider(kit, "LoadingBar", canvas, {0, -110}, {640, 22});
    start->LoadingPerctange = ScreenLabel(kit, "LoadingPerctange", canvas, {0, -160}, {300, 50}, "0%", 32);
    ScreenLabel(kit, "LoadingText", canvas, {0, -60}, {600, 50}, "LOADING", 30);
    // The stored language shows from the very first screens on.
    SceneTextTranslator::TagScene();
}

Loading* StartupScenes::AddLoadingScreen(Transform* canvas, Loading::loadingType type,
                                         const std::string& value) {
    const UiKit kit;
    // The screen covers what is under it, and its touches.
    rv::GameObject* screen =
        UiDialogs::Overlay(kit, "LoadingScreen", canvas, kit.colors().screen)->gameObject();
    // The black cover fades in behind the progress, so the screen darkens as the load runs.
    auto* black = UiDialogs::Overlay(kit, "fadeBlack", screen->transform(), {0, 0, 0, 0}, false);
    ScreenLabel(kit, "Title", screen->transform(), {0, 60}, {900, 100}, "LOADING", 64)->color =
        kit.colors().white;
    auto* loading = screen->AddComponent<Loading>();
    loading->currentType = type;
    loading->value = value;
    loading->progressBallImage = FillBar(kit, "progressBallImage", screen->transform(), {0, -60}, {600, 18});
    loading->loadinTextCount =
        ScreenLabel(kit, "loadinTextCount", screen->transform(), {0, -110}, {300, 50}, "1%", 32);
    loading->fadeBlack = black;
    screen->SetActive(false);
    return loading;
}

}  // namespace game
