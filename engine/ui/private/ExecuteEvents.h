#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {

// Delivery of events to the handler interfaces of an object's active and enabled components. A handler
// destroyed or disabled by an earlier one on the same object is skipped.
struct ExecuteEvents {
    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return false;
        for (const auto& c : go->components())
            if (Sendable(c.get()) && dynamic_cast<H*>(c.get())) return true;
        return false;
    }

    template <class H, class D>
    static bool Execute(GameObject* target, D& data, void (H::*fn)(D&)) {
        if (!target || !target->activeInHierarchy()) return false;
        std::vector<Ref<Component>> handlers;
        for (const auto& c : target->components())
            if (Sendable(c.get()) && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
        for (const Ref<Component>& r : handlers) {
            Component* c = r.Get();
            if (!c || !Sendable(c)) continue;
            (dynamic_cast<H*>(c)->*fn)(data);
        }
        return !handlers.empty();
    }

    // The first object from `root` up that handles H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* g = root; g; g = g->parent())
            if (CanHandle<H>(g)) return g;
        return nullptr;
    }

    // Sends to the first object from `root` up that handles H; returns it, or null.
    template <class H, class D>
    static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*fn)(D&)) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler) Execute<H>(handler, data, fn);
        return handler;
    }

private:
    static bool Sendable(const Component* c) { return c && !c->IsDestroying() && c->isActiveAndEnabled(); }
};

}  // namespace Engine::UI
