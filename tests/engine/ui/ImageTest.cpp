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
            EXPECT_NEAR(m[0].rect[i], c.rect[i], 1e-3) << static_cast<int>(c.method) << "/" << c.origin << " rect " << i;
            EXPECT_NEAR(m[0].uv[i], c.uv[i], 1e-4) << static_cast<int>(c.method) << "/" << c.origin << " uv " << i;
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
