// A clean engine with a physics system per test, and small builders for boxes and bodies.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace rvtest {

// Writes every contact report it receives as "Kind:OtherName" (collisions add the speed).
class ContactRecorder : public rv::Component {
public:
    std::vector<std::string> events;
    std::vector<float> speeds;  // relative speed of each collision enter
    void OnCollisionEnter(const rv::Collision& c) override {
        events.push_back("CollisionEnter:" + c.gameObject->name());
        speeds.push_back(glm::length(c.relativeVelocity));
    }
    void OnCollisionStay(const rv::Collision& c) override { Push("CollisionStay", c.gameObject->name()); }
    void OnCollisionExit(const rv::Collision& c) override { Push("CollisionExit", c.gameObject->name()); }
    void OnTriggerEnter(rv::Collider* o) override {
        events.push_back("TriggerEnter:" + o->gameObject()->name());
    }
    void OnTriggerStay(rv::Collider* o) override { Push("TriggerStay", o->gameObject()->name()); }
    void OnTriggerExit(rv::Collider* o) override {
        events.push_back("TriggerExit:" + o->gameObject()->name());
    }
    int Count(const std::string& e) const {
        int n = 0;
        for (auto& s : events) n += s == e;
        return n;
    }

private:
    // Stays repeat every step; keep only the first of a run so sequences stay readable.
    void Push(const std::string& kind, const std::string& other) {
        std::string e = kind + ":" + other;
        if (events.empty() || events.back() != e) events.push_back(e);
    }
};

class PhysicsFixture : public ::testing::Test {
public:
    void SetUp() override {
        rv::Log::SetQuiet(true);
        engine = std::make_unique<rv::Engine>(
            rv::EngineOptions{.memorySettings = true, .seed = 1, .seeded = true});
        physics = static_cast<rv::PhysicsSystem*>(engine->AddSystem(std::make_unique<rv::PhysicsSystem>()));
    }
    void TearDown() override { engine.reset(); }
    // Whole physics steps of 0.02 s, one per frame.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine->Tick(0.02);
    }
    rv::GameObject* Box(const std::string& name, glm::vec3 pos, glm::vec3 size, bool trigger = false) {
        auto* g = rv::GameObject::Create(name);
        g->transform()->SetPosition(pos);
        auto* c = g->AddComponent<rv::BoxCollider>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return g;
    }
    rv::Rigidbody* Body(const std::string& name, glm::vec3 pos, glm::vec3 size = glm::vec3(1),
                        float mass = 1) {
        auto* g = Box(name, pos, size);
        auto* rb = g->AddComponent<rv::Rigidbody>();
        rb->SetMass(mass);
        return rb;
    }
    rv::GameObject* Ground(float halfLength = 50) {
        return Box("Ground", {0, -0.5f, 0}, {2 * halfLength, 1, 2 * halfLength});
    }
    std::unique_ptr<rv::Engine> engine;
    rv::PhysicsSystem* physics = nullptr;
};

}  // namespace rvtest
