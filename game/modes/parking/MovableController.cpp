// A parked car: placement, swipes, straight driving, the shine and grey tint, contacts
// with their bump and tilt, and the staged exit along the roads.
//
// Contacts: the cars are kinematic bodies (set on their transforms), and two kinematic
// bodies report no contact to each other, so the moving car tests its own footprint
// against the lot's cars and obstacles after each physics step and handles every one it
// newly touches. Roads are trigger colliders and arrive through OnTriggerEnter; the same
// footprint test backs them up where a trigger report would come a step late.
#include "game/modes/parking/MovableController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/modes/parking/LevelController.h"
#include "game/modes/parking/ParkingAdSeam.h"
#include "game/modes/parking/Placement.h"
#include "kits/parking/ParkingAudio.h"
#include "kits/parking/ParkingEnvironment.h"
#include "kits/parking/ParkingObstacle.h"
#include "kits/parking/ParkingSpawner.h"
#include "kits/parking/ParkingTouchInput.h"
#include "kits/parking/Tween.h"

namespace game {

using rv::parking::ParkingAudio;
using rv::parking::Tween;

namespace {

constexpr float kPi = 3.14159265358979f;
// Both boxes in a test are shrunk, so two neighbours that share an edge stand 0.1 apart for the
// test and parked cars do not touch.
constexpr float kContactInset = 0.05f;  // footprints meet once they overlap by this much per side

struct Box {
    float x0, z0, x1, z1;
};

// The comparisons are strict: boxes that merely share an edge do not overlap.
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.z0 < b.z1 && b.z0 < a.z1; }

// The car's rectangle on the ground as an axis-aligned box. The yaw is rounded to the nearest
// quarter turn first, so 89.9 counts as 90. A 1 by 2 car at yaw 90 has its sides swapped to 2 by
// 1, which gives half sizes of 0.95 and 0.45 after the inset. Rotation may turn a side negative,
// hence the fabs.
Box FootprintBox(const glm::vec3& centre, glm::ivec2 size, float yaw) {
    const int q = static_cast<int>(std::lround(yaw / 90.0f)) * 90;
    const glm::vec3 v = Placement::Rotate(q % 360, glm::vec3(size.x, 0, size.y));
    const float hx = std::fabs(v.x) / 2 - kContactInset, hz = std::fabs(v.z) / 2 - kContactInset;
    return {centre.x - hx, centre.z - hz, centre.x + hx, centre.z + hz};
}

void PlayIf(const rv::Handle<rv::ParticleSystem>& p) {
    if (auto* s = p.Get()) s->Play();
}

}  // namespace

// --- Pose -------------------------------------------------------------------------------

glm::vec3 MovableController::Position() const { return transform()->position(); }
void MovableController::SetPosition(const glm::vec3& p) { transform()->SetPosition(p); }
glm::vec3 MovableController::Euler() const { return transform()->eulerAngles(); }
void MovableController::SetEuler(const glm::vec3& e) { transform()->SetEulerAngles(e); }
glm::vec3 MovableController::Forward() const { return transform()->rotation() * glm::vec3(0, 0, 1); }
glm::vec3 MovableController::ForwardPosition() const {
    return Position() + Forward() * (FootprintLength() * 0.5f);
}
glm::vec3 MovableController::BackPosition() const {
    return Position() - Forward() * (FootprintLength() * 0.5f);
}

// The tolerance applies to the squared length of the difference. For unit vectors that is 0 when
// equal, 2 when perpendicular and 4 when opposite.
bool MovableController::SameDirection(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < kDirectionTolerance;
}

// Puts a car that has run into something back in the cell it came from. Cells are counted from the
// car's offset, and the third of a cell taken off along the motion biases the rounding backwards:
// a car up to about 0.83 past a cell still returns to it. With offset 0.5 and motion along +x, x =
// 3.9 gives 3.07, rounds to 3 and ends at 3.5. Across the motion dir is 0, so that axis is simply
// rounded.
glm::vec3 MovableController::Snap(const glm::vec3& p, const glm::vec3& off, const glm::vec3& dir) {
    // nearbyint rounds in the default mode: to nearest, halves to even.
    const float x = std::nearbyint(p.x - off.x - dir.x / 3.0f) + off.x;
    const float z = std::nearbyint(p.z - off.z - dir.z / 3.0f) + off.z;
    return {x, off.y, z};
}

