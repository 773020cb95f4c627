// The hidden object that runs the parking kit's tweens (see Tween.h).
#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace rv::parking {

class TweenRunner : public Behaviour {
public:
    struct Item {
        enum class Kind { Delay, FixedStep, Move } kind = Kind::Delay;
        LifeToken ownerLife;  // null: no owner
        bool hasOwner = false;
        Transform* target = nullptr;
        glm::vec3 from{0}, to{0};
        float duration = 0, elapsed = 0;
        int ease = 0;
        std::function<void()> fn;
    };
    std::vector<Item> items;

    static TweenRunner* Get();  // the active scene's runner, made on first use
    void Add(Item item) { items.push_back(std::move(item)); }

    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "TweenRunner"; }

private:
    void Run(bool fixedStep);
    inline static Handle<TweenRunner> current_;
};

}  // namespace rv::parking
