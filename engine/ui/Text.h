// A UI text: a string shaped with the game's fonts (any mix of Latin, Arabic and CJK),
// laid out in its rect with an alignment, optional wrapping, best fit, outline and shadow.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextShaper.h"

namespace rv::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class FontStyle { Normal, Bold };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;  // canvas units (px at scale 1), 1..300
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;              // multiple of the line height
    bool wrap = true;                   // wrap at the rect's width
    bool resizeTextForBestFit = false;  // shrink (or grow) to fit the rect
    int resizeTextMinSize = 10, resizeTextMaxSize = 40;
    bool outline = false;
    glm::vec4 outlineColor{0, 0, 0, 0.5f};
    glm::vec2 outlineDistance{1, -1};  // canvas units
    bool shadow = false;
    glm::vec4 shadowColor{0, 0, 0, 0.5f};
    glm::vec2 shadowDistance{1, -1};  // canvas units

    // The player's text size: every text's font size (and a best fit's largest size) is
    // multiplied by it; a best fit still shrinks to its rect. 1 by default, 0.5..3.
    static void SetSizeScale(float scale);
    static float sizeScale();

    void SetText(std::string s) { text = std::move(s); }
    // The layout for the current rect and settings (cached until something changes).
    const ShapedText& Shaped() const;
    // Font size in canvas units after best fit.
    int ResolvedFontSize() const;
    // Width and height the text wants at its font size (canvas units, unwrapped width).
    glm::vec2 PreferredSize() const;

    void Populate(UiMesh& out) const override;
    // The dump's `text`, with `fontSize` (after best fit), `overflows` (true when the text
    // is wider or taller than its rect) and `textRect` (the lines' box in window pixels, as
    // `rect`).
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Text"; }

private:
    struct Cache {
        std::string text, language;
        int size = -1;
        bool bold = false, wrap = false, bestFit = false;
        int minSize = 0, maxSize = 0;
        float lineSpacing = 0, scale = 0, sizeScale = 0;
        glm::vec2 rectSize{-1};
        ShapedText shaped;
        int resolvedSize = 0;
        uint64_t stamp = 0;  // bumped on every new layout
    };
    // Glyph boxes of the layout placed in the rect (before any shadow or outline offset),
    // for the layout stamp, rect, alignment and atlas pages they were made for.
    struct GlyphBox {
        glm::vec2 pos{0};  // px, not yet rounded
        glm::vec2 size{0};
        glm::vec4 uv{0};
        int page = 0;  // atlas page
        // The outline baked in one quad (pos rounded already); page -1 when the glyph keeps
        // four copies.
        glm::vec2 outlinePos{0}, outlineSize{0};
        glm::vec4 outlineUv{0};
        int outlinePage = -1;
    };
    struct PageUse {
        int page = 0, generation = 0;  // what the atlas page held when the boxes were made
    };
    struct Glyphs {
        uint64_t stamp = 0;
        glm::vec4 rect{-1};
        int alignment = -1;
        // The outline the boxes were baked for (offsets px, alpha); none when not outlined.
        bool outlined = false;
        glm::vec2 outlineOffset{0};
        float outlineAlpha = -1;
        std::vector<GlyphBox> boxes;
        std::vector<PageUse> pages;
    };
    mutable Cache cache_;
    mutable Glyphs glyphs_;
};

}  // namespace rv::ui
