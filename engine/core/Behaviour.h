// A scripted component: adds timed routines and delayed calls by method name.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace rv {

class Behaviour : public Component {
public:
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Call the named method of this component after `delay` s of game time (and then every
    // `repeatRate` s); an unknown name logs a line when due and does nothing.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    const char* TypeName() const override { return "Behaviour"; }
};

}  // namespace rv
