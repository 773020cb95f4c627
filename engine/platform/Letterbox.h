// Where the game's picture sits in the window. The game is laid out for a landscape
// screen; a portrait window (a phone-shaped desktop window, a phone held upright with the
// rotation lock off) shows it as a 16:9 band across the middle with black bars above and
// below, rather than squeezing the HUD into a tall, narrow layout.
#pragma once

namespace rv {

struct ViewRect {
    int x = 0, y = 0;           // offset of the game's picture in the drawable, pixels (origin bottom-left)
    int width = 1, height = 1;  // the game's screen, pixels
    bool operator==(const ViewRect&) const = default;
};

class Letterbox {
public:
    static constexpr int kAspectW = 16, kAspectH = 9;
    // The game's rectangle in a drawable of `width` x `height` pixels: the whole drawable
    // when it is at least as wide as high, else a centred 16:9 band of the full width.
    static ViewRect Fit(int width, int height);
    static bool IsFull(const ViewRect& r, int width, int height) {
        return r.x == 0 && r.y == 0 && r.width == width && r.height == height;
    }
};

}  // namespace rv
