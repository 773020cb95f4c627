#include "game/scenery/PoolManagerNox.h"

#include "engine/core/Log.h"

namespace game {

rv::GameObject* PoolManagerNox::GetBulletObject() {
    // With the default size of 30 the loop stops at 29 objects. Dead handles still count here, so
    // their replacements are made on the next call.
    while (static_cast<int>(AllObjects.size()) < NoOfObjectsToBeCreated - 1) {
        if (!objectTemplate) break;
        rv::GameObject* g = rv::GameObject::Instantiate(objectTemplate, transform());
        if (!g) break;
        AllObjects.emplace_back(g);
        ++currentObjectGenerattionCount;
    }
    // Objects destroyed by someone else leave the rotation.
    std::erase_if(AllObjects, [](const rv::Handle<rv::GameObject>& h) { return !h; });
    if (AllObjects.empty()) {
        // A pool of fewer than two has nothing to hand out; say so rather than index nothing.
        rv::Log::Warn("PoolManagerNox '{}' is empty (size {})", name(), NoOfObjectsToBeCreated);
        return nullptr;
    }
    // The clean-up above may have shortened the list past the saved index.
    if (SlectedIndex >= static_cast<int>(AllObjects.size())) SlectedIndex = 0;
    rv::GameObject* chosen = AllObjects[static_cast<size_t>(SlectedIndex)].Get();
    // With 29 objects, index 28 steps to 29 and wraps to 0.
    if (++SlectedIndex > static_cast<int>(AllObjects.size()) - 1) SlectedIndex = 0;
    chosen->SetName(NameToAppend);
    chosen->SetActive(true);
    lastSelected = chosen;
    return chosen;
}

const rv::MethodTable& PoolManagerNox::Methods() const {
    static const rv::MethodTable t{{"GetBulletObject", [](rv::Component& c, const rv::MessageArg&) {
                                        static_cast<PoolManagerNox&>(c).GetBulletObject();
                                    }}};
    return t;
}

}  // namespace game
