// Touch and mouse input of the lot. While `Enabled` is set, a press casts a ray from the
// camera through the pointer against the car layer (8), 200 units long, and selects the car
// hit if it is interactable; a drag more than 50 pixels from the press point swipes it once
// per press with press point minus current point. A press that hits no car, no in-scene
// button and no UI is a tap on the lot (reported whether or not `Enabled` is set).
#pragma once
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::parking {

class ParkingMovable;

class ParkingTouchInput : public Behaviour {
public:
    static constexpr int kCarLayer = 8;
    static constexpr int kObstacleLayer = 9;
    static constexpr float kRayLength = 200.0f;
    static constexpr float kSwipePixels = 50.0f;
    inline static bool Enabled = false;

    std::function<void()> onLotTap;
    // A swipe is about to be handed to a car (before its TryMove): the lot as it stands now
    // is the one an undo goes back to.
    std::function<void(ParkingMovable*)> beforeSwipe;
    // A swipe was handed to a car (after its TryMove).
    std::function<void(ParkingMovable*)> onSwipe;

    void Update() override;
    const char* TypeName() const override { return "ParkingTouchInput"; }

private:
    void Press(glm::vec2 p);
    void Drag(glm::vec2 p);
    void Release();
    bool down_ = false, swiped_ = false, mouseHeld_ = false;
    glm::vec2 pressPoint_{0};
    Handle<ParkingMovable> selected_;
};

}  // namespace rv::parking
