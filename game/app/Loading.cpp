/*
 * Runs a loading screen from one shared operation, `async`. OnEnable resets the display and starts
 * LoadRoutine, which picks the scene and stores the operation; Update then polls it each frame for
 * the fill, the percentage and the music volume.
 */
#include "game/app/Loading.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "game/app/SceneLoadFallback.h"
#include "game/core/GamePrefs.h"
#include "game/core/events/SoundController.h"

namespace game {

void Loading::OnEnable() {
    fadeTime_ = 0;
    if (auto* black = fadeBlack.Get()) black->color.a = 0;
    async = nullptr;
    StartCoroutine(LoadRoutine());
    if (auto* t = loadinTextCount.Get()) t->SetText("1%");
    if (auto* img = progressBallImage.Get()) img->SetFillAmount(0);
    bgMusic = nullptr;
    if (SoundController* sc = SoundController::Instance())
        for (rv::AudioSource* s : sc->loopSounds)
            if (s->loop) {
                // The first looping sound is taken as the music; with none, the handle stays null
                // and the volume fade is skipped.
                bgMusic = s;
                break;
            }
    // Kept once so that each frame scales the original volume, not the already lowered one.
    if (auto* m = bgMusic.Get()) startingVolume = m->volume;
}

std::string Loading::SceneName() const {
    switch (currentType) {
        case loadingType::LoadFromPlayerPrefence: return GamePrefs::GetString(value.c_str(), kDefaultScene);
        case loadingType::LoadFromStringValue: return value;
        case loadingType::NextLevel: break;
    }
    return {};
}

rv::Routine Loading::LoadRoutine() {
    if (currentType == loadingType::NextLevel)
        async = SceneLoadFallback::LoadAsync(rv::SceneManager::GetActiveScene().buildIndex + 1, "Loading");
    else async = SceneLoadFallback::LoadAsync(SceneName(), "Loading");
    // The local copy keeps this operation alive for the wait even if OnEnable clears `async`.
    auto op = async;
    if (!op) co_return;
    while (!op->isDone()) co_await rv::NextFrame{};
}

void Loading::Update() {
    fadeTime_ += rv::Time::DeltaTime();
    if (auto* black = fadeBlack.Get()) black->color.a = std::min(1.0f, fadeTime_ / kFadeSeconds);
    // Until the load reports progress the screen keeps its "1%".
    if (!async || async->progress() <= 0) return;
    // Progress 0.9 counts as full: 0.45 gives a fill of 0.5, "50%" and half the starting volume.
    const float fill = async->progress() / 0.9f;
    if (auto* img = progressBallImage.Get()) img->SetFillAmount(fill);
    // Halves go to the even neighbour, as the percentage has always rounded.
    const int percent = static_cast<int>(std::nearbyint(fill * 100.0f));
    if (auto* t = loadinTextCount.Get()) t->SetText(std::to_string(percent) + "%");
    if (auto* m = bgMusic.Get()) m->volume = startingVolume * std::max(0.0f, 1.0f - fill);
}

}  // namespace game
