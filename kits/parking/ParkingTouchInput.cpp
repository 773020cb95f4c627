// Touch and mouse input of the lot. The first finger wins; without touches the mouse acts
// as that finger.
#include "kits/parking/ParkingTouchInput.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "kits/parking/ParkingMovable.h"

namespace rv::parking {

void ParkingTouchInput::Update() {
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        if (t.phase == TouchPhase::Began) Press(t.position);
        else if (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) Drag(t.position);
        else Release();
        return;
    }
    // Press and release are the held state's edges, seen here, so a button pressed and
    // released between two of our frames still counts once.
    const bool held = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0);
    if (held && !mouseHeld_) Press(Input::mousePosition());
    else if (held) Drag(Input::mousePosition());
    else if (mouseHeld_) Release();
    mouseHeld_ = held;
}

void ParkingTouchInput::Press(glm::vec2 p) {
    down_ = true;
    swiped_ = false;
    pressPoint_ = p;
    selected_ = nullptr;
    if (ui::EventSystem* es = ui::EventSystem::current(); es && es->IsPointerOverUi(p)) {
        down_ = false;  // a HUD button has it
        return;
    }
    Camera* cam = Camera::main();
    GameObject* hitObject = nullptr;
    if (cam) {
        RaycastHit hit;
        if (Physics::Raycast(cam->ScreenPointToRay(p), hit, kRayLength, 1 << kCarLayer,
                             QueryTriggerInteraction::Ignore) &&
            hit.collider)
            hitObject = hit.collider->gameObject();
        if (!hitObject) {
            RaycastHit any;
            if (Physics::Raycast(cam->ScreenPointToRay(p), any, kRayLength, Physics::kAllLayers,
                                 QueryTriggerInteraction::Ignore) &&
                any.collider && any.collider->gameObject()->CompareTag("WorldSpaceButton"))
                return;  // an in-scene button takes it
        }
    }
    if (hitObject) {
        if (!Enabled) return;
        if (ParkingMovable* m = hitObject->GetComponentInParent<ParkingMovable>(); m && m->IsInteractable())
            selected_ = m;
        return;
    }
    if (onLotTap) onLotTap();
}

void ParkingTouchInput::Drag(glm::vec2 p) {
    if (!down_ || swiped_ || !Enabled) return;
    ParkingMovable* m = selected_.Get();
    if (!m) return;
    const glm::vec2 d = pressPoint_ - p;
    if (glm::length(d) <= kSwipePixels) return;
    swiped_ = true;
    if (beforeSwipe) beforeSwipe(m);
    if (m->TryMove(d.x, d.y) && onSwipe) onSwipe(m);
}

void ParkingTouchInput::Release() {
    down_ = false;
    selected_ = nullptr;
}

}  // namespace rv::parking
