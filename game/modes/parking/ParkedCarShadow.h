// A parked car's shadow: its blob lies where the sun throws it (a fixed offset on the ground
// in world x and z, however the car turns) and shrinks and fades with the car's visible
// part, which the lot scales to nothing and back when it hides and shows its cars.
#pragma once
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv {
class Transform;
namespace vehicle {
class BlobShadow;
}
}  // namespace rv

namespace game {

class ParkedCarShadow : public rv::Behaviour {
public:
    rv::Handle<rv::vehicle::BlobShadow> blob;  // on this object (a child of the car's root)
    rv::Handle<rv::GameObject> visible;        // the car's part that the lot scales
    glm::vec2 worldOffset{0.0f};               // where the sun throws it, world x and z, metres
    glm::vec2 size{1.0f, 2.0f};                // the blob at full scale, metres
    float opacity = 0.6f;                      // 0..1 at full scale

    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }
    const char* TypeName() const override { return "ParkedCarShadow"; }

private:
    void Follow();
};

}  // namespace game
