// Where a level element stands in the world. x runs with the column, z with the lot height
// minus the row (row 0 at z = lot height); one cell is one world unit. The same rule places
// the cars in the scene and feeds the solver, so both see one lot.
#pragma once
#include <glm/glm.hpp>

namespace game {

struct Placement {
    glm::vec3 position{0};  // centre of the element on the ground
    glm::vec3 offset{0};    // centre relative to its whole-number grid anchor
    glm::vec2 half{0};      // half extents along world x and z, cells
    glm::vec3 forward{0, 0, 1};

    // Placement of an element with footprint `size` at `cell`, yaw `angle`, on a lot `lotHeight` high.
    static Placement Of(glm::ivec2 size, glm::ivec2 cell, int angle, int lotHeight);
    // The yaw's rotation applied to (x, 0, z), yaw in degrees (+90 turns +z into +x).
    static glm::vec3 Rotate(int angle, const glm::vec3& v);
    // Angles the level data allows: 0, 90, 180, 270 and their negatives.
    static bool ValidAngle(int angle);
    // The element lies along x (its angle is not a multiple of 180).
    static bool AlongX(int angle);
};

}  // namespace game
