// The glyph cache on small pages, so a few big letters fill one: sizes cached apart, a page
// per oversized glyph, reuse of idle pages under the memory cap, and trimming.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AppEvents.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextShaper.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace rv::ui;

namespace {
class FontAtlasTest : public rvtest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        latin = Font::Get(FontFace::Latin);
        if (!latin) GTEST_SKIP() << "Noto fonts are not installed";
    }
    // Glyph ids of the letters of `word`.
    std::vector<uint32_t> Glyphs(const std::string& word) {
        std::vector<uint32_t> ids;
        for (const ShapedGlyph& g : TextShaper::ShapeLine(word, 20).glyphs) ids.push_back(g.glyph);
        return ids;
    }
    // Every glyph given is on a page that still holds it.
    static bool AllHeld(FontAtlas& atlas, const std::vector<const AtlasGlyph*>& glyphs,
                        const std::vector<int>& generations) {
        for (size_t i = 0; i < glyphs.size(); ++i)
            if (!atlas.Touch(glyphs[i]->page, generations[i])) return false;
        return true;
    }
    Font* latin = nullptr;
};

TEST_F(FontAtlasTest, OneGlyphAtTwoSizesIsTwoEntriesBothKept) {
    FontAtlas atlas(256);
    const uint32_t a = Glyphs("A")[0];
    const AtlasGlyph* small = atlas.Find(latin->id(), a, 30);
    const AtlasGlyph* big = atlas.Find(latin->id(), a, 90);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(atlas.GlyphCount(), 2u);
    EXPECT_GT(big->size.y, small->size.y * 2);
    // Asked again at either size: the same entries, nothing rasterised anew.
    EXPECT_EQ(atlas.Find(latin->id(), a, 30), small);
    EXPECT_EQ(atlas.Find(latin->id(), a, 90), big);
    EXPECT_EQ(atlas.GlyphCount(), 2u);
}

TEST_F(FontAtlasTest, GlyphsBiggerThanAPageGetOneOfTheirOwnAndHugeOnesAreScaled) {
    FontAtlas atlas(128);
    const uint32_t w = Glyphs("W")[0];
    const AtlasGlyph* g = atlas.Find(latin->id(), w, 300);
    ASSERT_NE(g, nullptr);
    EXPECT_GT(g->size.x, 128);  // drawn at its size, not cut or dropped
    EXPECT_EQ(atlas.page(g->page).width, g->size.x + 2);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_EQ(atlas.Find(latin->id(), w, 300), g);
    // Past the largest raster the glyph keeps growing with the size (scaled from it).
    const AtlasGlyph* top = atlas.Find(latin->id(), w, Font::kMaxPixelSize);
    const AtlasGlyph* twice = atlas.Find(latin->id(), w, Font::kMaxPixelSize * 2);
    EXPECT_NEAR(twice->size.x, top->size.x * 2, 2);
    EXPECT_NEAR(twice->bearing.y, top->bearing.y * 2, 2);
}

TEST_F(FontAtlasTest, UnderTheCapIdlePagesAreReusedAndEachFramesGlyphsKept) {
    // Each frame fills about a page; two frames' worth and a new page stay under the cap.
    const int side = 128;
    const size_t cap = 5u * side * side;
    FontAtlas atlas(side, cap);
    const std::vector<uint32_t> letters = Glyphs("ABCDEFGHIJKLMNOP");
    for (int frame = 0; frame < 10; ++frame) {
        atlas.BeginFrame();
        // New glyphs each frame (another size), about a page of them.
        std::vector<const AtlasGlyph*> drawn;
        std::vector<int> generations;
        for (uint32_t id : letters) {
            const AtlasGlyph* g = atlas.Find(latin->id(), id, 36 + frame);
            ASSERT_NE(g, nullptr);
            ASSERT_GE(g->page, 0);
            drawn.push_back(g);
            generations.push_back(atlas.pageGeneration(g->page));
        }
        // Nothing the frame drew was dropped to make room for its later glyphs.
        EXPECT_TRUE(AllHeld(atlas, drawn, generations)) << "frame " << frame;
        EXPECT_LE(atlas.MemoryBytes(), cap) << "frame " << frame;
    }
    EXPECT_LT(atlas.GlyphCount(), letters.size() * 5);  // the old sizes went with their pages
}

