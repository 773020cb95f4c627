// Faces are opened on first use and kept: HarfBuzz shapes (scaled to font units, so one
// shaping serves every size) and FreeType rasterises, both from one mapping of the font
// file, shared by every face of that file (the CJK collection holds three of the six).
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"

namespace rv::ui {

struct Font::Impl {
    FT_Face ft = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    int upem = 1000;
    int rasterSize = -1;
    ~Impl() {
        // FreeType reads the blob's bytes: let go of the face before the mapping.
        if (ft) FT_Done_Face(ft);
        if (font) hb_font_destroy(font);
        if (face) hb_face_destroy(face);
        if (blob) hb_blob_destroy(blob);
    }
};

namespace {
constexpr int kFaces = static_cast<int>(FontFace::Count);

struct Source {
    std::string path;
    int index = 0;
};

struct Registry {
    FT_Library lib = nullptr;
    std::array<Source, kFaces> sources{{
        {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0},
        {"/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf", 0},
        {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", 0},
        // The CJK collection: 0 Japanese, 1 Korean, 2 Simplified Chinese.
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1},
        // The bold weights, in the same order.
        {"/usr/share/fonts/truetype/noto/NotoSansArabic-Bold.ttf", 0},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0},
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 1},
    }};
    std::array<std::unique_ptr<Font>, kFaces> fonts;
    std::array<bool, kFaces> failed{};
    // One read-only mapping per file, whichever faces and sizes use it.
    std::map<std::string, hb_blob_t*> files;
    ~Registry() {
        for (auto& f : fonts) f.reset();
        for (auto& [path, blob] : files) hb_blob_destroy(blob);
        if (lib) FT_Done_FreeType(lib);
    }
    // A new reference to the file's mapping (null if it cannot be read).
    hb_blob_t* File(const std::string& path) {
        auto it = files.find(path);
        if (it == files.end()) {
            hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
            if (hb_blob_get_length(blob) == 0) {
                hb_blob_destroy(blob);
                return nullptr;
            }
            it = files.emplace(path, blob).first;
        }
        return hb_blob_reference(it->second);
    }
};

Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

Font::~Font() = default;

FontFace BoldOf(FontFace face) {
    switch (face) {
        case FontFace::Latin: return FontFace::LatinBold;
        case FontFace::Arabic: return FontFace::ArabicBold;
        case FontFace::ChineseSimplified: return FontFace::ChineseSimplifiedBold;
        case FontFace::Japanese: return FontFace::JapaneseBold;
        case FontFace::Korean: return FontFace::KoreanBold;
        default: return face;
    }
}

Font* Font::Get(FontFace which) {
    const int i = static_cast<int>(which);
    if (i < 0 || i >= kFaces) return nullptr;
    Registry& r = R();
    if (r.fonts[i]) return r.fonts[i].get();
    if (r.failed[i]) return nullptr;
    const Source& src = r.sources[i];
    auto fail = [&](const char* why) -> Font* {
        r.failed[i] = true;
        Log::Warn("Font {}: cannot load '{}' (face {}): {}; its characters will not show", i, src.path,
                  src.index, why);
        return nullptr;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(src.path, ec)) return fail("no such file");
    if (!r.lib && FT_Init_FreeType(&r.lib) != 0) return fail("FreeType did not start");
    auto impl = std::make_unique<Impl>();
    impl->blob = r.File(src.path);
    if (!impl->blob) return fail("cannot be read");
    unsigned length = 0;
    const char* data = hb_blob_get_data(impl->blob, &length);
    if (FT_New_Memory_Face(r.lib, reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length),
                           src.index, &impl->ft) != 0)
        return fail("FreeType rejected it");
    impl->face = hb_face_create(impl->blob, static_cast<unsigned>(src.index));
    impl->upem = static_cast<int>(hb_face_get_upem(impl->face));
    if (impl->upem <= 0) return fail("no units per em");
    impl->font = hb_font_create(impl->face);
    hb_font_set_scale(impl->font, impl->upem, impl->upem);
    std::unique_ptr<Font> f(new Font());
    f->impl_ = std::move(impl);
    f->id_ = i + 1;
    f->face_ = which;
    r.fonts[i] = std::move(f);
    return r.fonts[i].get();
}

Font* Font::ById(int id) {
    if (id < 1 || id > kFaces) return nullptr;
    return Get(static_cast<FontFace>(id - 1));
}

void Font::SetPath(FontFace which, const std::string& path, int faceIndex) {
    const int i = static_cast<int>(which);
    if (i < 0 || i >= kFaces) return;
    Registry& r = R();
    r.sources[i] = {path, faceIndex};
    r.fonts[i].reset();
    r.failed[i] = false;
}

void Font::UnloadAll() {
    Registry& r = R();
    for (int i = 0; i < kFaces; ++i) r.fonts[i].reset(), r.failed[i] = false;
    for (auto& [path, blob] : r.files) hb_blob_destroy(blob);
    r.files.clear();
}

size_t Font::MappedFiles() { return R().files.size(); }

const void* Font::fileData() const { return hb_blob_get_data(impl_->blob, nullptr); }

bool Font::HasGlyph(uint32_t codepoint) const {
    hb_codepoint_t g = 0;
    return hb_font_get_nominal_glyph(impl_->font, codepoint, &g) && g != 0;
}

int Font::unitsPerEm() const { return impl_->upem; }
float Font::ascender() const { return static_cast<float>(impl_->ft->ascender); }
float Font::descender() const { return static_cast<float>(impl_->ft->descender); }
void* Font::hbFont() const { return impl_->font; }

GlyphBitmap Font::Rasterize(uint32_t glyph, int pixelSize) const {
    GlyphBitmap out;
    pixelSize = std::clamp(pixelSize, 1, 512);
    if (impl_->rasterSize != pixelSize) {
        if (FT_Set_Pixel_Sizes(impl_->ft, 0, static_cast<FT_UInt>(pixelSize)) != 0) return out;
        impl_->rasterSize = pixelSize;
    }
    if (FT_Load_Glyph(impl_->ft, glyph, FT_LOAD_RENDER) != 0) return out;
    const FT_GlyphSlot slot = impl_->ft->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<size_t>(y) * out.width + x] = bm.buffer[y * bm.pitch + x];
    return out;
}

}  // namespace rv::ui
