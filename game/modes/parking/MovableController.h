// A parked car of the parking puzzle: placed from the level data, swiped along its own
// axis, bumped back onto the grid when it runs into something (tilting the car it hit),
// and, once it reaches a road, driven out in stages: wait for leaving cars, drive to the
// lot's edge, turn onto the road, drive to the road's end.
#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/modes/parking/FinishSnap.h"
#include "game/modes/parking/MovableObjectData.h"
#include "game/modes/parking/State.h"
#include "kits/parking/ParkingMovable.h"

namespace rv {
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
}  // namespace rv

namespace game {

class MovableController : public rv::parking::ParkingMovable {
public:
    inline static const std::string ALBEDO_ID = "_Albedo";
    inline static const std::string GRAYSCALE_INTENSITY_ID = "_GrayscaleIntensity";
    inline static const std::string TINT_ID = "_Tint";
    inline static const std::string SWAPPABLE_COLOR_ID = "_SwappableColor";
    static constexpr float kDirectionTolerance = 9.9999994e-11f;  // squared length
    static constexpr const char* kHazardTag = "Player";

    float acceleration = 60.0f;  // units/s²
    float maxSpeed = 14.0f;      // units/s; 14 x 0.02 s stays under the third of a cell the snap backs off
    rv::Handle<rv::MeshRenderer> movableRenderer;
    rv::Transform* collidablePart = nullptr;
    rv::Handle<rv::ParticleSystem> exhaustParticle, hitParticle;
    float speed = 0;
    glm::vec3 offset{0};
    glm::vec3 movementDirection{0};
    rv::Rigidbody* rb = nullptr;
    bool isMoving = false;
    bool isMovingBackwards = false;
    bool isCollisionMovement = false;
    FinishSnap finishSnap;
    rv::MaterialPropertyBlock propertyBlock;
    rv::Handle<rv::GameObject> shadowGo;

    bool IsTilting() const { return isTilting_; }
    bool IsWaitingForOtherCarToPass() const { return isWaiting_; }
    bool IsInteractable() const override { return isInteractable_; }
    rv::Transform* Road() const { return road_; }
    bool IsFinishing() const { return isFinishing_; }
    const MovableObjectData& Data() const { return data_; }
    int FootprintLength() const { return data_.element.fieldElement.size.y; }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::vec3 Euler() const;
    void SetEuler(const glm::vec3& e);
    glm::vec3 Forward() const;
    glm::vec3 ForwardPosition() const;
    glm::vec3 BackPosition() const;

    // Placement from the level data on a lot `lotHeight` cells high.
    void Init(const MovableObjectData& data, int lotHeight);
    void Init(const game::State& state, const MovableObjectData& data);
    bool TryMove(float dx, float dy) override;
    void SetInteractable(bool on) override;
    void Disable() override;
    rv::Transform* BounceTarget() override { return collidablePart ? collidablePart : transform(); }
    game::State CreateState() const;

    // Contacts: `other` started touching this car (the lot reports footprints that meet).
    void OnContact(rv::GameObject* other);
    // This car was hit by a car moving along `direction`.
    void Collide(const glm::vec3& direction);
    void GameOverDelay();
    // This car entered a road.
    void OnRoadEntered(rv::Transform* road);
    void MoveToFinish(const glm::vec3& finishPosition);

    rv::Routine MoveToTarget(glm::vec3 target, bool final);
    rv::Routine MoveInCircle();
    rv::Routine BeckwardsCircle();

    // Snap of step 6: backed off a third of a unit along `dir` and rounded to the grid
    // (halves to the even whole number).
    static glm::vec3 Snap(const glm::vec3& position, const glm::vec3& offset, const glm::vec3& dir);
    static bool SameDirection(const glm::vec3& a, const glm::vec3& b);
    // Where the lot-leaving drive of stage MOVING_IN_PARKING ends.
    static glm::vec3 EdgeTarget(const glm::vec3& dir, const glm::vec3& position, glm::ivec2 lot,
                                bool backwards);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(rv::Collider* other) override;
    const rv::MethodTable& Methods() const override;
    void Describe(nlohmann::json& out) const override;
    const char* TypeName() const override { return "MovableController"; }
    // "idle", "moving", "bumping", "waiting", "leaving".
    std::string StateName() const;

private:
    rv::Routine Shine();
    rv::Routine TintFade();
    rv::Routine Bump();
    rv::Routine Tilt(float xRotation, float zRotation);
    rv::Routine MoveToFinishRoutine();
    rv::Routine Waiting();
    void ApplyBlock();
    void CheckContacts();
    void CheckRoads();
    bool VisibleToAnyCamera() const;

    MovableObjectData data_;
    bool isTilting_ = false, isWaiting_ = false, isInteractable_ = true, isFinishing_ = false;
    rv::Transform* road_ = nullptr;
    rv::RoutineId tintRoutine_{}, shineRoutine_{};
    std::vector<rv::Handle<rv::GameObject>> touching_;  // objects this car touched at the last step
};

}  // namespace game
