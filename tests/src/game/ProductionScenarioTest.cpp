#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/Debuger.h"
#include "engine/io/FileSystem.h"
#include "engine/io/WallClock.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "game/GameManager.h"
#include "save/SaveInfoManager.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/ProductionLayout.h"
#include "support/ProductionTest.h"
#include "support/SceneStandIn.h"
#include "support/SimTest.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::ProductionLayout;
using TestSupport::SceneStandIn;

// What one kind's file holds, for every kind that has a file.
std::map<SaveInfoType, std::string> SaveFiles() {
    std::map<SaveInfoType, std::string> files;
    for (int k = 1; k <= SaveInfoKinds::Count; ++k) {
        const auto type = static_cast<SaveInfoType>(k);
        if (auto text = Engine::FileSystem::ReadAllText(SaveInfoManager::GetSavePath(type)))
            files[type] = *text;
    }
    return files;
}

// Counts of the finished steps the scene answered.
struct Answered {
    int felled = 0, peeled = 0, planks = 0, strips = 0;
    std::map<std::string, int> putDowns;  // per porter route
};

Answered Count(const SceneStandIn& scene) {
    Answered a;
    for (const auto& m : scene.Answers()) {
        if (auto* f = dynamic_cast<ForestAnimContext*>(m.context.get()))
            a.felled += f->type == ForestAnimType::CuttingDownTree;
        if (auto* p = dynamic_cast<PeelingAnimContext*>(m.context.get()))
            a.peeled += p->type == FactoryAnimType::PutInStorage;
        if (auto* c = dynamic_cast<CuttingAnimContext*>(m.context.get());
            c && c->type == FactoryAnimType::PutInStorage)
            (c->areaID == ProductionLayout::CuttingPlank ? a.planks : a.strips) += 1;
        if (auto* p = dynamic_cast<PorterAnimContext*>(m.context.get());
            p && p->type == PorterAnimType::PutDown)
            a.putDowns[p->areaID] += 1;
    }
    return a;
}

class ProductionScenarioTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        TestSupport::ProductionTest::CompleteTutorial();
        PlayerHelper::ProgressionLevelUp(1);
        GameManager::I()->Initialize(ProductionLayout::Build());
        ASSERT_TRUE(GameManager::I()->InitializeOver());
        Debuger::EnableDebugLog(false);  // ten minutes of developer lines say nothing here
        scene = SceneStandIn::Create(2);
        scene->Delay(UIAnimType::Porter, 6);  // walks take longer than a hit
        scene->Delay(UIAnimType::Peeling, 4);
        scene->Delay(UIAnimType::Cutting, 4);
    }

    // Frames of 1/30 s; the device clock keeps pace.
    void Run(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            for (int f = 0; f < 30; ++f) {
                Engine::WallClock::Advance(f % 3 == 2 ? 34 : 33);
                Step(1);
            }
        }
    }

    SceneStandIn* scene = nullptr;
};

// Ten minutes of the whole road from the new save: logs felled and carried to the peeler, peeled logs to
// the cutters, planks and strips to the product storages, gold paid all along; and what the save files hold
// is the game's state, which a new load reads back unchanged.
TEST_F(ProductionScenarioTest, TenMinutesOfProduction) {
    const BigNum goldBefore = PropsHelper::GetGoldNum();
    Run(600);

    Answered a = Count(*scene);
    // Two lumberjacks fell a tree each about every ten seconds, as fast as eight trees grow back; the
    // machines and porters keep up with them.
    EXPECT_GE(a.felled, 100);
    EXPECT_GE(a.peeled, 100);
    EXPECT_GE(a.planks, 30);
    EXPECT_GE(a.strips, 30);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_GE(a.putDowns[ProductionLayout::Porters[i]], 50) << ProductionLayout::Porters[i];
    EXPECT_GT(PropsHelper::GetGoldNum(), goldBefore + BigNum(5000));
    EXPECT_GT(PlayerHelper::GetTarDataCount(PlayerHelper::Add_Plank_SaveKey, 0), 0);
    EXPECT_GT(PlayerHelper::GetTarDataCount(PlayerHelper::Add_Strip_SaveKey, 0), 0);
    const int planks = PropsHelper::GetPlankNum(), strips = PropsHelper::GetStripNum();
    EXPECT_GT(planks, 0);
    EXPECT_GT(strips, 0);

    // The app goes to the background: everything the game changed is in its files.
    runtime->SendApplicationPause(true);
    const auto written = SaveFiles();
    SaveInfoManager& s = save();
    for (const auto& [type, text] : written) s.WriteSaveInfo(type);
    ASSERT_TRUE(s.SaveAll());
    EXPECT_EQ(SaveFiles(), written);

    // A new load of the map reads the same state back.
    ProfitManager::I()->StopUpdate(true);
    Engine::Object::Destroy(scene->gameObject());
    Step(1);
    GameManager::I()->Initialize(ProductionLayout::Build());
    ASSERT_TRUE(GameManager::I()->InitializeOver());
    for (const auto& [type, text] : written) s.WriteSaveInfo(type);
    ASSERT_TRUE(s.SaveAll());
    EXPECT_EQ(SaveFiles(), written);
    EXPECT_EQ(PropsHelper::GetPlankNum(), planks);
    EXPECT_EQ(PropsHelper::GetStripNum(), strips);
}

}  // namespace
