// Lifecycle order, as the game relies on it:
//  * Adding a component to an object active in the hierarchy: Awake, then OnEnable if enabled.
//  * An object (or a scene build, or an Instantiate) becoming active: depth-first, parent
//    before children, components in the order added; for each component Awake (first time
//    only) immediately followed by OnEnable when it is enabled.
//  * Deactivating: depth-first, parent before children: OnDisable for every component that
//    had OnEnable; its object's routines stop.
//  * Start: once, at the next start pass (before the fixed steps and again before Update) of
//    a frame in which it is enabled and active; FixedUpdate/Update/LateUpdate only after it.
//  * Destroy: at the end of the frame (or when a delay runs out): OnDisable if enabled, then
//    OnDestroy if it woke; children before parents; then its handles report it gone.
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

namespace rv {

// The function-local static is built on the first call and shared by every later one.
World& World::Get() {
    static World world;
    return world;
}

// objects_ owns the new object, while roots_ and the parent's child list hold plain pointers to
// it. A child takes its parent's scene, and a root takes the active one.
GameObject* World::CreateObject(std::string name, Transform* parent) {
    int scene = parent ? parent->gameObject()->sceneId() : activeSceneId_;
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    GameObject* g = obj.get();
    objects_.push_back(std::move(obj));
    // While building_ is set, the OnComponentAdded, OnActiveChanged and OnComponentEnabledChanged
    // hooks return early, so the object's callbacks wait for the outermost EndBuild.
    if (buildDepth_ > 0) {
        g->building_ = true;
        built_.push_back(g);
    }
    if (parent) {
        g->transform_.parent_ = parent;
        parent->children_.push_back(&g->transform_);
        g->transform_.MarkDirty();
    } else {
        roots_.push_back(g);
    }
    return g;
}

// Two passes over roots_ list the scene's roots first and the keep-alive ones (scene -1) last,
// each in roots_ order. Objects waiting for destruction are left out.
std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (GameObject* g : roots_)
        if (g->sceneId_ != -1 && !g->destroyPending_) out.push_back(g);
    for (GameObject* g : roots_)
        if (g->sceneId_ == -1 && !g->destroyPending_) out.push_back(g);
    return out;
}

void World::BeginBuild() { ++buildDepth_; }

// Builds nest: only the call that brings the depth back to 0 wakes anything, and a call without a
// matching BeginBuild does nothing.
void World::EndBuild() {
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    // The list is moved out first because Awake may create objects in a build of its own, which
    // would append to built_ during the loops below. All building_ flags are cleared before the
    // first Wake, since Wake skips children that still carry one.
    auto built = std::move(built_);
    built_.clear();
    for (auto& h : built)
        if (GameObject* g = h.Get()) g->building_ = false;
    // Wake each new hierarchy from its topmost new object, so parents wake before children.
    for (auto& h : built) {
        GameObject* g = h.Get();
        if (!g) continue;
        // If new A holds new B and hangs under old P, A's parent is not in the list, so A is woken
        // here. B's parent is, so B is left for A's Wake to reach, in order.
        Transform* p = g->transform_.parent();
        bool parentIsNew = false;
        for (auto& o : built)
            if (p && o.Get() == p->gameObject()) parentIsNew = true;
        if (!parentIsNew && g->activeInHierarchy()) Wake(g);
    }
}

// registryIndex is the component's slot in updatables_, negative when it has none. It makes a
// second Register do nothing and lets Unregister find the slot without a search.
void World::Register(Component* c) {
    if (c->state().registryIndex >= 0) return;
    c->state().registryIndex = static_cast<int>(updatables_.size());
    updatables_.push_back(c);
}

void World::Unregister(Component* c) {
    int i = c->state().registryIndex;
    if (i < 0) return;
    // The slot is emptied, not erased, so a running pass keeps its positions. Compact closes the
    // gaps at once outside a pass, or at the end of it.
    updatables_[static_cast<size_t>(i)] = nullptr;
    c->state().registryIndex = -1;
    needsCompact_ = true;
    if (!iterating_) Compact();
}

