// What a ray cast reports for one hit.
#pragma once
#include <glm/glm.hpp>

namespace rv {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    glm::vec3 point{0};   // world space
    glm::vec3 normal{0};  // unit surface normal at the hit
    float distance = 0;   // from the ray origin, world units
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the hit collider's body, or null
    Transform* transform = nullptr;  // the body's transform if there is one, else the collider's
};

}  // namespace rv
