// The footprint of a parking-lot element: width across (x) and length along the model's
// forward axis (y), in grid cells, and the picture a level editor shows for it.
#pragma once
#include <glm/glm.hpp>
#include <string>

namespace game {

struct FieldElement {
    std::string texture;         // picture name for editors; unused by the game itself
    float horizontalOffset = 0;  // picture offsets, editor units
    float verticalOffset = 0;
    glm::ivec2 size{1, 2};  // cells: x across, y along the forward axis (1..4 each)
};

// A car or obstacle model: which model of the selected skin, and its footprint.
struct ParkingElement {
    int shopIndex = 0;  // model index inside the car skin (cars) or environment skin (obstacles)
    FieldElement fieldElement;
};

}  // namespace game
