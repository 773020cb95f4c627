// Vehicle kit costs: one physics step (one 0.02 s frame) of the proving ground with the car
// driving and 100 boxes kept moving.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "kits/vehicle/CarController.h"
#include "kits/vehicle/VehicleTestTrack.h"

namespace {

void BM_VehicleTrackStep100Boxes(benchmark::State& state) {
    rv::Log::SetQuiet(true);
    rv::Engine engine(rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
    rv::vehicle::VehicleTestTrackOptions o;
    o.boxes = 100;
    o.movingBoxes = true;
    o.carSounds = false;
    o.keyboardInput = false;
    auto* car = rv::vehicle::VehicleTestTrack::Build(o);
    std::vector<rv::Rigidbody*> boxes;
    for (rv::Transform* t : rv::GameObject::Find("Boxes")->transform()->children())
        boxes.push_back(t->gameObject()->GetComponent<rv::Rigidbody>());
    car->control.throttle = 1.0f;
    car->control.steering = 0.1f;
    int64_t step = 0;
    for (auto _ : state) {
        // Keep the boxes tumbling so the step never degrades into sleeping bodies.
        if (step % 50 == 0)
            for (size_t i = 0; i < boxes.size(); ++i) {
                boxes[i]->WakeUp();
                boxes[i]->SetVelocity({0.0f, 4.0f, (i % 2) ? 2.0f : -2.0f});
                boxes[i]->SetAngularVelocity({1.0f, 0.5f * static_cast<float>(i % 3), 0.0f});
            }
        // Back to the start before the road ends, so the car always drives on it.
        if (car->transform()->position().z > 2500.0f) {
            car->transform()->SetPosition({1.75f, 1.0f, 0.0f});
            car->Respawn();
            car->control.throttle = 1.0f;
            car->control.steering = 0.1f;
        }
        engine.Tick(0.02);
        ++step;
    }
    state.counters["bodies"] = static_cast<double>(rv::PhysicsSystem::Current()->BodyCount());
    state.counters["carKmh"] = car->speed();  // the car drove (not parked) during the run
}
BENCHMARK(BM_VehicleTrackStep100Boxes)->Unit(benchmark::kMicrosecond);

}  // namespace
