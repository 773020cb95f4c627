#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

using namespace rv::ui;

namespace {
class ImageTest : public rvtest::UiFixture {
protected:
    Image* MakeImage(glm::vec2 size = {200, 100}) {
        Canvas* c = MakeCanvas();
        Image* img = Box("Bar", c->transform(), {100, 100}, size)->AddComponent<Image>();
        img->type = Image::Type::Filled;
        return img;
    }
    static float Area(const UiMesh& m) {
        float a = 0;
        for (auto& q : m) a += q.rect.z * q.rect.w;
        return a;
    }
};
}  // namespace

TEST_F(ImageTest, LinearFillCropsRectAndUvFromTheOrigin) {
    Image* img = MakeImage();
    img->SetFillAmount(0.25f);
    struct Case {
        Image::FillMethod method;
        int origin;
        glm::vec4 rect, uv;
    } cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, {100, 100, 50, 100}, {0, 0, 0.25f, 1}},
        {Image::FillMethod::Horizontal, Image::Right, {250, 100, 50, 100}, {0.75f, 0, 1, 1}},
        {Image::FillMethod::Vertical, Image::Bottom, {100, 100, 200, 25}, {0, 0.75f, 1, 1}},
        {Image::FillMethod::Vertical, Image::Top, {100, 175, 200, 25}, {0, 0, 1, 0.25f}},
    };
    for (const Case& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        UiMesh m;
        img->Populate(m);
        ASSERT_EQ(m.size(), 1u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(m[0].rect[i], c.rect[i], 1e-3)
                << static_cast<int>(c.method) << "/" << c.origin << " rect " << i;
            EXPECT_NEAR(m[0].uv[i], c.uv[i], 1e-4)
                << static_cast<int>(c.method) << "/" << c.origin << " uv " << i;
        }
    }
}

TEST_F(ImageTest, RadialFillCoversTheSweptShareFromItsOrigin) {
    Image* img = MakeImage({200, 200});
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillOrigin = Image::RadialTop;
    img->fillClockwise = true;
    for (float f : {0.1f, 0.25f, 0.5f, 0.8f}) {
        img->SetFillAmount(f);
        UiMesh m;
        img->Populate(m);
        EXPECT_NEAR(Area(m) / (200.f * 200.f), f, 0.02) << f;
    }
    // A quarter from the top, clockwise, is the top-right quadrant only.
    img->SetFillAmount(0.25f);
    UiMesh m;
    img->Populate(m);
    for (auto& q : m) {
        EXPECT_GE(q.rect.x, 200 - 1e-3);
        EXPECT_GE(q.rect.y, 200 - 1e-3);
    }
    // Counter-clockwise from the bottom: the bottom-right quadrant.
    img->fillOrigin = Image::RadialBottom;
    img->fillClockwise = false;
    m.clear();
    img->Populate(m);
    for (auto& q : m) {
        EXPECT_GE(q.rect.x, 200 - 1e-3);
        EXPECT_LE(q.rect.y + q.rect.w, 200 + 1e-3);
    }
}

TEST_F(ImageTest, FillAmountIsLimitedAndDumped) {
    Image* img = MakeImage();
    img->SetFillAmount(1.1f);
    EXPECT_EQ(img->fillAmount(), 1.f);
    img->SetFillAmount(-3);
    EXPECT_EQ(img->fillAmount(), 0.f);
    img->SetFillAmount(std::nanf(""));
    EXPECT_EQ(img->fillAmount(), 0.f);
    UiMesh m;
    img->Populate(m);
    EXPECT_TRUE(m.empty());  // nothing to draw at 0

    const rv::Sprite* s = rv::Sprite::Register("Control_On", 7, {64, 32}, {0, 0, 32, 32});
    img->SetSprite("Control_On");
    EXPECT_EQ(img->sprite, s);
    img->SetFillAmount(0.5f);
    nlohmann::json out;
    img->Describe(out);
    EXPECT_EQ(out["fill"], 0.5);
    EXPECT_EQ(out["sprite"], "Control_On");
    img->SetSprite("NoSuchSprite");
    EXPECT_EQ(img->sprite, nullptr);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInsideTheRect) {
    Image* img = MakeImage({200, 100});
    img->type = Image::Type::Simple;
    img->sprite = rv::Sprite::Register("Square", 3, {32, 32}, {0, 0, 32, 32});
    img->preserveAspect = true;
    UiMesh m;
    img->Populate(m);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_NEAR(m[0].rect.x, 100, 1e-3);  // placed by the pivot, here the left edge
    EXPECT_NEAR(m[0].rect.z, 100, 1e-3);
    EXPECT_EQ(m[0].texture, 3u);
}

