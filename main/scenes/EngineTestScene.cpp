/*
 * Builds a scene of four objects and defines the three behaviours they carry. After
 * BuildEngineTestScene returns, the engine does the driving: a pointer release raises the counter,
 * each Update turns the cube, and a coroutine counts waits of one second. The counter and the
 * clock give their numbers out as text through Describe, and the counter also stores its own in
 * the settings.
 */
#include "main/scenes/EngineTestScene.h"

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Pointer.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace app {
namespace {

// Counts presses and stores the count, so a script can prove the click reached it.
class TestCounter : public rv::Behaviour, public rv::PointerHandler {
public:
    int count = 0;
    void OnPointerDown() override {}
    // Counts on release, so a press that is never released changes nothing.
    void OnPointerUp() override { Bump(); }
    void Bump() {
        ++count;
        rv::Settings::SetInt("TestClicks", count);
        rv::Log::Info("Clicked : {}", count);
    }
    void Hide() { gameObject()->SetActive(false); }
    const rv::MethodTable& Methods() const override {
        // Static, so the table is built on the first call and the returned reference stays valid.
        static const rv::MethodTable t{RV_METHOD(TestCounter, Bump), RV_METHOD(TestCounter, Hide)};
        return t;
    }
    void Describe(nlohmann::json& out) const override {
        out["text"] = std::to_string(count);
        out["interactable"] = true;
    }
    const char* TypeName() const override { return "TestCounter"; }
};

class Spinner : public rv::Behaviour {
public:
    float degreesPerSecond = 90;
    // Scaling by the frame time keeps the speed the same at any frame rate: a 0.5 s frame turns 45
    // degrees.
    void Update() override { transform()->Rotate({0, degreesPerSecond * rv::Time::DeltaTime(), 0}); }
    const char* TypeName() const override { return "Spinner"; }
};

class Clock : public rv::Behaviour {
public:
    int ticks = 0;
    void Start() override { StartCoroutine(Run()); }
    rv::Routine Run() {
        for (;;) {
            // The endless loop yields here; the first tick comes after a full second.
            co_await rv::WaitForSeconds{1.0f};
            ++ticks;
        }
    }
    void Describe(nlohmann::json& out) const override { out["text"] = std::to_string(ticks); }
    const char* TypeName() const override { return "Clock"; }
};

}  // namespace

void BuildEngineTestScene() {
    auto* root = rv::GameObject::Create("Canvas");
    auto* btn = rv::GameObject::Create("Btn_Next", root->transform());
    btn->AddComponent<TestCounter>();
    auto* cube = rv::GameObject::Create("Cube");
    cube->transform()->SetPosition({0, 1, 5});
    cube->AddComponent<Spinner>();
    rv::GameObject::Create("Clock")->AddComponent<Clock>();
}

}  // namespace app