// Where the straight part of the exit ends. A forward car stops with its centre on the lot edge, a
// reversing one 1.5 further out. On a lot 8 wide, driving +x at z = 2.5, that is (8, 0, 2.5) or
// (9.5, 0, 2.5). A direction that matches none of the three tests is taken as -x.
glm::vec3 MovableController::EdgeTarget(const glm::vec3& dir, const glm::vec3& p, glm::ivec2 lot,
                                        bool backwards) {
    const float e = backwards ? 1.5f : 0.0f;
    const float w = static_cast<float>(lot.x), h = static_cast<float>(lot.y);
    if (SameDirection(dir, {0, 0, 1})) return {p.x, 0, h + e};
    if (SameDirection(dir, {0, 0, -1})) return {p.x, 0, -e};
    if (SameDirection(dir, {1, 0, 0})) return {w + e, 0, p.z};
    return {-e, 0, p.z};
}

// --- Life -------------------------------------------------------------------------------

void MovableController::Awake() {
    propertyBlock = rv::MaterialPropertyBlock();
    isInteractable_ = true;
}

void MovableController::Start() {
    rb = gameObject()->GetComponent<rv::Rigidbody>();
    isCollisionMovement = false;
    isTilting_ = false;
    isWaiting_ = false;
}

void MovableController::OnEnable() {
    if (auto* s = shadowGo.Get(); s && ParkingAdSeam::ShadowBool()) s->SetActive(true);
}

// The shine colour and the grey amount share this one block, so both effects can run together
// without wiping each other's value.
void MovableController::ApplyBlock() {
    if (auto* r = movableRenderer.Get()) r->SetPropertyBlock(propertyBlock);
}

// Places a car fresh from the level data and clears what an earlier use may have left. Cars come
// from a pool, so a field not reset here carries over from the previous lot.
void MovableController::Init(const MovableObjectData& data, int lotHeight) {
    data_ = data;
    SetEuler({0, static_cast<float>(data.angle), 0});
    const Placement p = Placement::Of(data.element.fieldElement.size, data.position, data.angle, lotHeight);
    // Snap counts cells from this offset, so it has to belong to the car's present size and angle.
    offset = p.offset;
    SetPosition(p.position);
    isMoving = false;
    speed = 0;
    isInteractable_ = true;
    movementDirection = glm::vec3(0);
    propertyBlock.SetFloat(GRAYSCALE_INTENSITY_ID, 0);
    propertyBlock.SetColor(ALBEDO_ID, glm::vec4(0));
    ApplyBlock();
    isCollisionMovement = false;
    isFinishing_ = false;
    isWaiting_ = false;
    isTilting_ = false;
    road_ = nullptr;
    touching_.clear();
    // A pooled car may have been put away mid-tilt or mid-nudge: back to its rest pose.
    if (collidablePart) {
        // The rest pose of the body part has a yaw of 90, the same base that Tilt adds to its
        // targets.
        collidablePart->SetLocalEulerAngles({0, 90, 0});
        collidablePart->SetLocalPosition(glm::vec3(0));
    }
}

// Puts a car back as CreateState recorded it. The touch list, the tilt and wait flags and the body
// part's pose are not handled here, so UndoButton calls the level-data Init first to clear them.
void MovableController::Init(const game::State& s, const MovableObjectData& data) {
    data_ = data;
    speed = s.speed;
    offset = s.offset;
    movementDirection = s.movementDirection;
    isMoving = s.isMoving;
    isFinishing_ = s.isFinishing;
    isMovingBackwards = s.isMovingBackwards;
    finishSnap = s.finishSnap;
    // A car caught on its way out goes back to the pose saved at the start of its current exit
    // stage, not to where it was within it, and the routine replays that stage. Speed, direction
    // and the backwards flag are restored above because the routine reads them.
    if (isFinishing_) {
        SetPosition(finishSnap.position);
        SetEuler(finishSnap.euler);
        StartCoroutine(MoveToFinishRoutine());
    } else {
        SetPosition(s.position);
        SetEuler(s.euler);
    }
    road_ = nullptr;
    isInteractable_ = true;
    propertyBlock.SetFloat(GRAYSCALE_INTENSITY_ID, 0);
    ApplyBlock();
    isCollisionMovement = false;
}