TEST_F(FontAtlasTest, AFrameNeedingMoreThanTheCapGetsItAndLaterFramesDoNotThrash) {
    const int side = 128;
    FontAtlas atlas(side, size_t{side} * side);  // one page
    const std::vector<uint32_t> letters = Glyphs("ABCDEFGHIJKL");
    for (int frame = 0; frame < 3; ++frame) {
        atlas.BeginFrame();
        std::vector<const AtlasGlyph*> drawn;
        std::vector<int> generations;
        for (uint32_t id : letters) {
            drawn.push_back(atlas.Find(latin->id(), id, 60));
            generations.push_back(atlas.pageGeneration(drawn.back()->page));
        }
        EXPECT_TRUE(AllHeld(atlas, drawn, generations));
        EXPECT_GT(atlas.PageCount(), 1);
        EXPECT_EQ(atlas.GlyphCount(), letters.size()) << "rasterised again in frame " << frame;
    }
}

TEST_F(FontAtlasTest, TrimFreesThePagesNotDrawnThisFrame) {
    FontAtlas atlas(128);
    const std::vector<uint32_t> ids = Glyphs("MW");
    atlas.BeginFrame();
    const AtlasGlyph* m = atlas.Find(latin->id(), ids[0], 100);  // a page each at this size
    const int mPage = m->page, mGeneration = atlas.pageGeneration(mPage);
    atlas.BeginFrame();
    const AtlasGlyph* w = atlas.Find(latin->id(), ids[1], 100);
    const int wPage = w->page, wGeneration = atlas.pageGeneration(wPage);
    ASSERT_NE(mPage, wPage);
    const size_t before = atlas.MemoryBytes();

    const size_t freed = atlas.Trim();
    EXPECT_GE(freed, 128u * 128u);
    EXPECT_EQ(atlas.MemoryBytes(), before - freed);
    EXPECT_FALSE(atlas.Touch(mPage, mGeneration));
    EXPECT_TRUE(atlas.Touch(wPage, wGeneration));
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    EXPECT_EQ(atlas.Trim(), 0u);  // what shows stays
    // A trimmed glyph comes back when drawn again.
    const AtlasGlyph* again = atlas.Find(latin->id(), ids[0], 100);
    ASSERT_NE(again, nullptr);
    EXPECT_GT(again->size.x, 0);
    EXPECT_EQ(atlas.GlyphCount(), 2u);
}

TEST_F(FontAtlasTest, ATextWhosePageWasTrimmedPlacesItsGlyphsAgain) {
    engine->AddSystem(std::make_unique<UiSystem>());
    Text* t = Box("Title", MakeCanvas()->transform(), {0, 100}, {600, 120})->AddComponent<Text>();
    t->text = "Trimmed";
    t->fontSize = 77;  // a size no other test draws
    Frames(1);
    auto glyphQuads = [] {
        size_t n = 0;
        for (const UiQuad& q : UiSystem::Collect())
            if (IsFontAtlasTexture(q.texture)) {
                const int page = FontAtlasPageOf(q.texture);
                EXPECT_GT(FontAtlas::Get().page(page).width, 0) << "a quad on a freed page";
                ++n;
            }
        return n;
    };
    const size_t shown = glyphQuads();
    ASSERT_EQ(shown, 7u);
    FontAtlas::Get().BeginFrame();  // a frame that drew nothing: every page idle
    EXPECT_GT(FontAtlas::Get().Trim(), 0u);
    Frames(1);
    EXPECT_EQ(glyphQuads(), shown);
}
}  // namespace

TEST_F(FontAtlasTest, LowMemoryTrimsTheSharedAtlasWhileTheUiRuns) {
    UiSystem ui;
    FontAtlas& atlas = FontAtlas::Get();
    atlas.BeginFrame();
    ASSERT_NE(atlas.Find(latin->id(), Glyphs("Q")[0], 90), nullptr);
    atlas.BeginFrame();  // a frame that draws nothing: every page is idle
    ASSERT_GT(atlas.MemoryBytes(), 0u);
    rv::AppEvents::OnLowMemory().Raise();
    EXPECT_EQ(atlas.MemoryBytes(), 0u);
}
