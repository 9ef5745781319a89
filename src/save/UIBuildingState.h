#pragma once

namespace Brenlow::UI {

// Build state of an area.
enum class UIBuildingState {
    Locked = 0,
    Build = 1,   // under construction
    Unlock = 2,  // built and working
};

}  // namespace Brenlow::UI
