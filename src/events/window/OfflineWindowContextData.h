#pragma once

#include <cstdint>

#include "events/window/ShowWindowData.h"

namespace Brenlow::UI {

// Open arguments of the offline-earnings window, which computes and pays the earnings itself.
class OfflineWindowContextData : public BaseWindowContextData {
public:
    int64_t offlineTime = 0;  // seconds away
};

}  // namespace Brenlow::UI
