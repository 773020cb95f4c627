#include <gtest/gtest.h>

#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutPass.h"
#include "tests/engine/ui/UiFixture.h"

using namespace rv::ui;

namespace {
class RectTransformTest : public rvtest::UiFixture {};

void ExpectRect(glm::vec4 got, glm::vec4 want) {
    EXPECT_NEAR(got.x, want.x, 0.01);
    EXPECT_NEAR(got.y, want.y, 0.01);
    EXPECT_NEAR(got.z, want.z, 0.01);
    EXPECT_NEAR(got.w, want.w, 0.01);
}
}  // namespace

TEST_F(RectTransformTest, AnchorsStretchWithTheScreen) {
    Canvas* canvas = MakeCanvas();
    canvas->matchWidthOrHeight = 1;  // one unit follows the screen height
    rv::GameObject* panel = RectTransform::CreateUiObject("Panel", canvas->transform());
    panel->GetComponent<RectTransform>()->Stretch(10, 20, 30, 40);
    // A fixed-size button anchored to the top-right corner, 10 units in from both edges.
    rv::GameObject* btn = RectTransform::CreateUiObject("Btn", panel->transform());
    btn->GetComponent<RectTransform>()->SetBox({1, 1}, {-10, -10}, {100, 50}, {1, 1});

    struct Case {
        glm::vec2 screen;
        float scale;
    } cases[] = {{{1280, 720}, 1}, {{1920, 1080}, 1.5f}, {{2560, 720}, 1}, {{640, 360}, 0.5f}};
    for (const Case& c : cases) {
        Canvas::SetScreenSize(c.screen);
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4);
        const float s = c.scale;
        const glm::vec4 panelRect{10 * s, 20 * s, c.screen.x - 40 * s, c.screen.y - 60 * s};
        ExpectRect(panel->GetComponent<RectTransform>()->GetWorldRect(), panelRect);
        const float right = panelRect.x + panelRect.z - 10 * s, top = panelRect.y + panelRect.w - 10 * s;
        ExpectRect(btn->GetComponent<RectTransform>()->GetWorldRect(),
                   {right - 100 * s, top - 50 * s, 100 * s, 50 * s});
    }
}

TEST_F(RectTransformTest, MatchBlendsWidthAndHeight) {
    Canvas* canvas = MakeCanvas();
    Canvas::SetScreenSize({2560, 720});           // twice as wide, same height
    EXPECT_NEAR(canvas->ScaleFactor(), 1, 1e-4);  // expand: the reference height fits
    canvas->screenMatch = Canvas::ScreenMatch::Blend;
    canvas->matchWidthOrHeight = 0;
    EXPECT_NEAR(canvas->ScaleFactor(), 2, 1e-4);
    canvas->matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas->ScaleFactor(), std::sqrt(2.f), 1e-4);
    canvas->scaleWithScreenSize = false;
    canvas->scaleFactor = 3;
    EXPECT_NEAR(canvas->ScaleFactor(), 3, 1e-4);
}

TEST_F(RectTransformTest, ParentScaleScalesChildrenAroundThePivot) {
    Canvas* canvas = MakeCanvas();
    rv::GameObject* panel = Box("Panel", canvas->transform(), {100, 100}, {200, 100});
    panel->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    panel->GetComponent<RectTransform>()->anchoredPosition = {200, 150};  // centre at (200,150)
    rv::GameObject* child = RectTransform::CreateUiObject("Child", panel->transform());
    child->GetComponent<RectTransform>()->Stretch();
    panel->transform()->SetLocalScale({0.5f, 2, 1});
    ExpectRect(panel->GetComponent<RectTransform>()->GetWorldRect(), {150, 50, 100, 200});
    ExpectRect(child->GetComponent<RectTransform>()->GetWorldRect(), {150, 50, 100, 200});
    EXPECT_TRUE(child->GetComponent<RectTransform>()->ContainsScreenPoint({200, 240}));
    EXPECT_FALSE(child->GetComponent<RectTransform>()->ContainsScreenPoint({260, 150}));
}

