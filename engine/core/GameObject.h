// A scene object: name, tag, layer, transform, components, active flag. Objects are owned by
// the world (their scene, or the keep-alive set); game code holds raw pointers only within a
// frame and Handle<GameObject> across frames.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Message.h"
#include "engine/core/Transform.h"

namespace rv {

class GameObject;
// A template to instantiate: a function that builds the object (and its children) and returns it.
using Prefab = std::function<GameObject*()>;

class GameObject {
public:
    // A new active object in the active scene (or the scene being built), optionally under `parent`.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        AddComponentInternal(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->state().destroyPending) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->state().destroyPending) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Call a named method on every component of this object that offers it.
    void SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // The same on this object and all its descendants.
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // Lookups over the loaded scenes (and the keep-alive objects), in hierarchy order.
    static GameObject* Find(std::string_view nameOrPath);  // active objects only
    static GameObject* FindWithTag(std::string_view tag);  // active objects only
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* FindIncludingInactive(std::string_view name);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        ForEachObject([&](GameObject* g) {
            if (found || (!includeInactive && !g->activeInHierarchy())) return;
            found = g->GetComponent<T>();
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        ForEachObject([&](GameObject* g) {
            if (!includeInactive && !g->activeInHierarchy()) return;
            for (T* t : g->GetComponents<T>()) out.push_back(t);
        });
        return out;
    }
    static void ForEachObject(const std::function<void(GameObject*)>& fn);

    static void Destroy(GameObject* obj, float delaySeconds = 0);
    static void Destroy(Component* comp, float delaySeconds = 0);
    static void DontDestroyOnLoad(GameObject* obj);
    // Build `prefab` and place it; its components wake only once it is fully built.
    static GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                                   Transform* parent = nullptr);
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

    const LifeToken& Life() const { return life_; }
    bool IsDestroyed() const { return !*life_ || destroyPending_; }
    int sceneId() const { return sceneId_; }
    int RootIndex() const;
    // Hierarchy path: names from the root joined by "/".
    std::string Path() const;

private:
    GameObject(std::string name, int sceneId);
    void AddComponentInternal(std::unique_ptr<Component> c);
    void OnParentChanged(bool wasRoot);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children())
            c->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_, tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool building_ = false;  // created inside a scene build or Instantiate that has not finished
    int sceneId_;
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_ = std::make_shared<bool>(true);
    friend class World;
    friend class Transform;
};

}  // namespace rv
