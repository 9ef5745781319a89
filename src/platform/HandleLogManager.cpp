/*
 * Keeps one subscription to the engine log while the component is enabled, a zero token_ meaning
 * there is none, and passes logged exceptions on through NativeBridgeManager.
 */
#include "platform/HandleLogManager.h"

#include "platform/NativeBridgeManager.h"

namespace Brenlow::NativeBridge {

void HandleLogManager::OnEnable() {
    if (token_ == 0) token_ = Engine::Log::Subscribe(&HandleLogManager::HandleLogMsg);
}

void HandleLogManager::OnDisable() {
    if (token_ == 0) return;
    Engine::Log::Unsubscribe(token_);
    // Zeroing the token lets the next OnEnable subscribe again.
    token_ = 0;
}

void HandleLogManager::HandleLogMsg(const std::string& logString, const std::string& stackTrace,
                                    Engine::LogType type) {
    if (type != Engine::LogType::Exception) return;
    NativeBridgeManager::SendLogException("logString: " + logString + "  , stackTrace:" + stackTrace);
}

}  // namespace Brenlow::NativeBridge
