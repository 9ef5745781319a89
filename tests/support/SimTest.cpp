/*
 * Builds and takes down the surroundings of a simulation test: configuration, clock, window door
 * and, on request, an Android phone. The tables are read once per process and handed to a new
 * ConfigManager component for each test, while the door, clock and phone are process-wide switches
 * that TearDown must put back before the base class finishes.
 */
#include "support/SimTest.h"

#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/io/WallClock.h"
#include "engine/platform/NativeLayer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInNativeLayer.h"
#include "platform/NativeBridgeManager.h"
#include "sim/WindowDoor.h"
#include "ui/framework/UIManager.h"

namespace TestSupport {

using Brenlow::UI::ConfigManager;

namespace {

// The shipped tables, read once per process (and kept to its end).
const ConfigManager& Shipped() {
    // Never deleted, so no destructor runs at process exit. A failed read is reported once, by the
    // test that first asks.
    static const ConfigManager* shipped = [] {
        auto* config = new ConfigManager();
        const bool ok = config->Initialize();
        EXPECT_TRUE(ok) << config->LastError();
        return config;
    }();
    return *shipped;
}

}  // namespace

void SimTest::SetUp() {
    EngineTest::SetUp();
    SetNow(DateTime(2024, 3, 7, 10, 0, 0));
    Engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>(Shipped());
    Brenlow::UI::WindowDoor::Use(&door);
}

void SimTest::TearDown() {
    // The phone is undone only if StandInPhone ran; the flag is static, so it is cleared for the
    // next test.
    if (phone_) {
        Brenlow::NativeBridge::NativeBridgeManager::ReleaseBridge();
        Engine::Platform::Reset();
        Engine::Native::SetLayer(nullptr);
        phone_ = false;
    }
    Brenlow::UI::WindowDoor::Use(nullptr);
    Engine::WallClock::UseSystem();
    EngineTest::TearDown();
}

void SimTest::SetNow(const DateTime& local) {
    // The clock takes milliseconds, counted from the DateTime that TimeUtil gives for stamp 0, so
    // both sides of the subtraction use the same conversion.
    Engine::WallClock::UseFixed(local.MillisecondsSince(Quorvel::Util::TimeUtil::GetDateTime(0)));
}

void SimTest::StandInPhone(int userVersion) {
    phone_ = true;
    Engine::Native::SetLayer(nullptr);
    // The answer is set before InitBridge below, so it is already there when the bridge starts.
    Engine::Native::StandIn()->SetAnswer("getUserVersionCode", int32_t{userVersion});
    Engine::Platform::SetRuntimePlatform(Engine::RuntimePlatform::Android);
    Brenlow::NativeBridge::NativeBridgeManager::InitBridge();
}

void SimTest::AdvanceSeconds(int64_t seconds) {
    Engine::WallClock::Advance(seconds * 1000);
}

void SimTest::UseGameWindows() {
    Brenlow::UI::WindowDoor::Use(nullptr);
}

bool SimTest::WindowManagerMade() {
    return Brenlow::UI::UIManager::Find() != nullptr;
}

void SimTest::LoadLayout(const Brenlow::UI::UIContextData& layout) {
    save().Initialize(layout);
}

}  // namespace TestSupport