// The layout is cached: a second query with nothing changed reuses it, and each kind of
// change (a parent's field, a parent's transform, a re-parent, the screen size, the canvas
// match) shows on the next query, also inside one frame and inside a layout pass.
TEST_F(RectTransformTest, CachedLayoutFollowsParentMovesAndScreenResizes) {
    Canvas* canvas = MakeCanvas();
    rv::GameObject* panel = Box("Panel", canvas->transform(), {100, 100}, {200, 100});
    rv::GameObject* other = Box("Other", canvas->transform(), {600, 300}, {50, 50});
    rv::GameObject* child = Box("Child", panel->transform(), {10, 10}, {20, 20});
    auto* rt = child->GetComponent<RectTransform>();
    ExpectRect(rt->GetWorldRect(), {110, 110, 20, 20});
    ExpectRect(rt->GetWorldRect(), {110, 110, 20, 20});

    panel->GetComponent<RectTransform>()->anchoredPosition = {300, 200};  // parent field
    ExpectRect(rt->GetWorldRect(), {310, 210, 20, 20});
    panel->transform()->SetLocalScale({2, 2, 1});  // parent transform, pivot at its corner
    ExpectRect(rt->GetWorldRect(), {320, 220, 40, 40});
    child->transform()->SetParent(other->transform(), false);  // re-parent
    ExpectRect(rt->GetWorldRect(), {610, 310, 20, 20});
    Canvas::SetScreenSize({2560, 1440});  // screen: one unit is now two pixels
    ExpectRect(rt->GetWorldRect(), {1220, 620, 40, 40});
    canvas->screenMatch = Canvas::ScreenMatch::Blend;
    canvas->matchWidthOrHeight = 0;
    Canvas::SetScreenSize({2560, 720});  // follows the width only
    ExpectRect(rt->GetWorldRect(), {1220, 620, 40, 40});
    {
        LayoutPass pass;
        ExpectRect(rt->GetWorldRect(), {1220, 620, 40, 40});
    }
    other->GetComponent<RectTransform>()->anchoredPosition = {0, 0};
    {
        LayoutPass pass;  // a new pass checks again
        ExpectRect(rt->GetWorldRect(), {20, 20, 40, 40});
    }
}

// The cached draw list sees graphics added, hidden, re-parented and canvases re-sorted.
TEST_F(RectTransformTest, DrawListFollowsTheHierarchy) {
    Canvas* a = MakeCanvas("A", 0);
    Canvas* b = MakeCanvas("B", 1);
    auto* ia = Box("ImgA", a->transform(), {0, 0}, {10, 10})->AddComponent<Image>();
    auto* ib = Box("ImgB", b->transform(), {0, 0}, {10, 10})->AddComponent<Image>();
    EXPECT_EQ(DrawList::Current(), (std::vector<Graphic*>{ia, ib}));
    const uint64_t rebuilds = DrawList::Rebuilds();
    DrawList::Current();
    EXPECT_EQ(DrawList::Rebuilds(), rebuilds);  // nothing changed: no walk

    a->sortOrder = 2;
    EXPECT_EQ(DrawList::Current(), (std::vector<Graphic*>{ib, ia}));
    ia->gameObject()->SetActive(false);
    EXPECT_EQ(DrawList::Current(), (std::vector<Graphic*>{ib}));
    ia->gameObject()->SetActive(true);
    ib->SetEnabled(false);
    EXPECT_EQ(DrawList::Current(), (std::vector<Graphic*>{ia}));
    ib->SetEnabled(true);
    ib->transform()->SetParent(a->transform());  // now after ImgA under canvas A
    EXPECT_EQ(DrawList::Current(), (std::vector<Graphic*>{ia, ib}));
    auto* ic = Box("ImgC", b->transform(), {0, 0}, {10, 10})->AddComponent<Image>();
    EXPECT_EQ(DrawList::Current(), (std::vector<Graphic*>{ic, ia, ib}));
    rv::GameObject::Destroy(ic->gameObject());
    EXPECT_EQ(DrawList::Current(), (std::vector<Graphic*>{ia, ib}));
    Frames(1);
    EXPECT_EQ(DrawList::Current(), (std::vector<Graphic*>{ia, ib}));
}

// Square and very wide screens keep the whole reference layout in view (no edge is cut off),
// and the safe-area insets move the canvas's edges in (a notch, a system bar).
TEST_F(RectTransformTest, ExpandKeepsTheReferenceInViewInsideTheSafeArea) {
    Canvas* canvas = MakeCanvas();
    rv::GameObject* btn = RectTransform::CreateUiObject("Btn", canvas->transform());
    btn->GetComponent<RectTransform>()->SetBox({1, 1}, {0, 0}, {100, 50}, {1, 1});  // top-right corner
    struct Case {
        glm::vec2 screen;
        glm::vec4 safe;  // left, bottom, right, top px
        float scale;
    } cases[] = {
        {{700, 700}, {0, 0, 0, 0}, 700.f / 1280},
        {{1280, 500}, {0, 0, 0, 0}, 500.f / 720},
        {{2560, 1080}, {0, 0, 0, 0}, 1.5f},
        {{2560, 1080}, {120, 0, 80, 0}, 1.5f},
        {{2400, 1080}, {0, 0, 160, 40}, 1040.f / 720},
    };
    for (const Case& c : cases) {
        Canvas::SetScreenSize(c.screen);
        Canvas::SetSafeInsets(c.safe);
        const float s = canvas->ScaleFactor();
        EXPECT_NEAR(s, c.scale, 1e-4) << c.screen.x << "x" << c.screen.y;
        const glm::vec2 units = (c.screen - glm::vec2(c.safe.x + c.safe.z, c.safe.y + c.safe.w)) / s;
        EXPECT_GE(units.x, 1280 - 0.01f);
        EXPECT_GE(units.y, 720 - 0.01f);
        ExpectRect(btn->GetComponent<RectTransform>()->GetWorldRect(),
                   {c.screen.x - c.safe.z - 100 * s, c.screen.y - c.safe.w - 50 * s, 100 * s, 50 * s});
    }
}
