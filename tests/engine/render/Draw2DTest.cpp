// Draw2D's textures: lazy painting (a picture nobody draws is never painted), no CPU copy
// of a painted picture once the GPU has it (painted again for a new context), and the
// glyph atlas as a single-channel page that draws as white with coverage alpha.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Draw2D.h"
#include "engine/render/Draw2DStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"

namespace {

// A painter that counts its calls and paints a solid colour.
rv::TexturePainter Solid(int& calls, glm::ivec2 size, glm::u8vec4 c) {
    return [&calls, size, c] {
        ++calls;
        rv::Image img(size.x, size.y);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                uint8_t* p = img.At(x, y);
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        return img;
    };
}

TEST(Draw2DLazy, APictureIsPaintedTheFirstTimeAQuadDrawsItAndOnlyThen) {
    rv::Log::SetQuiet(true);
    int shownCalls = 0, hiddenCalls = 0;
    const rv::TextureId shown =
        rv::Draw2D::CreateLazyTexture({16, 8}, Solid(shownCalls, {16, 8}, {255, 0, 0, 255}));
    const rv::TextureId hidden =
        rv::Draw2D::CreateLazyTexture({16, 8}, Solid(hiddenCalls, {16, 8}, {0, 0, 255, 255}));
    EXPECT_EQ(rv::Draw2D::TextureSize(shown), glm::ivec2(16, 8));  // known before painting
    EXPECT_EQ(rv::Draw2D::TexturePaints(shown), 0);
    for (int frame = 0; frame < 3; ++frame)
        rv::Draw2D::Quad({0, 0, 10, 10}, {0, 0, 1, 1}, glm::vec4(1), shown);
    // An invisible quad draws nothing, so it paints nothing either.
    rv::Draw2D::Quad({0, 0, 10, 10}, {0, 0, 1, 1}, glm::vec4(1, 1, 1, 0), hidden);
    EXPECT_EQ(shownCalls, 1);
    EXPECT_EQ(rv::Draw2D::TexturePaints(shown), 1);
    EXPECT_EQ(hiddenCalls, 0);
    EXPECT_EQ(rv::Draw2D::TexturePaints(hidden), 0);
    rv::Draw2D::ReleaseTexture(shown);
    rv::Draw2D::ReleaseTexture(hidden);
}

TEST(Draw2DLazy, APainterThatFailsDrawsWhiteAndIsLogged) {
    rv::Log::SetQuiet(true);
    const rv::TextureId id = rv::Draw2D::CreateLazyTexture({4, 4}, [] { return rv::Image(); });
    EXPECT_NE(id, 0u);
    rv::Draw2D::Quad({0, 0, 10, 10}, {0, 0, 1, 1}, glm::vec4(1), id);  // no crash
    EXPECT_EQ(rv::Draw2D::TexturePaints(id), 1);
    EXPECT_EQ(rv::Draw2D::CreateLazyTexture({0, 4}, [] { return rv::Image(4, 4); }), 0u);  // no size: white
    EXPECT_EQ(rv::Draw2D::CreateLazyTexture({4, 4}, nullptr), 0u);
    rv::Draw2D::ReleaseTexture(id);
}

TEST(FontAtlasFormat, ThePageIsOneChannelOfCoverage) {
    rv::ui::FontAtlas atlas(256);
    EXPECT_EQ(atlas.page().channels, 1);
    EXPECT_EQ(atlas.page().rgba.size(), 256u * 256u);  // a quarter of an RGBA page
    rv::ui::Font* latin = rv::ui::Font::Get(rv::ui::FontFace::Latin);
    if (!latin) GTEST_SKIP() << "Noto fonts are not installed";
    const rv::ui::AtlasGlyph* g = atlas.Find(latin->id(), 36, 40);  // a glyph with ink
    ASSERT_NE(g, nullptr);
    ASSERT_GT(g->size.x, 0);
    int inked = 0;
    for (uint8_t a : atlas.page().rgba) inked += a > 128;
    EXPECT_GT(inked, 20);
    const rv::TextureId id = atlas.Upload();
    EXPECT_EQ(rv::Draw2D::TextureSize(id), glm::ivec2(256, 256));
}

TEST(FontFiles, EachFileIsMappedOnceForAllItsFacesAndSizes) {
    rv::ui::Font::UnloadAll();
    using rv::ui::FontFace;
    rv::ui::Font* cn = rv::ui::Font::Get(FontFace::ChineseSimplified);
    rv::ui::Font* ja = rv::ui::Font::Get(FontFace::Japanese);
    rv::ui::Font* ko = rv::ui::Font::Get(FontFace::Korean);
    if (!cn || !ja || !ko) GTEST_SKIP() << "CJK fonts are not installed";
    // Three faces of the one collection file read the same bytes.
    EXPECT_EQ(rv::ui::Font::MappedFiles(), 1u);
    EXPECT_EQ(cn->fileData(), ja->fileData());
    EXPECT_EQ(ja->fileData(), ko->fileData());
    EXPECT_NE(cn->id(), ja->id());
    // Rasterising at several sizes maps nothing more.
    for (int px : {12, 30, 64}) EXPECT_GT(ja->Rasterize(100, px).width, 0);
    if (rv::ui::Font::Get(FontFace::Latin) && rv::ui::Font::Get(FontFace::LatinBold)) {
        EXPECT_EQ(rv::ui::Font::MappedFiles(), 3u);  // regular and bold are files of their own
    }
}

// An RGBA picture of `size` whose texels inside `visible` (x0, y0, x1, y1, texels, rows from
// the top) are opaque green and clear elsewhere.
rv::Image GreenIn(glm::ivec2 size, glm::ivec4 visible) {
    rv::Image img(size.x, size.y);
    for (int y = visible.y; y < visible.w; ++y)
        for (int x = visible.x; x < visible.z; ++x) img.At(x, y)[1] = 255, img.At(x, y)[3] = 255;
    return img;
}

TEST(Draw2DHull, CoversEveryTexelAFilteredSampleCanSee) {
    struct Case {
        const char* what;
        glm::ivec4 visible;
        bool clear;
        glm::vec4 box;
    };
    const Case cases[] = {
        {"all clear", {0, 0, 0, 0}, true, {0, 0, 1, 1}},
        {"one texel, widened one texel each way",
         {4, 2, 5, 3},
         false,
         {3 / 16.f, 1 / 8.f, 6 / 16.f, 4 / 8.f}},
        {"the right half", {8, 0, 16, 8}, false, {7 / 16.f, 0, 1, 1}},
        {"all of it", {0, 0, 16, 8}, false, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto h = rv::Draw2DStore::HullOf(GreenIn({16, 8}, c.visible));
        EXPECT_EQ(h.clear, c.clear);
        if (c.clear) continue;
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(h.box[i], c.box[i]) << i;
    }
    // A disc: its corners fall outside the diagonals, its middle inside.
    rv::Image disc(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if ((x - 15.5f) * (x - 15.5f) + (y - 15.5f) * (y - 15.5f) <= 15.5f * 15.5f)
                disc.At(x, y)[3] = 255;
    const auto d = rv::Draw2DStore::HullOf(disc);
    EXPECT_GT(d.diagonals.x, 0.2f);  // u+v near 0: the top-left corner is cut
    EXPECT_LT(d.diagonals.y, 1.8f);
    EXPECT_LT(d.diagonals.x, 1.0f - 0.7071f + 0.1f);  // never into the disc
}

class Draw2DGlTest : public ::testing::Test {
protected:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        rs = static_cast<rv::RenderSystem*>(engine.AddSystem(std::make_unique<rv::RenderSystem>()));
        if (!rs->EnsureOffscreen({64, 64}))
            GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    }
    rv::Image Frame() {
        engine.Tick(1.0 / 60.0);
        rv::Image img;
        EXPECT_TRUE(rs->ReadFrame(img));
        return img;
    }
    rv::Engine engine{rv::EngineOptions{.memorySettings = true}};
    rv::RenderSystem* rs = nullptr;
};

TEST_F(Draw2DGlTest, AnUploadedPictureLeavesNoCopyOnTheCpu) {
    int calls = 0;
    const rv::TextureId id =
        rv::Draw2D::CreateLazyTexture({32, 32}, Solid(calls, {32, 32}, {0, 255, 0, 255}));
    const size_t before = rv::Draw2D::CpuTextureBytes();
    rv::Draw2D::Quad({0, 0, 64, 64}, {0, 0, 1, 1}, glm::vec4(1), id);
    EXPECT_GE(rv::Draw2D::CpuTextureBytes(), before + 32 * 32 * 4);  // painted, waiting for the GPU
    rv::Image img = Frame();
    ASSERT_FALSE(img.Empty());
    const uint8_t* p = img.At(32, 32);
    EXPECT_GT(p[1], 200);
    EXPECT_LT(p[0], 40);
    EXPECT_EQ(rv::Draw2D::CpuTextureBytes(), before);  // uploaded: the pixels left the CPU
    EXPECT_EQ(calls, 1);
    rv::Draw2D::ReleaseTexture(id);
}

TEST_F(Draw2DGlTest, CoverageTexturesDrawAsTheQuadsColourWithTheirAlpha) {
    rv::Image coverage(8, 8, 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) coverage.At(x, y)[0] = x < 4 ? 255 : 0;  // left half covered
    const rv::TextureId id = rv::Draw2D::CreateTexture(coverage, false);
    ASSERT_NE(id, 0u);
    rv::Draw2D::Quad({0, 0, 64, 64}, {0, 0, 1, 1}, {0, 0, 1, 1}, id);  // blue text
    rv::Image img = Frame();
    ASSERT_FALSE(img.Empty());
    const uint8_t* inked = img.At(16, 32);
    const uint8_t* bare = img.At(48, 32);
    EXPECT_GT(inked[2], 200);
    EXPECT_LT(inked[0], 40);
    EXPECT_LT(bare[2], 100);  // the background shows through
    rv::Draw2D::ReleaseTexture(id);
}

TEST_F(Draw2DGlTest, QuadsThatOverlapNothingBetweenThemShareADrawAndOverlapsKeepTheirOrder) {
    rv::Image green(1, 1);
    green.At(0, 0)[1] = 255, green.At(0, 0)[3] = 255;
    const rv::TextureId g = rv::Draw2D::CreateTexture(green, false);
    // In submission order: white, green over it, white elsewhere, green elsewhere, white
    // over the first green. Apart: 5 draws; grouped: 3 (white; green; white on top).
    rv::Draw2D::Quad({0, 0, 20, 20}, {0, 0, 1, 1}, {1, 0, 0, 1});       // red square
    rv::Draw2D::Quad({10, 10, 20, 20}, {0, 0, 1, 1}, glm::vec4(1), g);  // green, over the red
    rv::Draw2D::Quad({40, 40, 10, 10}, {0, 0, 1, 1}, {0, 0, 1, 1});     // blue, alone
    rv::Draw2D::Quad({40, 0, 10, 10}, {0, 0, 1, 1}, glm::vec4(1), g);   // green, alone
    rv::Draw2D::Quad({25, 25, 4, 4}, {0, 0, 1, 1}, {1, 1, 1, 1});       // white, over the green
    rv::Image img = Frame();
    ASSERT_FALSE(img.Empty());
    EXPECT_EQ(rs->stats().drawCalls, 3);
    EXPECT_EQ(rs->stats().quads2D, 5);
    auto px = [&](int x, int yFromBottom) {
        const uint8_t* p = img.At(x, img.height - 1 - yFromBottom);
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(px(5, 5), glm::ivec3(255, 0, 0));        // red where only red is
    EXPECT_EQ(px(15, 15), glm::ivec3(0, 255, 0));      // green drawn over red
    EXPECT_EQ(px(27, 27), glm::ivec3(255, 255, 255));  // white drawn over green
    EXPECT_EQ(px(45, 45), glm::ivec3(0, 0, 255));
    EXPECT_EQ(px(45, 5), glm::ivec3(0, 255, 0));
    rv::Draw2D::ReleaseTexture(g);
}

TEST_F(Draw2DGlTest, ClearPartsOfAPictureLeaveThePixelsUnderThemAsTheyWere) {
    const rv::TextureId half = rv::Draw2D::CreateTexture(GreenIn({16, 16}, {8, 0, 16, 16}), true);
    const rv::TextureId clear = rv::Draw2D::CreateTexture(GreenIn({16, 16}, {0, 0, 0, 0}), true);
    const glm::vec4 grey{0.5f, 0.25f, 0.75f, 1};
    rv::Draw2D::Quad({0, 0, 64, 64}, {0, 0, 1, 1}, grey);
    rv::Draw2D::Quad({0, 0, 64, 32}, {0, 0, 1, 1}, glm::vec4(1), half);                  // green on the right
    rv::Draw2D::RotatedQuad({0, 32, 64, 32}, 180.0f, {0, 0, 1, 1}, glm::vec4(1), half);  // green on the left
    rv::Draw2D::Quad({0, 0, 64, 64}, {0, 0, 1, 1}, glm::vec4(1), clear);                 // nothing
    rv::Image img = Frame();
    ASSERT_FALSE(img.Empty());
    EXPECT_EQ(rs->stats().quads2D, 3);  // the clear picture costs no pixels
    auto px = [&](int x, int yFromBottom) {
        const uint8_t* p = img.At(x, img.height - 1 - yFromBottom);
        return glm::ivec3(p[0], p[1], p[2]);
    };
    const glm::ivec3 under = px(2, 2);  // the grey, nothing over it
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(under[i], glm::vec3(grey)[i] * 255.0f, 1.0f);
    for (glm::ivec2 p : {glm::ivec2{20, 16}, {44, 48}, {62, 62}, {24, 50}, {40, 14}, {2, 62}}) {
        const bool green = (p.y < 32) == (p.x >= 32);
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        if (green) EXPECT_EQ(px(p.x, p.y), glm::ivec3(0, 255, 0));
        else EXPECT_EQ(px(p.x, p.y), under);
    }
    rv::Draw2D::ReleaseTexture(half);
    rv::Draw2D::ReleaseTexture(clear);
}

}  // namespace