game::State MovableController::CreateState() const {
    game::State s;
    s.position = Position();
    s.euler = Euler();
    s.speed = speed;
    s.offset = offset;
    s.movementDirection = movementDirection;
    s.isMoving = isMoving;
    s.isFinishing = isFinishing_;
    s.isMovingBackwards = isMovingBackwards;
    s.finishSnap = finishSnap;
    return s;
}

// Stopping the coroutines also stops the lines at their ends that clear the bump, tilt and exit
// flags. The flags are therefore cleared by hand, or a reused car would stay stuck, for instance
// refusing swipes in TryMove.
void MovableController::Disable() {
    StopAllCoroutines();
    gameObject()->SetActive(false);
    isMoving = false;
    isFinishing_ = false;
    isCollisionMovement = false;
    isTilting_ = false;
    isWaiting_ = false;
}

// The order of the tests matters: isMoving stays true during the exit and for the first moments of
// a bump, so it is tested last.
std::string MovableController::StateName() const {
    if (isFinishing_) return isWaiting_ ? "waiting" : "leaving";
    if (isCollisionMovement) return "bumping";
    if (isMoving) return "moving";
    return "idle";
}

// --- Swipes and driving -------------------------------------------------------------------

bool MovableController::TryMove(float dx, float dy) {
    // A bump ends by putting the car back in its cell, so a swipe accepted meanwhile would be
    // undone. Below, the world direction is opposite in sign to the swipe: on a car along x, dx =
    // -5 drives it to +x, and dx = 0 counts as +x too.
    if (isCollisionMovement) return false;
    // Only the swipe's part along the car's own axis counts, however small it is.
    if (Placement::AlongX(data_.angle))
        movementDirection = dx <= 0 ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0);
    else movementDirection = dy <= 0 ? glm::vec3(0, 0, 1) : glm::vec3(0, 0, -1);
    // The car's nose points along its local +z turned by its angle. Motion is along the same axis,
    // so a direction that differs from the nose is reverse.
    isMovingBackwards = !SameDirection(movementDirection, Placement::Rotate(data_.angle, {0, 0, 1}));
    speed = 0;
    isMoving = true;
    // A shine still running is stopped first, otherwise two routines would write the same colour.
    if (shineRoutine_) StopCoroutine(shineRoutine_);
    shineRoutine_ = StartCoroutine(Shine());
    ParkingAudio::ShortVibration();
    return true;
}

void MovableController::FixedUpdate() {
    if (!isMoving) return;
    const float dt = rv::Time::FixedDeltaTime();
    // The speed keeps building during the exit as well, since isMoving stays true there and
    // MoveToTarget reads this value.
    if (speed < maxSpeed) speed = std::min(speed + acceleration * dt, maxSpeed);
    // During an exit or a bump a coroutine sets the position, so the step must leave it alone.
    if (!isFinishing_ && !isCollisionMovement) SetPosition(Position() + movementDirection * speed * dt);
    // Contacts come before roads: a car that hits something in this step is marked as bumping, and
    // CheckRoads then does not let it leave.
    CheckContacts();
    CheckRoads();
}

