#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/TextShaper.h"
#include "tests/engine/ui/UiFixture.h"

using namespace rv::ui;

namespace {
class TextShaperTest : public rvtest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        TextShaper::SetLanguage("en");
        // A skip here also keeps the test body from running, so bodies may use these three faces
        // without a null check.
        for (FontFace f : {FontFace::Latin, FontFace::Arabic, FontFace::ChineseSimplified})
            if (!Font::Get(f)) GTEST_SKIP() << "Noto fonts are not installed";
    }
    void TearDown() override {
        // The CJK test changes the language and can leave early through a skip, so the reset
        // belongs here and not at the end of that test.
        TextShaper::SetLanguage("en");
        UiFixture::TearDown();
    }
    // The face must be loaded, since the result of Get is dereferenced unchecked.
    static int FontId(FontFace f) { return Font::Get(f)->id(); }
};
}  // namespace

TEST_F(TextShaperTest, ArabicJoinsAndReadsRightToLeft) {
    const std::string word = "مرحبا";  // m r h b a
    ShapedLine line = TextShaper::ShapeLine(word, 32);
    // Five letters of two UTF-8 bytes each, so the clusters from left to right are 8, 6, 4, 2, 0.
    ASSERT_EQ(line.glyphs.size(), 5u);
    EXPECT_TRUE(line.rightToLeft);
    // Visual order is the reverse of the logical one: the first glyph drawn (leftmost) is
    // the last letter, and clusters fall from left to right.
    for (size_t i = 1; i < line.glyphs.size(); ++i) {
        EXPECT_LT(line.glyphs[i].cluster, line.glyphs[i - 1].cluster);
        EXPECT_GT(line.glyphs[i].x, line.glyphs[i - 1].x);
        EXPECT_EQ(line.glyphs[i].font, FontId(FontFace::Arabic));
    }
    EXPECT_EQ(line.glyphs.back().cluster, 0u);
    // Joined forms: the letters that connect differ from each letter shaped alone.
    int differing = 0;
    for (const ShapedGlyph& g : line.glyphs) {
        // Two bytes are one whole Arabic letter here; the cluster is where it starts.
        const std::string letter = word.substr(g.cluster, 2);
        ShapedLine alone = TextShaper::ShapeLine(letter, 32);
        ASSERT_EQ(alone.glyphs.size(), 1u);
        if (alone.glyphs[0].glyph != g.glyph) ++differing;
    }
    // Meem (initial), hah and beh (medial), alef (final) join; reh stays isolated-shaped.
    EXPECT_GE(differing, 3);
    EXPECT_GT(line.width, 0);
}

TEST_F(TextShaperTest, LatinReadsLeftToRightInTheLatinFace) {
    ShapedLine line = TextShaper::ShapeLine("Hello", 20);
    ASSERT_EQ(line.glyphs.size(), 5u);
    EXPECT_FALSE(line.rightToLeft);
    for (size_t i = 0; i < line.glyphs.size(); ++i) {
        // One byte per letter, so the byte offset equals the index.
        EXPECT_EQ(line.glyphs[i].cluster, i);
        EXPECT_EQ(line.glyphs[i].font, FontId(FontFace::Latin));
    }
    ShapedLine bold = TextShaper::ShapeLine("Hello", 20, true);
    EXPECT_EQ(bold.glyphs[0].font, Font::Get(FontFace::LatinBold)->id());
}

TEST_F(TextShaperTest, MixedLineKeepsLatinFirstAndArabicReversed) {
    const std::string text = "Go مرحبا";
    ShapedLine line = TextShaper::ShapeLine(text, 24);
    // Three glyphs for "Go " and five for the Arabic word. Only the Arabic run is reversed, so its
    // first letter, at byte 3, ends up last in the line.
    ASSERT_EQ(line.glyphs.size(), 8u);
    EXPECT_FALSE(line.rightToLeft);  // the paragraph starts with a Latin letter
    EXPECT_EQ(line.glyphs[0].cluster, 0u);
    EXPECT_EQ(line.glyphs[1].cluster, 1u);
    EXPECT_EQ(line.glyphs[7].cluster, 3u);  // the first Arabic letter is drawn rightmost
    EXPECT_EQ(line.glyphs[7].font, FontId(FontFace::Arabic));
}

