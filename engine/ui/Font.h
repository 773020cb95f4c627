// One font face loaded through FreeType with a HarfBuzz font for shaping. Faces are the
// Noto families the game ships with (assets/fonts, subsets holding the characters the game
// shows): Latin, Arabic, and the CJK Simplified Chinese, Japanese and Korean faces, each in a
// regular and a bold weight (a bold label keeps its weight in every script). A face missing
// from the assets is asked of fontconfig, then looked for in Debian's Noto folders; a
// character no face has is asked of fontconfig too (ForCharacter). A path can be set by hand
// (a phone keeps its fonts elsewhere); a face that fails to load logs once and shapes nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rv::ui {

enum class FontFace {
    Latin,
    LatinBold,
    Arabic,
    ChineseSimplified,
    Japanese,
    Korean,
    ArabicBold,
    ChineseSimplifiedBold,
    JapaneseBold,
    KoreanBold,
    Count
};
// The bold weight of a face (itself when it is bold already).
FontFace BoldOf(FontFace face);

struct GlyphBitmap {
    int width = 0, height = 0;   // px
    int left = 0, top = 0;       // bearing: left edge and top edge above the baseline (px)
    std::vector<uint8_t> alpha;  // width * height coverage, row 0 at the top
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The loaded face, or null if it could not be loaded (logged once).
    static Font* Get(FontFace face);
    static Font* ById(int id);
    // Replace where a face is read from (that file only, no fallback); drops the loaded one.
    static void SetPath(FontFace face, const std::string& path, int faceIndex = 0);
    // The folders searched last, for Debian's Noto files by name. Starts as Debian's own, or
    // as $ROADVANE_FONT_FALLBACK_DIRS (':'-separated; set and empty: none), which tests use
    // to hide the system's fonts. Drops the loaded faces.
    static void SetFallbackDirs(const std::vector<std::string>& dirs);
    static const std::vector<std::string>& FallbackDirs();
    // A system font (through fontconfig) that has `codepoint`, bold if asked and found; null
    // when there is none. Each file is opened once; a character once not found is not asked
    // again until UnloadAll.
    static Font* ForCharacter(uint32_t codepoint, bool bold);
    static void UnloadAll();
    // Font files mapped now: one per file, however many faces and sizes use it.
    static size_t MappedFiles();

    int id() const { return id_; }
    // The face it stands for; FontFace::Count for a per-character system fallback.
    FontFace face() const { return face_; }
    // The file it was read from, and the face's index in it.
    const std::string& path() const;
    int faceIndex() const;
    bool HasGlyph(uint32_t codepoint) const;
    int unitsPerEm() const;
    float ascender() const;   // font units
    float descender() const;  // font units (negative below the baseline)
    // The HarfBuzz font (hb_font_t*), scaled to font units.
    void* hbFont() const;
    // Start of the mapped font file this face reads (faces of one file share it).
    const void* fileData() const;
    // Largest size rasterised (px per em): the glyph atlas draws bigger text from it scaled
    // (no menu comes near: its largest title on an 8K screen is 660 px).
    static constexpr int kMaxPixelSize = 1024;
    // Coverage bitmap of `glyph` at `pixelSize` (px per em, 1..kMaxPixelSize).
    GlyphBitmap Rasterize(uint32_t glyph, int pixelSize) const;

    struct Impl;  // the FreeType and HarfBuzz objects (Font.cpp)

private:
    Font() = default;
    std::unique_ptr<Impl> impl_;
    int id_ = 0;
    FontFace face_ = FontFace::Latin;
};

}  // namespace rv::ui
