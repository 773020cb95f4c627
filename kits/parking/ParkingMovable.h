// What the parking kit needs of a car on the lot; the game's car behaviour implements it.
#pragma once
#include "engine/core/Behaviour.h"

namespace rv::parking {

class ParkingMovable : public Behaviour {
public:
    virtual bool IsInteractable() const = 0;
    virtual void SetInteractable(bool on) = 0;
    // A swipe: press point minus current point, pixels.
    virtual bool TryMove(float dx, float dy) = 0;  // false: the swipe was ignored
    // Stop everything and hide the car (removed from the lot).
    virtual void Disable() = 0;
    // The part the spawner's bounce scales (the visible body).
    virtual Transform* BounceTarget() { return transform(); }
    const char* TypeName() const override { return "ParkingMovable"; }
};

}  // namespace rv::parking
