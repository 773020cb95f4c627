// The lot's spawner.
#include "kits/parking/ParkingSpawner.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "kits/parking/Tween.h"

namespace rv::parking {

// Holds the level's cars and obstacles in two lists of handles and scales them in and out. The
// spawn methods refill a list from the callback, skipping nulls, at scale 1 or at 0 ready for a
// Show call. Show and Hide collect the targets still alive and pass them to Bounce, which does the
// work frame by frame.
void ParkingSpawner::SpawnCars(int count, const std::function<ParkingMovable*(int)>& make, bool visible) {
    cars_.clear();
    for (int i = 0; i < count; ++i)
        if (ParkingMovable* m = make(i)) {
            cars_.emplace_back(m);
            if (Transform* t = m->BounceTarget()) t->SetLocalScale(glm::vec3(visible ? 1.0f : 0.0f));
        }
}

void ParkingSpawner::SpawnObstacles(int count, const std::function<GameObject*(int)>& make, bool visible) {
    obstacles_.clear();
    for (int i = 0; i < count; ++i)
        if (GameObject* g = make(i)) {
            obstacles_.emplace_back(g);
            g->transform()->SetLocalScale(glm::vec3(visible ? 1.0f : 0.0f));
        }
}

// Takes the targets by value because the routine outlives the caller's local list.
Routine ParkingSpawner::Bounce(std::vector<Transform*> targets, bool in) {
    // Scales from 0 with a little overshoot (back-out), or down to 0 (quad-in), staggered.
    constexpr float kDuration = 0.35f, kStagger = 0.03f;
    // Ten targets give 0.65 s, while the last one ends at 0.62 s, so all finish.
    const float total = kDuration + kStagger * static_cast<float>(targets.size());
    float t = 0;
    std::vector<LifeToken> lives;
    // The pointers are raw, so life tokens let the loop skip objects destroyed during the bounce.
    for (Transform* x : targets) lives.push_back(x->gameObject()->Life());
    while (true) {
        t += Time::DeltaTime();
        for (size_t i = 0; i < targets.size(); ++i) {
            if (!*lives[i]) continue;
            // Target 3 at 0.2 s is at (0.2 - 0.09) / 0.35, about 0.31. Before its turn the value
            // is held at 0.
            const float u = std::clamp((t - kStagger * static_cast<float>(i)) / kDuration, 0.0f, 1.0f);
            const float s = in ? Tween::Evaluate(Ease::BackOut, u) : 1 - Tween::Evaluate(Ease::QuadIn, u);
            // Only the low end is limited, so the overshoot above 1 stays visible.
            targets[i]->SetLocalScale(glm::vec3(std::max(s, 0.0f)));
        }
        // Tested after scaling, so the last pass writes the end scales.
        if (t >= total) break;
        co_await NextFrame{};
    }
}

Routine ParkingSpawner::ShowCars() {
    std::vector<Transform*> t;
    for (auto& h : cars_)
        if (auto* c = h.Get()) t.push_back(c->BounceTarget());
    return Bounce(std::move(t), true);
}

Routine ParkingSpawner::HideCars() {
    std::vector<Transform*> t;
    for (auto& h : cars_)
        if (auto* c = h.Get()) t.push_back(c->BounceTarget());
    return Bounce(std::move(t), false);
}

Routine ParkingSpawner::ShowObstacles() {
    std::vector<Transform*> t;
    for (auto& h : obstacles_)
        if (auto* g = h.Get()) t.push_back(g->transform());
    return Bounce(std::move(t), true);
}

Routine ParkingSpawner::HideObstacles() {
    std::vector<Transform*> t;
    for (auto& h : obstacles_)
        if (auto* g = h.Get()) t.push_back(g->transform());
    return Bounce(std::move(t), false);
}

void ParkingSpawner::RemoveCar(ParkingMovable* car) {
    auto it = std::find_if(cars_.begin(), cars_.end(),
                           [&](const Handle<ParkingMovable>& h) { return h.Get() == car; });
    if (it == cars_.end()) return;
    // Erased before Disable, so the car no longer counts while Disable runs.
    cars_.erase(it);
    car->Disable();
}

int ParkingSpawner::MovablesCount() const {
    return static_cast<int>(
        std::count_if(cars_.begin(), cars_.end(), [](const Handle<ParkingMovable>& h) { return h.Get(); }));
}

// The index is a place in the current list: RemoveCar moves later cars down by one.
ParkingMovable* ParkingSpawner::GetCar(int index) const {
    if (index < 0 || index >= static_cast<int>(cars_.size())) return nullptr;
    return cars_[static_cast<size_t>(index)].Get();
}

// Unlike RemoveCar, this leaves the cars in the list.
void ParkingSpawner::DisableMovables() {
    for (auto& h : cars_)
        if (auto* c = h.Get()) c->Disable();
}

}  // namespace rv::parking
