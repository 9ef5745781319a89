#include "support/SimTest.h"

#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/io/WallClock.h"

namespace TestSupport {

using Brenlow::UI::ConfigManager;

namespace {

// The shipped tables, read once per process (and kept to its end).
const ConfigManager& Shipped() {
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
}

void SimTest::TearDown() {
    Engine::WallClock::UseSystem();
    EngineTest::TearDown();
}

void SimTest::SetNow(const DateTime& local) {
    Engine::WallClock::UseFixed(local.MillisecondsSince(Quorvel::Util::TimeUtil::GetDateTime(0)));
}

void SimTest::AdvanceSeconds(int64_t seconds) {
    Engine::WallClock::Advance(seconds * 1000);
}

void SimTest::LoadLayout(const Brenlow::UI::UIContextData& layout) {
    save().Initialize(layout);
}

}  // namespace TestSupport
