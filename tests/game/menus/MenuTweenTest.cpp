// Panel tweens: the standard ease curves, a named request reversing its group at once, the
// repeat delay swallowing a quick second start, and requests matched by containment.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/events/NoxEase.h"
#include "game/core/events/NoxEvents.h"
#include "game/core/events/NoxTweener.h"
#include "game/menus/MenusTweenHolder.h"
#include "tests/game/core/events/SceneFixture.h"

using namespace game;

namespace {

// Drives one scale tween through a small scene and checks how requests raised on
// NoxEvents::PlayMenuTween reach it through the holder's named groups. SetUp registers a builder
// and loads it, which creates the tween and the holder and fills the two pointers the tests share.
// Enabling the tween plays an opening run, so the tests first wait a second to begin from a
// finished state. The ease curves are checked apart from this, without a scene.
class MenuTweenTest : public gametest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Register("MainMenu", [this] {
            rv::GameObject* panel = rv::GameObject::Create("SettingPanel");
            tween = panel->AddComponent<NoxTweener>();
            tween->selectedType = NoxTweener::TweenType::Scale;
            tween->easeType = NoxEaseType::Linear;
            tween->tweenBegin = glm::vec3(0.5f);
            tween->tweenFinish = glm::vec3(1);
            tween->duration = 0.5f;
            // Delay and run together last 0.2 + 0.5 = 0.7 s, so the one-second waits in the tests
            // outlast the opening run.
            tween->delayTime = 0.2f;
            tween->TweenRepeatDelay = 0.25f;
            holder = rv::GameObject::Create("MenusTweenHolder")->AddComponent<MenusTweenHolder>();
            holder->MenuTweens = {{"SettingPanel", {tween}}, {"CoinStoreExtra", {}}};
        });
        Load("MainMenu");
    }
    // One axis is enough, since both ends of the tween are uniform scales.
    float Scale() const { return tween->gameObject()->transform()->localScale().x; }
    NoxTweener* tween = nullptr;
    MenusTweenHolder* holder = nullptr;
};

TEST(NoxEase, EveryStandardCurveRunsFromZeroToOne) {
    for (int i = 0; i < kNoxEaseTypeCount; ++i) {
        const auto type = static_cast<NoxEaseType>(i);
        EXPECT_FLOAT_EQ(NoxEase::Evaluate(type, 0), 0) << NoxEase::Name(type);
        EXPECT_FLOAT_EQ(NoxEase::Evaluate(type, 1), 1) << NoxEase::Name(type);
    }
    EXPECT_STREQ(NoxEase::Name(NoxEaseType::EaseOutInBounce), "EaseOutInBounce");
    // Half way in, the quadratic gives 0.5 * 0.5 = 0.25; its mirrored form gives 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(NoxEase::Evaluate(NoxEaseType::EaseInQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(NoxEase::Evaluate(NoxEaseType::EaseOutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(NoxEase::Evaluate(NoxEaseType::EaseInOutCubic, 0.5f), 0.5f);
    EXPECT_LT(NoxEase::Evaluate(NoxEaseType::EaseInBack, 0.2f), 0);  // Back pulls back first
}

TEST_F(MenuTweenTest, ARequestPlaysTheGroupBackwardsAtOnceAndTheNextForwardsAgain) {
    Seconds(1);  // the opening run (played on enable) has finished
    ASSERT_FLOAT_EQ(Scale(), 1);
    NoxEvents::PlayMenuTween.Raise("SettingPanel");
    // Checked without running a frame: the two ends are already swapped when Raise returns.
    EXPECT_EQ(tween->tweenBegin, glm::vec3(1));
    EXPECT_EQ(tween->tweenFinish, glm::vec3(0.5f));
    EXPECT_EQ(tween->delayTime, 0);  // the request plays at once
    Seconds(1);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    NoxEvents::PlayMenuTween.Raise("SettingPanel");
    Seconds(1);
    EXPECT_FLOAT_EQ(Scale(), 1);
    // The opening run and the two requests make three.
    EXPECT_EQ(tween->startCount(), 3);
}

TEST_F(MenuTweenTest, AStartWithinTheRepeatDelayIsIgnored) {
    Seconds(1);
    NoxEvents::PlayMenuTween.Raise("SettingPanel");
    const int starts = tween->startCount();
    Frames(3);  // 0.05 s later, inside the 0.25 s repeat delay
    tween->beginTween();
    EXPECT_EQ(tween->startCount(), starts);
    // With the three frames above, 0.05 + 0.3 = 0.35 s have passed, which is beyond the 0.25 s.
    Seconds(0.3);
    tween->beginTween();
    EXPECT_EQ(tween->startCount(), starts + 1);
}

TEST_F(MenuTweenTest, RequestsMatchByContainmentAndOnlyWhileTheHolderIsEnabled) {
    Seconds(1);
    const int starts = tween->startCount();
    NoxEvents::PlayMenuTween.Raise("Setting");  // contained in "SettingPanel"
    EXPECT_EQ(tween->startCount(), starts + 1);
    // Waits out the repeat delay, so that an unchanged count below is due to the name or the
    // disabled holder and not to a swallowed start.
    Seconds(1);
    NoxEvents::PlayMenuTween.Raise("QuitPanelNormal");  // no group contains it
    EXPECT_EQ(tween->startCount(), starts + 1);
    holder->SetEnabled(false);
    NoxEvents::PlayMenuTween.Raise("SettingPanel");
    EXPECT_EQ(tween->startCount(), starts + 1);
}

}  // namespace