void MovableController::CheckContacts() {
    // A leaving car is no longer tested against the lot, and what it touched before is forgotten.
    if (isFinishing_ || !isMoving) {
        touching_.clear();
        return;
    }
    auto* spawner = LevelController::Spawner();
    if (!spawner) return;
    // The box is taken once, before the loops. OnContact may snap the car back to its cell, yet
    // the rest of the lot is still tested against the place it reached, so two cars hit side by
    // side in one step both get their contact.
    const Box me = FootprintBox(Position(), data_.element.fieldElement.size, Euler().y);
    std::vector<rv::Handle<rv::GameObject>> now;
    auto touch = [&](rv::GameObject* g) {
        // The object is noted whether new or not, but reported just on the first step of the
        // overlap. Without this memory a lasting overlap would fire OnContact each step.
        now.emplace_back(g);
        const bool known =
            std::any_of(touching_.begin(), touching_.end(), [&](const auto& h) { return h.Get() == g; });
        if (!known) OnContact(g);
    };
    for (int i = 0; i < spawner->MovablesCount(); ++i) {
        auto* other = dynamic_cast<MovableController*>(spawner->GetCar(i));
        if (!other || other == this || !other->gameObject()->activeInHierarchy()) continue;
        if (Overlap(me, FootprintBox(other->Position(), other->Data().element.fieldElement.size,
                                     other->Euler().y)))
            touch(other->gameObject());
        if (isFinishing_ || !isMoving) break;  // a contact may have ended the move
    }
    for (const auto& h : spawner->obstacles()) {
        rv::GameObject* g = h.Get();
        if (!g || !g->activeInHierarchy() || isFinishing_) continue;
        auto* o = g->GetComponent<rv::parking::ParkingObstacle>();
        if (!o) continue;
        if (Overlap(me,
                    FootprintBox(g->transform()->position(), o->footprint, g->transform()->eulerAngles().y)))
            touch(g);
    }
    // Replacing the list drops whatever no longer overlaps, so the same car can be hit again on a
    // later swipe.
    touching_ = std::move(now);
}

void MovableController::CheckRoads() {
    if (!isMoving || isFinishing_ || isCollisionMovement) return;
    auto* env = LevelController::Environment.Get();
    if (!env) return;
    const glm::ivec2 lot = LevelController::CurrentLevel.size;
    const Box me = FootprintBox(Position(), data_.element.fieldElement.size, Euler().y);
    int road = -1;
    // The box is 0.05 smaller per side than the car, so a car parked against the lot line, or
    // driving along it, is not on the road beside it. On a lot 10 high, a car of length 2 driving
    // +z enters road 0 once its centre passes 9.05.
    if (me.z1 > static_cast<float>(lot.y)) road = 0;
    else if (me.x1 > static_cast<float>(lot.x)) road = 1;
    else if (me.z0 < 0) road = 2;
    else if (me.x0 < 0) road = 3;
    if (road >= 0) OnRoadEntered(env->Road(road));
}

void MovableController::OnTriggerEnter(rv::Collider* other) {
    if (!other || other->gameObject()->layer() != rv::parking::ParkingEnvironment::kRoadLayer) return;
    OnRoadEntered(other->gameObject()->transform());
}

// --- Contacts ---------------------------------------------------------------------------

