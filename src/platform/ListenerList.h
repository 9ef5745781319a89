#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/OnCallback.h"

namespace Brenlow::NativeBridge {

// A list of listeners, each known by its owner (the object whose operation it calls), so that adding
// one twice keeps one entry and an owner removes its own. Notify calls the listeners in registration
// order over the list as it stood when the pass began: one added during the pass waits for the next
// pass; one removed during the pass is not called after its removal.
template <class... Args>
class ListenerList {
public:
    using Callback = Quorvel::Delegate::OnCallback<Args...>;

    // False when the owner already has a listener here (or the callback is empty).
    bool Add(const void* owner, Callback callback) {
        if (!callback || Contains(owner)) return false;
        entries_.push_back(std::make_shared<Entry>(Entry{owner, std::move(callback)}));
        return true;
    }

    bool Remove(const void* owner) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->owner == owner; });
        if (it == entries_.end()) return false;
        (*it)->removed = true;
        entries_.erase(it);
        return true;
    }

    bool Contains(const void* owner) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const auto& e) { return e->owner == owner; });
    }
    size_t size() const { return entries_.size(); }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    template <class... A>
    void Notify(const A&... args) const {
        const auto pass = entries_;
        for (const auto& e : pass)
            if (!e->removed) e->callback(args...);
    }

private:
    struct Entry {
        const void* owner;
        Callback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace Brenlow::NativeBridge
