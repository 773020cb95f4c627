// Simplified but recognisable flags for the nine interface languages, drawn on a
// 128 x 64 grid with rounded corners and a soft top highlight.
#pragma once
#include <string>

#include "engine/render/Image.h"

namespace game {

namespace content {

class FlagPainter {
public:
    // Known codes: "en", "fr", "ar", "cn", "de", "ja", "ko", "pt", "es". Anything else
    // yields a neutral grey flag (the caller logs it).
    static bool Known(const std::string& code);
    static rv::Image Paint(const std::string& code, int width);
};

}  // namespace content

}  // namespace game
