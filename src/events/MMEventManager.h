#pragma once

// The typed event bus: one ordered list of listeners per record type, delivery synchronous and in
// subscription order. While StopMessage is set every record is dropped (not queued).
//
// Delivery walks the live list: a listener subscribed during a delivery receives the record too; one
// unsubscribed during a delivery is left out from then on, and nobody else is skipped because of it.
// Each listener gets the record as it was triggered, even when a listener triggers the same type again.

#include <cstddef>
#include <vector>

#include "events/MMEventListener.h"

class MMEventManager {
public:
    // Drop switch, read and written directly (the game layer sets it while a map loads).
    static inline bool StopMessage = false;

    template <class T>
    static void AddListener(MMEventListener<T>* listener) {
        if (!listener) return;
        auto& s = subscribers<T>;
        for (auto* l : s.list)
            if (l == listener) return;
        s.list.push_back(listener);
        s.present = true;
    }

    template <class T>
    static void RemoveListener(MMEventListener<T>* listener) {
        auto& s = subscribers<T>;
        if (!s.present) return;
        for (size_t i = 0; i < s.list.size(); ++i) {
            if (s.list[i] != listener) continue;
            if (s.delivering > 0) {
                s.list[i] = nullptr;  // closed up when the outermost delivery ends
                s.holes = true;
            } else {
                s.list.erase(s.list.begin() + static_cast<std::ptrdiff_t>(i));
                if (s.list.empty()) s.present = false;
            }
            return;
        }
    }

    template <class T>
    static void TriggerEvent(const T& record) {
        if (StopMessage) return;
        auto& s = subscribers<T>;
        if (!s.present) return;
        const T snapshot = record;
        Delivery<T> guard{s};
        for (size_t i = 0; i < s.list.size(); ++i) {
            if (MMEventListener<T>* l = s.list[i]) l->OnMMEvent(snapshot);
        }
    }

    // True when that very listener is subscribed to T.
    template <class T>
    static bool SubscriptionExists(const MMEventListener<T>* listener) {
        for (auto* l : subscribers<T>.list)
            if (l && l == listener) return true;
        return false;
    }

    // True while T has a list of listeners (from its first subscription until its last one leaves).
    template <class T>
    static bool HasListenerList() {
        return subscribers<T>.present;
    }

private:
    template <class T>
    struct Subscribers {
        std::vector<MMEventListener<T>*> list;  // not owned; null where one left during a delivery
        int delivering = 0;
        bool holes = false;
        bool present = false;
    };

    template <class T>
    struct Delivery {
        Subscribers<T>& s;
        explicit Delivery(Subscribers<T>& subs) : s(subs) { ++s.delivering; }
        ~Delivery() {
            if (--s.delivering > 0 || !s.holes) return;
            std::erase(s.list, nullptr);
            s.holes = false;
            if (s.list.empty()) s.present = false;
        }
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
    };

    template <class T>
    static inline Subscribers<T> subscribers{};
};
