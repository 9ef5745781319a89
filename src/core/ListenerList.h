#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <type_traits>
#include <utility>

// The key of a listener pointer is its address; any other record is its own key.
struct ListenerIdentity {
    template <class V>
    auto operator()(const V& v) const {
        if constexpr (std::is_pointer_v<V>)
            return static_cast<const std::remove_pointer_t<V>*>(v);
        else
            return v;
    }
};

// When a listener added while the list is being walked is first called.
enum class ListenerPass {
    AddedHeardInPass,    // in the same pass: the walk goes on to the live end of the list
    AddedHeardNextPass,  // from the next pass on: the walk stops where the list ended when it began
};

// Listeners called in the order they were added, while they may come and go during the walk: one
// removed during a walk is not called after its removal and nobody else is skipped because of it (its
// slot is left empty and the list is closed up when the outermost walk ends). Walks may nest.
//
//   ListenerList<IUpdateable*, ListenerPass::AddedHeardInPass> objects;
//   objects.Add(obj);                                          // false when listed already
//   objects.ForEach([&](IUpdateable* o) { o->OnUpdate(at, pt); });
//
// T is a listener pointer (null is never added; known by its address) or a record known by the key that
// KeyOf gives, as `struct { const void* owner; Callback call; }` is known by its owner.
template <class T, ListenerPass Pass, class KeyOf = ListenerIdentity>
class ListenerList {
public:
    using Key = std::remove_cvref_t<std::invoke_result_t<KeyOf, const T&>>;

    // False when a listener with that key is listed already (or a null pointer is given).
    bool Add(T item) {
        if constexpr (std::is_pointer_v<T>)
            if (!item) return false;
        if (Contains(KeyOf{}(item))) return false;
        slots_.push_back(Slot{std::move(item), true});
        ++live_;
        return true;
    }

    // False when no listener with that key is listed.
    bool Remove(const Key& key) {
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if (!it->live || !(KeyOf{}(it->item) == key)) continue;
            --live_;
            if (walking_ > 0) {
                it->live = false;  // the others keep their places while the walk goes on
                holes_ = true;
            } else {
                slots_.erase(it);
            }
            return true;
        }
        return false;
    }

    bool Contains(const Key& key) const {
        for (const Slot& s : slots_)
            if (s.live && KeyOf{}(s.item) == key) return true;
        return false;
    }

    size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }

    void Clear() {
        if (walking_ > 0) {
            for (Slot& s : slots_) s.live = false;
            holes_ = !slots_.empty();
        } else {
            slots_.clear();
        }
        live_ = 0;
    }

    // Calls `call(item)` for every listed listener, in the order added.
    template <class F>
    void ForEach(F&& call) {
        Walk walk(*this);
        const size_t end = Pass == ListenerPass::AddedHeardNextPass ? slots_.size() : SIZE_MAX;
        // Adding appends to the deque, which leaves the slots' addresses alone during a call.
        for (size_t i = 0; i < slots_.size() && i < end; ++i) {
            Slot& s = slots_[i];
            if (s.live) call(s.item);
        }
    }

private:
    struct Slot {
        T item;
        bool live;
    };

    struct Walk {
        ListenerList& list;
        explicit Walk(ListenerList& l) : list(l) { ++list.walking_; }
        ~Walk() {
            if (--list.walking_ > 0 || !list.holes_) return;
            std::erase_if(list.slots_, [](const Slot& s) { return !s.live; });
            list.holes_ = false;
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };

    std::deque<Slot> slots_;
    size_t live_ = 0;
    int walking_ = 0;
    bool holes_ = false;
};
