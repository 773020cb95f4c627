// Reads and writes the UI style sheet <assets>/ui/style.json. Every value has a key path
// ("colors.panel", "fonts.title", "label.shadowDistance", ...) and a range; the file may
// give any subset (the rest keep the built-in values). A file that is not JSON, has an
// unknown key or a value of the wrong kind or out of range is refused whole: one log line
// names the first fault and the built-in sheet is used, so the UI never shows half a skin.
//
// File shape: { "colors": { "panel": [r, g, b, a], ... }, "fonts": { "title": 42, ... },
//               "radii": {...}, "dialog": {...}, "button": {...}, "round": {"size": [80, 80]},
//               "choice", "card", "toggle", "progress", "speedometer": {"maxKmh": 240, ...},
//               "panelArt": {...}, "label": {"bold": true,
//               "outlineColor": [...], ...}, "lightLabel": {...} }
// Colours take 3 (opaque) or 4 channels, each 0..1.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/ui/UiStyle.h"

namespace rv {
template <class T>
class TuningFile;
}

namespace game {

class UiStyleLoader {
public:
    // Fills `out` from the built-in values and the file's; false with `error` on a fault
    // (then `out` is untouched).
    static bool Parse(const std::string& jsonText, UiStyle& out, std::string& error);
    // The sheet in `path`, or the built-in values with one log line when it is missing or bad.
    static UiStyle LoadFile(const std::string& path);
    // Every value of `style` under its key path (what the shipped file holds).
    static nlohmann::json ToJson(const UiStyle& style);
    // The key paths the sheet knows, in file order.
    static std::vector<std::string> Keys();
    // The sheet's keys, ranges and descriptions, and its cache (UiStyle::Get).
    static const rv::TuningFile<UiStyle>& Table();
};

}  // namespace game
