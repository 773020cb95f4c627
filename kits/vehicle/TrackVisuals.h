// The proving ground's looks: asphalt road pieces with lane markings, barrier rails and
// crates, added as mesh renderers (meshes shared between the pieces).
#pragma once
#include <glm/glm.hpp>

namespace rv {
class GameObject;
}

namespace rv::vehicle {

class TrackVisuals {
public:
    static void AddRoadPiece(GameObject* piece, float width, float length, float thickness);
    static void AddBarrier(GameObject* barrier, const glm::vec3& size);
    static void AddCrate(GameObject* crate);
};

}  // namespace rv::vehicle
