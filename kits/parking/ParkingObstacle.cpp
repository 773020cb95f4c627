// An obstacle's hit reaction.
#include "kits/parking/ParkingObstacle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "kits/parking/Tween.h"

namespace rv::parking {

Transform* ParkingObstacle::Visual() const {
    const auto& kids = transform()->children();
    return kids.empty() ? nullptr : kids.front();
}

void ParkingObstacle::Collide(const glm::vec3& direction) {
    // A second hit during a rock is dropped; otherwise Rock would take the tilted pose as its rest
    // pose.
    if (tilting_) return;
    tilting_ = true;
    StartCoroutine(Rock(direction));
}

// A rock cut short would leave the part tilted and further hits ignored, so both are reset here,
// keeping the yaw.
void ParkingObstacle::OnDisable() {
    if (Transform* v = Visual()) v->SetLocalEulerAngles({0, v->localEulerAngles().y, 0});
    tilting_ = false;
}

Routine ParkingObstacle::Rock(glm::vec3 d) {
    Transform* v = Visual();
    const glm::vec3 e0 = v ? v->localEulerAngles() : glm::vec3(0);
    float t = 0;
    while (v && t < seconds) {
        t += Time::DeltaTime();
        const float u = std::fmin(t / seconds, 1.0f);
        // Half a sine wave that weakens with time: halfway it gives 14 * 1 * 0.75 = 10.5 degrees,
        // and at u = 1 it is back to about 0.
        const float a = tiltDegrees * std::sin(u * 3.14159265f) * (1 - u * 0.5f);
        // Tip over the axis across the hit: a push along +z tips the top towards +z.
        v->SetLocalEulerAngles({e0.x + a * d.z, e0.y, e0.z - a * d.x});
        co_await NextFrame{};
    }
    if (v) v->SetLocalEulerAngles(e0);
    tilting_ = false;
}

}  // namespace rv::parking
