// Faces are opened on first use and kept: HarfBuzz shapes (scaled to font units, so one
// shaping serves every size) and FreeType rasterises, both from one mapping of the font
// file, shared by every face of that file (a system CJK collection holds three of the six).
// Each face is looked for in turn: the game's own subset under <assets>/fonts, a font
// fontconfig picks for its family, weight and language that has the script's letters, and
// Debian's Noto files in the fallback folders. Characters none of them has are asked of
// fontconfig one by one; the fonts found that way take the ids after the fixed faces.
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace rv::ui {

struct Font::Impl {
    FT_Face ft = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    int upem = 1000;
    int rasterSize = -1;
    std::string path;
    int index = 0;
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
// Font ids are kept in a byte by the glyph atlas: room for the per-character fallbacks.
constexpr int kMaxFontId = 255;

struct Source {
    std::string path;
    int index = 0;
};

// Where each face comes from, in FontFace order. The shipped CJK subsets are collections in
// Debian's order (0 Japanese, 1 Korean, 2 Simplified Chinese), so one index serves both.
struct FaceSource {
    const char* file;    // under <assets>/fonts, and Debian's name in the fallback folders
    int index;           // face in that file
    const char* family;  // fontconfig family asked for
    bool bold;
    const char* lang;  // fontconfig language the face must serve
    uint32_t sample;   // a letter of the script the face must have
};
constexpr FaceSource kFaceSources[kFaces] = {
    {"NotoSans-Regular.ttf", 0, "Noto Sans", false, "en", 'A'},
    {"NotoSans-Bold.ttf", 0, "Noto Sans", true, "en", 'A'},
    {"NotoSansArabic-Regular.ttf", 0, "Noto Sans Arabic", false, "ar", 0x0628},
    {"NotoSansCJK-Regular.ttc", 2, "Noto Sans CJK SC", false, "zh-cn", 0x4E2D},
    {"NotoSansCJK-Regular.ttc", 0, "Noto Sans CJK JP", false, "ja", 0x3042},
    {"NotoSansCJK-Regular.ttc", 1, "Noto Sans CJK KR", false, "ko", 0xAC00},
    {"NotoSansArabic-Bold.ttf", 0, "Noto Sans Arabic", true, "ar", 0x0628},
    {"NotoSansCJK-Bold.ttc", 2, "Noto Sans CJK SC", true, "zh-cn", 0x4E2D},
    {"NotoSansCJK-Bold.ttc", 0, "Noto Sans CJK JP", true, "ja", 0x3042},
    {"NotoSansCJK-Bold.ttc", 1, "Noto Sans CJK KR", true, "ko", 0xAC00},
};

std::vector<std::string> DefaultFallbackDirs() {
    if (const char* env = std::getenv("ROADVANE_FONT_FALLBACK_DIRS")) {
        std::vector<std::string> dirs;
        std::string all = env;
        size_t start = 0;
        while (start <= all.size()) {
            const size_t colon = all.find(':', start);
            std::string dir =
                all.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
            if (!dir.empty()) dirs.push_back(dir);
            if (colon == std::string::npos) break;
            start = colon + 1;
        }
        return dirs;
    }
    return {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto"};
}

bool IsFile(const std::string& path) { return AssetFiles::Exists(path); }

// The whole file as a blob: a plain file is mapped; a shipped face inside a package (the APK)
// is read into memory that the blob owns, so FreeType and HarfBuzz can keep reading it.
hb_blob_t* OpenBlob(const std::string& path) {
    if (!AssetFiles::InPackage(path)) return hb_blob_create_from_file(path.c_str());
    auto* bytes = new std::vector<uint8_t>(AssetFiles::ReadOrEmpty(path, "Font"));
    return hb_blob_create(reinterpret_cast<const char*>(bytes->data()), static_cast<unsigned>(bytes->size()),
                          HB_MEMORY_MODE_READONLY, bytes,
                          [](void* p) { delete static_cast<std::vector<uint8_t>*>(p); });
}

struct Registry {
    FT_Library lib = nullptr;
    FcConfig* fc = nullptr;
    bool fcTried = false;
    std::array<std::optional<Source>, kFaces> overrides;
    std::vector<std::string> fallbackDirs = DefaultFallbackDirs();
    std::array<std::unique_ptr<Font>, kFaces> fonts;
    std::array<bool, kFaces> failed{};
    // Per-character system fallbacks: ids kFaces + 1 on, one per file and face.
    std::vector<std::unique_ptr<Font>> extra;
    std::set<uint32_t> uncovered[2];  // [bold]: characters fontconfig had no font for
    // One read-only mapping per file, whichever faces and sizes use it.
    std::map<std::string, hb_blob_t*> files;
    ~Registry() {
        for (auto& f : fonts) f.reset();
        extra.clear();
        for (auto& [path, blob] : files) hb_blob_destroy(blob);
        if (lib) FT_Done_FreeType(lib);
        if (fc) FcConfigDestroy(fc);
    }
    // A new reference to the file's mapping (null if it cannot be read).
    hb_blob_t* File(const std::string& path) {
        auto it = files.find(path);
        if (it == files.end()) {
            hb_blob_t* blob = OpenBlob(path);
            if (hb_blob_get_length(blob) == 0) {
                hb_blob_destroy(blob);
                return nullptr;
            }
            it = files.emplace(path, blob).first;
        }
        return hb_blob_reference(it->second);
    }
    // fontconfig's configuration, loaded on the first question (null if it cannot start).
    FcConfig* Fc() {
        if (!fcTried) {
            fcTried = true;
            fc = FcInitLoadConfigAndFonts();
            if (!fc) Log::Warn("Font: fontconfig did not start; no system fonts will be asked for");
        }
        return fc;
    }
    // The scalable system font fontconfig likes best for the request, if it has `cp`.
    std::optional<Source> Ask(const char* family, bool bold, const char* lang, uint32_t cp) {
        FcConfig* cfg = Fc();
        if (!cfg) return std::nullopt;
        FcPattern* pat = FcPatternCreate();
        if (family) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        if (lang) FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>(lang));
        FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
        FcCharSet* want = FcCharSetCreate();
        FcCharSetAddChar(want, cp);
        FcPatternAddCharSet(pat, FC_CHARSET, want);
        FcCharSetDestroy(want);
        FcConfigSubstitute(cfg, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(cfg, pat, &result);
        FcPatternDestroy(pat);
        if (!match) return std::nullopt;
        std::optional<Source> found;
        FcCharSet* has = nullptr;
        FcChar8* file = nullptr;
        FcBool scalable = FcFalse;
        int index = 0;
        // The best match may still lack the character (it is only the closest font there is).
        if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch && FcCharSetHasChar(has, cp) &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            (FcPatternGetBool(match, FC_SCALABLE, 0, &scalable) != FcResultMatch || scalable)) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            // The upper half names a variable font's instance: the default one is used.
            found = Source{reinterpret_cast<const char*>(file), index & 0xFFFF};
        }
        FcPatternDestroy(match);
        return found;
    }
    // The face read from `src`, or null with the reason in `why`.
    std::unique_ptr<Font::Impl> Open(const Source& src, const char*& why) {
        if (!IsFile(src.path)) return why = "no such file", nullptr;
        if (!lib && FT_Init_FreeType(&lib) != 0) return why = "FreeType did not start", nullptr;
        auto impl = std::make_unique<Font::Impl>();
        impl->path = src.path;
        impl->index = src.index;
        impl->blob = File(src.path);
        if (!impl->blob) return why = "cannot be read", nullptr;
        unsigned length = 0;
        const char* data = hb_blob_get_data(impl->blob, &length);
        if (FT_New_Memory_Face(lib, reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length),
                               src.index, &impl->ft) != 0)
            return why = "FreeType rejected it", nullptr;
        impl->face = hb_face_create(impl->blob, static_cast<unsigned>(src.index));
        impl->upem = static_cast<int>(hb_face_get_upem(impl->face));
        if (impl->upem <= 0) return why = "no units per em", nullptr;
        impl->font = hb_font_create(impl->face);
        hb_font_set_scale(impl->font, impl->upem, impl->upem);
        return impl;
    }
};

