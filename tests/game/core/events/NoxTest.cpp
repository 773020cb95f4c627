// The base behaviour's hub requests.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/events/Nox.h"
#include "tests/game/core/events/SceneFixture.h"

using namespace game;

namespace {

using NoxTest = gametest::SceneFixture;

// Drives a single Nox component in a headless scene and watches the static NoxEvents hub from
// outside, using the test object itself as the subscription key. The availability question has no
// return path of its own: listeners write the shared flag isVideoADDAvailable and the caller reads
// it back. The other requests are checked by the string they carry, which is either the asking
// object's name or the sound name passed in.
TEST_F(NoxTest, AsksTheAdvertListenersAndKeepsTheLastAnswerWithoutThem) {
    Nox* nox = nullptr;
    Register("Menu", [&] { nox = rv::GameObject::Create("Btn_FreeCoins")->AddComponent<Nox>(); });
    Load("Menu");
    Nox::isVideoADDAvailable = true;
    EXPECT_TRUE(nox->IsVideoAdAvailable());  // nobody to ask
    std::string asker;
    NoxEvents::CheckIfVideoAvailable.Subscribe(this, [&](const std::string& who) { asker = who; });
    EXPECT_FALSE(nox->IsVideoAdAvailable());  // cleared, and the listener did not set it
    EXPECT_EQ(asker, "Btn_FreeCoins");
    NoxEvents::CheckIfVideoAvailable.Unsubscribe(this);
    NoxEvents::CheckIfVideoAvailable.Subscribe(this,
                                               [](const std::string&) { Nox::isVideoADDAvailable = true; });
    EXPECT_TRUE(nox->IsVideoAdAvailable());
    NoxEvents::CheckIfVideoAvailable.Unsubscribe(this);

    std::string shown, sound, loop;
    NoxEvents::showVideo.Subscribe(this, [&](const std::string& who) { shown = who; });
    NoxEvents::PlaySingleShotSound.Subscribe(this, [&](const std::string& n) { sound = n; });
    NoxEvents::StopLoopSound.Subscribe(this, [&](const std::string& n) { loop = n; });
    nox->ShowVideoReWard();
    nox->PlayerSingleShotSound("Tunning");
    nox->StopLoopSpound("MainMenuMusic");
    EXPECT_EQ(shown, "Btn_FreeCoins");
    EXPECT_EQ(sound, "Tunning");
    EXPECT_EQ(loop, "MainMenuMusic");
    // These lambdas hold references to the local strings, and the hub is static, so they have to
    // be removed before the test returns.
    for (auto* e : {&NoxEvents::showVideo, &NoxEvents::PlaySingleShotSound, &NoxEvents::StopLoopSound})
        e->Unsubscribe(this);
}

}  // namespace
