// Small scene helpers shared by the render tests: coloured boxes and a camera.
#pragma once
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"

namespace rvtest {

// A box centred on the origin, faces wound clockwise seen from outside, one colour.
inline rv::MeshData BoxData(glm::vec3 size, glm::vec4 color) {
    rv::MeshData d;
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 v = glm::cross(n, u);
        glm::vec3 c[4] = {n - u - v, n - u + v, n + u + v, n + u - v};
        // Front faces wind so that cross(b - a, c - a) points out of the box.
        if (glm::dot(glm::cross(c[1] - c[0], c[2] - c[0]), n) < 0) std::swap(c[1], c[3]);
        const uint32_t base = static_cast<uint32_t>(d.positions.size());
        for (auto& p : c) {
            d.positions.push_back(p * h);
            d.normals.push_back(n);
            d.colors.push_back(color);
        }
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) d.indices.push_back(base + i);
    }
    return d;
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
