#pragma once

// Listener interfaces of the event bus. A component that listens to several record types implements
// MMEventListener<T> once per type:
//
//   class SceneRoot : public Engine::Component, public MMEventListener<AreaEvent>,
//                     public MMEventListener<TutorialEvent> {
//       void OnMMEvent(const AreaEvent& e) override;
//       void OnMMEvent(const TutorialEvent& e) override;
//   };
//
// A listener that is destroyed leaves the bus's list of T by itself, so it is never called afterwards;
// unsubscribing by hand earlier (OnDisable) stays as it was.

#include "events/MMEventManager.h"

class MMEventListenerBase {
public:
    virtual ~MMEventListenerBase() = default;
};

template <class T>
class MMEventListener : public virtual MMEventListenerBase {
public:
    ~MMEventListener() override { MMEventManager::RemoveListener<T>(this); }

    // The record as it was when it was triggered.
    virtual void OnMMEvent(const T& e) = 0;
};
