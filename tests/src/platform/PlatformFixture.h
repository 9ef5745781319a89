#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LogUtil.h"
#include "engine/platform/NativeLayer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInNativeLayer.h"
#include "platform/MessageManager.h"
#include "platform/NativeBridgeManager.h"
#include "support/EngineTest.h"

namespace PlatformTests {

// A runtime with a fresh stand-in native layer, the desktop platform, empty listener registries and the
// debug flag on. Android() switches to the phone and binds the bridge against the stand-in.
class PlatformFixture : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Native::SetLayer(nullptr);
        native = Engine::Native::StandIn();
        Engine::Platform::Reset();
        Brenlow::NativeBridge::MessageManager::Clear();
        Brenlow::NativeBridge::NativeBridgeManager::ReleaseBridge();
        LogUtil::_isDebug = true;
    }
    void TearDown() override {
        Brenlow::NativeBridge::NativeBridgeManager::ReleaseBridge();
        Brenlow::NativeBridge::MessageManager::Clear();
        Engine::Platform::Reset();
        Engine::Native::SetLayer(nullptr);
        LogUtil::_isDebug = true;
        EngineTest::TearDown();
    }

    // On the phone with the bridge bound; `debug` is the native layer's debug answer.
    void Android(bool debug = false) {
        Engine::Platform::SetRuntimePlatform(Engine::RuntimePlatform::Android);
        native->SetAnswer("isDebug", debug);
        Brenlow::NativeBridge::NativeBridgeManager::InitBridge();
        native->ClearCalls();
    }
    void Offline() { Engine::Platform::SetInternetReachability(Engine::NetworkReachability::NotReachable); }

    std::vector<std::string> Methods() const { return native->MethodNames(); }

    Engine::StandInNativeLayer* native = nullptr;
};

}  // namespace PlatformTests
