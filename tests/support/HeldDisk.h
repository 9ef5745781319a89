#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/io/FileSystem.h"

namespace TestSupport {

// A disk that does not answer: while one lives, every sync of a file or folder waits at its gate until the
// test lets the syncs through, as a slow phone's storage keeps a writer waiting. One at a time.
//
//   HeldDisk disk;
//   ... start a write ...
//   ASSERT_TRUE(disk.AwaitSync());  // a writer is held at the gate now
//   disk.Release();
class HeldDisk {
public:
    HeldDisk() {
        Gate& g = TheGate();
        std::lock_guard lock(g.mutex);
        g.open = false;
        g.waiting = 0;
        Engine::FileSystem::SetSyncHook(&Wait);
    }
    ~HeldDisk() {
        Release();
        Engine::FileSystem::SetSyncHook(nullptr);
    }
    HeldDisk(const HeldDisk&) = delete;
    HeldDisk& operator=(const HeldDisk&) = delete;

    // Lets every sync through, now and from here on.
    void Release() {
        Gate& g = TheGate();
        std::lock_guard lock(g.mutex);
        g.open = true;
        g.changed.notify_all();
    }
    // Waits until a sync is held at the gate; false when none came (the bound only keeps a broken test
    // from hanging).
    bool AwaitSync() {
        Gate& g = TheGate();
        std::unique_lock lock(g.mutex);
        return g.changed.wait_for(lock, std::chrono::seconds(60), [&] { return g.waiting > 0; });
    }

private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = true;
        int waiting = 0;
    };
    static Gate& TheGate() {
        static Gate gate;
        return gate;
    }
    static void Wait() {
        Gate& g = TheGate();
        std::unique_lock lock(g.mutex);
        ++g.waiting;
        g.changed.notify_all();
        g.changed.wait(lock, [&] { return g.open; });
        --g.waiting;
    }
};

}  // namespace TestSupport