TEST_F(TextShaperTest, CjkCharactersUseTheFaceOfTheirScriptOrLanguage) {
    struct Case {
        const char* language;
        const char* text;
        FontFace face;
    } cases[] = {
        {"en", "日本語", FontFace::ChineseSimplified}, {"cn", "设置", FontFace::ChineseSimplified},
        {"ja", "日本語", FontFace::Japanese},          {"ko", "日本語", FontFace::Korean},
        {"en", "いいえ", FontFace::Japanese},          {"en", "한국어", FontFace::Korean},
    };
    // Words the game shows: the shipped faces hold only those (others come from the system).
    for (const Case& c : cases) {
        if (!Font::Get(c.face)) GTEST_SKIP() << "CJK fonts are not installed";
        TextShaper::SetLanguage(c.language);
        const std::string text = std::string("Go ") + c.text + " 1";
        ShapedLine line = TextShaper::ShapeLine(text, 24);
        int cjk = 0;
        for (const ShapedGlyph& g : line.glyphs) {
            if (g.cluster >= 3 && g.cluster < 3 + std::string(c.text).size()) {
                EXPECT_EQ(g.font, Font::Get(c.face)->id()) << c.language << " " << c.text;
                EXPECT_NE(g.glyph, 0u) << "missing glyph in " << c.text;
                ++cjk;
            } else if (g.cluster < 2) {
                EXPECT_EQ(g.font, FontId(FontFace::Latin));
            }
        }
        EXPECT_GT(cjk, 0) << c.text;
    }
}

TEST_F(TextShaperTest, LayoutWrapsAtSpacesAndNewlines) {
    // The limit is the measured width of "one two" plus 1, so "three" must wrap. The first line
    // then measures w again, which shows that the space at the break is not counted.
    const float w = TextShaper::ShapeLine("one two", 20).width;
    ShapedText t = TextShaper::Layout("one two three", 20, false, w + 1);
    ASSERT_EQ(t.lines.size(), 2u);
    EXPECT_NEAR(t.lines[0].width, w, 0.01);
    // The final newline opens an empty third line.
    EXPECT_EQ(TextShaper::Layout("a\nb\n", 20).lines.size(), 3u);
    // A word wider than the box stays whole on its own line.
    EXPECT_EQ(TextShaper::Layout("unbreakable", 20, false, 5).lines.size(), 1u);
    EXPECT_GT(t.lineHeight, 20);
}

TEST_F(TextShaperTest, BrokenUtf8ShapesWithoutCrashing) {
    // "b" is a separate literal because it is a hex digit and would otherwise be read as part of
    // the \xc3 escape. The byte c3 announces a second byte that never comes, yet the b after it
    // must survive.
    ShapedLine line = TextShaper::ShapeLine(std::string("a\xff\xfe\xc3") + "b", 20);
    EXPECT_EQ(line.glyphs.size(), 5u);  // a, three replacement characters, b
    EXPECT_TRUE(TextShaper::ShapeLine("", 20).glyphs.empty());
    EXPECT_TRUE(TextShaper::ShapeLine("abc", 0).glyphs.empty());
}

// A bold label keeps its weight in every script: the Arabic and CJK glyphs come from the
// bold face of their script, beside the bold Latin ones.
TEST_F(TextShaperTest, BoldTextUsesTheBoldFaceOfEveryScript) {
    struct Case {
        const char* language;
        const char* text;
        FontFace bold;
    } cases[] = {
        {"ar", "مرحبا", FontFace::ArabicBold},  {"cn", "设置", FontFace::ChineseSimplifiedBold},
        {"ja", "設定", FontFace::JapaneseBold}, {"ja", "いいえ", FontFace::JapaneseBold},
        {"ko", "설정", FontFace::KoreanBold},
    };
    for (const Case& c : cases) {
        if (!Font::Get(c.bold)) GTEST_SKIP() << "bold Noto fonts are not installed";
        TextShaper::SetLanguage(c.language);
        ShapedLine line = TextShaper::ShapeLine(std::string("Go ") + c.text, 24, true);
        int scriptGlyphs = 0;
        for (const ShapedGlyph& g : line.glyphs) {
            if (g.cluster < 2) {
                EXPECT_EQ(g.font, FontId(FontFace::LatinBold));
            }
            if (g.cluster < 3) continue;
            EXPECT_EQ(g.font, FontId(c.bold)) << c.text;
            EXPECT_NE(g.glyph, 0u) << c.text;
            ++scriptGlyphs;
        }
        EXPECT_GT(scriptGlyphs, 0) << c.text;
        // The regular weight stays for regular text.
        EXPECT_NE(TextShaper::ShapeLine(c.text, 24).glyphs[0].font, FontId(c.bold));
    }
}