void MovableController::OnContact(rv::GameObject* other) {
    // Handles one newly touched object in two parts: first the thing that was hit reacts, then
    // this car stops, snaps to its cell and bumps.
    if (isFinishing_ || !isMoving || !other) return;
    const bool obstacle = other->layer() == rv::parking::ParkingTouchInput::kObstacleLayer;
    if (obstacle) {
        // An obstacle that is still tilting is not started again, which would run two tilts at
        // once.
        if (auto* o = other->GetComponent<rv::parking::ParkingObstacle>(); o && !o->IsTilting())
            o->Collide(movementDirection);
    } else if (!other->CompareTag("WorldSpaceButton")) {
        if (auto* m = other->GetComponent<MovableController>(); m && !m->IsTilting() && !m->isMoving)
            m->Collide(movementDirection);
    }
    // With several contacts in one step, each object hit reacts above, but only the first one
    // starts the sound, snap and bump.
    if (isCollisionMovement) return;
    if (obstacle) {
        if (auto* a = ParkingAudio::Get()) a->PlayObstacleHit();
    } else {
        if (auto* hp = hitParticle.Get()) {
            glm::vec3 lp = hp->transform()->localPosition();
            // The sparks go to the end that hit. Taking the absolute value first makes this
            // repeatable: a z of 1.2 becomes -1.2 in reverse and 1.2 again on a later forward hit.
            lp.z = isMovingBackwards ? -std::fabs(lp.z) : std::fabs(lp.z);
            hp->transform()->SetLocalPosition(lp);
        }
        PlayIf(hitParticle);
        if (auto* a = ParkingAudio::Get()) a->PlayShortHorn();
    }
    if (rb) rb->SetVelocity(glm::vec3(0));
    // The callback runs later and the car may be gone by then, so it holds a handle instead of the
    // raw pointer.
    rv::Handle<MovableController> self(this);
    // isMoving is cleared one fixed step late. Clearing it here would end the loop in
    // CheckContacts before the other cars touched in this step are reached.
    Tween::NextFixedStep(
        [self] {
            if (auto* c = self.Get()) c->isMoving = false;
        },
        gameObject());
    // The snap must come before Bump starts, because Bump takes the current position as the cell
    // it returns to.
    SetPosition(Snap(Position(), offset, movementDirection));
    // Set before the routine starts, as Bump clears it at its end. Until then swipes, driving and
    // road checks are held off.
    isCollisionMovement = true;
    StartCoroutine(Bump());
    ParkingAudio::ShortVibration();
    // The wait leaves time for the bump, which takes about 0.15 seconds, to be seen before the
    // level ends. Invoke looks the method up by name, so the string must match the entry in
    // Methods.
    if (other->CompareTag(kHazardTag)) Invoke("GameOverDelay", 0.8f);
}

void MovableController::GameOverDelay() { LevelController::FinishLevelGameOver(); }

// Pushes the car 0.3 forward in 0.075 seconds and brings it back in the same time.
rv::Routine MovableController::Bump() {
    const glm::vec3 o = Position();
    const glm::vec3 f = o + movementDirection * 0.3f;
    float t = 0;
    glm::vec3 reached = o;
    while (true) {
        t += rv::Time::DeltaTime();
        if (t >= 0.075f) break;
        reached = o + (f - o) * (t / 0.075f);
        SetPosition(reached);
        co_await rv::NextFrame{};
    }
    // The first loop ends before it places the car at the full 0.3. At 60 frames a second the last
    // step is at t = 0.067, about 0.27 out, so the way back starts from where the car really is to
    // avoid a jump.
    reached = Position();
    t = 0;
    while (true) {
        co_await rv::NextFrame{};
        t += rv::Time::DeltaTime();
        if (t >= 0.075f) break;
        SetPosition(reached + (o - reached) * (t / 0.075f));
    }
    // Ends exactly on the cell, so no rounding error builds up over many bumps.
    SetPosition(o);
    isCollisionMovement = false;
}

// Makes a parked car lean when another hits it, d being the direction of the hit. The flag goes up
// before the routine starts and Tilt lowers it at the end; OnContact skips a car while it is up.
void MovableController::Collide(const glm::vec3& d) {
    isTilting_ = true;
    // The yaw read back from the rotation may come as -90 for 270 or a hair off 90; parked
    // cars stand on quarter turns, so compare the quarter turn it is on.
    const float yaw = std::fmod(std::fmod(Euler().y, 360.0f) + 360.0f, 360.0f);
    // The second test catches a yaw just under a full turn: 359.9995 is 0.0005 away from 0 that
    // way, though 359.9995 away by the first.
    auto near = [yaw](float v) { return std::fabs(yaw - v) < 1e-3f || std::fabs(yaw - v - 360.0f) < 1e-3f; };
    // The signs depend on the quarter turn. At yaw 0, a is -1 and b is 1, so a hit along +z gives
    // Tilt(-1, 0) and one along +x gives Tilt(0, 1). At yaw 90 the signs swap, and a hit along +x
    // gives Tilt(0, -1).
    const float a = (near(90) || near(270)) ? 1.0f : -1.0f;
    const float b = (near(180) || near(0)) ? 1.0f : -1.0f;
    StartCoroutine(Tilt(d.z * a, d.x * b));
}

