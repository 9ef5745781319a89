#pragma once

#include "events/MMEventManager.h"

// Subscription calls for listeners: components start listening when created or enabled and stop when
// disabled or destroyed.
//
//   EventRegister::MMEventStartListening<AreaEvent>(this);
//   EventRegister::MMEventStopListening<AreaEvent>(this);
struct EventRegister {
    template <class T>
    static void MMEventStartListening(MMEventListener<T>* listener) {
        MMEventManager::AddListener<T>(listener);
    }
    template <class T>
    static void MMEventStopListening(MMEventListener<T>* listener) {
        MMEventManager::RemoveListener<T>(listener);
    }
};
