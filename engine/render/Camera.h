// A camera renders the scene from its object's placement into a normalized viewport rect
// of the screen (two side-by-side eye cameras for VR use rects (0,0,0.5,1) and
// (0.5,0,0.5,1)). Cameras draw in ascending `depth`; each clears its rect first as
// `clearFlags` says. Left-handed view: +Z forward, +Y up, +X right. Screen points are in
// pixels with the origin at the bottom-left of the screen, z = metres in front of the camera.
#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"

namespace rv {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60.0f;     // vertical, degrees (1..179)
    float nearClipPlane = 0.3f;    // metres (> 0)
    float farClipPlane = 1000.0f;  // metres (> near)
    glm::vec4 rect{0, 0, 1, 1};    // x, y, width, height as fractions of the screen (0..1)
    float depth = 0.0f;            // draw order: lower first
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};  // linear RGBA, for SolidColor
    int cullingMask = ~0;                                  // layers drawn (bit per layer)

    // The enabled camera tagged "MainCamera", else the first enabled camera, else null.
    static Camera* main();
    // Every enabled camera on an active object, by depth (stable for equal depths).
    static std::vector<Camera*> AllEnabled();
    static const std::vector<Camera*>& All();

    // The size of the screen the camera maps onto (pixels); the render system keeps it
    // current from the drawable (headless: 1280x720 unless set).
    static glm::ivec2 ScreenSize();
    static void SetScreenSize(glm::ivec2 pixels);

    // Pixel rect of the viewport on a `screen`-sized target: x, y (bottom-left), w, h.
    glm::ivec4 PixelRect(glm::ivec2 screen) const;
    glm::ivec4 pixelRect() const { return PixelRect(ScreenSize()); }
    float aspect() const;  // viewport width / height

    glm::mat4 worldToCameraMatrix() const;  // view, left-handed
    glm::mat4 projectionMatrix() const;     // perspective, depth -1..1 (GL)
    glm::mat4 ViewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }

    Ray ScreenPointToRay(const glm::vec2& pixel) const;
    Ray ViewportPointToRay(const glm::vec2& viewport) const;          // 0..1 within the rect
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;       // pixels, z = depth in metres
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;     // 0..1, z = depth in metres
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;  // z = metres from the camera
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "Camera"; }
};

}  // namespace rv
