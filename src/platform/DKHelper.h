#pragma once

#include <vector>

#include "save/KeyValue.h"

namespace Brenlow::NativeBridge {

// Analytics reports. Only what the game manager calls so far; the platform services complete it.
struct DKHelper {
    static void SendUpgradeReport(const std::vector<Brenlow::UI::KeyValue>& infos) { (void)infos; }
    static void ClearSendInThisTimeKey();
};

}  // namespace Brenlow::NativeBridge
