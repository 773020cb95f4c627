/*
 * Feeds touches and mouse buttons to the UI and checks which button gets a press and when that
 * press becomes a click. Buttons made by the fixture append their name to one shared list when
 * clicked, so tests can compare both who was clicked and in what order. Injected input reaches the
 * widgets when Process runs, while the hit tests ask RaycastUi directly and leave the press state
 * alone. Each test runs one frame after building its buttons, before the first hit test or press.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace rv::ui;

namespace {
class EventSystemTest : public rvtest::UiFixture {
protected:
    // The Image gives rays something to hit. The listener keeps its own copy of the name but only
    // a pointer to the fixture.
    Button* MakeButton(const std::string& name, rv::Transform* parent, glm::vec2 pos,
                       glm::vec2 size = {100, 100}) {
        rv::GameObject* g = Box(name, parent, pos, size);
        g->AddComponent<Image>();
        auto* b = g->AddComponent<Button>();
        b->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // Plays one touch event as a frame of its own. Two fingers that must land in the same frame
    // have to be injected by hand before a single Process.
    void Touch(int finger, glm::vec2 p, rv::TouchPhase phase) {
        rv::Input::BeginFrame();
        rv::Input::InjectTouch(finger, p, phase);
        events.Process();
    }
    std::vector<std::string> clicks;
    EventSystem events;
};
}  // namespace

TEST_F(EventSystemTest, TopmostInteractableWidgetTakesThePress) {
    Canvas* back = MakeCanvas("Back", 0);
    Canvas* front = MakeCanvas("Front", 5);
    // Created first but on the higher-sorted canvas: it is on top of everything.
    Button* over = MakeButton("Over", front->transform(), {0, 0}, {50, 50});
    Button* a = MakeButton("A", back->transform(), {0, 0});
    Button* b = MakeButton("B", back->transform(), {0, 0});  // later sibling: over A
    Frames(1);
    // This point is inside the 50 by 50 button on the front canvas; 75, 75 lies outside it but
    // inside both A and B.
    EXPECT_EQ(events.RaycastUi({25, 25}), over);
    EXPECT_EQ(events.RaycastUi({75, 75}), b);
    b->SetInteractable(false);  // skipped: A below takes it
    EXPECT_EQ(events.RaycastUi({75, 75}), a);
    b->SetInteractable(true);
    b->gameObject()->GetComponent<Image>()->raycastTarget = false;  // B's picture ignores rays
    EXPECT_EQ(events.RaycastUi({75, 75}), a);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(events.RaycastUi({75, 75}), a);
    EXPECT_EQ(events.RaycastUi({500, 500}), nullptr);
}

TEST_F(EventSystemTest, PanelBlocksWidgetsBelowAndChildTextsReachTheirButton) {
    Canvas* canvas = MakeCanvas();
    Button* under = MakeButton("Under", canvas->transform(), {0, 0});
    Button* btn = MakeButton("Btn", canvas->transform(), {300, 0});
    rv::GameObject* label = Box("Label", btn->transform(), {0, 0}, {100, 100});
    label->AddComponent<Text>()->text = "Go";
    Frames(1);
    EXPECT_EQ(events.RaycastUi({350, 50}), btn);  // the text is hit, its button takes it
    rv::GameObject* panel = Box("Panel", canvas->transform(), {0, 0}, {200, 200});
    panel->AddComponent<Image>();
    // The panel is a later sibling and has no button, so it stops the ray and nobody gets it, not
    // even the button underneath.
    EXPECT_EQ(events.RaycastUi({50, 50}), nullptr);
    (void)under;
}

TEST_F(EventSystemTest, ReleaseOutsideLetsGoWithoutClick) {
    Canvas* canvas = MakeCanvas();
    Button* b = MakeButton("Btn_Next", canvas->transform(), {0, 0});
    std::vector<std::string> downs, ups;
    // These events are shared by all buttons, and the handlers hold references to local vectors,
    // so they must be unsubscribed before the test ends.
    Button::pointerDown.Subscribe(this, [&](const std::string& n) { downs.push_back(n); });
    Button::pointerUp.Subscribe(this, [&](const std::string& n) { ups.push_back(n); });
    Frames(1);

    Touch(0, {50, 50}, rv::TouchPhase::Began);
    EXPECT_TRUE(b->isPressed());
    Touch(0, {400, 400}, rv::TouchPhase::Moved);
    Touch(0, {400, 400}, rv::TouchPhase::Ended);
    EXPECT_FALSE(b->isPressed());
    EXPECT_TRUE(clicks.empty());

    // Sliding from 10, 10 to 20, 20 stays inside the button, so this release counts as a click.
    Touch(1, {10, 10}, rv::TouchPhase::Began);
    Touch(1, {20, 20}, rv::TouchPhase::Ended);
    EXPECT_EQ(clicks, std::vector<std::string>{"Btn_Next"});
    EXPECT_EQ(downs, (std::vector<std::string>{"Btn_Next", "Btn_Next"}));
    // Two ups but one click: letting go outside still reports the release.
    EXPECT_EQ(ups, (std::vector<std::string>{"Btn_Next", "Btn_Next"}));
    Button::pointerDown.UnsubscribeAll(this);
    Button::pointerUp.UnsubscribeAll(this);
}

TEST_F(EventSystemTest, FingersHoldWidgetsIndependentlyAndTheMouseIsFingerZero) {
    Canvas* canvas = MakeCanvas();
    Button* gas = MakeButton("Gas", canvas->transform(), {1000, 0});
    Button* left = MakeButton("Left", canvas->transform(), {0, 0});
    Frames(1);
    rv::Input::BeginFrame();
    rv::Input::InjectTouch(3, {1050, 50}, rv::TouchPhase::Began);
    rv::Input::InjectTouch(4, {50, 50}, rv::TouchPhase::Began);
    events.Process();
    EXPECT_TRUE(gas->isPressed());
    EXPECT_TRUE(left->isPressed());
    Touch(4, {50, 50}, rv::TouchPhase::Ended);
    EXPECT_TRUE(gas->isPressed());
    EXPECT_FALSE(left->isPressed());
    Touch(3, {1050, 50}, rv::TouchPhase::Ended);
    // Clicks follow the order of release, so finger 4 comes first although finger 3 was injected
    // first.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left", "Gas"}));

    rv::Input::BeginFrame();
    rv::Input::BeginFrame();  // the ended touches leave
    rv::Input::InjectMouseButton(0, true, {60, 60});
    events.Process();
    EXPECT_TRUE(left->isPressed());
    rv::Input::BeginFrame();
    rv::Input::InjectMouseButton(0, false, {60, 60});
    events.Process();
    EXPECT_FALSE(left->isPressed());
    EXPECT_EQ(clicks.back(), "Left");
}

TEST_F(EventSystemTest, ScriptedPressesFollowInteractable) {
    Canvas* canvas = MakeCanvas();
    Button* b = MakeButton("Btn", canvas->transform(), {0, 0});
    Frames(1);
    // The handlers are called directly, without Input or Process, so the button itself must refuse
    // a press while it is not interactable.
    b->OnPointerDown();
    b->OnPointerUp();
    EXPECT_EQ(clicks.size(), 1u);
    b->SetInteractable(false);
    EXPECT_FALSE(b->AcceptsPointer());
    b->OnPointerDown();
    b->OnPointerUp();
    EXPECT_EQ(clicks.size(), 1u);
    // Made non-interactable while held: the press is dropped without a click.
    b->SetInteractable(true);
    b->OnPointerDown();
    b->SetInteractable(false);
    // Turning the button on again must not revive the dropped press, so the release that follows
    // finds nothing to click.
    b->SetInteractable(true);
    b->OnPointerUp();
    EXPECT_EQ(clicks.size(), 1u);
    // The tint must also be back to normal, or the button would go on looking pressed.
    EXPECT_EQ(b->gameObject()->GetComponent<Image>()->tint(), b->colors.normalColor);
}
