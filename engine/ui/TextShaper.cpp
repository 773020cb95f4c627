// Shaping one line: decode UTF-8 (bad bytes become U+FFFD), let FriBiDi resolve the
// embedding levels, cut the line into runs of one level and one font, put the runs in
// visual order (the reversal rule of the bidi algorithm), and shape each run with
// HarfBuzz in its own direction; HarfBuzz returns right-to-left runs already in visual
// order. Characters of no particular script (spaces, digits, punctuation) stay with the
// font of the letters before them, so an Arabic phrase is one run across its spaces.
#include "engine/ui/TextShaper.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>

#include "engine/ui/Font.h"

namespace rv::ui {
namespace {
// Shared by all shaping: SetLanguage replaces it and HanFace reads it at each font pick. Lines
// shaped earlier keep the font ids they already hold.
std::string gLanguage = "en";

// The byte offset stays with each character because glyph clusters and wrap positions are counted
// in bytes, not characters.
struct Char {
    uint32_t cp;
    uint32_t byte;  // offset in the line
};

// Each pass consumes at least one byte, so malformed input still ends. A byte that starts no valid
// sequence gives one U+FFFD and decoding resumes at the next byte.
std::vector<Char> DecodeUtf8(std::string_view s) {
    std::vector<Char> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        uint32_t cp = 0xFFFD;
        size_t len = 1;
        // The bounds test comes before the read, so a sequence cut off by the end of the string
        // falls through to the one-byte default.
        auto cont = [&](size_t k) {
            return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        };
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0 && cont(1)) {
            cp = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            // The length is chosen before cp is overwritten. C3 A9 gives 0xE9 and takes two bytes;
            // the overlong C1 81 gives 0x41, so only C1 is consumed and 81 becomes a second
            // U+FFFD.
            len = cp >= 0x80 ? 2 : 1;
            if (cp < 0x80) cp = 0xFFFD;
        } else if ((b0 & 0xF0) == 0xE0 && cont(1) && cont(2)) {
            cp = ((b0 & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            len = 3;
            // Overlong forms and UTF-16 surrogates are refused, but all three bytes are still
            // consumed: ED A0 80 decodes to 0xD800 and becomes a single U+FFFD.
            if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        } else if ((b0 & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
            cp = ((b0 & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            len = 4;
            if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
        }
        out.push_back({cp, static_cast<uint32_t>(i)});
        i += len;
    }
    return out;
}

bool IsArabic(uint32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}
bool IsHangul(uint32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
}
bool IsKana(uint32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0xFF66 && c <= 0xFF9F);
}
// Also covers CJK punctuation (0x3000 block) and fullwidth forms up to 0xFF65, so these follow the
// UI language's face as ideographs do.
bool IsHan(uint32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFF65) || (c >= 0x20000 && c <= 0x2FFFF);
}
// Spaces, digits and ASCII punctuation belong to no script of their own.
bool IsCommon(uint32_t c) {
    return c < 0x80 ? !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) : (c >= 0x2000 && c <= 0x206F);
}

// Every code other than "ja" and "ko", "en" included, gets the Simplified Chinese face.
FontFace HanFace() {
    if (gLanguage == "ja") return FontFace::Japanese;
    if (gLanguage == "ko") return FontFace::Korean;
    return FontFace::ChineseSimplified;
}

// The script ranges don't overlap, so the order of the tests doesn't matter. Whatever none of them
// claims goes to the Latin face.
FontFace RegularFace(uint32_t c) {
    if (IsArabic(c)) return FontFace::Arabic;
    if (IsHangul(c)) return FontFace::Korean;
    if (IsKana(c)) return FontFace::Japanese;
    if (IsHan(c)) return HanFace();
    return FontFace::Latin;
}

FontFace Preferred(uint32_t c, bool bold) { return bold ? BoldOf(RegularFace(c)) : RegularFace(c); }

// The font for one character: its script's face, else the first face that has it.
int PickFont(uint32_t c, bool bold, int previous) {
    // A previous of 0 means no font has been picked yet, as at the start of a line. The glyph
    // check matters: a common character the previous font lacks goes through the full search
    // instead.
    if (previous && IsCommon(c)) {
        if (Font* p = Font::ById(previous); p && p->HasGlyph(c)) return previous;
    }
    Font* f = Font::Get(Preferred(c, bold));
    if (f && f->HasGlyph(c)) return f->id();
    // A bold face that is missing on this device: the script's regular one.
    if (bold && !f) {
        // f is replaced on purpose: if no other face has the character either, the missing-glyph
        // box below comes from this regular face.
        f = Font::Get(RegularFace(c));
        if (f && f->HasGlyph(c)) return f->id();
    }
    // The first face with the glyph wins, so the UI language's Han face is asked before the
    // Japanese and Korean ones. When not bold, Latin is simply listed twice.
    const FontFace order[] = {bold ? FontFace::LatinBold : FontFace::Latin,
                              FontFace::Latin,
                              FontFace::Arabic,
                              HanFace(),
                              FontFace::Japanese,
                              FontFace::Korean};
    for (FontFace face : order)
        if (Font* g = Font::Get(face); g && g->HasGlyph(c)) return g->id();
    // Not a character the game's faces carry (a typed name, a new text): the system's.
    if (c > ' ' && c != 0xFFFD)
        if (Font* g = Font::ForCharacter(c, bold)) return g->id();
    if (f) return f->id();  // shown as the missing-glyph box
    // Reached only when the script's own face could not be had: take whichever face exists, even
    // without the glyph.
    for (FontFace face : order)
        if (Font* g = Font::Get(face)) return g->id();
    return 0;
}

// A half-open range of characters with one font and one embedding level; an odd level reads right
// to left.
struct Run {
    size_t begin, end;  // character indices
    int level;
    int font;
};
}  // namespace

void TextShaper::SetLanguage(const std::string& code) { gLanguage = code; }
const std::string& TextShaper::Language() { return gLanguage; }

ShapedLine TextShaper::ShapeLine(std::string_view utf8, float pixelSize, bool bold) {
    ShapedLine line;
    std::vector<Char> chars = DecodeUtf8(utf8);
    // Removing these after decoding leaves the other characters' byte offsets untouched, so
    // clusters still point into the caller's string.
    std::erase_if(chars, [](const Char& c) { return c.cp == '\n' || c.cp == '\r'; });
    // Written as a negation so that a NaN size is refused along with zero and negative ones. The
    // result is an empty line of width 0.
    if (chars.empty() || !(pixelSize > 0)) return line;

    const auto n = static_cast<FriBidiStrIndex>(chars.size());
    std::vector<FriBidiChar> text(chars.size());
    for (size_t i = 0; i < chars.size(); ++i) text[i] = chars[i].cp;
    std::vector<FriBidiCharType> types(chars.size());
    std::vector<FriBidiBracketType> brackets(chars.size());
    std::vector<FriBidiLevel> levels(chars.size());
    // Order matters: the bracket types are worked out from the bidi types, and the levels need
    // both.
    fribidi_get_bidi_types(text.data(), n, types.data());
    fribidi_get_bracket_types(text.data(), n, types.data(), brackets.data());
    // A neutral base lets FriBiDi take the direction from the first strong character. It writes
    // the resolved direction back into base, which rightToLeft is read from.
    FriBidiParType base = FRIBIDI_PAR_ON;
    // A return of 0 means failure; level 0 throughout then lays the line out left to right.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0)
        std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
    line.rightToLeft = FRIBIDI_IS_RTL(base);

    // Runs of one level and one font, in logical order.
    std::vector<Run> runs;
    int prevFont = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        const int font = PickFont(chars[i].cp, bold, prevFont);
        prevFont = font;
        const int level = levels[i];
        // Both must match, because HarfBuzz shapes a buffer with one font in one direction. Latin
        // next to Han at level 0 therefore makes two runs.
        if (!runs.empty() && runs.back().level == level && runs.back().font == font) runs.back().end = i + 1;
        else runs.push_back({i, i + 1, level, font});
    }
    // Visual order: from the highest level down to the lowest odd one, reverse every
    // stretch of runs at that level or above.
    std::vector<size_t> order(runs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // 255 stands for "no odd level found" and keeps the reversal loop from running on purely
    // left-to-right lines.
    int maxLevel = 0, minOdd = 255;
    for (auto& r : runs) {
        maxLevel = std::max(maxLevel, r.level);
        if (r.level % 2) minOdd = std::min(minOdd, r.level);
    }
    // Runs with levels 0, 1, 2, 1 start in order 0, 1, 2, 3. Level 2 reverses a single run, which
    // changes nothing; level 1 reverses the last three, giving 0, 3, 2, 1.
    for (int lv = maxLevel; lv >= minOdd && lv > 0; --lv) {
        size_t i = 0;
        while (i < order.size()) {
            if (runs[order[i]].level < lv) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < order.size() && runs[order[j]].level >= lv) ++j;
            std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j));
            i = j;
        }
    }

    // The pen carries on across runs, so each run starts where the one to its left ended.
    float pen = 0;
    hb_buffer_t* buf = hb_buffer_create();
    for (size_t k : order) {
        const Run& run = runs[k];
        Font* font = Font::ById(run.font);
        // A run whose font is gone is left out and adds no width.
        if (!font) continue;
        // Font units to pixels: with 1000 units per em at 20 px the scale is 0.02, so an advance
        // of 500 becomes 10 px.
        const float scale = pixelSize / static_cast<float>(font->unitsPerEm());
        // The reset also clears direction, script and language, which would otherwise carry over
        // from the previous run.
        hb_buffer_reset(buf);
        hb_buffer_set_content_type(buf, HB_BUFFER_CONTENT_TYPE_UNICODE);
        for (size_t i = run.begin; i < run.end; ++i) hb_buffer_add(buf, chars[i].cp, chars[i].byte);
        // Set before the guess below, which fills in only what is still unset; the direction must
        // come from the bidi level, not from the script.
        hb_buffer_set_direction(buf, run.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buf);
        hb_shape(static_cast<hb_font_t*>(font->hbFont()), buf, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
        for (unsigned g = 0; g < count; ++g) {
            ShapedGlyph sg;
            sg.font = run.font;
            sg.glyph = info[g].codepoint;
            sg.cluster = info[g].cluster;
            // Offsets shift this glyph alone while the pen moves by the advance, so a mark can sit
            // over its base without disturbing what follows.
            sg.x = pen + static_cast<float>(pos[g].x_offset) * scale;
            sg.y = static_cast<float>(pos[g].y_offset) * scale;
            sg.advance = static_cast<float>(pos[g].x_advance) * scale;
            pen += sg.advance;
            line.glyphs.push_back(sg);
        }
    }
    hb_buffer_destroy(buf);
    // The sum of the advances, trailing spaces included, which is why Layout trims them before
    // measuring.
    line.width = pen;
    return line;
}

