// HUD pieces of the toolkit: see-through plates behind the clock and the score, a counter
// row (coin icon + value on a plate), fill bars (a well with a filled image on top) and
// the value rows of the end dialogs (plate, coin icon, caption, value).
#pragma once
#include <string>
#include <vector>

#include "game/ui/UiKit.h"

namespace game {

struct UiCounterParts {
    rv::GameObject* root = nullptr;  // the plate
    rv::ui::Image* icon = nullptr;
    rv::ui::Text* value = nullptr;
};

// A counter row's contents, placed inside its plate (defaults: the 240x60 score plate).
struct UiCounter {
    std::string valueName;  // the value label's object name
    std::string text = "0";
    std::string iconName = "CoinIcon";
    const char* sprite = "UI_Coin";
    UiRect iconRect = UiRect::At(UiAnchor::Left, {34, 0}, {46, 46});
    UiRect valueRect = UiRect::Centered({22, 0}, {180, 56});
};

struct UiBarParts {
    rv::ui::Image* back = nullptr;  // the well, a sibling under the fill
    rv::ui::Image* fill = nullptr;  // Filled, horizontal from the left
};

// One row of an end dialog: "EARNED  [coin] 0".
struct UiValueRow {
    std::string rowName, labelName, valueName;
    std::string label, value;
};

// Where value rows go: each row's centre height, and the boxes inside a row (x offsets).
struct UiValueRowLayout {
    glm::vec2 rowSize{560, 60};
    float iconX = 40, labelX = -120, valueX = 140;
    glm::vec2 iconSize{40, 40}, labelSize{280, 50}, valueSize{240, 50};
};

// The speedometer's pieces (see UiHud::Speedometer).
struct UiSpeedometerParts {
    rv::GameObject* root = nullptr;        // the dial's box
    rv::ui::Image* face = nullptr;         // "Dial": the gauge picture
    rv::ui::Image* needle = nullptr;       // "kmpNeedle": turned about the dial's centre
    rv::ui::Text* speed = nullptr;         // "speedText": km/h as a whole number
    rv::ui::Text* unit = nullptr;          // "speedUnit": "km/h"
    rv::ui::Text* distance = nullptr;      // "distanceText": km with two decimals
    rv::ui::Text* distanceUnit = nullptr;  // "distanceUnit": "km"
};

class UiHud {
public:
    // A rounded plate of the style's HUD back colour and plate radius.
    static rv::ui::Image* Plate(const UiKit& kit, const std::string& name, rv::Transform* parent,
                                const UiRect& rect);
    // A plate with an icon and a value label (value font, gold).
    static UiCounterParts CounterRow(const UiKit& kit, const std::string& name, rv::Transform* parent,
                                     const UiRect& rect, const UiCounter& counter);
    // A bar: the well `backName` (slot colour) grown by `inset` on every side, then the
    // fill `fillName` of rect.size on top; corners `radius` (negative: half the fill's
    // height), the well's `radius + inset`. `fillColor` unset: gold.
    static UiBarParts Bar(const UiKit& kit, const std::string& backName, const std::string& fillName,
                          rv::Transform* parent, const UiRect& rect, float inset, float radius = -1,
                          std::optional<glm::vec4> fillColor = std::nullopt);
    // A round speedometer of the style's size centred at `centre` of `anchor`: the dial
    // face, the needle, the speed with its unit and, in the dial's open bottom, the distance.
    static UiSpeedometerParts Speedometer(const UiKit& kit, const std::string& name, rv::Transform* parent,
                                          glm::vec2 anchor, glm::vec2 centre);
    // Value rows centred in `parent` at heights `ys`: first every plate, then every coin
    // icon, then each row's caption and value; returns the value labels in row order.
    static std::vector<rv::ui::Text*> ValueRows(const UiKit& kit, rv::Transform* parent,
                                                const std::vector<UiValueRow>& rows,
                                                const std::vector<float>& ys,
                                                const UiValueRowLayout& layout = {});
};

}  // namespace game
