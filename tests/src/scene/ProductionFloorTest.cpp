#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "engine/render/RenderSystem.h"
#include "events/AreaEvent.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "platform/TimeUtility.h"
#include "save/CuttingDetailInfo.h"
#include "save/PeelingDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "save/StorageDetailInfo.h"
#include "save/TutorialStep.h"
#include "scene/CuttingMachineH.h"
#include "scene/CuttingMachineV.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "scene/GestureControl.h"
#include "scene/WoodPeel.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "support/EngineTest.h"
#include "support/MachineFloor.h"

using namespace Brenlow::Game;
using Brenlow::UI::SaveInfoManager;
using Brenlow::UI::UIBuildingState;

namespace {

// The real game on the level-2 floor: the player builds a saw, the peeling machine and both saws work
// from stocked piles (the forest and the porters are not needed for that), and the floor is pictured.
class ProductionFloorTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::WallClock::UseFixed(1'700'000'000'000);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Engine::WallClock::UseSystem();
    }
    // Frames of 1/30 s, the clock going with them.
    void Run(int seconds) {
        for (int i = 0; i < seconds * 30; ++i) {
            Step();
            Engine::WallClock::Advance(i % 3 == 2 ? 34 : 33);
        }
    }
    void Boot() {
        Engine::PlayerPrefs::SetInt(GameManager::ClearDataKey, 1);
        Engine::PlayerPrefs::SetInt(Brenlow::UI::PlayerHelper::ProgressionConfig_SaveKey, 2);
        for (auto step : {TutorialStep::Tul_6, TutorialStep::Tul_7})
            Engine::PlayerPrefs::SetInt("TutorialSaveKey" + ToString(step), 1);
        GameStartup::Boot();
        for (int i = 0;
             i < 600 && !(GameControl::instance && GameControl::instance->GetControlList().size() == 15 &&
                          GameLayer::instance && !GameLayer::instance->GetLoadingWindow());
             ++i)
            Step();
        ASSERT_TRUE(GameControl::instance);
        Run(7);  // the after-load checks and their dialog
    }
    template <class T>
    T* Machine(const std::string& key) {
        return dynamic_cast<T*>(GameControl::instance->GetGamePresenter()->GetMapObject(key));
    }
    Brenlow::UI::StorageProp& Stock(const std::string& storage) {
        auto* s = SaveInfoManager::I()->StorageInfo_Save()->TryGet(storage);
        EXPECT_TRUE(s && !s->props.empty()) << storage;
        return s->props[0];
    }
};

TEST_F(ProductionFloorTest, ThePlayerBuildsASawAndTheMachinesPeelAndCutFromStockedPiles) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    SaveInfoManager& save = *SaveInfoManager::I();
    const int64_t now = Brenlow::UI::TimeUtility::GetCurrentTimestamp();

    // The peeler stands built; the horizontal saw is put under construction as its window does, the
    // vertical one is built at once.
    auto& peeler = *save.PeelingInfo_Save()->TryGet("woodPeel_01");
    peeler.level = 1;
    peeler.state = UIBuildingState::Unlock;
    auto& sawH = *save.CuttingInfo_Save()->TryGet("cut_h_01");
    sawH.level = 1;
    sawH.state = UIBuildingState::Build;
    sawH.buildOverTime = now + 20;
    sawH.buildTotalTime = 30;
    auto& sawV = *save.CuttingInfo_Save()->TryGet("cut_v_01");
    sawV.level = 1;
    sawV.state = UIBuildingState::Unlock;
    Stock(peeler.resStorageID).num = 8;
    Stock(sawH.resStorageID).num = 8;
    Stock(sawV.resStorageID).num = 8;
    // The work steps each machine finished, as the simulation was told of them (the porters may carry
    // the goods off the piles meanwhile).
    TestSupport::HeardEnds ends;
    auto worked = [&](const std::string& machine) {
        int n = 0;
        for (const auto& end : ends.all) {
            if (end.context->areaID != machine) continue;
            auto* cut = dynamic_cast<const CuttingAnimContext*>(end.context.get());
            auto* peel = dynamic_cast<const PeelingAnimContext*>(end.context.get());
            n += (cut && cut->type == FactoryAnimType::Producing) ||
                 (peel && peel->type == FactoryAnimType::Producing);
        }
        return n;
    };
    save.WriteSaveInfo(Brenlow::UI::SaveInfoType::Cutting);
    save.WriteSaveInfo(Brenlow::UI::SaveInfoType::Storage);
    AreaEvent::UnlockTrigger("woodPeel_01", 1, 0, 1.0);
    AreaEvent::UnlockTrigger("cut_v_01", 1, 0, 1.0);
    AreaEvent::BuildTrigger("cut_h_01", 1, sawH.buildOverTime, sawH.buildTotalTime, 0);

    auto* h = Machine<CuttingMachineH>("cut_h_01");
    ASSERT_TRUE(h);
    auto* countdown = h->transform()->Find("TimeDown");
    EXPECT_TRUE(countdown->gameObject()->activeInHierarchy());
    Run(30);  // construction is over at 20 s, announced by the simulation's second tick
    EXPECT_FALSE(countdown->gameObject()->activeInHierarchy());
    EXPECT_EQ(sawH.state, UIBuildingState::Unlock);
    Run(60);

    EXPECT_GT(worked("woodPeel_01"), 0) << "logs were peeled";
    EXPECT_GT(worked("cut_h_01"), 0) << "planks were cut";
    EXPECT_GT(worked("cut_v_01"), 0) << "strips were cut";

    // The floor while it works.
    if (auto* gesture = Modules::Core::touch::GestureControl::m_Instance)
        gesture->UpGameCameraPosition(Machine<WoodPeel>("woodPeel_01")->transform()->position() +
                                      Engine::Vector3{3.6f, -3.0f, 0});
    Step(3);
    const auto dir = std::filesystem::path(Engine::Resources::GeneratedRoot()).parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(Engine::RenderSystem::Get().SaveScreenshot((dir / "production_floor.png").string()));
}

}  // namespace