// Plays the configured steps in order, each blending from the angle the last one reached to its
// own target. Without a body part the steps are skipped, but the flag is still cleared.
rv::Routine MovableController::Tilt(float xRotation, float zRotation) {
    rv::Transform* part = collidablePart;
    const glm::vec3 e0 = part ? part->localEulerAngles() : glm::vec3(0);
    glm::vec3 r = e0;
    for (const CollisionData& step : LevelController::Configuration().collisionData) {
        if (!part) break;
        const float yaw = Euler().y;
        const glm::vec3 v = rv::Transform::Euler({0, yaw + 90.0f, 0}) * glm::vec3(xRotation, 0, zRotation);
        const glm::vec3 target = v * step.offset + glm::vec3(0, 90, 0);
        float t = 0;
        glm::vec3 last = r;
        while (true) {
            co_await rv::NextFrame{};
            t += rv::Time::DeltaTime();
            last = r + (target - r) * Tween::Evaluate(step.easeFunction, t / step.duration);
            part->SetLocalEulerAngles(last);
            if (t >= step.duration) break;
        }
        r = last;
    }
    // Back to the pose found at the start, so a last step that does not end upright leaves no lean
    // behind.
    if (part) part->SetLocalEulerAngles(e0);
    isTilting_ = false;
}

// --- Look -------------------------------------------------------------------------------

rv::Routine MovableController::Shine() {
    // The glow rises for 0.2 seconds and falls for 0.2. The two curves mirror each other: halfway
    // through either half the factor is about 0.71, a colour of about 0.28.
    const glm::vec4 on(0.4f);
    for (int half = 0; half < 2; ++half) {
        float t = 0;
        while (t < 0.2f) {
            t += rv::Time::DeltaTime();
            const float u = t / 0.2f;
            const float e = half == 0 ? Tween::Evaluate(rv::parking::Ease::SineOut, u)
                                      : 1 - Tween::Evaluate(rv::parking::Ease::SineIn, u);
            propertyBlock.SetColor(ALBEDO_ID, on * e);
            ApplyBlock();
            co_await rv::NextFrame{};
        }
    }
    propertyBlock.SetColor(ALBEDO_ID, glm::vec4(0));
    ApplyBlock();
}

void MovableController::SetInteractable(bool on) {
    // Repeated calls with the same value return here, or each would start the fade over.
    if (on == isInteractable_) return;
    isInteractable_ = on;
    if (tintRoutine_) StopCoroutine(tintRoutine_);
    tintRoutine_ = StartCoroutine(TintFade());
}

// Fades the grey amount over one second, up when the car is switched off and down when it is
// switched on. After 0.25 seconds that is 0.25 or 0.75.
rv::Routine MovableController::TintFade() {
    float t = 0;
    while (true) {
        t += rv::Time::DeltaTime();
        propertyBlock.SetFloat(GRAYSCALE_INTENSITY_ID, isInteractable_ ? 1 - t : t);
        ApplyBlock();
        if (t >= 1) break;
        co_await rv::NextFrame{};
    }
}

// --- Exit ---------------------------------------------------------------------------------

void MovableController::OnRoadEntered(rv::Transform* road) {
    // The trigger and the footprint test can both report the same road. Whichever comes first sets
    // isFinishing_, and the later one stops here.
    if (!road || !isMoving || isFinishing_ || isCollisionMovement) return;
    road_ = road;
    isFinishing_ = true;
    MoveToFinish(LevelController::GetFinishPosition(road));
    if (auto* a = ParkingAudio::Get()) a->PlayDrivingAway();
}

void MovableController::MoveToFinish(const glm::vec3& finishPosition) {
    finishSnap.finishPosition = finishPosition;
    // The stage is saved before the routine starts, because the routine reads it to decide where
    // to begin.
    finishSnap.Save(FinishStage::WAITING, Position(), Euler());
    StartCoroutine(MoveToFinishRoutine());
}

