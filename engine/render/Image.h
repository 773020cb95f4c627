// An RGBA8 image in memory (icons, glyph atlases, screenshots, generated textures).
// Row 0 is the top row.
#pragma once
#include <cstdint>
#include <vector>

namespace rv {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace rv
