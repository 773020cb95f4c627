/*
 * Passes routines to the shared RoutineRunner and calls by method name to the shared Invoker, with
 * this component as their owner.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Invoker.h"
#include "engine/core/RoutineRunner.h"

namespace rv {

RoutineId Behaviour::StartCoroutine(Routine routine) {
    return RoutineRunner::Get().Start(this, std::move(routine));
}
// The id alone picks the routine; this component is not passed along.
void Behaviour::StopCoroutine(RoutineId id) { RoutineRunner::Get().Stop(id); }
void Behaviour::StopAllCoroutines() { RoutineRunner::Get().StopAllOf(this); }

void Behaviour::Invoke(std::string_view method, float delay) { Invoker::Get().Add(this, method, delay, 0); }
void Behaviour::InvokeRepeating(std::string_view method, float delay, float repeatRate) {
    // Invoke passes 0 as its repeat rate, so a rate of 0 or below becomes 0.0001 s here to stay
    // distinct from a single call.
    Invoker::Get().Add(this, method, delay, repeatRate > 0 ? repeatRate : 0.0001f);
}
void Behaviour::CancelInvoke() { Invoker::Get().Cancel(this, ""); }
void Behaviour::CancelInvoke(std::string_view method) { Invoker::Get().Cancel(this, method); }
bool Behaviour::IsInvoking(std::string_view method) const { return Invoker::Get().IsPending(this, method); }
bool Behaviour::IsInvoking() const { return Invoker::Get().IsPending(this, ""); }

}  // namespace rv
