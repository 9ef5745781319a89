#pragma once

// Listener interfaces of the event bus. A component that listens to several record types implements
// MMEventListener<T> once per type:
//
//   class SceneRoot : public Engine::Component, public MMEventListener<AreaEvent>,
//                     public MMEventListener<TutorialEvent> {
//       void OnMMEvent(const AreaEvent& e) override;
//       void OnMMEvent(const TutorialEvent& e) override;
//   };

class MMEventListenerBase {
public:
    virtual ~MMEventListenerBase() = default;
};

template <class T>
class MMEventListener : public virtual MMEventListenerBase {
public:
    // The record as it was when it was triggered.
    virtual void OnMMEvent(const T& e) = 0;
};
