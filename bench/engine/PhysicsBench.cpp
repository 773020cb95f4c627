// Physics costs: one step of a highway-like scene (road pieces, 100 moving boxes driving
// their lanes like traffic, and one ray-cast car), and a near-miss side ray cast.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelVehicle.h"

namespace {

// Builds a straight road with traffic and one wheeled car, then times the physics on it in two
// ways. Box makes each collider object, Highway assembles them and keeps the pointers that Drive
// needs, and Drive runs before each step to set the traffic's speed and the car's engine force.
// One benchmark times Drive plus a direct physics step, the other a single ray cast into the
// undriven scene.
rv::GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size) {
    auto* g = rv::GameObject::Create(name);
    g->transform()->SetPosition(pos);
    g->AddComponent<rv::BoxCollider>()->SetSize(size);
    return g;
}

struct Highway {
    std::vector<rv::Rigidbody*> traffic;
    rv::WheelVehicle* car = nullptr;

    Highway() {
        for (int i = 0; i < 25; ++i) Box("Road" + std::to_string(i), {0, -0.5f, 40.0f * i}, {20, 1, 40});
        for (int i = 0; i < 100; ++i) {
            // The remainder i % 4 picks the lane, x = -7.5, -2.5, 2.5 or 7.5. Drive uses the same
            // remainder for the speed, so traffic must stay in creation order.
            auto* g = Box("Traffic" + std::to_string(i), {-7.5f + 5.0f * (i % 4), 0.75f, 20.0f + 9.0f * i},
                          {1.8f, 1.5f, 4});
            auto* rb = g->AddComponent<rv::Rigidbody>();
            rb->SetMass(1000);
            rb->SetConstraints(84);
            traffic.push_back(rb);
        }
        auto* player = Box("Player", {0, 0.9f, 0}, {1.8f, 0.6f, 4});
        auto* rb = player->AddComponent<rv::Rigidbody>();
        rb->SetMass(1200);
        rb->SetCenterOfMass({0, -0.2f, 0});
        car = player->AddComponent<rv::WheelVehicle>();
        for (int i = 0; i < 4; ++i) {
            rv::WheelSettings w;
            // Wheels 0 and 1 are the front pair, 2 and 3 the rear pair that Drive powers; odd ones
            // sit at positive x.
            w.connectionPoint = {i % 2 ? 0.8f : -0.8f, -0.2f, i < 2 ? 1.4f : -1.4f};
            w.isFront = i < 2;
            car->AddWheel(w);
        }
    }
    // What the traffic controllers and the player's input do every step.
    // Cars that run off the end are brought back, as the traffic pool recycles them.
    void Drive() {
        for (size_t i = 0; i < traffic.size(); ++i) {
            rv::Transform* t = traffic[i]->transform();
            // Subtracting 900 keeps the overshoot, so 951 becomes 51, and the limit of 950 comes
            // before the road's end at 980 (24 * 40 + 20).
            if (t->position().z > 950) t->SetPosition(t->position() - glm::vec3(0, 0, 900));
            traffic[i]->SetVelocity({0, 0, 8.0f + float(i % 4)});  // one speed per lane
        }
        rv::Transform* p = car->transform();
        if (p->position().z > 950) p->SetPosition(p->position() - glm::vec3(0, 0, 900));
        // Full force below 90 km/h and none from there on keeps the car from gaining speed without
        // end in a long run.
        float force = car->CurrentSpeedKmh() < 90 ? 2000.0f : 0.0f;
        for (int i = 2; i < 4; ++i) car->ApplyEngineForce(i, force);
    }
};

void BM_PhysicsStepHighway100BoxesAndCar(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    auto* physics = static_cast<rv::PhysicsSystem*>(engine.AddSystem(std::make_unique<rv::PhysicsSystem>()));
    Highway scene;
    // 50 ticks of 0.02 s give the bodies one simulated second to settle and get moving before
    // timing starts.
    for (int i = 0; i < 50; ++i) {
        scene.Drive();
        engine.Tick(0.02);
    }
    for (auto _ : state) {
        scene.Drive();
        physics->FixedStep(0.02f);
    }
    state.counters["speedKmh"] = scene.car->CurrentSpeedKmh();
}
BENCHMARK(BM_PhysicsStepHighway100BoxesAndCar)->Unit(benchmark::kMicrosecond);

void BM_PhysicsSideRaycast(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true});
    engine.AddSystem(std::make_unique<rv::PhysicsSystem>());
    Highway scene;
    engine.Tick(0.02);
    rv::RaycastHit hit;
    // The ray ends at x = 2.5 in a gap: the nearest box in that lane, car 2, is centred at z = 38
    // and reaches back only to 36, so nothing is hit.
    for (auto _ : state) benchmark::DoNotOptimize(rv::Physics::Raycast({0, 0.75f, 20}, {1, 0, 0}, hit, 2.5f));
}
BENCHMARK(BM_PhysicsSideRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
