// The lot's tutorial and hint panels. On a tutorial level only the first car may be
// swiped (the others grey out) and a hand points at it until it moves; hint panels tell of
// boss levels, the police car and the construction man.
#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::parking {

class ParkingSpawner;
class ParkingMovable;

class ParkingTutorial : public Behaviour {
public:
    Handle<GameObject> hand, bossHint, policeHint, constructionHint;
    float hintSeconds = 3.0f;  // a hint panel closes by itself after this long (real time)

    // `tutorialLevel`: this level teaches the swipe.
    void Init(bool tutorialLevel, ParkingSpawner& spawner);
    // A car was swiped; returns true when the swipe belonged to the tutorial (it then ends).
    bool OnSwipe(ParkingMovable* car);
    bool active() const { return active_; }
    enum class Hint { Boss, Police, ConstructionMan };
    void ShowHint(Hint which);
    void HideHints();

    void Update() override;
    const char* TypeName() const override { return "ParkingTutorial"; }

private:
    bool active_ = false;
    Handle<ParkingMovable> car_;
    Handle<ParkingSpawner> spawner_;
    float hintLeft_ = 0;
};

}  // namespace rv::parking
