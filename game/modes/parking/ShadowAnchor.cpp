// Placed after every update, so the shadow follows the car's move of this frame.
#include "game/modes/parking/ShadowAnchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void ShadowAnchor::Place() {
    rv::Transform* t = transform();
    rv::Transform* parent = t->parent();
    if (!parent) return;
    const glm::vec3 p = parent->position();
    t->SetPosition({p.x + groundOffset.x, groundOffset.y, p.z + groundOffset.z});
}
