// Text layout is cached on everything that changes it (string, size, style, rect size,
// canvas scale, UI language), since shaping is the costly part; glyph quads are rebuilt
// from the cache and the atlas only when the layout, rect or atlas page changed; each frame
// then only copies them with the current colours and offsets.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/RectTransform.h"

namespace rv::ui {
namespace {
float CanvasScale(const Text& t) {
    if (RectTransform* r = t.rectTransform()) return r->canvasScale();
    Canvas* c = t.canvas();
    return c ? c->ScaleFactor() : 1.f;
}
bool Fits(const ShapedText& s, glm::vec2 box) {
    return s.Width() <= box.x + 0.5f && s.Height() <= box.y + 0.5f;
}
}  // namespace

namespace {
float& SizeScale() {
    static float scale = 1.0f;
    return scale;
}
int Scaled(int size) { return static_cast<int>(std::lround(static_cast<float>(size) * SizeScale())); }
}  // namespace

void Text::SetSizeScale(float scale) { SizeScale() = std::clamp(scale, 0.5f, 3.0f); }
float Text::sizeScale() { return SizeScale(); }

const ShapedText& Text::Shaped() const {
    RectTransform* r = rectTransform();
    const glm::vec4 rect = r ? r->GetWorldRect() : glm::vec4(0, 0, 0, 0);
    const float scale = CanvasScale(*this);
    Cache& c = cache_;
    const bool bold = fontStyle == FontStyle::Bold;
    const glm::vec2 box{rect.z, rect.w};
    if (c.text == text && c.size == fontSize && c.bold == bold && c.wrap == wrap &&
        c.bestFit == resizeTextForBestFit && c.minSize == resizeTextMinSize &&
        c.maxSize == resizeTextMaxSize && c.lineSpacing == lineSpacing && c.scale == scale &&
        c.rectSize == box && c.language == TextShaper::Language() && c.sizeScale == SizeScale())
        return c.shaped;
    c.text = text, c.size = fontSize, c.bold = bold, c.wrap = wrap, c.bestFit = resizeTextForBestFit;
    c.minSize = resizeTextMinSize, c.maxSize = resizeTextMaxSize, c.lineSpacing = lineSpacing,
    c.scale = scale;
    c.rectSize = box, c.language = TextShaper::Language(), c.sizeScale = SizeScale();

    auto layoutAt = [&](int size) {
        const float px = std::max(1.f, std::round(static_cast<float>(size) * scale));
        return TextShaper::Layout(text, px, bold, wrap ? box.x : 0.f, lineSpacing);
    };
    int size = std::clamp(Scaled(fontSize), 1, 300);
    // A text grown by the player's text size gives back what its rect cannot hold, down to
    // its own size: larger text never spills where the normal size fitted.
    const int own = std::clamp(fontSize, 1, 300);
    const bool grown = !resizeTextForBestFit && size > own;
    if (resizeTextForBestFit || grown) {
        int lo = grown ? own : std::clamp(std::min(resizeTextMinSize, resizeTextMaxSize), 1, 300);
        int hi = grown ? size : std::clamp(Scaled(std::max(resizeTextMinSize, resizeTextMaxSize)), lo, 300);
        size = lo;
        // Largest size that fits; the smallest one is used when nothing fits.
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (Fits(layoutAt(mid), box)) {
                size = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
    }
    c.resolvedSize = size;
    c.shaped = layoutAt(size);
    ++c.stamp;
    return c.shaped;
}

int Text::ResolvedFontSize() const {
    // Called for its side effect of bringing resolvedSize up to date.
    Shaped();
    return cache_.resolvedSize;
}

glm::vec2 Text::PreferredSize() const {
    const float scale = CanvasScale(*this);
    ShapedText s =
        TextShaper::Layout(text, std::max(1.f, std::round(static_cast<float>(Scaled(fontSize)) * scale)),
                           fontStyle == FontStyle::Bold, 0, lineSpacing);
    return glm::vec2{s.Width(), s.Height()} / (scale > 0 ? scale : 1.f);
}

void Text::Populate(UiMesh& out) const {
    RectTransform* r = rectTransform();
    if (!r || text.empty()) return;
    const glm::vec4 rect = r->GetWorldRect();
    const ShapedText& s = Shaped();
    if (s.lines.empty()) return;
    const float scale = CanvasScale(*this);
    const int px = static_cast<int>(s.pixelSize);
    const int a = static_cast<int>(alignment);
    const int col = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    FontAtlas& atlas = FontAtlas::Get();
    Glyphs& gc = glyphs_;
    // An outline is baked for its offsets and alpha; an invisible one is not drawn at all.
    const float outlineAlpha = std::clamp(outlineColor.a, 0.f, 1.f);
    const bool outlined = outline && outlineAlpha > 0.f;
    const glm::vec2 od = outlined ? glm::abs(outlineDistance) * scale : glm::vec2(0);
    bool placed = gc.stamp == cache_.stamp && gc.rect == rect && gc.alignment == a &&
                  gc.outlined == outlined && gc.outlineOffset == od &&
                  gc.outlineAlpha == (outlined ? outlineAlpha : -1.f);
    // The pages drawn from stay in the atlas while this text shows; one emptied since (an
    // idle page reused, a trim) means placing the glyphs again.
    for (size_t i = 0; placed && i < gc.pages.size(); ++i)
        placed = atlas.Touch(gc.pages[i].page, gc.pages[i].generation);
    if (!placed) {
        // Placing glyphs asks the atlas for each one; that is done again only when the
        // layout, rect, alignment or atlas pages changed.
        gc.boxes.clear();
        gc.pages.clear();
        const float blockH = s.Height();
        float top = rect.y + rect.w;
        if (row == 1) top = rect.y + rect.w * 0.5f + blockH * 0.5f;
        if (row == 2) top = rect.y + blockH;
        float baseline = top - s.ascent;
        auto usePage = [&](int page) {
            if (std::none_of(gc.pages.begin(), gc.pages.end(),
                             [&](const PageUse& u) { return u.page == page; }))
                gc.pages.push_back({page, atlas.pageGeneration(page)});
        };
        for (const ShapedLine& line : s.lines) {
            float x = rect.x;
            if (col == 1) x = rect.x + (rect.z - line.width) * 0.5f;
            if (col == 2) x = rect.x + rect.z - line.width;
            for (const ShapedGlyph& g : line.glyphs) {
                const AtlasGlyph* ag = atlas.Find(g.font, g.glyph, px);
                if (!ag || ag->size.x <= 0 || ag->size.y <= 0) continue;
                GlyphBox box{{x + g.x + static_cast<float>(ag->bearing.x),
                              baseline + g.y + static_cast<float>(ag->bearing.y - ag->size.y)},
                             glm::vec2(ag->size),
                             ag->uv,
                             ag->page};
                usePage(ag->page);
                if (outlined) {
                    // The four copies land where their rounded positions put them, which for
                    // a fractional offset is not the same for every glyph.
                    const glm::vec2 at = glm::round(box.pos);
                    GlyphOutline o;
                    o.right = static_cast<int>(std::round(box.pos.x + od.x) - at.x);
                    o.left = static_cast<int>(std::round(box.pos.x - od.x) - at.x);
                    o.up = static_cast<int>(std::round(box.pos.y + od.y) - at.y);
                    o.down = static_cast<int>(std::round(box.pos.y - od.y) - at.y);
                    o.alpha = outlineAlpha;
                    if (const AtlasGlyph* og = atlas.FindOutline(g.font, g.glyph, px, o);
                        og && og->page >= 0) {
                        box.outlinePos = at + glm::vec2(static_cast<float>(std::min(o.right, o.left)),
                                                        static_cast<float>(std::min(o.up, o.down)));
                        box.outlineSize = glm::vec2(og->size);
                        box.outlineUv = og->uv;
                        box.outlinePage = og->page;
                        usePage(og->page);
                    }
                }
                gc.boxes.push_back(box);
            }
            baseline -= s.lineHeight;
        }
        gc.stamp = cache_.stamp, gc.rect = rect, gc.alignment = a;
        gc.outlined = outlined, gc.outlineOffset = od, gc.outlineAlpha = outlined ? outlineAlpha : -1.f;
    }

    const glm::vec4 main = FinalColor();
    auto quad = [&out](glm::vec2 pos, glm::vec2 size, const glm::vec4& uv, const glm::vec4& color, int page) {
        out.push_back({{pos.x, pos.y, size.x, size.y}, uv, color, FontAtlasPageTexture(page), 0});
    };
    auto copies = [&](glm::vec2 offset, const glm::vec4& color) {
        for (const GlyphBox& b : gc.boxes) quad(glm::round(b.pos + offset), b.size, b.uv, color, b.page);
    };
    out.reserve(out.size() + gc.boxes.size() * (2 + (shadow ? 1 : 0)));
    // Shadow, outline, then the text itself, each over every glyph, so no glyph's outline
    // covers its neighbour.
    if (shadow) copies(shadowDistance * scale, shadowColor * glm::vec4(1, 1, 1, main.a));
    if (outlined) {
        const glm::vec4 oc = outlineColor * glm::vec4(1, 1, 1, main.a);
        // One baked quad per glyph stands for the four copies blended in the outline's alpha;
        // a fading text blends them in less than that, so it draws the four as they are
        // (and so does a glyph with no baked outline).
        const bool baked = main.a >= 1.f;
        const glm::vec2 offsets[4] = {{od.x, od.y}, {-od.x, od.y}, {od.x, -od.y}, {-od.x, -od.y}};
        if (baked) {
            for (const GlyphBox& b : gc.boxes) {
                if (b.outlinePage >= 0) {
                    quad(b.outlinePos, b.outlineSize, b.outlineUv, {oc.r, oc.g, oc.b, 1.f}, b.outlinePage);
                } else {
                    for (glm::vec2 o : offsets) quad(glm::round(b.pos + o), b.size, b.uv, oc, b.page);
                }
            }
        } else {
            for (glm::vec2 o : offsets) copies(o, oc);
        }
    }
    for (const GlyphBox& b : gc.boxes) quad(glm::round(b.pos), b.size, b.uv, main, b.page);
}

void Text::Describe(nlohmann::json& out) const {
    out["text"] = text;
    if (text.empty()) return;
    // What shows: the size after best fit, and whether the laid-out text spills out of its rect.
    out["fontSize"] = ResolvedFontSize();
    const RectTransform* r = rectTransform();
    if (!r) return;
    const glm::vec4 rect = r->GetWorldRect();
    const ShapedText& shaped = Shaped();
    if (!Fits(shaped, {rect.z, rect.w})) out["overflows"] = true;
    // Where the lines sit in the rect by the alignment, in the rect's window pixels.
    const glm::vec4 box = r->WindowRect();
    const int a = static_cast<int>(alignment);
    const float w = shaped.Width(), h = shaped.Height();
    const float x = box.x + (box.z - w) * 0.5f * static_cast<float>(a % 3);
    const float y = box.y + (box.w - h) * 0.5f * static_cast<float>(a / 3);
    out["textRect"] = {std::lround(x), std::lround(y), std::lround(w), std::lround(h)};
}

}  // namespace rv::ui
