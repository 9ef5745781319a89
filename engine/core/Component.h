#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;

// Base of all components. The runtime calls the hooks below; derived classes override the ones they need.
//
// Order, per component:
//   Awake        once, when the component first exists on an active-in-hierarchy object (at AddComponent,
//                at Instantiate, or when an inactive object is first activated)
//   OnEnable     right after Awake, and on every later change to active-and-enabled
//   Start        once, before its first Update, at the start of the next Update pass
//   FixedUpdate  every fixed step (0 or more per frame), before Update
//   Update, LateUpdate   every frame while active and enabled
//   OnDisable    on every change away from active-and-enabled, including destruction
//   OnDestroy    once, at the end of the frame in which Destroy was asked, if Awake ran
// Within one activation or destruction, objects are walked parent first, then children in sibling order;
// the components of one object in the order they were added. Once Destroy was asked, Update, LateUpdate
// and FixedUpdate never run again; a destroyed component's hooks never run again.
// Routines and delayed calls are owned by the component and stop when it is disabled or destroyed.
class Component : public Object {
public:
    Component();
    Component(const Component& other);  // copies the enabled flag only; engine state is fresh
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Starts a routine owned by this component. It runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    // Calls `action` once after `delaySeconds` of game time, unless the component is disabled first.
    RoutineHandle Invoke(std::function<void()> action, float delaySeconds);

    // Hooks, called by the runtime only.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Which per-frame hooks a concrete type overrides; the runtime only walks those.
    enum TickFlags : unsigned { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kAllTicks = 7 };
    template <class T>
    static constexpr unsigned TicksOf() {
        unsigned f = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) f |= kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) f |= kLateUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) f |= kFixedUpdate;
        return f;
    }

private:
    friend class GameObject;
    friend class Runtime;
    friend class Object;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledDelivered_ = false;  // OnEnable ran and OnDisable has not yet
    bool pendingStart_ = false;
    unsigned ticks_ = kAllTicks;
    int tickIndex_[3] = {-1, -1, -1};
    ComponentCloner cloner_ = nullptr;
};

}  // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace Engine
