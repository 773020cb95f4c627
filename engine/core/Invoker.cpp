/*
 * Keeps a list of named method calls on components and runs those that are due by game time. Add
 * stamps each call with a due time and a rising order number. RunDue sorts the due ones, finds
 * each method in its target's table and calls it, then drops finished calls and calls whose target
 * is gone. Cancel only sets a flag, which RunDue honours even for a call later in the same pass.
 */
#include "engine/core/Invoker.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace rv {

Invoker& Invoker::Get() {
    static Invoker inv;
    return inv;
}

void Invoker::Add(Component* target, std::string_view method, float delay, float repeatRate) {
    if (!target) return;
    calls_.push_back({Handle<Component>(target), target, std::string(method),
                      Time::GameTime() + std::max(0.0f, delay), repeatRate, order_++});
}

void Invoker::Cancel(const Component* target, std::string_view method) {
    for (auto& c : calls_)
        if (c.raw == target && (method.empty() || c.method == method)) c.cancelled = true;
}

bool Invoker::IsPending(const Component* target, std::string_view method) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.raw == target && c.target && (method.empty() || c.method == method);
    });
}

void Invoker::RunDue() {
    double now = Time::GameTime();
    // Due calls in time order; calls added while running wait for the next pass.
    std::vector<size_t> due;
    for (size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].at <= now) due.push_back(i);
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        return calls_[a].at != calls_[b].at ? calls_[a].at < calls_[b].at : calls_[a].order < calls_[b].order;
    });
    // Order numbers stay valid where indices and references may not: a called method can Add,
    // which may move the vector, or Clear it.
    std::vector<uint64_t> dueOrders;
    for (size_t i : due) dueOrders.push_back(calls_[i].order);
    for (uint64_t ord : dueOrders) {
        auto it = std::find_if(calls_.begin(), calls_.end(), [&](const Call& c) { return c.order == ord; });
        if (it == calls_.end() || it->cancelled) continue;
        Component* target = it->target.Get();
        std::string method = it->method;
        // Rescheduled from the due time, not from now, so lateness does not add up: due at 2.0
        // with a repeat of 0.5 and run at 2.1, it is next due at 2.5.
        if (it->repeat > 0) it->at += it->repeat;
        else it->cancelled = true;
        if (!target) {
            it->cancelled = true;
            continue;
        }
        if (const MethodFn* fn = target->Methods().Find(method)) (*fn)(*target, {});
        else Log::Warn("Trying to Invoke method: {}.{} couldn't be called.", target->TypeName(), method);
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled || !c.target; });
}

void Invoker::Clear() { calls_.clear(); }

}  // namespace rv
