// The native layer's messages as the bridge object receives them, on the phone with the bridge bound and
// a listener of every kind registered. Whatever the text, the handler acts on it or drops it with a
// warning; it never throws, crashes or hangs.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/GameObject.h"
#include "engine/platform/NativeLayer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInNativeLayer.h"
#include "platform/IVideoRewarded.h"
#include "platform/MessageManager.h"
#include "platform/NativeBridgeManager.h"

namespace {

using namespace Brenlow::NativeBridge;

struct Listener : IVideoRewarded {
    void OnVideoRewardedCallback(const std::string&) override {}
};

NativeBridgeManager* bridge = nullptr;
Listener listener;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::StartRuntime();
    Engine::Platform::SetRuntimePlatform(Engine::RuntimePlatform::Android);
    Engine::Native::StandIn()->SetAnswer("isDebug", false);
    bridge = Engine::GameObject::Create(NativeBridgeManager::ObjectName)->AddComponent<NativeBridgeManager>();
    NativeBridgeManager::InitBridge();
    MessageManager::AddVideoRewardedCallback(&listener);
    auto heard = [](ProductType, const ProductBean&) {};
    MessageManager::AddGetProductInfoCallback(&listener, heard);
    MessageManager::AddProductBuySuccessCallback(&listener, heard);
    MessageManager::AddBuyHistoryCallback(&listener, heard);
    MessageManager::AddBuyResetCallback(&listener, heard);
    MessageManager::AddRemoveAdChange(&listener, [] {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bridge->OnReceiveMessage(std::string(Fuzz::Text(data, size)));
    Engine::Native::StandIn()->ClearCalls();  // the calls it made, so memory stays flat over a long run
    return 0;
}
