#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/io/WallClock.h"
#include "save/SaveInfoManager.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/TrainHelper.h"
#include "support/SceneStandIn.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::StandardLayout;

// A player at level 3 opens the iron cave, hires and trains a miner, sends the cart whenever there is ore
// and collects the train's rewards: the engine's schedule, the scene's answers and the clock run together.
class MineralScenario : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        Engine::Random::InitState(27);
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, 3);
        LoadLayout(StandardLayout::Build());
        scene = TestSupport::SceneStandIn::Create();
        profit = ProfitManager::I();
        profit->Initialize();
        profit->CheckAfterInitialize();
    }
    // One tenth of a second of play.
    void Tick() {
        profit->OnUpdate(0.1f, 0.1f);
        Engine::WallClock::Advance(100);
        Step(1, 0.1f);
    }

    TestSupport::SceneStandIn* scene = nullptr;
    ProfitManager* profit = nullptr;
};

TEST_F(MineralScenario, ThirtyMinutesOfMiningDeliverAndPayTrainOrders) {
    MineralCaveDetailInfo& cave = *MineralCaveHelper::GetMineralCaveInfo(StandardLayout::Cave1);
    ASSERT_TRUE(cave.waitTouchUnlock);                           // the after-load check found level 3 reached
    MineralCaveHelper::UnlockCave(StandardLayout::Cave1, true);  // the tap on the wait sign
    Step(2);
    TrainDetailInfo& train = *TrainHelper::GetTrainInfo(StandardLayout::Train);
    ASSERT_EQ(train.animState, TrainAnimState::Free);
    ASSERT_GT(train.orderID, 0);

    const int miner = cave.workers[0].id;
    MineralCaveHelper::UnlockMiner(cave.id, miner);
    for (int i = 0; i < 4; ++i) MineralCaveHelper::LvUpMiner(cave.id, miner);
    ASSERT_EQ(MineralCaveHelper::GetDigAtk(cave), 10);

    const BigNum diamonds = PropsHelper::GetDiamondNum();
    int collected = 0;
    for (int t = 0; t < 30 * 60 * 10; ++t) {
        Tick();
        if (cave.animState == MineralCaveAnimState::Free && cave.mineralCapCur > 0 &&
            MineralCaveHelper::CanSendMineral(cave.endRegion, cave.mineralId))
            MineralCaveHelper::SendMineral(cave.areaID);  // the cart button
        if (train.animState == TrainAnimState::Reward) {
            TrainHelper::GetTrainOrderReward(train.areaID, true);  // the reward button
            ++collected;
        }
    }
    const int completed = PlayerHelper::GetTarDataCount(PlayerHelper::Add_MinerOrder_SaveKey, 0);
    EXPECT_GE(completed, 1);
    EXPECT_GE(collected, 1);
    EXPECT_LE(collected, completed);
    EXPECT_GT(PropsHelper::GetDiamondNum(), diamonds);
    EXPECT_LE(cave.mineralCapCur, cave.mineralCapMax);
}

}  // namespace
