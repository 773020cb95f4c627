// Small scene helpers shared by the render tests: coloured boxes and a camera.
#pragma once
#include <cstdlib>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"

namespace rvtest {

// A box centred on the origin, one colour.
inline rv::MeshData BoxData(glm::vec3 size, glm::vec4 color) {
    rv::MeshBuilder b;
    b.AddBox(glm::vec3(0.0f), size, color);
    return b.ToMeshData();
}

// Share of pixels in columns [x0, x1) that differ clearly between two same-size frames.
inline double DifferentFraction(const rv::Image& a, const rv::Image& b, int x0, int x1) {
    long diff = 0, total = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = x0; x < x1; ++x, ++total) {
            const uint8_t *p = a.At(x, y), *q = b.At(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) ++diff;
        }
    return total ? static_cast<double>(diff) / total : 0.0;
}

inline rv::GameObject* AddBox(const char* name, glm::vec3 pos, glm::vec3 size, glm::vec4 color,
                              rv::ShaderKind kind = rv::ShaderKind::Unlit) {
    rv::GameObject* g = rv::GameObject::Create(name);
    g->transform()->SetPosition(pos);
    g->AddComponent<rv::MeshRenderer>(rv::Mesh::Create(BoxData(size, glm::vec4(1.0f)), name),
                                      rv::Material::Create(kind, color, name));
    return g;
}

inline rv::Camera* AddCamera(const char* name, glm::vec3 pos, glm::vec4 rect = {0, 0, 1, 1}) {
    rv::GameObject* g = rv::GameObject::Create(name);
    g->transform()->SetPosition(pos);
    auto* cam = g->AddComponent<rv::Camera>();
    cam->rect = rect;
    return cam;
}

}  // namespace rvtest