// Closes gaps in place and keeps the order: [A, null, B] becomes [A, B], and B's registryIndex
// goes from 2 to 1.
void World::Compact() {
    if (!needsCompact_) return;
    size_t w = 0;
    for (size_t r = 0; r < updatables_.size(); ++r) {
        if (!updatables_[r]) continue;
        updatables_[w] = updatables_[r];
        updatables_[w]->state().registryIndex = static_cast<int>(w);
        ++w;
    }
    updatables_.resize(w);
    needsCompact_ = false;
}

// The awoken and enabledCalled flags are set before their callbacks, so a nested call from inside
// Awake or OnEnable does not run the same callback again.
void World::EnableComponent(Component* c) {
    auto& s = c->state();
    if (!s.awoken) {
        s.awoken = true;
        c->Awake();
        if (c->IsDestroyed() || s.destroyPending) return;
    }
    // Tested after Awake, which may itself have switched the component or its object off, or
    // already brought about OnEnable.
    if (c->enabled() && !s.enabledCalled && c->gameObject()->activeInHierarchy()) {
        s.enabledCalled = true;
        Register(c);
        // A component that has started is not queued again when it is re-enabled, which keeps
        // Start to one run.
        if (!s.started) pendingStart_.push_back(Handle<Component>(c));
        c->OnEnable();
    }
}

// OnDisable runs only to match an earlier OnEnable. The flag is cleared first, so disabling again
// from within OnDisable returns at once.
void World::DisableComponent(Component* c) {
    auto& s = c->state();
    if (!s.enabledCalled) return;
    s.enabledCalled = false;
    Unregister(c);
    c->OnDisable();
}

void World::Wake(GameObject* g) {
    Handle<GameObject> keep(g);
    // Index loop: Awake may add components to this very object.
    for (size_t i = 0; i < g->components_.size(); ++i) {
        // Checked before each component because the previous one's callbacks may have destroyed or
        // deactivated the object. The remaining components and the children are then left alone.
        if (!keep || !g->activeInHierarchy()) return;
        Component* c = g->components_[i].get();
        if (!c->state().destroyPending) EnableComponent(c);
    }
    // A copy, since callbacks may reparent or add children while the loop runs.
    auto children = g->transform_.children();
    for (Transform* t : children) {
        GameObject* child = t->gameObject();
        if (keep && child->activeSelf_ && !child->building_) Wake(child);
    }
}

// The hierarchy is already inactive when OnActiveChanged calls this. Children switched off
// themselves are skipped, because they were asleep before.
void World::Sleep(GameObject* g) {
    for (size_t i = 0; i < g->components_.size(); ++i) DisableComponent(g->components_[i].get());
    RoutineRunner::Get().StopAllOn(g);
    auto children = g->transform_.children();
    for (Transform* t : children)
        if (t->gameObject()->activeSelf_) Sleep(t->gameObject());
}

void World::OnComponentAdded(GameObject* g, Component* c) {
    ++componentsAdded_;
    if (g->building_ || g->destroyPending_) return;
    if (g->activeInHierarchy()) EnableComponent(c);
}

// wasActive is the hierarchy state before the change. Switching an object under an inactive parent
// leaves both values false, so no callbacks run.
void World::OnActiveChanged(GameObject* g, bool wasActive) {
    if (g->building_) return;
    bool now = g->activeInHierarchy();
    if (now == wasActive) return;
    if (now) Wake(g);
    else Sleep(g);
}

void World::OnComponentEnabledChanged(Component* c) {
    GameObject* g = c->gameObject();
    if (!g || g->building_ || !g->activeInHierarchy() || c->state().destroyPending) return;
    if (c->enabled()) EnableComponent(c);
    else DisableComponent(c);
}

