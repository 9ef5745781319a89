#pragma once

#include <cstdint>

namespace Brenlow::UI {

// Which load of the saved records is current. Every reload of the sets (each map load) frees the records
// of the last one; the save system counts it here.
struct RecordLoads {
    static uint64_t Current() { return current_; }
    static void Replaced() { ++current_; }

private:
    inline static uint64_t current_ = 1;
};

// A pointer to a saved record that remembers the load it points into. After a reload it reads as none,
// so a request or answer that outlives its records is found out without reading freed memory.
//
//   context->tree = &tree;              // taken now
//   if (context->tree.Stale()) ...      // the records were reloaded since
//   Tree* tree = context->tree;         // null when stale
template <class T>
class RecordRef {
public:
    RecordRef() = default;
    RecordRef(T* record) : record_(record), load_(RecordLoads::Current()) {}  // NOLINT: reads as a pointer
    RecordRef& operator=(T* record) {
        record_ = record;
        load_ = RecordLoads::Current();
        return *this;
    }

    T* get() const { return Stale() ? nullptr : record_; }
    operator T*() const { return get(); }  // NOLINT: reads as a pointer
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    // Taken before the last reload: the record it named is gone.
    bool Stale() const { return record_ && load_ != RecordLoads::Current(); }
    // The address held, to compare with records still alive; never read through it.
    const void* Address() const { return record_; }

private:
    T* record_ = nullptr;
    uint64_t load_ = 0;
};

}  // namespace Brenlow::UI