// Holds the car at the edge while another leaving car is close, looking again every half second
// with a nudge and a horn.
rv::Routine MovableController::Waiting() {
    while (true) {
        if (!LevelController::IsOtherFinishingMovableClose(this)) {
            isWaiting_ = false;
            co_return;
        }
        isWaiting_ = true;
        if (collidablePart) {
            rv::Transform* part = collidablePart;
            // The nudge moves just the body part, so the car's footprint stays put. It takes 0.15
            // seconds each way, which must stay below the 0.5 second wait: otherwise the next
            // round would read a half-moved position as the rest and the part would creep.
            const glm::vec3 p = part->localPosition();
            const float s = isMovingBackwards ? -1.0f : 1.0f;
            Tween::MoveLocal(part, p + glm::vec3(0, 0, 0.3f * s), 0.15f,
                             static_cast<int>(rv::parking::Ease::QuadOut), [part, p] {
                                 Tween::MoveLocal(part, p, 0.15f,
                                                  static_cast<int>(rv::parking::Ease::SineInOut));
                             });
        }
        if (auto* a = ParkingAudio::Get()) a->PlayShortHorn();
        co_await rv::WaitForSeconds{0.5f};
    }
}

rv::Routine MovableController::MoveToFinishRoutine() {
    // Copied first because each Save below changes the stage. The comparisons rely on the order of
    // the FinishStage values: a car restored in ROTATING skips the wait and the straight part,
    // then turns and drives off.
    const FinishStage from = finishSnap.stage;
    if (from == FinishStage::WAITING) co_await Waiting();
    if (from <= FinishStage::MOVING_IN_PARKING) {
        finishSnap.Save(FinishStage::MOVING_IN_PARKING, Position(), Euler());
        PlayIf(exhaustParticle);
        const glm::vec3 t =
            EdgeTarget(movementDirection, Position(), LevelController::CurrentLevel.size, isMovingBackwards);
        co_await MoveToTarget(t, false);
    }
    if (from <= FinishStage::ROTATING) {
        finishSnap.Save(FinishStage::ROTATING, Position(), Euler());
        if (isMovingBackwards) co_await BeckwardsCircle();
        else co_await MoveInCircle();
    }
    // Each stage saves its starting pose, which is what a restored car resumes from.
    finishSnap.Save(FinishStage::FINISHING, Position(), Euler());
    co_await MoveToTarget(finishSnap.finishPosition, true);
    if (auto* e = exhaustParticle.Get()) e->Stop();
    isFinishing_ = false;
    LevelController::MovableFinished(this);
}

// Drives in a straight line at the current speed, read anew each frame. The final leg normally
// ends as soon as no camera sees the car, with the finish sound; reaching the target while still
// in view ends it without that sound.
rv::Routine MovableController::MoveToTarget(glm::vec3 target, bool final) {
    while (true) {
        const glm::vec3 p = Position();
        const glm::vec3 d = target - p;
        const float dist = glm::length(d), step = speed * rv::Time::DeltaTime();
        // The last step lands on the target instead of passing it. This also covers a distance of
        // zero, which would otherwise be divided by.
        SetPosition(dist <= step ? target : p + d / dist * step);
        if (final && !VisibleToAnyCamera()) {
            if (auto* a = ParkingAudio::Get()) a->PlayFinish();
            co_return;
        }
        if (glm::length(target - Position()) <= 0.001f) co_return;
        co_await rv::NextFrame{};
    }
}

rv::Routine MovableController::MoveInCircle() {
    constexpr float kRadius = 2.5f;
    const float y0 = Euler().y;
    // 3.926991 is the length of a quarter circle of radius 2.5, so T is the time the turn takes at
    // the present speed. At speed 10 that is about 0.39 seconds, or 229 degrees a second.
    const float T = 3.926991f / std::max(speed, 0.001f);
    const float w = 90.0f / T;
    auto rad = [](float deg) { return deg * kPi / 180.0f; };
    // The centre is worked back from the car's position so that the turn starts without a jump. At
    // yaw 0 it lies 2.5 to the car's +x side, and the car ends 2.5 further along both +x and +z,
    // facing +x.
    const glm::vec3 c = Position() - kRadius * glm::vec3(std::cos(rad(y0) + kPi), 0, std::sin(rad(y0)));
    float t = 0;
    while (true) {
        co_await rv::NextFrame{};
        t += rv::Time::DeltaTime();
        // The last frame uses the full 90 degrees, so a long frame cannot turn the car too far.
        const float th = t >= T ? y0 + 90.0f : y0 + w * t;
        SetPosition(c + kRadius * glm::vec3(std::cos(rad(th) + kPi), 0, std::sin(rad(th))));
        SetEuler({0, th, 0});
        if (t >= T) break;
    }
}

