/*
 * Forwards an event token to the native layer, building the log text only when debug logging is
 * on.
 */
#include "platform/AdjustHelper.h"

#include "core/Debuger.h"
#include "platform/NativeBridgeManager.h"

namespace Brenlow::NativeBridge {

void AdjustHelper::SendReport(const std::string& eventID) {
    if (Debuger::EnableDebug()) Debuger::Log("Adjust埋点 eventID:" + eventID, 1);
    NativeBridgeManager::Adjust(eventID);
}

}  // namespace Brenlow::NativeBridge
