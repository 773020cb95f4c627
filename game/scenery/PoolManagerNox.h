// A small pool for repeated effects (sparks, coin bursts): fills itself with one object fewer
// than its size on first use, then hands the objects out in turn. It never hides them; the
// user does.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

class PoolManagerNox : public rv::Behaviour {
public:
    int NoOfObjectsToBeCreated = 30;
    std::vector<rv::Handle<rv::GameObject>> AllObjects;
    rv::Prefab objectTemplate;  // the template object to copy
    int SlectedIndex = 0;
    int currentObjectGenerattionCount = 0;
    std::string NameToAppend = "PoolObject";
    rv::Handle<rv::GameObject> lastSelected;

    // The next object of the pool, renamed and active; null when the pool cannot hold any.
    rv::GameObject* GetBulletObject();
    const rv::MethodTable& Methods() const override;
    const char* TypeName() const override { return "PoolManagerNox"; }
};

}  // namespace game
