// Camera maths. The view is the inverse of the camera's placement without scale, in the
// engine's left-handed space; the projection maps camera +Z (forward) into the GL clip
// cube. Screen pixels have their origin at the bottom-left, as the game's touch code expects.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"

namespace rv {
namespace {
// Tracks every live camera and converts points between world, viewport and screen space. Cameras
// add themselves on construction to a list created on first use, which main and AllEnabled search
// in construction order. The screen functions turn pixels into fractions of the camera's pixel
// rect and leave the geometry to the viewport functions. All cameras share one screen size, so
// changing it alters the aspect and every pixel result.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}
glm::ivec2 gScreen{1280, 720};
}  // namespace

Camera::Camera() { Registry().push_back(this); }
// The list holds plain pointers, so a camera must leave it before it is gone.
Camera::~Camera() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}
const std::vector<Camera*>& Camera::All() { return Registry(); }

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        if (!c->isActiveAndEnabled()) continue;
        // A tagged camera wins even when an untagged one was found earlier.
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

std::vector<Camera*> Camera::AllEnabled() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

glm::ivec2 Camera::ScreenSize() { return gScreen; }
void Camera::SetScreenSize(glm::ivec2 pixels) {
    // A zero or negative side is ignored and the last usable size stays.
    if (pixels.x > 0 && pixels.y > 0) gScreen = pixels;
}

glm::ivec4 Camera::PixelRect(glm::ivec2 screen) const {
    glm::vec4 r = glm::clamp(rect, glm::vec4(0.0f), glm::vec4(1.0f));
    float x0 = r.x * screen.x, y0 = r.y * screen.y;
    float x1 = std::min(1.0f, r.x + r.z) * screen.x, y1 = std::min(1.0f, r.y + r.w) * screen.y;
    // Edges are rounded, not widths, so neighbouring rects meet exactly. On a screen 1281 wide,
    // two halves share the edge 640.5, rounded to 641, and get widths 641 and 640; rounding each
    // width would give 1282 in total.
    int ix0 = static_cast<int>(std::lround(x0)), iy0 = static_cast<int>(std::lround(y0));
    int ix1 = static_cast<int>(std::lround(x1)), iy1 = static_cast<int>(std::lround(y1));
    return {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

float Camera::aspect() const {
    glm::ivec4 pr = pixelRect();
    return pr.w > 0 && pr.z > 0 ? static_cast<float>(pr.z) / static_cast<float>(pr.w) : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Scale is left out so that a scaled parent does not stretch the view.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), t->position()) * glm::mat4_cast(t->rotation());
    return glm::inverse(m);
}

glm::mat4 Camera::projectionMatrix() const {
    float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    float n = std::max(nearClipPlane, 1e-4f);
    // Keeps far beyond near, since equal planes would divide by zero in the projection: near 10
    // with far 5 uses 10.01.
    float f = std::max(farClipPlane, n * 1.001f);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect(), n, f);
}

Ray Camera::ViewportPointToRay(const glm::vec2& v) const {
    // Uses the same clamp as projectionMatrix, so rays agree with the drawn picture. At 90 degrees
    // tanHalf is 1, so the top edge lies 1 metre up at 1 metre ahead.
    float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
    glm::vec3 local{(2.0f * v.x - 1.0f) * tanHalf * aspect(), (2.0f * v.y - 1.0f) * tanHalf, 1.0f};
    const glm::quat rot = transform()->rotation();
    Ray ray;
    ray.direction = glm::normalize(rot * local);
    // local has z = 1, so scaling it by the near distance, before normalizing, starts the ray on
    // the near plane.
    ray.origin = transform()->position() + rot * (local * std::max(nearClipPlane, 1e-4f));
    return ray;
}

Ray Camera::ScreenPointToRay(const glm::vec2& pixel) const {
    glm::ivec4 pr = pixelRect();
    // A rect with no width or height falls back to the centre instead of dividing by zero.
    glm::vec2 v{pr.z > 0 ? (pixel.x - pr.x) / pr.z : 0.5f, pr.w > 0 ? (pixel.y - pr.y) / pr.w : 0.5f};
    return ViewportPointToRay(v);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    glm::vec4 camSpace = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * camSpace;
    // w is the depth in front of the camera and is zero level with it. Behind the camera it is
    // negative and x and y come out mirrored, so callers should check that the returned z is
    // positive.
    float w = std::fabs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, camSpace.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    glm::ivec4 pr = pixelRect();
    return {pr.x + v.x * pr.z, pr.y + v.y * pr.w, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
    float tanHalf = std::tan(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)) * 0.5f);
    // v.z is depth along the camera's forward axis, not distance along the ray, which makes this
    // the inverse of WorldToViewportPoint.
    glm::vec3 local{(2.0f * v.x - 1.0f) * tanHalf * aspect() * v.z, (2.0f * v.y - 1.0f) * tanHalf * v.z, v.z};
    return transform()->position() + transform()->rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
    glm::ivec4 pr = pixelRect();
    glm::vec3 v{pr.z > 0 ? (s.x - pr.x) / pr.z : 0.5f, pr.w > 0 ? (s.y - pr.y) / pr.w : 0.5f, s.z};
    return ViewportToWorldPoint(v);
}

void Camera::Describe(nlohmann::json& out) const {
    out["fieldOfView"] = fieldOfView;
    out["rect"] = {rect.x, rect.y, rect.z, rect.w};
    out["depth"] = depth;
}

}  // namespace rv
