// Buttons as named events: containment matching, the press event every Nox hears, the
// "Click" before every action, and the action types.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/NoxButton.h"
#include "tests/game/core/events/SceneFixture.h"

using namespace game;

namespace {

// A menu component that writes down every press it hears.
class PressLog : public Nox {
public:
    std::vector<std::string> heard;
    void OnButtonClick(const std::string& sender) override { heard.push_back(sender); }
};

class NoxButtonTest : public gametest::SceneFixture {
protected:
    NoxButton* MakeButton(const std::string& name) {
        rv::GameObject* g = rv::ui::RectTransform::CreateUiObject(name, canvas->transform());
        return g->AddComponent<NoxButton>();
    }
    // Registers a scene named Menu and loads it, so the pointers filled in by `more` can be used
    // once this returns. The canvas is made before `more` runs because MakeButton parents its
    // buttons to it.
    void Build(const std::function<void()>& more) {
        Register("Menu", [this, more] {
            canvas = rv::GameObject::Create("Canvas");
            canvas->AddComponent<rv::ui::Canvas>();
            log = rv::GameObject::Create("Menus")->AddComponent<PressLog>();
            more();
        });
        Load("Menu");
    }
    // Plain pointers to objects of the loaded scene; they are null until Build has run.
    rv::GameObject* canvas = nullptr;
    PressLog* log = nullptr;
};

// The direction matters: the pressed name must contain the button's own name, not the other way
// round, and case counts.
TEST(NoxButtonMatch, PressedNamesMatchByContainment) {
    struct Case {
        const char* sender;
        const char* own;
        bool answers;
    } cases[] = {
        {"Btn_Option", "Btn_Option", true}, {"Btn_Option", "Btn", true},
        {"Btn", "Btn_Option", false},       {"Btn_Back_CoinStore", "Back", true},
        {"Btn_Next", "btn_next", false},    {"Btn_Play", "Btn_Option", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NoxButton::Answers(c.sender, c.own), c.answers) << c.sender << " / " << c.own;
}

TEST_F(NoxButtonTest, APressIsHeardByEveryNoxAndRunsEveryContainedButtonsAction) {
    NoxButton *option = nullptr, *prefix = nullptr, *other = nullptr;
    rv::GameObject *panelA = nullptr, *panelB = nullptr, *panelC = nullptr;
    Build([&] {
        option = MakeButton("Btn_Option");
        prefix = MakeButton("Btn");
        other = MakeButton("Btn_Play");
        panelA = rv::GameObject::Create("A");
        panelB = rv::GameObject::Create("B");
        panelC = rv::GameObject::Create("C");
    });
    for (auto [b, p] : {std::pair{option, panelA}, std::pair{prefix, panelB}, std::pair{other, panelC}}) {
        // Panels start inactive, so an active one afterwards proves that its button's action ran.
        p->SetActive(false);
        b->SelectedButtonType = NoxButton::ButtonType::TargetActiveOnly;
        b->ObjectToActivate = p;
    }
    option->OnPointerDown();
    option->OnPointerUp();
    // Down and up together count as one press, so the log holds a single entry.
    EXPECT_EQ(log->heard, std::vector<std::string>{"Btn_Option"});
    EXPECT_TRUE(panelA->activeSelf());
    EXPECT_TRUE(panelB->activeSelf());  // "Btn" is contained in "Btn_Option"
    EXPECT_FALSE(panelC->activeSelf());
    EXPECT_EQ(Sounds("Click"), 0);  // no sound player in this scene; the request went out:
    int clicks = 0;
    NoxEvents::PlaySingleShotSound.Subscribe(this, [&](const std::string& n) { clicks += n == "Click"; });
    // Submit takes the same route as a pointer press: "Btn_Option" and "Btn" both answer again,
    // and the log gets its second entry.
    option->Submit();
    EXPECT_EQ(clicks, 2);  // one per button that answered
    // The handler refers to the local `clicks`, so it must be gone before the test returns.
    NoxEvents::PlaySingleShotSound.Unsubscribe(this);
    // A disabled Nox hears nothing.
    log->SetEnabled(false);
    other->OnPointerDown();
    // Still the two entries from the pointer press and the Submit; the press of Btn_Play added
    // none.
    EXPECT_EQ(log->heard.size(), 2u);
}

// Calls RunAction directly, one type after another on a single button, so no press or name
// matching is involved. Fields set for one step stay set for the following ones.
TEST_F(NoxButtonTest, ActionTypesDoWhatTheirNamesSay) {
    NoxButton* b = nullptr;
    rv::GameObject *on = nullptr, *off = nullptr;
    PressLog* script = nullptr;
    Build([&] {
        b = MakeButton("Btn_Action");
        on = rv::GameObject::Create("On");
        off = rv::GameObject::Create("Off");
        script = rv::GameObject::Create("Script")->AddComponent<PressLog>();
    });
    std::vector<std::string> urls, raised;
    rv::Application::SetUrlHandler([&](const std::string& u) { urls.push_back(u); });
    // All four events feed one list, each with its own prefix, so both the order and the source of
    // every call can be checked at the end. The event pointer `e` is captured by value because it
    // changes with each turn of the loop.
    for (auto* e :
         {&NoxEvents::MuteSound, &NoxEvents::playSound, &NoxEvents::NoxActionCall, &NoxEvents::NoxTweenCall})
        e->Subscribe(this, [&raised, e](const std::string& s) {
            raised.push_back((e == &NoxEvents::MuteSound       ? "mute"
                              : e == &NoxEvents::playSound     ? "play"
                              : e == &NoxEvents::NoxActionCall ? "action:"
                                                               : "tween:") +
                             s);
        });
    using T = NoxButton::ButtonType;
    auto run = [&](T type) {
        b->SelectedButtonType = type;
        b->RunAction();
    };
    on->SetActive(false);
    // Only `on` was switched off; `off` is still active from its creation, so both halves of the
    // action cause a visible change.
    b->ObjectToActivate = on;
    b->ObjectToDeActivate = off;
    run(T::TargetActiveDeactiveParent);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());

    b->behaviour = script;
    run(T::ScriptDisable);
    EXPECT_FALSE(script->enabled());
    run(T::ScriptActive);
    EXPECT_TRUE(script->enabled());

    // For the two preference types stringValue is the key and levelToLoad the value to store, even
    // when that value is not a level.
    b->stringValue = "nextScene";
    b->levelToLoad = "Level3";
    run(T::SetPlayerPrefence);
    EXPECT_EQ(rv::Settings::GetString("nextScene"), "Level3");
    b->stringValue = "CurrentCar";
    b->levelToLoad = "4";
    run(T::SetPlayerPrefenceInt);
    EXPECT_EQ(rv::Settings::GetInt("CurrentCar"), 4);
    b->levelToLoad = "four";  // not a number: the stored value stays
    run(T::SetPlayerPrefenceInt);
    EXPECT_EQ(rv::Settings::GetInt("CurrentCar"), 4);

    run(T::GamePaused);
    EXPECT_EQ(rv::Time::TimeScale(), 0);
    run(T::Gameresumed);
    EXPECT_EQ(rv::Time::TimeScale(), 1);
    run(T::StopMusic);
    run(T::StartMusic);
    b->actionId = "OpenShop";
    run(T::NoxActionScriptCall);
    run(T::NoxTweenScriptCall);
    // The first mute and play come from pausing and resuming, the second pair from StopMusic and
    // StartMusic. The last two entries carry actionId as their text.
    EXPECT_EQ(raised, (std::vector<std::string>{"mute", "play", "mute", "play", "action:OpenShop",
                                                "tween:OpenShop"}));

    run(T::OpenReview);
    run(T::OpenUrl);
    run(T::FbLike);
    run(T::PramoteGame);
    // Each of the four link types must open exactly one address. This is an assert because the
    // next check reads urls[0].
    ASSERT_EQ(urls.size(), 4u);
    EXPECT_EQ(urls[0].find("details?id=" + rv::Application::identifier()) != std::string::npos, true)
        << urls[0];

    // Quitting only raises a request on the engine, so the test carries on and can read it.
    run(T::ApplicationQuit);
    EXPECT_TRUE(engine->QuitRequested());
    // These handlers write to the local `raised`, so they are removed before it goes out of scope.
    for (auto* e :
         {&NoxEvents::MuteSound, &NoxEvents::playSound, &NoxEvents::NoxActionCall, &NoxEvents::NoxTweenCall})
        e->Unsubscribe(this);
}

TEST_F(NoxButtonTest, LoadTypesLoadInTheBackground) {
    NoxButton* b = nullptr;
    Build([&] { b = MakeButton("Btn_Load"); });
    // Both scenes exist, so arriving in Next and not in Named shows which one this type picks.
    Register("Next", [] {});
    Register("Named", [] {});
    b->SelectedButtonType = NoxButton::ButtonType::LoadNextLevel;
    b->RunAction();
    // RunAction returns before the switch, so code after it still runs in the old scene; the
    // frames below let the load finish.
    EXPECT_EQ(rv::SceneManager::GetActiveScene().name, "Menu");  // not at once
    Frames(10);
    EXPECT_EQ(rv::SceneManager::GetActiveScene().name, "Next");
    EXPECT_EQ(rv::EventLog::Count("scene", "Next"), 1);
}

TEST_F(NoxButtonTest, LoadLevelLoadsTheNamedScene) {
    NoxButton* b = nullptr;
    Build([&] { b = MakeButton("Btn_Load"); });
    // Next is registered here too, so a load that ignored levelToLoad could not pass by having
    // just one place to go.
    Register("Next", [] {});
    Register("Named", [] {});
    b->SelectedButtonType = NoxButton::ButtonType::LoadLevel;
    b->levelToLoad = "Named";
    b->RunAction();
    Frames(10);
    EXPECT_EQ(rv::SceneManager::GetActiveScene().name, "Named");
}

TEST_F(NoxButtonTest, ADelayedActionRunsInRealTimeEvenWhilePaused) {
    NoxButton* b = nullptr;
    Build([&] { b = MakeButton("Btn_Resume"); });
    b->SelectedButtonType = NoxButton::ButtonType::Gameresumed;
    b->DelayInAction = 0.5f;
    // With time stopped, a delay counted in scaled time would never end, and the button that
    // resumes the game could not do so.
    rv::Time::SetTimeScale(0);
    b->OnPointerDown();
    Frames(10);
    // Ten frames are fewer than the 0.5 second delay, so the game is still paused; the 0.6 seconds
    // that follow carry it past.
    EXPECT_EQ(rv::Time::TimeScale(), 0);
    Seconds(0.6);
    EXPECT_EQ(rv::Time::TimeScale(), 1);
}

}  // namespace