float ShapedText::Width() const {
    float w = 0;
    for (auto& l : lines) w = std::max(w, l.width);
    return w;
}

// The first line counts its ascent and descent, each further one a full line height: ascent 16,
// descent 4 and line height 30 over three lines give 80. The empty check also keeps size() - 1
// from wrapping around.
float ShapedText::Height() const {
    if (lines.empty()) return 0;
    return ascent + descent + lineHeight * static_cast<float>(lines.size() - 1);
}

// Wrapping is greedy and shapes every candidate line anew, since joining and kerning mean that the
// widths of separate pieces need not add up to the width of the whole.
ShapedText TextShaper::Layout(std::string_view utf8, float pixelSize, bool bold, float maxWidth,
                              float lineSpacing) {
    ShapedText out;
    out.pixelSize = pixelSize;
    // Line metrics come from the Latin face whatever the text's script, so line spacing doesn't
    // depend on which fonts the characters pick.
    Font* latin = Font::Get(bold ? FontFace::LatinBold : FontFace::Latin);
    if (!latin) latin = Font::Get(FontFace::Latin);
    if (latin) {
        const float s = pixelSize / static_cast<float>(latin->unitsPerEm());
        out.ascent = latin->ascender() * s;
        // Font descenders are negative below the baseline; the sign is flipped to keep descent
        // positive.
        out.descent = -latin->descender() * s;
    } else {
        out.ascent = pixelSize * 0.8f;
        out.descent = pixelSize * 0.2f;
    }
    out.lineHeight = (out.ascent + out.descent) * (lineSpacing > 0 ? lineSpacing : 1.f);

    size_t start = 0;
    // Equality is allowed so that text ending in '\n' yields a last empty line, and empty text
    // yields one empty line.
    while (start <= utf8.size()) {
        size_t nl = utf8.find('\n', start);
        std::string_view para =
            utf8.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Empty paragraphs must be handled here: the wrapping branch would add no line for them
        // and blank lines would vanish.
        if (maxWidth <= 0 || para.empty()) {
            out.lines.push_back(ShapeLine(para, pixelSize, bold));
        } else {
            // Break opportunities: after a space, and between CJK characters.
            std::vector<size_t> breaks;
            std::vector<Char> cs = DecodeUtf8(para);
            for (size_t i = 0; i + 1 < cs.size(); ++i) {
                const uint32_t a = cs[i].cp, b = cs[i + 1].cp;
                // The offset stored is where the next line would start. A stretch of spaces gives
                // one break, after its last space: "ab  cd" can break at byte 4. Hangul allows a
                // break after it, but not before it when a Latin letter precedes.
                if ((a == ' ' && b != ' ') || ((IsHan(a) || IsKana(a) || IsHangul(a)) && b != ' ') ||
                    ((IsHan(b) || IsKana(b)) && a != ' '))
                    breaks.push_back(cs[i + 1].byte);
            }
            // The paragraph's end counts as a break, so the last word is measured too.
            breaks.push_back(para.size());
            size_t lineStart = 0, lastFit = 0;
            for (size_t bi = 0; bi < breaks.size(); ++bi) {
                const size_t end = breaks[bi];
                std::string_view cand = para.substr(lineStart, end - lineStart);
                while (!cand.empty() && cand.back() == ' ') cand.remove_suffix(1);
                const bool fits = ShapeLine(cand, pixelSize, bold).width <= maxWidth;
                // When nothing has fitted on this line yet, the piece is accepted although too
                // wide: a long word stays whole and overflows rather than looping forever.
                if (!fits && lastFit > lineStart) {
                    std::string_view done = para.substr(lineStart, lastFit - lineStart);
                    while (!done.empty() && done.back() == ' ') done.remove_suffix(1);
                    out.lines.push_back(ShapeLine(done, pixelSize, bold));
                    lineStart = lastFit;
                    // With room for five equal-width characters, "aa bb cc" has breaks at 3, 6 and
                    // 8. The one at 8 fails, "aa bb" is emitted, and 8 is tried again from byte 6.
                    // The index is at least 1 here, since the first break never has an earlier
                    // fit.
                    --bi;  // try this break again on the new line
                    continue;
                }
                lastFit = end;
            }
            // The loop emits a line only when a later piece fails to fit, so the last line is
            // still pending. A paragraph of spaces alone trims to one empty line.
            if (lineStart < para.size()) {
                std::string_view rest = para.substr(lineStart);
                while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
                out.lines.push_back(ShapeLine(rest, pixelSize, bold));
            }
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return out;
}

}  // namespace rv::ui
