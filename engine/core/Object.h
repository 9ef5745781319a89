#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

class GameObject;
class Transform;
class Component;
class Object;

// Copies a component of a known concrete type (used by Instantiate).
using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);

// The copies one Instantiate made, by original object (game objects and components).
class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies_.emplace(original, copy); }
    // The copy of an object of the copied tree; none for objects outside it.
    Object* Find(const Object* original) const {
        auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }
    template <class F>
    void ForEachCopy(F&& f) const {
        for (const auto& [original, copy] : copies_) f(copy);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

// Runs on every Instantiate once the copy exists and before any of its hooks (the component registry
// points references inside the copied tree at the copies here).
using InstantiateHook = void (*)(const CloneMap& copies);

namespace detail {
// Shared between an object and every handle to it; cleared when the object dies.
struct Life {
    bool alive = true;
};
}  // namespace detail

// Base of every engine object (game objects and components). Destroy() takes effect at the end of
// the frame; handles (Ref) read as empty from then on.
class Object {
public:
    Object();
    explicit Object(std::string name);
    Object(const Object& other);  // a copy is a new object: same name, its own life
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // True once Destroy() was asked for; the object still exists until the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Destroys a game object (with its children and components) or a component at the end of the frame.
    static void Destroy(Object* obj);
    // Destroys after `delaySeconds` of game time.
    static void Destroy(Object* obj, float delaySeconds);
    // Destroys at once. Not for use inside the object's own hooks or while its parent is being walked.
    static void DestroyImmediate(Object* obj);

    // Clones a game object and its subtree under `parent` (the scene root when none). Awake and OnEnable
    // run on the clone as for objects created in code.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                   bool worldPositionStays = false);
    static void SetInstantiateHook(InstantiateHook hook);

    const std::shared_ptr<detail::Life>& life() const { return life_; }

private:
    static std::unique_ptr<GameObject> CloneTree(const GameObject* src, CloneMap* copies);

protected:
    // Objects of a loaded template live outside every scene and must not be moved or destroyed: logs and
    // returns true for those.
    static bool RefuseTemplateObject(const Object* obj, const char* what);
    friend class Runtime;
    friend class GameObject;
    bool destroying_ = false;

private:
    std::string name_;
    std::shared_ptr<detail::Life> life_;
};

// A safe handle to an engine object: reads as empty once its target is destroyed. Game code keeps
// these, never raw pointers, across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) {             // NOLINT: a handle is made from a pointer implicitly
        if (p) {
            ptr_ = p;
            life_ = static_cast<const Object*>(p)->life();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.Get()) {}  // NOLINT

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

// Dynamic cast of a handle; empty when the target is of another type.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.Get()));
}

}  // namespace Engine
