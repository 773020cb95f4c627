// A text's outline baked in one copy per glyph: its box and coverage against the four offset
// copies blended one after another (on the CPU as the 8-bit framebuffer does it, and read
// back from the GPU), and the quads an outlined text draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Draw2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextShaper.h"
#include "tests/engine/ui/UiFixture.h"

using namespace rv::ui;

namespace {
uint32_t GlyphOf(const std::string& letter) { return TextShaper::ShapeLine(letter, 20).glyphs.at(0).glyph; }

// A glyph's coverage as its atlas page holds it (row 0 at the top).
std::vector<uint8_t> CoverageOf(FontAtlas& atlas, const AtlasGlyph& g) {
    const rv::Image& page = atlas.page(g.page);
    const int u = static_cast<int>(std::lround(g.uv.x * static_cast<float>(page.width)));
    const int v = static_cast<int>(std::lround(g.uv.y * static_cast<float>(page.height)));
    std::vector<uint8_t> out;
    for (int y = 0; y < g.size.y; ++y)
        for (int x = 0; x < g.size.x; ++x) out.push_back(*page.At(u + x, v + y));
    return out;
}

class TextOutlineTest : public rvtest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        latin = Font::Get(FontFace::Latin);
        if (!latin) GTEST_SKIP() << "Noto fonts are not installed";
    }
    Font* latin = nullptr;
};

