// Framing the lot. The eye sits on the lot's centre line (seen from the bottom road), looks
// down at the pitch, and backs off until every corner of the lot plus a road's width lies
// inside the wanted share of the view.
#include "kits/parking/ParkingCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "kits/parking/Tween.h"

namespace rv::parking {

namespace {
constexpr float kMargin = 0.8f;  // cells framed around the lot: the kerb and a glimpse of the roads
}

glm::vec3 ParkingCamera::FitEye(glm::ivec2 lotSize, float pitch, float fovY, float aspect, float fracX,
                                float fracY, float margin) {
    const float w = static_cast<float>(lotSize.x), h = static_cast<float>(lotSize.y);
    const glm::vec3 centre{w / 2, 0, h / 2};
    const float p = glm::radians(pitch);
    const glm::vec3 fwd{0, -std::sin(p), std::cos(p)}, right{1, 0, 0}, up = glm::cross(fwd, right);
    const float ty = std::tan(glm::radians(fovY) / 2) * fracY,
                tx = std::tan(glm::radians(fovY) / 2) * aspect * fracX;
    const glm::vec3 corners[4] = {{-margin, 0, -margin},
                                  {w + margin, 0, -margin},
                                  {-margin, 0, h + margin},
                                  {w + margin, 0, h + margin}};
    auto fits = [&](float d) {
        const glm::vec3 eye = centre - fwd * d;
        for (const auto& c : corners) {
            const glm::vec3 v = c - eye;
            const float z = glm::dot(v, fwd);
            if (z <= 0.1f) return false;
            if (std::fabs(glm::dot(v, right)) > z * tx || std::fabs(glm::dot(v, -up)) > z * ty) return false;
        }
        return true;
    };
    float lo = 1, hi = 400;
    for (int i = 0; i < 40; ++i) {
        const float mid = (lo + hi) / 2;
        (fits(mid) ? hi : lo) = mid;
    }
    return centre - fwd * hi;
}

void ParkingCamera::Target(glm::vec3& eye, glm::vec3& euler) const {
    const Camera* cam = gameObject()->GetComponent<Camera>();
    const glm::ivec2 px = Camera::ScreenSize();
    const float aspect = px.y > 0 ? static_cast<float>(px.x) / static_cast<float>(px.y) : 16.0f / 9.0f;
    const float fov = cam ? cam->fieldOfView : 50.0f;
    const float pitch = gameAngle_ ? gamePitch : menuPitch;
    eye = FitEye(size_, pitch, fov, aspect, screenFractionX, screenFractionY, kMargin);
    if (!gameAngle_) {
        const glm::vec3 centre{size_.x / 2.0f, 0, size_.y / 2.0f};
        eye = centre + (eye - centre) * menuDistanceScale;
    }
    euler = {pitch, 0, 0};
}

void ParkingCamera::SetGameAngle(glm::ivec2 lotSize, bool instant) {
    fromEye_ = transform()->position();
    fromEuler_ = transform()->eulerAngles();
    size_ = lotSize;
    gameAngle_ = true;
    blend_ = instant ? 1.0f : 0.0f;
}

void ParkingCamera::SetMenuAngle(glm::ivec2 lotSize, bool instant) {
    fromEye_ = transform()->position();
    fromEuler_ = transform()->eulerAngles();
    size_ = lotSize;
    gameAngle_ = false;
    blend_ = instant ? 1.0f : 0.0f;
}

void ParkingCamera::LateUpdate() {
    // Worked out every frame, so a window resized mid-level keeps the lot framed.
    glm::vec3 eye, euler;
    Target(eye, euler);
    if (blend_ < 1) {
        blend_ = std::min(1.0f, blend_ + Time::UnscaledDeltaTime() / blendSeconds);
        const float e = Tween::Evaluate(Ease::SineInOut, blend_);
        eye = fromEye_ + (eye - fromEye_) * e;
        euler = fromEuler_ + (euler - fromEuler_) * e;
    }
    transform()->SetPosition(eye);
    transform()->SetEulerAngles(euler);
}

}  // namespace rv::parking