// Keeps roots_ in step with the parent link. An object that becomes a root keeps the scene id it
// had.
void World::OnRootChanged(GameObject* g, bool wasRoot) {
    bool isRoot = g->transform_.parent() == nullptr;
    if (wasRoot && !isRoot) std::erase(roots_, g);
    if (!wasRoot && isRoot) roots_.push_back(g);
    if (Transform* p = g->transform_.parent()) {
        // A child follows its parent's scene (keep-alive included).
        std::function<void(GameObject*, int)> setScene = [&](GameObject* o, int s) {
            o->sceneId_ = s;
            for (Transform* t : o->transform_.children()) setScene(t->gameObject(), s);
        };
        setScene(g, p->gameObject()->sceneId_);
    }
}

void World::MakeKeepAlive(GameObject* g) {
    // The request moves up to the root because UnloadScene picks roots by scene id and destroys
    // everything below them.
    if (Transform* r = g->transform()->root(); r != g->transform()) {
        Log::Warn("DontDestroyOnLoad only works for root objects; keeping '{}' alive with its root",
                  g->name());
        g = r->gameObject();
    }
    std::function<void(GameObject*)> mark = [&](GameObject* o) {
        o->sceneId_ = -1;
        for (Transform* t : o->transform_.children()) mark(t->gameObject());
    };
    mark(g);
}

// Without a delay this only marks the whole subtree and queues its top; FlushDestroyed does the
// destroying. With one, say 2.5 at game time 10, it is stored for 12.5 and nothing is marked until
// then.
void World::RequestDestroy(GameObject* g, float delay) {
    if (!g || g->IsDestroyed()) return;
    if (delay > 0) {
        delayed_.push_back({Handle<GameObject>(g), {}, Time::GameTime() + delay});
        return;
    }
    std::function<void(GameObject*)> mark = [&](GameObject* o) {
        o->destroyPending_ = true;
        for (Transform* t : o->transform_.children()) mark(t->gameObject());
    };
    mark(g);
    destroyQueue_.push_back(Handle<GameObject>(g));
}

// The pending flag keeps a component from being queued twice. Several delayed requests can
// coexist, as they do not set it.
void World::RequestDestroy(Component* c, float delay) {
    if (!c || c->IsDestroyed() || c->state().destroyPending) return;
    if (delay > 0) {
        delayed_.push_back({{}, Handle<Component>(c), Time::GameTime() + delay});
        return;
    }
    c->state().destroyPending = true;
    componentDestroyQueue_.push_back(Handle<Component>(c));
}

// Passes must not nest: an inner one would clear iterating_ and compact the list under the outer
// loop.
template <class F>
void World::ForEachUpdatable(F f) {
    iterating_ = true;
    size_t n = updatables_.size();  // components enabled during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Component* c = updatables_[i];
        // A slot is null when its component was disabled earlier in this pass. Components whose
        // Start has not run are passed over.
        if (c && c->state().started && !c->state().destroyPending) f(c);
    }
    iterating_ = false;
    Compact();
}

void World::RunStarts() {
    // Start may enable further components; they start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        // One disabled and re-enabled before starting is queued twice; the started flag skips the
        // second entry. One that is inactive now stays queued for a later pass.
        if (!c || c->state().started || !c->isActiveAndEnabled()) continue;
        c->state().started = true;
        c->Start();
    }
    std::erase_if(pendingStart_, [](const Handle<Component>& h) {
        Component* c = h.Get();
        return !c || c->state().started;
    });
}

void World::RunFixedUpdate() {
    ForEachUpdatable([](Component* c) { c->FixedUpdate(); });
}
void World::RunUpdate() {
    ForEachUpdatable([](Component* c) { c->Update(); });
}
void World::RunLateUpdate() {
    ForEachUpdatable([](Component* c) { c->LateUpdate(); });
}

void World::ProcessDelayedDestroys() {
    if (delayed_.empty()) return;
    double now = Time::GameTime();
    std::vector<Delayed> due;
    // An entry due exactly now is taken. Each holds either an object or a component, and the
    // handle left empty is skipped below.
    std::erase_if(delayed_, [&](const Delayed& d) {
        if (d.at > now) return false;
        due.push_back(d);
        return true;
    });
    for (auto& d : due) {
        if (GameObject* g = d.obj.Get()) RequestDestroy(g, 0);
        if (Component* c = d.comp.Get()) RequestDestroy(c, 0);
    }
}

