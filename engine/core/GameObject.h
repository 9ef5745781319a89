#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class Component;
class Transform;
class Scene;

// A node of the scene graph: a name, an active flag, a layer, a Transform and components. Children are
// owned by their parent, roots by their scene.
class GameObject final : public Object {
public:
    // Creates an active object under `parent`, or at the root of the active scene.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // An object outside every scene, for loaded templates: its components are not registered and no hook
    // runs until a copy of it is instantiated. With a parent (itself outside every scene) it becomes that
    // parent's last child and is owned by it.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    static GameObject* CreateDetached(std::string name, GameObject* parent);
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    // Adds a component. A Transform-derived type replaces the object's transform (keeping its placement).
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    // Adds a component made elsewhere (the template loader); all tick hooks are walked for it.
    Component* AddComponent(std::unique_ptr<Component> component, unsigned ticks = 7,
                            ComponentCloner cloner = nullptr);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Finds an active object by name, or by path "a/b/c" from a root, over the loaded scenes.
    static GameObject* Find(const std::string& nameOrPath);

private:
    friend class Transform;
    friend class Runtime;
    friend class Object;
    friend class Scene;

    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component, unsigned ticks, ComponentCloner cloner);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    void MarkDestroying();
    // Propagates a change of the parent's active-in-hierarchy (or of activeSelf) through the subtree.
    void RefreshActive(bool parentActive);
    std::unique_ptr<GameObject> DetachFromContainer();
    void AttachToContainer(std::unique_ptr<GameObject> self, GameObject* newParent, Scene* newScene,
                           int index);
    void SetSceneRecursive(Scene* scene);

    Transform* transform_ = nullptr;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    int layer_ = 0;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace Engine

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

// The copy function Instantiate uses for a concrete component type; none for types that cannot be copied.
template <class T>
ComponentCloner ClonerOf() {
    if constexpr (std::is_copy_constructible_v<T>) {
        return [](const Component& src) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(src));
        };
    } else {
        return nullptr;
    }
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
        raw->cloner_ = ClonerOf<T>();
        ReplaceTransform(std::move(c));
        return raw;
    } else {
        Attach(std::move(c), Component::TicksOf<T>(), ClonerOf<T>());
        return raw;
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->IsDestroying()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& ch : children_)
        if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (const auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* g = this; g; g = g->parent_) {
        if (!includeInactive && !g->activeInHierarchy_) continue;
        if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace Engine
