// Delayed and repeating calls by method name, on game time.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace rv {

class Component;

class Invoker {
public:
    static Invoker& Get();
    void Add(Component* target, std::string_view method, float delay, float repeatRate);
    void Cancel(const Component* target, std::string_view method);  // empty method: all
    bool IsPending(const Component* target, std::string_view method) const;
    void RunDue();  // frame pass, after Update (Engine.cpp)
    void Clear();

private:
    struct Call {
        Handle<Component> target;
        const Component* raw;
        std::string method;
        double at;
        float repeat;  // <= 0: once
        uint64_t order;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
    uint64_t order_ = 0;
};

}  // namespace rv
