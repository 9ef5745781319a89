#pragma once

#include <cstddef>

#include "core/ListenerList.h"
#include "core/OnCallback.h"

namespace Brenlow::NativeBridge {

// A list of callbacks, each known by its owner (the object whose operation it calls), so that adding
// one twice keeps one entry and an owner removes its own. Notify calls them in registration order over
// the list as it stood when the pass began: one added during the pass waits for the next pass; one
// removed during the pass is not called after its removal.
template <class... Args>
class CallbackList {
public:
    using Callback = Quorvel::Delegate::OnCallback<Args...>;

    // False when the owner already has a callback here (or the callback is empty).
    bool Add(const void* owner, Callback callback) {
        if (!callback) return false;
        return entries_.Add(Entry{owner, std::move(callback)});
    }
    bool Remove(const void* owner) { return entries_.Remove(owner); }
    bool Contains(const void* owner) const { return entries_.Contains(owner); }
    size_t size() const { return entries_.size(); }
    void Clear() { entries_.Clear(); }

    template <class... A>
    void Notify(const A&... args) {
        entries_.ForEach([&](Entry& e) { e.callback(args...); });
    }

private:
    struct Entry {
        const void* owner;
        Callback callback;
    };
    struct OwnerOf {
        const void* operator()(const Entry& e) const { return e.owner; }
    };
    ListenerList<Entry, ListenerPass::AddedHeardNextPass, OwnerOf> entries_;
};

}  // namespace Brenlow::NativeBridge
