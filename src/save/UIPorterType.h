#pragma once

namespace Brenlow::UI {

// Vehicle of a porter route.
enum class UIPorterType {
    None = 0,
    Stevedore = 1,  // porters on foot
    Forklift = 2,
    Track = 3,
    LogTruck = 4,
};

}  // namespace Brenlow::UI
