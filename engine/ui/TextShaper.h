// Text to positioned glyphs, with no GPU: bidirectional reordering (FriBiDi) into visual
// order, shaping of each run of one script and direction (HarfBuzz), so Arabic letters
// join and read right to left, and a font per run: Latin, Arabic, and a CJK face chosen by
// script (kana: Japanese, hangul: Korean) or, for Han characters, by the UI language.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rv::ui {

struct ShapedGlyph {
    int font = 0;          // Font::id()
    uint32_t glyph = 0;    // glyph id in that font (0 = missing)
    float x = 0, y = 0;    // pen position of the glyph origin (px, y up, baseline 0)
    float advance = 0;     // px
    uint32_t cluster = 0;  // byte offset of the source character in the line
};

struct ShapedLine {
    std::vector<ShapedGlyph> glyphs;  // visual order, left to right
    float width = 0;                  // px
    bool rightToLeft = false;         // paragraph direction
};

struct ShapedText {
    std::vector<ShapedLine> lines;
    float pixelSize = 0;
    float ascent = 0, descent = 0;  // px above / below the baseline (descent positive)
    float lineHeight = 0;           // px between baselines
    float Width() const;
    float Height() const;
};

class TextShaper {
public:
    // One line (no wrapping; '\n' is shaped as nothing).
    static ShapedLine ShapeLine(std::string_view utf8, float pixelSize, bool bold = false);
    // Lines split at '\n' and, when maxWidth > 0, wrapped at spaces to fit it.
    static ShapedText Layout(std::string_view utf8, float pixelSize, bool bold = false, float maxWidth = 0,
                             float lineSpacing = 1);
    // UI language code ("en", "ja", "ko", "cn", ...): picks the face for Han characters.
    static void SetLanguage(const std::string& code);
    static const std::string& Language();
};

}  // namespace rv::ui