Registry& R() {
    static Registry r;
    return r;
}

// Whether the opened face has the character (a system font standing in must have its script).
bool Covers(const Font::Impl& impl, uint32_t cp) {
    hb_codepoint_t g = 0;
    return hb_font_get_nominal_glyph(impl.font, cp, &g) && g != 0;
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
    const FaceSource& source = kFaceSources[i];
    std::unique_ptr<Impl> impl;
    std::string tried;
    auto attempt = [&](const Source& src) {
        if (impl) return;
        const char* reason = "";
        impl = r.Open(src, reason);
        if (impl && !r.overrides[i] && !Covers(*impl, source.sample))
            impl.reset(), reason = "lacks the script";
        if (!impl) tried += (tried.empty() ? "'" : ", '") + src.path + "' (" + reason + ")";
    };
    if (r.overrides[i]) {
        attempt(*r.overrides[i]);
    } else {
        const std::string shipped =
            (std::filesystem::path(rv::Application::dataPath()) / "fonts" / source.file).string();
        attempt({shipped, source.index});
        if (!impl) {
            if (auto found = r.Ask(source.family, source.bold, source.lang, source.sample)) attempt(*found);
            else tried += ", fontconfig (nothing with its letters)";
        }
        for (const std::string& dir : r.fallbackDirs)
            if (!impl) attempt({(std::filesystem::path(dir) / source.file).string(), source.index});
        if (impl && impl->path != shipped)
            Log::Warn("Font {}: the game's own face is missing; using '{}' (face {})", i, impl->path,
                      impl->index);
    }
    if (!impl) {
        r.failed[i] = true;
        Log::Warn("Font {}: cannot load any of {}; its characters will not show", i, tried);
        return nullptr;
    }
    std::unique_ptr<Font> f(new Font());
    f->impl_ = std::move(impl);
    f->id_ = i + 1;
    f->face_ = which;
    r.fonts[i] = std::move(f);
    return r.fonts[i].get();
}

