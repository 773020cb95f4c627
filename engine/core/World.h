// The set of live scene objects and the engine side of their lifecycle: who is awake,
// enabled and started, the per-frame call lists, deferred destruction and scene membership.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace rv {

class World {
public:
    static World& Get();

    // Objects, in creation order (owned here).
    GameObject* CreateObject(std::string name, Transform* parent);
    // Root objects in hierarchy order: the active scene's, then the keep-alive ones.
    std::vector<GameObject*> Roots() const;
    size_t ObjectCount() const { return objects_.size(); }
    // Components added so far (never goes down): lets a pass over some kind of component keep
    // its list between frames and look again only when something new may have come.
    uint64_t componentsAdded() const { return componentsAdded_; }

    // Scene builds and Instantiate defer Awake/OnEnable until the new hierarchy is complete.
    void BeginBuild();
    void EndBuild();
    bool Building() const { return buildDepth_ > 0; }

    // Lifecycle hooks used by GameObject and Component.
    void OnComponentAdded(GameObject* g, Component* c);
    void OnActiveChanged(GameObject* g, bool wasActiveInHierarchy);
    void OnComponentEnabledChanged(Component* c);
    void RequestDestroy(GameObject* g, float delay);
    void RequestDestroy(Component* c, float delay);
    void MakeKeepAlive(GameObject* g);
    void OnRootChanged(GameObject* g, bool wasRoot);

    // Per-frame passes, called by the frame loop in Engine.cpp.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDelayedDestroys();  // timers on game time
    void FlushDestroyed();          // end of frame

    // Scenes.
    int activeSceneId() const { return activeSceneId_; }
    int NewScene();                 // becomes the active scene id for new objects
    void UnloadScene(int sceneId);  // destroys its objects at once (with OnDisable/OnDestroy)
    void Clear();                   // everything, keep-alive objects too (tests, shutdown)

private:
    void Wake(GameObject* g);   // Awake/OnEnable down a hierarchy that became active
    void Sleep(GameObject* g);  // OnDisable down a hierarchy that became inactive
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);
    void DestroyNow(GameObject* g);
    void DestroyComponentNow(Component* c);
    void Register(Component* c);
    void Unregister(Component* c);
    void Compact();
    template <class F>
    void ForEachUpdatable(F f);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> updatables_;
    bool iterating_ = false;
    bool needsCompact_ = false;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    struct Delayed {
        Handle<GameObject> obj;
        Handle<Component> comp;
        double at;
    };
    std::vector<Delayed> delayed_;
    int buildDepth_ = 0;
    uint64_t componentsAdded_ = 0;
    std::vector<Handle<GameObject>> built_;
    int activeSceneId_ = 1;
    int nextSceneId_ = 2;
};

}  // namespace rv
