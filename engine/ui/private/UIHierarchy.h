#pragma once

#include <cstdint>

namespace Engine::UI {

// A counter that moves whenever a UI hierarchy changes shape (children added, removed, reordered,
// activated, re-parented, graphics enabled). Canvases recompute their drawing order when it moved.
struct UIHierarchy {
    static void Changed() { ++version_; }
    static uint64_t version() { return version_; }

private:
    inline static uint64_t version_ = 1;
};

}  // namespace Engine::UI