Font* Font::ById(int id) {
    if (id < 1) return nullptr;
    if (id <= kFaces) return Get(static_cast<FontFace>(id - 1));
    Registry& r = R();
    const size_t k = static_cast<size_t>(id - kFaces - 1);
    return k < r.extra.size() ? r.extra[k].get() : nullptr;
}

Font* Font::ForCharacter(uint32_t codepoint, bool bold) {
    Registry& r = R();
    std::set<uint32_t>& uncovered = r.uncovered[bold ? 1 : 0];
    if (uncovered.count(codepoint)) return nullptr;
    std::optional<Source> src = r.Ask(nullptr, bold, nullptr, codepoint);
    if (!src) {
        uncovered.insert(codepoint);
        return nullptr;
    }
    for (auto& f : r.extra)
        if (f->impl_->path == src->path && f->impl_->index == src->index)
            return Covers(*f->impl_, codepoint) ? f.get() : nullptr;
    const int id = kFaces + 1 + static_cast<int>(r.extra.size());
    const char* why = "";
    std::unique_ptr<Impl> impl = id <= kMaxFontId ? r.Open(*src, why) : nullptr;
    if (!impl || !Covers(*impl, codepoint)) {
        uncovered.insert(codepoint);
        return nullptr;
    }
    Log::Info("Font: U+{:04X} from the system font '{}' (face {})", codepoint, src->path, src->index);
    std::unique_ptr<Font> f(new Font());
    f->impl_ = std::move(impl);
    f->id_ = id;
    f->face_ = FontFace::Count;
    r.extra.push_back(std::move(f));
    return r.extra.back().get();
}

void Font::SetPath(FontFace which, const std::string& path, int faceIndex) {
    const int i = static_cast<int>(which);
    if (i < 0 || i >= kFaces) return;
    Registry& r = R();
    r.overrides[i] = Source{path, faceIndex};
    r.fonts[i].reset();
    r.failed[i] = false;
}

void Font::SetFallbackDirs(const std::vector<std::string>& dirs) {
    R().fallbackDirs = dirs;
    UnloadAll();
}

const std::vector<std::string>& Font::FallbackDirs() { return R().fallbackDirs; }

void Font::UnloadAll() {
    Registry& r = R();
    for (int i = 0; i < kFaces; ++i) r.fonts[i].reset(), r.failed[i] = false;
    r.extra.clear();
    r.uncovered[0].clear();
    r.uncovered[1].clear();
    // The next question reads fontconfig's configuration again ($FONTCONFIG_FILE included).
    if (r.fc) FcConfigDestroy(r.fc);
    r.fc = nullptr;
    r.fcTried = false;
    for (auto& [path, blob] : r.files) hb_blob_destroy(blob);
    r.files.clear();
}

size_t Font::MappedFiles() { return R().files.size(); }

const std::string& Font::path() const { return impl_->path; }
int Font::faceIndex() const { return impl_->index; }

const void* Font::fileData() const { return hb_blob_get_data(impl_->blob, nullptr); }

// Glyph 0 is the font's "missing character" shape, so it counts as not having one.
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
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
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
    // Rows are copied whole: a big glyph is hundreds of thousands of bytes.
    for (int y = 0; y < out.height; ++y)
        std::copy_n(bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch, out.width,
                    out.alpha.begin() + static_cast<ptrdiff_t>(y) * out.width);
    return out;
}

}  // namespace rv::ui