// The callbacks run while handles to the component still resolve. MarkDead comes before the erase,
// so no handle can lead to it once it is freed.
void World::DestroyComponentNow(Component* c) {
    GameObject* g = c->gameObject();
    DisableComponent(c);
    if (c->state().awoken) c->OnDestroy();
    RoutineRunner::Get().StopAllOf(c);
    c->MarkDead();
    auto& list = g->components_;
    // Looked up only after the callbacks, which may have changed the component list.
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::DestroyNow(GameObject* g) {
    Handle<GameObject> keep(g);
    // Children first, so a parent's OnDestroy still sees a consistent (empty) hierarchy.
    auto children = g->transform_.children();
    for (Transform* t : children) DestroyNow(t->gameObject());
    // A child's callbacks may already have destroyed this object.
    if (!keep) return;
    for (auto& c : g->components_) {
        DisableComponent(c.get());
        if (c->state().awoken) c->OnDestroy();
    }
    RoutineRunner::Get().StopAllOn(g);
    // Handles are cut off only after every component has had its callbacks, so one OnDestroy can
    // still reach its siblings.
    for (auto& c : g->components_) c->MarkDead();
    *g->life_ = false;
    g->transform_.DetachFromParent();
    std::erase(roots_, g);
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](auto& p) { return p.get() == g; });
    if (it != objects_.end()) {
        // Ownership leaves objects_ before anything is freed, so destructors run with the list
        // already consistent. Components go first, while their object still exists.
        auto doomed = std::move(*it);
        objects_.erase(it);
        doomed->components_.clear();
    }
}

// Each round moves the queues out, so requests made by callbacks land in fresh ones for the next
// round. After 8 rounds, whatever is left waits for the next call.
void World::FlushDestroyed() {
    // Destroying can queue more (OnDestroy destroying others): loop until quiet.
    for (int guard = 0; guard < 8 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& h : comps)
            if (Component* c = h.Get()) DestroyComponentNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : objs)
            if (GameObject* g = h.Get()) DestroyNow(g);
    }
}

// Only changes which scene new root objects join; the previous scene's objects stay until
// UnloadScene.
int World::NewScene() {
    activeSceneId_ = nextSceneId_++;
    return activeSceneId_;
}

// Destroys at once instead of queueing. Handles are collected first because DestroyNow edits
// roots_ and one root's callbacks may take another with them.
void World::UnloadScene(int sceneId) {
    std::vector<Handle<GameObject>> doomed;
    for (GameObject* g : roots_)
        if (g->sceneId_ == sceneId) doomed.push_back(Handle<GameObject>(g));
    for (auto& h : doomed)
        if (GameObject* g = h.Get()) {
            g->destroyPending_ = true;
            DestroyNow(g);
        }
    // Keep-alive objects outlive the scene, so only entries whose targets are gone are dropped.
    std::erase_if(pendingStart_, [](const Handle<Component>& h) { return !h; });
    std::erase_if(delayed_, [](const Delayed& d) { return !d.obj && !d.comp; });
}

// Takes every root, keep-alive ones included. The lists are emptied after the teardown because its
// callbacks may still add to them. Scene numbering is not reset.
void World::Clear() {
    auto roots = roots_;
    std::vector<Handle<GameObject>> all;
    for (GameObject* g : roots) all.push_back(Handle<GameObject>(g));
    for (auto& h : all)
        if (GameObject* g = h.Get()) DestroyNow(g);
    objects_.clear();
    roots_.clear();
    updatables_.clear();
    pendingStart_.clear();
    destroyQueue_.clear();
    componentDestroyQueue_.clear();
    delayed_.clear();
    built_.clear();
    buildDepth_ = 0;
    needsCompact_ = false;
}

}  // namespace rv
