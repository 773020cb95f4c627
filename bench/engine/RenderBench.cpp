// Frame cost of the renderer: a highway with 60 cars (body, cabin, four wheels each),
// road, lane markings and roadside boxes, at 1280x720 through the offscreen context.
// Pin llvmpipe's threads for comparable figures: LP_NUM_THREADS=2.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"

namespace {

// Builds a fixed highway scene in code and times whole engine ticks over it. Box and Append work
// on plain vertex data, merging parts into one mesh before it is created, so a car or a road tile
// costs a single renderer. BuildHighway then places the objects, which share one material. The
// benchmark needs the engine and the offscreen context first, builds the scene once, and only then
// ticks it.
rv::MeshData Box(glm::vec3 size, glm::vec4 color, glm::vec3 at = glm::vec3(0)) {
    rv::MeshBuilder b;
    b.AddBox(at, size, color);
    return b.ToMeshData();
}
// Vertices of the second mesh land after those already there, so its indices are shifted by the
// old vertex count: with 24 vertices present, index 3 becomes 27. The count must be read before
// the inserts. The two arguments must be different meshes, since a vector can't insert its own
// range.
void Append(rv::MeshData& to, const rv::MeshData& from) {
    const uint32_t base = static_cast<uint32_t>(to.positions.size());
    to.positions.insert(to.positions.end(), from.positions.begin(), from.positions.end());
    to.normals.insert(to.normals.end(), from.normals.begin(), from.normals.end());
    to.colors.insert(to.colors.end(), from.colors.begin(), from.colors.end());
    for (uint32_t i : from.indices) to.indices.push_back(base + i);
}

void BuildHighway() {
    rv::GameObject* cam = rv::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 4, -12});
    cam->transform()->SetEulerAngles({12, 0, 0});
    cam->AddComponent<rv::Camera>()->farClipPlane = 400;
    rv::GameObject* sun = rv::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<rv::Light>();

    auto lit = rv::Material::Create(rv::ShaderKind::Lit, glm::vec4(1), "Lit");
    rv::MeshData road = Box({16, 0.2f, 60}, {0.2f, 0.2f, 0.22f, 1});
    // Three lines at x = -3.5, 0 and 3.5, with dashes at z = -25 to 25 in steps of 10. The next
    // tile sits 60 further on, so its first dash is at 35 and the spacing runs on unbroken.
    for (int m = -1; m <= 1; ++m)
        for (int k = 0; k < 6; ++k)
            Append(road, Box({0.15f, 0.05f, 3}, {0.9f, 0.9f, 0.9f, 1}, {m * 3.5f, 0.12f, -25.0f + k * 10}));
    Append(road, Box({60, 0.1f, 60}, {0.25f, 0.5f, 0.2f, 1}, {0, -0.1f, 0}));
    auto roadMesh = rv::Mesh::Create(road, "Road");
    for (int i = 0; i < 8; ++i) {
        rv::GameObject* g = rv::GameObject::Create("Road");
        g->transform()->SetPosition({0, 0, i * 60.0f});
        g->AddComponent<rv::MeshRenderer>(roadMesh, lit);
    }
    rv::MeshData car = Box({1.8f, 0.7f, 4.2f}, glm::vec4(1), {0, 0.6f, 0});
    Append(car, Box({1.5f, 0.55f, 2.0f}, {0.6f, 0.8f, 0.9f, 1}, {0, 1.2f, -0.2f}));
    for (float x : {-0.85f, 0.85f})
        for (float z : {-1.3f, 1.3f})
            Append(car, Box({0.3f, 0.6f, 0.6f}, {0.1f, 0.1f, 0.1f, 1}, {x, 0.3f, z}));
    auto carMesh = rv::Mesh::Create(car, "Car");
    for (int i = 0; i < 60; ++i) {
        rv::GameObject* g = rv::GameObject::Create("Car");
        // Lanes are centred at x = -5.25, -1.75, 1.75 and 5.25, between the markings. Rows are 22
        // apart, staggered by 0, 5 or 10: car 7 is in the last lane at z = 22 + 5 = 27.
        g->transform()->SetPosition({(i % 4) * 3.5f - 5.25f, 0, (i / 4) * 22.0f + (i % 3) * 5.0f});
        auto* r = g->AddComponent<rv::MeshRenderer>(carMesh, lit);
        rv::MaterialPropertyBlock b;
        // The tint is set per renderer, so the cars keep sharing one mesh and material. Car 1 gets
        // (0.79, 0.3, 0.75); the pattern repeats after 30 cars.
        b.SetColor("_TintColor",
                   {0.3f + 0.7f * ((i * 37) % 10) / 10.0f, 0.2f + 0.1f * (i % 5), 0.9f - 0.15f * (i % 6), 1});
        r->SetPropertyBlock(b);
    }
    auto propMesh = rv::Mesh::Create(Box({1, 3, 1}, {0.3f, 0.55f, 0.25f, 1}), "Tree");
    for (int i = 0; i < 80; ++i) {
        rv::GameObject* g = rv::GameObject::Create("Tree");
        g->transform()->SetPosition({(i % 2 ? 12.0f : -12.0f) + (i % 5), 1.5f, i * 6.0f});
        g->AddComponent<rv::MeshRenderer>(propMesh, lit);
    }
    auto* rain = rv::GameObject::Create("Rain")->AddComponent<rv::ParticleSystem>();
    rain->transform()->SetPosition({0, 12, 20});
    rain->transform()->SetEulerAngles({90, 0, 0});
    rain->shape = rv::ParticleShape::Box;
    rain->boxSize = {30, 40, 1};
    // 400 drops a second living 0.8 s settle at about 320 alive, below the cap of 400, so the cap
    // doesn't cut the rain short.
    rain->rateOverTime = 400;
    rain->startSpeed = {15, 18};
    rain->startLifetime = {0.8f, 0.8f};
    rain->startColor = {0.7f, 0.75f, 0.85f, 0.5f};
    rain->stretch = {0.1f, 3.0f};
    rain->maxParticles = 400;
}

void BM_RenderHighway60Cars(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    rv::Engine engine{rv::EngineOptions{.memorySettings = true}};
    auto* rs = static_cast<rv::RenderSystem*>(engine.AddSystem(std::make_unique<rv::RenderSystem>()));
    if (!rs->EnsureOffscreen({1280, 720})) {
        state.SkipWithError("no offscreen GL ES 3 context");
        return;
    }
    BuildHighway();
    // Untimed warm-up frames keep first-use costs out of the figure.
    for (int i = 0; i < 5; ++i) engine.Tick(1.0 / 60.0);
    for (auto _ : state) {
        engine.Tick(1.0 / 60.0);
        rs->Finish();  // waits for the GPU, so the time is the whole frame
    }
    // These two counts are read once after the loop, while fps is the iteration count divided by
    // the measured time.
    state.counters["drawCalls"] = rs->stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(rs->stats().triangles);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time is used because rendering may run on other threads, which the main thread's CPU time
// would miss.
BENCHMARK(BM_RenderHighway60Cars)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
