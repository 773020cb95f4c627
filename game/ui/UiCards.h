// Menu cards (a car in the garage, a location, a game mode): a rounded button with a
// "Picture" on top, a "Title" and a "Price" row (coin icon + amount) below, and a "Lock"
// overlay (shade + lock icon) over picture and title while the item is not owned. Draw
// order: background, Picture, Title, Lock, Price.
#pragma once
#include <string>

#include "game/ui/UiButtons.h"

namespace game {

struct UiCard {
    std::string title;
    const char* picture = nullptr;  // sprite name; null: no picture
    std::string price;              // empty: no price row
    bool locked = false;
    std::optional<glm::vec4> color;  // the card's tint; unset: the style's panel colour
    UiMakeButton make = nullptr;     // the button component (null: a plain rv::ui::Button)
};

struct UiCardParts {
    rv::GameObject* root = nullptr;
    rv::ui::Button* button = nullptr;
    rv::ui::Image* background = nullptr;
    rv::ui::Image* picture = nullptr;    // "Picture"
    rv::ui::Text* title = nullptr;       // "Title"
    rv::GameObject* priceRow = nullptr;  // "Price" (null without a price)
    rv::ui::Image* priceIcon = nullptr;  // "Price/Icon"
    rv::ui::Text* price = nullptr;       // "Price/Text"
    rv::GameObject* lock = nullptr;      // "Lock"
    // Shows or hides the lock and the price together (an owned item has neither).
    void SetLocked(bool locked) const;
};

class UiCards {
public:
    static UiCardParts Card(const UiKit& kit, const std::string& name, rv::Transform* parent,
                            const UiRect& rect, const UiCard& card);
};

}  // namespace game
