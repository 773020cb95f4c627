/*
 * Scene objects keep their own name, tag, layer, active flag and components, while the World
 * creates and destroys them and holds the list of roots. A change to the active flag or the
 * component list is stored first and then reported to the World. Lookups walk down from those
 * roots, parent before children. Messages go through each component's method table, and their
 * loops hold Handles because a receiver may destroy objects, this one included.
 */
#include "engine/core/GameObject.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace rv {

GameObject::GameObject(std::string name, int sceneId) : name_(std::move(name)), sceneId_(sceneId) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warn("Layer {} for '{}' is outside 0..31; keeping layer {}", layer, name_, layer_);
        return;
    }
    layer_ = layer;
}

// An out-of-range layer does not stop the walk: each object below keeps its own layer and logs its
// own warning.
void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : transform_.children()) c->gameObject()->SetLayerRecursively(layer);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Must be read before the flag flips, as the World gets the earlier state to compare with.
    // Under an inactive parent it is false, and the object stays inactive in the hierarchy
    // whichever way its own flag goes.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    World::Get().OnActiveChanged(this, was);
}

void GameObject::AddComponentInternal(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner is set before the World hears of the component, so gameObject() already works in
    // whatever that call triggers.
    raw->AttachTo(this);
    components_.push_back(std::move(c));
    World::Get().OnComponentAdded(this, raw);
}

void GameObject::OnParentChanged(bool wasRoot) { World::Get().OnRootChanged(this, wasRoot); }

void GameObject::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) {
    Handle<GameObject> self(this);
    bool received = false;
    // Copy: a receiver may add or remove components.
    std::vector<Handle<Component>> targets;
    for (auto& c : components_) targets.emplace_back(c.get());
    for (auto& h : targets) {
        Component* c = h.Get();
        // An earlier receiver may have destroyed this component or marked it for destruction.
        if (!c || c->state().destroyPending) continue;
        if (const MethodFn* fn = c->Methods().Find(method)) {
            received = true;
            (*fn)(*c, arg);
            // The receiver may have destroyed this object; returning here keeps the code below
            // from reading name_ on a dead one.
            if (!self) return;
        }
    }
    if (!received && options == SendMessageOptions::RequireReceiver)
        Log::Warn("SendMessage {} has no receiver on '{}'", method, name_);
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg,
                                  SendMessageOptions options) {
    // The whole subtree is gathered before anything is sent, so objects that receivers add or move
    // do not change who is visited.
    std::vector<Handle<GameObject>> all;
    std::function<void(GameObject*)> collect = [&](GameObject* g) {
        all.emplace_back(g);
        for (Transform* t : g->transform_.children()) collect(t->gameObject());
    };
    collect(this);
    bool any = false;
    for (auto& h : all) {
        GameObject* g = h.Get();
        if (!g) continue;
        // SendMessage does not report whether it found a receiver, so that is checked here first;
        // the warning is then given once for the whole subtree, not per object.
        for (auto& c : g->components_)
            if (c->Methods().Find(method)) any = true;
        g->SendMessage(method, arg, SendMessageOptions::DontRequireReceiver);
    }
    if (!any && options == SendMessageOptions::RequireReceiver)
        Log::Warn("BroadcastMessage {} has no receiver under '{}'", method, name_);
}

void GameObject::ForEachObject(const std::function<void(GameObject*)>& fn) {
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        // Leaves out the object's whole subtree too, so lookups never return anything below an
        // object awaiting destruction.
        if (g->destroyPending_) return;
        fn(g);
        // A copy, so fn may add or remove children without upsetting this loop.
        auto children = g->transform_.children();
        for (Transform* t : children) walk(t->gameObject());
    };
    for (GameObject* r : World::Get().Roots()) walk(r);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    // A slash switches to matching the full path from the root: "B/C" does not match an object at
    // "A/B/C", and "/A" becomes "A", which only a root can match.
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string path(nameOrPath);
        if (!path.empty() && path[0] == '/') path.erase(0, 1);
        ForEachObject([&](GameObject* g) {
            // The walk cannot be stopped early, so the first match is kept and later ones are
            // ignored.
            if (!found && g->activeInHierarchy() && g->Path() == path) found = g;
        });
        return found;
    }
    ForEachObject([&](GameObject* g) {
        if (!found && g->name_ == nameOrPath && g->activeInHierarchy()) found = g;
    });
    return found;
}

GameObject* GameObject::FindIncludingInactive(std::string_view name) {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject* g) {
        if (!found && g->name_ == name) found = g;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject* g) {
        if (!found && g->tag_ == tag && g->activeInHierarchy()) found = g;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject* g) {
        if (g->tag_ == tag && g->activeInHierarchy()) out.push_back(g);
    });
    return out;
}

void GameObject::Destroy(GameObject* obj, float delay) { World::Get().RequestDestroy(obj, delay); }
void GameObject::Destroy(Component* comp, float delay) { World::Get().RequestDestroy(comp, delay); }
void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (obj) World::Get().MakeKeepAlive(obj);
}

namespace {
// Builds the prefab with wake-up deferred, lets `place` position it, then wakes it whole.
GameObject* BuildPrefab(const Prefab& prefab, const std::function<void(GameObject*)>& place) {
    if (!prefab) {
        Log::Error("Instantiate called with an empty prefab");
        return nullptr;
    }
    World& w = World::Get();
    w.BeginBuild();
    GameObject* g = prefab();
    if (g) place(g);
    // Runs even when the prefab returned null, so each BeginBuild has its EndBuild. Placing comes
    // before it, so components wake with their final parent and position.
    w.EndBuild();
    return g;
}
}  // namespace

GameObject* GameObject::Instantiate(const Prefab& prefab, const glm::vec3& position,
                                    const glm::quat& rotation, Transform* parent) {
    return BuildPrefab(prefab, [&](GameObject* g) {
        // Parented first, so the position and rotation set next are the last word on where the
        // object ends up.
        if (parent) g->transform()->SetParent(parent, false);
        g->transform()->SetPosition(position);
        g->transform()->SetRotation(rotation);
    });
}

GameObject* GameObject::Instantiate(const Prefab& prefab, Transform* parent) {
    return BuildPrefab(prefab, [&](GameObject* g) {
        if (parent) g->transform()->SetParent(parent, false);
    });
}

// Gives 0 for the first root and also for an object that is not a root.
int GameObject::RootIndex() const {
    auto roots = World::Get().Roots();
    for (size_t i = 0; i < roots.size(); ++i)
        if (roots[i] == this) return static_cast<int>(i);
    return 0;
}

std::string GameObject::Path() const {
    std::string p = name_;
    // Names are put in front while climbing: for C under B under A, p goes from "C" to "B/C" to
    // "A/B/C".
    for (const Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject()->name_ + "/" + p;
    return p;
}

}  // namespace rv
