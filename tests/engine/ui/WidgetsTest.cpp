/*
 * Exercises the slider, scrollbar, dropdown, toggle and text widgets on a canvas where one unit is
 * one pixel. Pointer input goes in either through the fixture's own EventSystem, which has to find
 * the widget under the point, or straight into a widget's OnPointerDown and OnPointerUp. The tests
 * build the objects by hand and must connect child references such as handleRect, captionText or
 * graphic themselves before checking values, listeners and child rects.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace rv::ui;

namespace {
class WidgetsTest : public rvtest::UiFixture {
protected:
    // A slider from x=100 to x=300 (a fill area the handle slides in).
    Slider* MakeSlider(float lo, float hi, bool whole) {
        Canvas* c = MakeCanvas();
        rv::GameObject* g = Box("steerSpeed", c->transform(), {100, 100}, {200, 20});
        g->AddComponent<Image>();
        auto* s = g->AddComponent<Slider>();
        rv::GameObject* area = RectTransform::CreateUiObject("Handle Slide Area", g->transform());
        // The area fills the slider, so the handle's anchors run from 0 at x=100 to 1 at x=300.
        area->GetComponent<RectTransform>()->Stretch();
        rv::GameObject* handle = Box("Handle", area->transform(), {0, 0}, {20, 20});
        s->handleRect = handle->GetComponent<RectTransform>();
        s->wholeNumbers = whole;
        s->SetRange(lo, hi);
        Frames(1);
        return s;
    }
    // Fed directly by the tests with a pointer id and a position, without going through rv::Input.
    EventSystem events;
};
}  // namespace

TEST_F(WidgetsTest, SliderMapsPointerXToItsValue) {
    Slider* s = MakeSlider(0, 10, false);
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The value is lo + (x - 100) / 200 * (hi - lo): x=150 gives 50 / 200 * 10 = 2.5. Points left
    // of 100 or right of 300 stop at the ends of the range.
    struct Case {
        float x, value;
    } cases[] = {{100, 0}, {150, 2.5f}, {300, 10}, {-50, 0}, {900, 10}, {200, 5}};
    for (const Case& c : cases) EXPECT_NEAR(s->ValueAtScreenX(c.x), c.value, 1e-4) << c.x;

    // The press alone already sets the value, before any movement; y=110 lies inside the slider's
    // 100 to 120 band.
    events.PointerDown(0, {150, 110});
    EXPECT_NEAR(s->value(), 2.5f, 1e-4);
    events.PointerMove(0, {900, 500});  // dragged far off to the right: clamped
    EXPECT_NEAR(s->value(), 10, 1e-4);
    events.PointerUp(0, {900, 500});
    // One notice for 2.5 on the press and one for 10 on the drag; the release adds none.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(s->handleRect->anchorMin.x, 1, 1e-4);

    s->wholeNumbers = true;
    EXPECT_EQ(s->ValueAtScreenX(163), 3.f);  // 3.15 rounds to 3
    // Whole numbers apply to values set from code as well as to the pointer: 7.6 becomes 8.
    s->SetValue(7.6f);
    EXPECT_EQ(s->value(), 8.f);
    // NaN compares false with both ends of a range, so a plain clamp cannot be relied on to catch
    // it; the slider ends at 0, its minimum here.
    s->SetValue(std::nanf(""));
    EXPECT_EQ(s->value(), 0.f);
    nlohmann::json out;
    s->Describe(out);
    EXPECT_EQ(out["interactable"], true);
    EXPECT_EQ(out["value"], 0.0);
}

TEST_F(WidgetsTest, NonInteractableSliderIgnoresDrags) {
    Slider* s = MakeSlider(0, 1, false);
    s->SetInteractable(false);
    // On this 0 to 1 range x=250 would give 0.75 and x=280 would give 0.9, so a value still at 0
    // shows that both the press and the drag were ignored.
    events.PointerDown(0, {250, 110});
    events.PointerMove(0, {280, 110});
    EXPECT_EQ(s->value(), 0.f);
}

TEST_F(WidgetsTest, ScrollbarValueIsLimitedAndMovesItsHandle) {
    Canvas* c = MakeCanvas();
    rv::GameObject* g = Box("CarSelectionScroll", c->transform(), {0, 0}, {400, 20});
    g->AddComponent<Image>();
    auto* sb = g->AddComponent<Scrollbar>();
    rv::GameObject* handle = RectTransform::CreateUiObject("Handle", g->transform());
    sb->handleRect = handle->GetComponent<RectTransform>();
    sb->SetSize(0.25f);
    // The value is limited to 1. A handle of size 0.25 has 0.75 of the track left to travel, so
    // its left anchor is value * 0.75: at 1 it spans 0.75 to 1, at 0 it spans 0 to 0.25.
    sb->SetValue(2);
    EXPECT_EQ(sb->value(), 1.f);
    EXPECT_NEAR(sb->handleRect->anchorMin.x, 0.75f, 1e-5);
    sb->SetValue(0);
    EXPECT_NEAR(sb->handleRect->anchorMax.x, 0.25f, 1e-5);
    Frames(1);
    events.PointerDown(0, {200, 10});  // the middle of the track
    EXPECT_NEAR(sb->value(), 0.5f, 1e-4);
}

TEST_F(WidgetsTest, DropdownOpensAListAndChoosingSetsTheValue) {
    Canvas* c = MakeCanvas();
    rv::GameObject* g = Box("dropDownLanguage", c->transform(), {100, 400}, {200, 40});
    g->AddComponent<Image>();
    auto* dd = g->AddComponent<Dropdown>();
    rv::GameObject* label = Box("Label", g->transform(), {0, 0}, {200, 40});
    dd->captionText = label->AddComponent<Text>();
    dd->AddOptions({"English", "French", "Arabic"});
    // No option has index -1, so the 2 checked below can only come from the listener being called.
    int chosen = -1;
    dd->onValueChanged.AddListener([&](int v) { chosen = v; });
    Frames(1);
    EXPECT_EQ(dd->captionText->text, "English");

    // A press and release on the widget itself opens the list; the rows are new objects, and a
    // frame passes before their rects are read.
    dd->OnPointerDown();
    dd->OnPointerUp();
    ASSERT_TRUE(dd->IsExpanded());
    Frames(1);
    // The rows hang below the dropdown, over everything else.
    rv::GameObject* item = rv::GameObject::Find("Item 2: Arabic");
    ASSERT_NE(item, nullptr);
    const glm::vec4 r = item->GetComponent<RectTransform>()->GetWorldRect();
    // Canvas y grows upwards from the bottom-left corner and the dropdown's lower edge is at 400,
    // so a row hanging below it starts under 400.
    EXPECT_LT(r.y, 400);
    rv::Component* hit = events.RaycastUi({r.x + 5, r.y + 5});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject(), item);
    events.PointerDown(0, {r.x + 5, r.y + 5});
    // Releasing one pixel away, still on the same row, counts as choosing it, and the choice also
    // closes the list.
    events.PointerUp(0, {r.x + 6, r.y + 5});
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(dd->captionText->text, "Arabic");
    EXPECT_FALSE(dd->IsExpanded());

    dd->SetValue(42);  // out of range: clamped to the last option
    EXPECT_EQ(dd->value(), 2);
}

TEST_F(WidgetsTest, ToggleFlipsOnClick) {
    Canvas* c = MakeCanvas();
    rv::GameObject* g = Box("Toggle", c->transform(), {0, 0}, {50, 50});
    g->AddComponent<Image>();
    auto* t = g->AddComponent<Toggle>();
    rv::GameObject* check = Box("Checkmark", g->transform(), {0, 0}, {50, 50});
    t->graphic = check->AddComponent<Image>();
    Frames(1);
    // The toggle starts on, so a single click turns it off and disables its check graphic.
    t->OnPointerDown();
    t->OnPointerUp();
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(t->graphic->enabled());
}

// A widget whose tinted or checked graphic sits on a child: the child can go first (a scene
// unload destroys children before their parents), and the widget must then leave it alone.
TEST_F(WidgetsTest, AGraphicOnADestroyedChildIsLeftAlone) {
    Canvas* c = MakeCanvas();
    rv::GameObject* g = Box("Toggle", c->transform(), {0, 0}, {50, 50});
    auto* t = g->AddComponent<Toggle>();
    rv::GameObject* back = Box("Background", g->transform(), {0, 0}, {50, 50});
    t->targetGraphic = back->AddComponent<Image>();
    // The checkmark hangs under the background, so destroying the background takes both graphics
    // away while the toggle itself lives on.
    rv::GameObject* check = Box("Checkmark", back->transform(), {0, 0}, {50, 50});
    t->graphic = check->AddComponent<Image>();
    Frames(1);
    rv::GameObject::Destroy(back);
    Frames(1);
    // Both references must read as empty once their objects are gone; the widget depends on this
    // to skip them.
    EXPECT_FALSE(t->targetGraphic);
    EXPECT_FALSE(t->graphic);
    t->OnPointerDown();  // tints and checks nothing, and does not fall over
    t->OnPointerUp();
    // Deactivating and destroying the toggle are run as well, since they too happen after its
    // graphics have gone.
    g->SetActive(false);
    rv::GameObject::Destroy(g);
    Frames(1);
}

TEST_F(WidgetsTest, TextIsDumpedAndBestFitShrinksToTheRect) {
    Canvas* c = MakeCanvas();
    rv::GameObject* g = Box("score3Text", c->transform(), {0, 0}, {120, 30});
    auto* text = g->AddComponent<Text>();
    text->text = "Total coins 12345";
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 6;
    text->resizeTextMaxSize = 60;
    // With wrapping off the text cannot break into a second line, so best fit has to bring the
    // size down until the single line fits the 120 units.
    text->wrap = false;
    nlohmann::json out;
    text->Describe(out);
    EXPECT_EQ(out["text"], "Total coins 12345");
    const int size = text->ResolvedFontSize();
    EXPECT_GE(size, 6);
    EXPECT_LT(size, 20);
    // Half a unit of slack on the 120 wide rect.
    EXPECT_LE(text->Shaped().Width(), 120.5f);
    UiMesh m;
    text->Populate(m);
    EXPECT_GE(m.size(), 14u);  // one quad per visible glyph
    // The box starts at x=0, so x plus width is each glyph's right edge; 2 units of slack are
    // allowed beyond the rect.
    for (auto& q : m) EXPECT_LE(q.rect.x + q.rect.z, 122);
}