TEST_F(TextOutlineTest, TheBakedOutlineIsTheFourCopiesBlendedInItsAlpha) {
    struct Case {
        GlyphOutline o;
        const char* letter;
    };
    // The usual (1, -1) outline, one rounded lopsided (a fractional offset), a wide flat one
    // and an opaque one.
    const Case cases[] = {{{1, -1, 1, -1, 0.5f}, "A"},
                          {{1, 0, 0, -1, 0.7f}, "g"},
                          {{3, -3, 0, 0, 0.35f}, "W"},
                          {{2, -1, 2, -2, 1.0f}, "e"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        FontAtlas atlas(256);
        const uint32_t id = GlyphOf(c.letter);
        const AtlasGlyph* base = atlas.Find(latin->id(), id, 40);
        ASSERT_NE(base, nullptr);
        const AtlasGlyph glyph = *base;
        const AtlasGlyph* baked = atlas.FindOutline(latin->id(), id, 40, c.o);
        ASSERT_NE(baked, nullptr);
        EXPECT_EQ(atlas.FindOutline(latin->id(), id, 40, c.o), baked);  // kept, not baked again
        const int x0 = std::min(c.o.right, c.o.left), x1 = std::max(c.o.right, c.o.left);
        const int y0 = std::min(c.o.up, c.o.down), y1 = std::max(c.o.up, c.o.down);
        ASSERT_EQ(baked->size, glyph.size + glm::ivec2(x1 - x0, y1 - y0));
        EXPECT_EQ(baked->bearing, glyph.bearing + glm::ivec2(x0, y1));

        // The four copies over black, white in the outline's alpha, each blend rounded to a
        // byte as the framebuffer keeps it; the baked one is drawn once at full alpha.
        const std::vector<uint8_t> cov = CoverageOf(atlas, glyph), one = CoverageOf(atlas, *baked);
        const int w = baked->size.x, h = baked->size.y;
        std::vector<float> fb(static_cast<size_t>(w) * h, 0.f);
        for (int cy : {c.o.up, c.o.down})
            for (int cx : {c.o.right, c.o.left})
                for (int y = 0; y < glyph.size.y; ++y)
                    for (int x = 0; x < glyph.size.x; ++x) {
                        float& d = fb[static_cast<size_t>(y + y1 - cy) * w + x + cx - x0];
                        const float a = c.o.alpha * cov[static_cast<size_t>(y) * glyph.size.x + x] / 255.f;
                        d = std::round(255.f * a + d * (1.f - a));
                    }
        int worst = 0, inked = 0;
        for (size_t i = 0; i < fb.size(); ++i) {
            worst = std::max(worst, std::abs(static_cast<int>(fb[i]) - one[i]));
            inked += one[i] > 0;
        }
        EXPECT_LE(worst, 2);
        EXPECT_GT(inked, glyph.size.x * glyph.size.y / 8);
    }
}

TEST_F(TextOutlineTest, AGlyphDrawnScaledOrTooFarOffKeepsItsFourCopies) {
    FontAtlas atlas(256);
    const uint32_t id = GlyphOf("A");
    EXPECT_EQ(atlas.FindOutline(latin->id(), id, Font::kMaxPixelSize + 10, {}), nullptr);
    GlyphOutline far;
    far.right = GlyphOutline::kMaxOffset + 1;
    EXPECT_EQ(atlas.FindOutline(latin->id(), id, 40, far), nullptr);
    // Another alpha or offset is another entry; the glyph itself stays as it was.
    const AtlasGlyph* plain = atlas.Find(latin->id(), id, 40);
    GlyphOutline half, opaque;
    opaque.alpha = 1;
    const AtlasGlyph* a = atlas.FindOutline(latin->id(), id, 40, half);
    const AtlasGlyph* b = atlas.FindOutline(latin->id(), id, 40, opaque);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(atlas.Find(latin->id(), id, 40), plain);
    EXPECT_EQ(atlas.GlyphCount(), 3u);
}

TEST_F(TextOutlineTest, AnOutlinedTextDrawsOneOutlineQuadPerGlyphUnlessItFades) {
    Text* t = Box("Label", MakeCanvas()->transform(), {0, 100}, {600, 120})->AddComponent<Text>();
    t->text = "Outline";  // 7 glyphs
    t->fontSize = 41;
    t->outline = true;
    t->outlineColor = {0.1f, 0, 0, 0.5f};
    t->shadow = true;
    struct Case {
        float alpha;
        size_t quads;
    };
    // Opaque: shadow, one outline, text. Fading: the outline's four copies blend in less than
    // the baked alpha, so they are drawn as they are.
    for (const Case c : {Case{1.f, 3 * 7}, Case{0.5f, 6 * 7}, Case{1.f, 3 * 7}}) {
        t->color.a = c.alpha;
        UiMesh mesh;
        t->Populate(mesh);
        EXPECT_EQ(mesh.size(), c.quads) << c.alpha;
        if (c.alpha < 1.f) continue;
        // The baked quad is the text's glyph grown by the outline on every side, opaque.
        const UiQuad &outline = mesh[7], &glyph = mesh[14];
        EXPECT_EQ(outline.color, glm::vec4(0.1f, 0, 0, 1));
        EXPECT_EQ(outline.rect, glyph.rect + glm::vec4(-1, -1, 2, 2));
    }
    t->outlineColor.a = 0;  // an invisible outline draws nothing
    UiMesh mesh;
    t->Populate(mesh);
    EXPECT_EQ(mesh.size(), 2u * 7);
}

// On the GPU: the four copies on the left, the baked one on the right, over the same grey.
TEST(TextOutlineGl, OneBakedQuadGivesThePixelsOfTheFourCopies) {
    rv::Log::SetQuiet(true);
    rv::Engine engine{rv::EngineOptions{.memorySettings = true}};
    auto* rs = static_cast<rv::RenderSystem*>(engine.AddSystem(std::make_unique<rv::RenderSystem>()));
    if (!rs->EnsureOffscreen({128, 64}))
        GTEST_SKIP() << "no offscreen GL ES 3 context: " << rs->contextError();
    Font* latin = Font::Get(FontFace::Latin);
    if (!latin) GTEST_SKIP() << "Noto fonts are not installed";
    FontAtlas atlas(256);
    const uint32_t id = GlyphOf("R");
    const GlyphOutline o{1, -1, 1, -1, 0.6f};
    const AtlasGlyph glyph = *atlas.Find(latin->id(), id, 36);
    const AtlasGlyph baked = *atlas.FindOutline(latin->id(), id, 36, o);
    atlas.Upload();
    const glm::vec4 outline{0.7f, 0.2f, 0.1f, o.alpha};
    rv::Draw2D::Quad({0, 0, 128, 64}, {0, 0, 1, 1}, {0.3f, 0.5f, 0.6f, 1});
    const glm::vec2 size(glyph.size);
    for (glm::vec2 d : {glm::vec2{1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
        rv::Draw2D::Quad({16 + d.x, 16 + d.y, size.x, size.y}, glyph.uv, outline,
                         atlas.PageTexture(glyph.page));
    rv::Draw2D::Quad({64 + 16 - 1, 16 - 1, baked.size.x, baked.size.y}, baked.uv, {0.7f, 0.2f, 0.1f, 1},
                     atlas.PageTexture(baked.page));
    engine.Tick(1.0 / 60.0);
    rv::Image img;
    ASSERT_TRUE(rs->ReadFrame(img));
    ASSERT_EQ(img.width, 128);
    int worst = 0, inked = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int ch = 0; ch < 3; ++ch) {
                const int left = img.At(x, y)[ch], right = img.At(x + 64, y)[ch];
                worst = std::max(worst, std::abs(left - right));
                inked += ch == 0 && left > 0.3f * 255 + 40;
            }
    EXPECT_LE(worst, 2);
    EXPECT_GT(inked, 40);  // the outline shows
}
}  // namespace