// Nine-slice pieces for a 40-px-cornered picture (borders 10 left, 20 bottom, 30 right,
// 40 top; uv borders a tenth of the span each) in rects down to smaller than its corners.
TEST(ImageSliced, CornersKeepTheirSizeAndShrinkTogetherInSmallRects) {
    const glm::vec4 border{10, 20, 30, 40}, borderUv{0.1f, 0.1f, 0.1f, 0.1f}, uv{0, 0, 1, 1};
    struct Case {
        glm::vec2 size;
        int pieces;
        glm::vec2 corner;  // the bottom-left piece's size
        glm::vec2 middle;  // the middle piece's size (0: none)
    } cases[] = {
        {{200, 100}, 9, {10, 20}, {160, 40}},  // roomy: corners as given, the middle stretches
        {{40, 100}, 6, {10, 20}, {0, 0}},      // exactly the side corners: no middle column
        {{40, 60}, 4, {10, 20}, {0, 0}},       // exactly the corners: nothing stretches
        {{20, 30}, 4, {5, 10}, {0, 0}},        // half the corners: they shrink by half, keep their shape
        {{200, 30}, 6, {10, 10}, {0, 0}},      // too low only: the rows shrink, the columns keep
        {{0, 30}, 0, {0, 0}, {0, 0}},          // nothing to draw
    };
    for (const Case& c : cases) {
        UiMesh out;
        rv::ui::Image::AppendSliced({5, 7, c.size.x, c.size.y}, uv, border, borderUv, glm::vec4(1), 3, out);
        ASSERT_EQ(static_cast<int>(out.size()), c.pieces) << c.size.x << "x" << c.size.y;
        if (out.empty()) continue;
        float area = 0;
        for (const UiQuad& q : out) {
            area += q.rect.z * q.rect.w;
            EXPECT_EQ(q.texture, 3u);
        }
        EXPECT_NEAR(area, c.size.x * c.size.y, 0.01f) << "the pieces tile the rect";
        EXPECT_EQ(glm::vec2(out[0].rect.x, out[0].rect.y), glm::vec2(5, 7));
        EXPECT_NEAR(out[0].rect.z, c.corner.x, 1e-4f);
        EXPECT_NEAR(out[0].rect.w, c.corner.y, 1e-4f);
        // The bottom-left corner shows the picture's bottom-left corner (v1 is the bottom).
        EXPECT_EQ(out[0].uv, glm::vec4(0, 0.9f, 0.1f, 1));
        if (c.middle.x > 0) {
            EXPECT_EQ(glm::vec2(out[4].rect.z, out[4].rect.w), c.middle);
            EXPECT_EQ(out[4].uv, glm::vec4(0.1f, 0.1f, 0.9f, 0.9f));
        }
    }
}

TEST_F(ImageTest, SlicedFillCutsThePiecesAtTheFillsEdge) {
    const rv::ui::Sprite* s = rv::ui::Sprite::Register("ImageTest_Sliced", 9, {40, 40}, {0, 0, 40, 40});
    const_cast<rv::ui::Sprite*>(s)->border = glm::vec4(10);
    Image* img = MakeImage({200, 100});
    img->sprite = s;
    img->SetFillAmount(0.5f);
    UiMesh out;
    img->Populate(out);
    ASSERT_EQ(out.size(), 6u);  // the left and middle columns; the right corners are cut away
    float right = 0;
    for (const UiQuad& q : out) right = std::max(right, q.rect.x + q.rect.z);
    EXPECT_FLOAT_EQ(right, 200);  // 100 + half of 200
    EXPECT_FLOAT_EQ(Area(out), 100 * 100);
    // The cut middle piece shows the picture's middle up to where the fill stops.
    EXPECT_NEAR(out[1].uv.z, 0.25f + 0.5f * (90.0f / 180.0f), 1e-5f);
    img->type = Image::Type::Sliced;
    out.clear();
    img->Populate(out);
    EXPECT_EQ(out.size(), 9u);
}
