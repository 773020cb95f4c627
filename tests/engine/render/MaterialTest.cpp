// Material properties, property blocks and mesh data checks (no GL).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

namespace {

TEST(Material, PropertyBlockOverridesTheSharedValues) {
    rv::Material m(rv::ShaderKind::Lit, {0.5f, 0.5f, 0.5f, 1});
    m.SetColor("_TintColor", {1, 0, 0, 1});
    m.SetFloat("_GrayscaleIntensity", 0.25f);
    rv::Material::Resolved plain = m.Resolve(nullptr);
    EXPECT_EQ(plain.color, glm::vec4(0.5f, 0, 0, 1));
    EXPECT_FLOAT_EQ(plain.grayscale, 0.25f);
    EXPECT_EQ(plain.albedoAdd, glm::vec4(0));

    rv::MaterialPropertyBlock b;
    b.SetColor("_Albedo", {0.4f, 0.4f, 0.4f, 0.4f});
    b.SetFloat("_GrayscaleIntensity", 1.3f);  // slightly past 1 (a fade's last step)
    rv::Material::Resolved r = m.Resolve(&b);
    EXPECT_NEAR(r.albedoAdd.r, 0.16f, 1e-6f);
    EXPECT_FLOAT_EQ(r.grayscale, 1.0f);
    EXPECT_EQ(r.color, plain.color);
    EXPECT_FLOAT_EQ(m.GetFloat("_GrayscaleIntensity"), 0.25f);  // the material is untouched
}

TEST(Material, ColorAndUnderscoreColorAreOneValue) {
    rv::Material m;
    m.SetColor("_Color", {0, 1, 0, 1});
    EXPECT_EQ(m.color, glm::vec4(0, 1, 0, 1));
    m.color = {1, 0, 0, 1};
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FALSE(m.HasProperty("_TintColor"));
    auto copy = m.Clone();
    copy->SetColor("_TintColor", {1, 1, 0, 1});
    EXPECT_FALSE(m.HasProperty("_TintColor"));
}

TEST(Mesh, BadIndicesAndMismatchedArraysAreMendedWithBounds) {
    rv::Log::SetQuiet(true);
    rv::MeshData d;
    d.positions = {{0, 0, 0}, {1, 2, 0}, {-1, 0, 3}};
    d.colors = {{1, 1, 1, 1}};          // wrong count: dropped
    d.indices = {0, 1, 2, 0, 1, 7, 2};  // a triangle past the vertices and a stray index
    rv::Mesh mesh(d, "broken");
    EXPECT_TRUE(mesh.data().colors.empty());
    ASSERT_EQ(mesh.data().indices.size(), 6u);
    for (uint32_t i : mesh.data().indices) EXPECT_LT(i, 3u);
    EXPECT_EQ(mesh.bounds().min, glm::vec3(-1, 0, 0));
    EXPECT_EQ(mesh.bounds().max, glm::vec3(1, 2, 3));
}

TEST(Mesh, ReleasingTheCpuCopyKeepsBoundsAndCountsAndNewDataBringsItBack) {
    // A window's renderer frees each mesh's CPU copy once uploaded: culling (bounds) and the
    // draw test (triangle count) must not see the difference.
    rv::MeshData d;
    d.positions = {{0, 0, 0}, {1, 2, 0}, {-1, 0, 3}};
    d.indices = {0, 1, 2};
    rv::Mesh mesh(d, "tri");
    mesh.ReleaseCpuData();
    EXPECT_TRUE(mesh.cpuDataReleased());
    EXPECT_TRUE(mesh.data().positions.empty());
    EXPECT_EQ(mesh.triangleCount(), 1u);
    EXPECT_EQ(mesh.vertexCount(), 3u);
    EXPECT_EQ(mesh.bounds().max, glm::vec3(1, 2, 3));
    // Dynamic meshes set new data every frame; it is theirs again until the next upload.
    d.positions.push_back({5, 5, 5});
    d.indices.insert(d.indices.end(), {0, 2, 3});
    mesh.SetData(d);
    EXPECT_FALSE(mesh.cpuDataReleased());
    EXPECT_EQ(mesh.data().positions.size(), 4u);
    EXPECT_EQ(mesh.triangleCount(), 2u);
    EXPECT_EQ(mesh.bounds().max, glm::vec3(5, 5, 5));
}

}  // namespace
