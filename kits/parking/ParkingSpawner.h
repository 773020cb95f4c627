// The lot's spawner: the active cars (in spawn order) and obstacles of the level, their
// bounce in and out, and removal of cars that left.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "kits/parking/ParkingMovable.h"

namespace rv::parking {

class ParkingSpawner : public Behaviour {
public:
    // Calls `make(i)` for i in 0..count-1; each returns the car set up from the level data.
    void SpawnCars(int count, const std::function<ParkingMovable*(int)>& make, bool visible = true);
    void SpawnObstacles(int count, const std::function<GameObject*(int)>& make, bool visible = true);
    // Bounce routines (0.35 s each, the elements one after another 0.03 s apart).
    Routine ShowCars();
    Routine HideCars();
    Routine ShowObstacles();
    Routine HideObstacles();
    void RemoveCar(ParkingMovable* car);
    bool IsMovablesEmpty() const { return MovablesCount() == 0; }
    int MovablesCount() const;
    ParkingMovable* GetCar(int index) const;
    void DisableMovables();
    void ClearObstacles() { obstacles_.clear(); }
    const std::vector<Handle<GameObject>>& obstacles() const { return obstacles_; }

    const char* TypeName() const override { return "ParkingSpawner"; }

private:
    static Routine Bounce(std::vector<Transform*> targets, bool in);
    std::vector<Handle<ParkingMovable>> cars_;
    std::vector<Handle<GameObject>> obstacles_;
};

}  // namespace rv::parking
