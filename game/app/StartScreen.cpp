/*
 * A coroutine begun in Start requests the load, then polls it once a frame to refresh whichever of
 * the bar and text exist.
 */
#include "game/app/StartScreen.h"

#include <string>

#include "game/app/SceneLoadFallback.h"

namespace game {

void StartScreen::Start() { StartCoroutine(LoadYourAsyncScene()); }

rv::Routine StartScreen::LoadYourAsyncScene() {
    auto op = SceneLoadFallback::LoadAsync(levelName, "StartScreen");
    if (!op) co_return;
    while (!op->isDone()) {
        const float percent = op->progress() * 100.0f;
        if (auto* bar = LoadingBar.Get()) bar->SetValue(percent);
        if (auto* text = LoadingPerctange.Get())
            text->SetText(std::to_string(static_cast<int>(percent)) + "%");
        // Handing the frame back here keeps the loop from spinning inside one frame.
        co_await rv::NextFrame{};
    }
}

}  // namespace game