// A reversing car's turn in two arcs: it backs through 45 degrees while slowing to a stop, then
// drives forward through another 45, ending 90 degrees less in yaw.
rv::Routine MovableController::BeckwardsCircle() {
    constexpr float kA = 400.0f;
    const float v0 = std::max(speed, 0.001f);
    // T is the time to brake from v0 at kA and d the distance that takes. R is chosen so that d /
    // R is a quarter of pi, 45 degrees, at whatever speed. At v0 = 20, T is 0.05, d is 0.5 and R
    // about 0.64.
    const float T = v0 / kA, d = 0.5f * kA * T * T, R = 4 * d / kPi;
    const float th0 = Euler().y * kPi / 180.0f;
    const glm::vec3 c1 = Position() - R * glm::vec3(std::cos(th0 + kPi), 0, std::sin(th0));
    auto place1 = [&](float th) {
        SetPosition(c1 + R * glm::vec3(std::cos(th + kPi), 0, std::sin(th)));
        SetEuler({0, th * 180.0f / kPi, 0});
    };
    float t = 0;
    while (true) {
        co_await rv::NextFrame{};
        t += rv::Time::DeltaTime();
        if (t >= T) break;
        place1(th0 - (speed * t - 0.5f * kA * t * t) / R);
    }
    const float th1 = th0 - d / R;
    // Places the car exactly at the end of the first arc. The second centre below is worked out
    // from this position, so this must come first.
    place1(th1);
    // The second circle lies on the other side of the car, which turns the same falling angle into
    // forward motion.
    const glm::vec3 c2 = Position() - R * glm::vec3(std::cos(th1), 0, std::sin(th1 + kPi));
    auto place2 = [&](float th) {
        SetPosition(c2 + R * glm::vec3(std::cos(th), 0, std::sin(th + kPi)));
        SetEuler({0, th * 180.0f / kPi, 0});
    };
    t = 0;
    while (true) {
        co_await rv::NextFrame{};
        t += rv::Time::DeltaTime();
        if (t >= T) break;
        place2(th1 - 0.5f * kA * t * t / R);
    }
    place2(th1 - d / R);
}

// True when at least one corner of the car's reach falls on some camera's screen, the borders
// included. Points with z at or below 0 are behind the camera and do not count.
bool MovableController::VisibleToAnyCamera() const {
    if (rv::Camera::AllEnabled().empty()) return true;  // nothing looks: drive all the way
    const glm::vec3 p = Position();
    const glm::ivec2 px = rv::Camera::ScreenSize();
    for (rv::Camera* cam : rv::Camera::AllEnabled()) {
        // The car's reach: a cell and a half around its centre covers every model.
        for (float dx : {-1.5f, 1.5f})
            for (float dz : {-1.5f, 1.5f}) {
                const glm::vec3 s = cam->WorldToScreenPoint(p + glm::vec3(dx, 0.5f, dz));
                if (s.z > 0 && s.x >= 0 && s.y >= 0 && s.x <= static_cast<float>(px.x) &&
                    s.y <= static_cast<float>(px.y))
                    return true;
            }
    }
    return false;
}

const rv::MethodTable& MovableController::Methods() const {
    // Built once and chained to the base class's table, so methods registered there can still be
    // found by name.
    static const rv::MethodTable table(rv::Behaviour::Methods(),
                                       {RV_METHOD(MovableController, GameOverDelay)});
    return table;
}

void MovableController::Describe(nlohmann::json& out) const {
    out["state"] = StateName();
    out["speed"] = speed;
}

}  // namespace game
