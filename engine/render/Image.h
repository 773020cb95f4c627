// An 8-bit image in memory (icons, glyph atlases, screenshots, generated textures): RGBA by
// default, or one channel of coverage (the glyph atlas), which the 2D pass samples as white
// with that coverage as alpha. Row 0 is the top row.
#pragma once
#include <cstdint>
#include <vector>

namespace rv {

struct Image {
    int width = 0;
    int height = 0;
    int channels = 4;           // 4 = RGBA, 1 = coverage only
    std::vector<uint8_t> rgba;  // width * height * channels bytes

    Image() = default;
    Image(int w, int h, int c = 4)
        : width(w), height(h), channels(c), rgba(static_cast<size_t>(w) * h * c, 0) {}
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * channels]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * channels]; }
    bool Empty() const { return width <= 0 || height <= 0; }
    size_t ByteSize() const { return static_cast<size_t>(width) * height * channels; }
};

}  // namespace rv
