// One contact between two colliders as seen by one side: the other collider, its body and
// object, how fast the two met, and where.
#pragma once
#include <glm/glm.hpp>

namespace rv {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct Collision {
    Collider* collider = nullptr;      // the OTHER collider
    Rigidbody* rigidbody = nullptr;    // the other collider's body, or null for static scenery
    GameObject* gameObject = nullptr;  // the other collider's object
    Transform* transform = nullptr;    // the other collider's transform
    glm::vec3 relativeVelocity{
        0};  // velocity of the other side minus this one's at the contact, before the step resolved it (m/s)
    glm::vec3 point{0};   // a contact point, world space
    glm::vec3 normal{0};  // unit contact normal, pointing from the other collider towards this one
};

}  // namespace rv
