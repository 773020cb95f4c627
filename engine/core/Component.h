// The base of everything attached to a scene object. The engine calls the lifecycle in a
// Unity-style order (World.cpp writes the exact order down):
//   Awake       once, when the object is first active in the hierarchy
//   OnEnable    each time component and object become enabled and active
//   Start       once, before the first FixedUpdate or Update after it was enabled
//   FixedUpdate every physics step (0.02 s of game time), Update every frame, LateUpdate after
//   OnDisable   each time it stops being enabled-and-active (also before destruction)
//   OnDestroy   once, when it is destroyed, if Awake ran
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Message.h"

namespace rv {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    // Enabled flag; the component runs only while enabled and its object active in hierarchy.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics contacts, delivered on the physics step to the components of the collider's
    // object and of its rigid body's object.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}

    // Methods offered by name (messages, delayed calls, buttons, the runner's call step).
    virtual const MethodTable& Methods() const;
    // Extra state for the runner's dump (texts, fill amounts, ...); default adds nothing.
    virtual void Describe(nlohmann::json& out) const;
    // Class name for logs and the dump.
    virtual const char* TypeName() const { return "Component"; }

    const LifeToken& Life() const { return life_; }
    bool IsDestroyed() const { return !*life_; }

    // Engine bookkeeping.
    struct State {
        bool awoken = false, started = false, enabledCalled = false, destroyPending = false;
        int registryIndex = -1;
    };
    State& state() { return state_; }
    void AttachTo(GameObject* owner) { owner_ = owner; }
    void MarkDead() { *life_ = false; }

private:
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    LifeToken life_;
    State state_;
};

}  // namespace rv
