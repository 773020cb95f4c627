// The lot's tutorial and hints.
#include "kits/parking/ParkingTutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "kits/parking/ParkingMovable.h"
#include "kits/parking/ParkingSpawner.h"

namespace rv::parking {

// Limits a tutorial lot to its first car until that car is swiped, and shows hint panels one at a
// time. Init sets which cars respond and remembers the spawner, which OnSwipe later uses to unlock
// the rest. The hint countdown in Update runs independently of the lesson.
void ParkingTutorial::Init(bool tutorialLevel, ParkingSpawner& spawner) {
    spawner_ = &spawner;
    active_ = tutorialLevel && spawner.MovablesCount() > 0;
    car_ = active_ ? spawner.GetCar(0) : nullptr;
    for (int i = 0; i < spawner.MovablesCount(); ++i)
        if (ParkingMovable* m = spawner.GetCar(i)) m->SetInteractable(!active_ || i == 0);
    if (GameObject* h = hand.Get()) h->SetActive(active_);
}

bool ParkingTutorial::OnSwipe(ParkingMovable* car) {
    if (!active_) return false;
    // A swipe on another car leaves the lesson running.
    if (car != car_.Get()) return false;
    active_ = false;
    if (GameObject* h = hand.Get()) h->SetActive(false);
    if (ParkingSpawner* s = spawner_.Get())
        for (int i = 0; i < s->MovablesCount(); ++i)
            if (ParkingMovable* m = s->GetCar(i)) m->SetInteractable(true);
    return true;
}

void ParkingTutorial::ShowHint(Hint which) {
    // Must come before the timer is set, because HideHints zeroes it.
    HideHints();
    const Handle<GameObject>& g = which == Hint::Boss     ? bossHint
                                  : which == Hint::Police ? policeHint
                                                          : constructionHint;
    if (GameObject* o = g.Get()) o->SetActive(true);
    hintLeft_ = hintSeconds;
}

void ParkingTutorial::HideHints() {
    for (auto* h : {&bossHint, &policeHint, &constructionHint})
        if (GameObject* o = h->Get()) o->SetActive(false);
    hintLeft_ = 0;
}

void ParkingTutorial::Update() {
    // Zero means no countdown, so a non-positive hintSeconds leaves the panel up until HideHints
    // is called.
    if (hintLeft_ <= 0) return;
    hintLeft_ -= Time::UnscaledDeltaTime();
    if (hintLeft_ <= 0) HideHints();
}

}  // namespace rv::parking
