#pragma once

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

// Base of the long-lived service components (GameManager, SaveInfoManager, ConfigManager, ...):
//
//   class ProfitManager : public Singleton<ProfitManager> {
//       void Awake() override { Singleton::Awake(); ... }   // call the base first
//   };
//   ProfitManager::I()->Initialize();
//
// I() answers the stored instance; when there is none (or it was destroyed) it takes the first live
// component of that type in the loaded scenes, or else makes a new object carrying one. A component that
// is created while the game runs stores itself as the instance, so a later second one replaces the first
// in I(); neither is destroyed. I() needs a running engine (it answers null without one). A service with a
// component base of its own names it second: class UIManager : public Singleton<UIManager, UIManagerBase>.
//
// Find() answers the same instance but never makes one: null when none lives. Teardown paths (quit,
// OnDestroy) and services that may be absent use it, so that a late call does not bring a service back.
//
// Each service's header ends with `extern template class Singleton<ProfitManager>;` and its source
// instantiates it (`template class Singleton<ProfitManager>;`): the making of the service (its
// constructors, its component set-up) is then compiled once, not in every file that calls I().
template <class T, class Base = Engine::Component>
class Singleton : public Base {
public:
    static T* Find();
    static T* I();

    void Awake() override {
        Base::Awake();
        if (Engine::Application::isPlaying()) _instance = static_cast<T*>(this);
    }

protected:
    static inline Engine::Ref<T> _instance;
};

template <class T, class Base>
T* Singleton<T, Base>::Find() {
    if (T* t = _instance.Get(); t && !t->IsDestroying()) return t;
    if (T* found = Engine::FindObjectOfType<T>()) {
        _instance = found;
        return found;
    }
    return nullptr;
}

template <class T, class Base>
T* Singleton<T, Base>::I() {
    if (T* found = Find()) return found;
    Engine::GameObject* go = Engine::GameObject::Create();
    if (!go) return nullptr;
    _instance = go->AddComponent<T>();
    return _instance.Get();
}
