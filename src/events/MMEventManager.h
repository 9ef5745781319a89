#pragma once

// The typed event bus: one ordered list of listeners per record type, delivery synchronous and in
// subscription order. While StopMessage is set every record is dropped (not queued).
//
// Delivery walks the live list: a listener subscribed during a delivery receives the record too; one
// unsubscribed during a delivery is left out from then on, and nobody else is skipped because of it.
// Each listener gets the record as it was triggered, even when a listener triggers the same type again.
// A listener leaves every list it is on when it is destroyed (MMEventListener.h).

#include "core/ListenerList.h"

template <class T>
class MMEventListener;

class MMEventManager {
public:
    // Drop switch, read and written directly (the game layer sets it while a map loads).
    static inline bool StopMessage = false;

    template <class T>
    static void AddListener(MMEventListener<T>* listener) {
        subscribers<T>.Add(listener);
    }

    template <class T>
    static void RemoveListener(MMEventListener<T>* listener) {
        subscribers<T>.Remove(listener);
    }

    template <class T>
    static void TriggerEvent(const T& record) {
        if (StopMessage) return;
        auto& s = subscribers<T>;
        if (s.empty()) return;
        const T snapshot = record;
        s.ForEach([&](MMEventListener<T>* l) { l->OnMMEvent(snapshot); });
    }

    // True when that very listener is subscribed to T.
    template <class T>
    static bool SubscriptionExists(const MMEventListener<T>* listener) {
        return listener && subscribers<T>.Contains(listener);
    }

    // True while T has a list of listeners (from its first subscription until its last one leaves).
    template <class T>
    static bool HasListenerList() {
        return !subscribers<T>.empty();
    }

private:
    // Not owned: a listener removes itself before it goes.
    template <class T>
    static inline ListenerList<MMEventListener<T>*, ListenerPass::AddedHeardInPass> subscribers{};
};

// Last, so that either header may be included first: the listener's destructor calls the bus.
#include "events/MMEventListener.h"
