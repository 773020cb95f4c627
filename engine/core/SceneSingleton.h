// One way to reach a scene's manager: the component registers itself when it wakes and is
// otherwise looked up by type on first use. The reference is a handle, so a manager
// destroyed with its scene reads as null instead of as freed memory, and the next scene's
// manager is found afresh.
//
//   class GamePlayManager : public rv::Behaviour, public rv::SceneSingleton<GamePlayManager> {
//       void Awake() override { Register(this); }
//       void OnDestroy() override { Unregister(this); }
//   };
//   if (auto* gpm = GamePlayManager::Instance()) ...
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace rv {

// Which objects the first-use lookup considers.
enum class SingletonLookup {
    AnyObject,      // inactive objects too; the found one is kept while it lives
    ActiveObjects,  // active objects only; the found one is kept while it lives
    WhileActive,    // active objects only; the found one is dropped once it is deactivated
};

template <class T, SingletonLookup L = SingletonLookup::AnyObject>
class SceneSingleton {
public:
    // The live instance, or null when the scene has none.
    static T* Instance() {
        if constexpr (L == SingletonLookup::WhileActive) {
            if (T* t = instance_.Get(); t && !t->gameObject()->activeInHierarchy()) instance_ = nullptr;
        }
        if (!instance_) instance_ = GameObject::FindObjectOfType<T>(L == SingletonLookup::AnyObject);
        return instance_.Get();
    }
    // The instance only if one was already found or registered (no search).
    static T* Cached() { return instance_.Get(); }
    // Forget the instance (a fresh process, in tests).
    static void ForgetInstance() { instance_ = nullptr; }

protected:
    static void Register(T* self) { instance_ = self; }
    static void Unregister(T* self) {
        if (instance_.Get() == self) instance_ = nullptr;
    }

private:
    inline static Handle<T> instance_;
};

}  // namespace rv
