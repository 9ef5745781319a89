/*
 * Drives the developer cheat window by tapping its buttons and checks what each one does to the
 * save, the preferences and the test switches. SetUp starts the game on the standard layout, shows
 * the HUD and opens the window from there. Press then taps a button and reads the tip it caused
 * from the manager's list of requested windows. Storage and Train give direct access to the save,
 * so a test can arrange a state before a tap and inspect it afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "config/TestHelper.h"
#include "core/BigNum.h"
#include "devtools/UITestWindow.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "game/GameManager.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "support/WindowKit.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/UIOutManager.h"
#include "ui/hud/UIMenuWindow.h"

using namespace Brenlow::UI;
using ::testing::IsEmpty;
using TestSupport::StandardLayout;

namespace {

// The cheat window opened from the HUD's test button over the standard layout, its buttons tapped.
class CheatWindowTest : public TestSupport::SimTest {
protected:
    // The order matters: the game must have finished initialising before the HUD is shown, and the
    // HUD must exist before its test button can be tapped.
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        GameManager::I()->Initialize(StandardLayout::Build());
        ASSERT_TRUE(GameManager::I()->InitializeOver());
        kit = std::make_unique<TestSupport::WindowKit>();
        UIOutManager::I()->ShowMenu();
        // Loading takes a number of frames. The limit of ten keeps a load that never ends from
        // hanging the run; the null check below then reports it.
        for (int i = 0; i < 10 && kit->manager().IsLoading(); ++i) kit->Step();
        kit->Step();
        hud = kit->manager().GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu);
        ASSERT_NE(hud, nullptr);
        AdvanceSeconds(1);
        ASSERT_TRUE(kit->Tap(*hud, "RightRoot/TestBtn"));
        for (int i = 0; i < 10 && kit->manager().IsLoading(); ++i) kit->Step();
        kit->Wait(0.5f);
        window = kit->manager().GetGameWindowScript<UITestWindow>(WindowID::WindowID_Test);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        // The kit goes first, in the reverse order of SetUp, while the game it was built on still
        // stands.
        kit.reset();
        SimTest::TearDown();
    }
    // Taps a button of the panel; the tip it asked for, or "" when none.
    std::string Press(const std::string& button) {
        // Requests stay in the manager's list, so only those added after this point belong to this
        // tap.
        const size_t before = kit->manager().RequestedWindows().size();
        EXPECT_TRUE(kit->Tap(*window, "Container/Buttons/" + button)) << button;
        const auto& asked = kit->manager().RequestedWindows();
        for (size_t i = before; i < asked.size(); ++i) {
            if (asked[i].id != WindowID::WindowID_NormalTip) continue;
            auto* tip = asked[i].data
                            ? dynamic_cast<NormalTipWindowContextData*>(asked[i].data->contextData.get())
                            : nullptr;
            // A tip without the expected context data gives "(no record)", which keeps it apart
            // from "", the answer when no tip was asked for.
            return tip ? tip->tipStr : "(no record)";
        }
        return "";
    }
    // The id must name a storage of the layout, as the lookup result is dereferenced directly. The
    // reference leads into the save itself, so writing to it changes what the buttons work on.
    StorageDetailInfo& Storage(const char* id) { return *save().StorageInfo_Save()->TryGet(id); }
    // The first train in the save; the layout must hold at least one.
    TrainDetailInfo& Train() { return *save().TrainDetailInfo_Save()->begin(); }

    std::unique_ptr<TestSupport::WindowKit> kit;
    UIMenuWindow* hud = nullptr;
    UITestWindow* window = nullptr;
};

TEST_F(CheatWindowTest, OpensFromTheHudAndGrantsThroughTheHelpers) {
    kit->Screenshot("UITestWindow");
    EXPECT_THAT(kit->CheckLayout(*window), IsEmpty());  // developer labels, the same in every language
    // Read before the tap so that the gain is checked, whatever amount the layout starts with.
    const BigNum gold = PropsHelper::GetGoldNum();
    EXPECT_EQ(Press("AddGold"), "");
    EXPECT_EQ(PropsHelper::GetGoldNum(), gold + BigNum(10000000));
    kit->Wait(1.2f);  // the HUD sums the second's gain into its "+gold" tip
    EXPECT_TRUE(hud->GoldTipShowing());
    EXPECT_EQ(hud->m_GoldAddTipText->text(), "+" + BigNum(10000000).ToString());
    Press("AddDiamond");
    Press("AddFame");
    EXPECT_EQ(PropsHelper::GetFame(), 100);
    // The stock is capped by the storage: a tap adds 20 but never goes beyond max, so 40 of 50
    // would become 50 and not 60.
    const int peeled = Storage(StandardLayout::PeeledLogStorage).props[0].num;
    Press("AddPeeledLog");
    EXPECT_EQ(Storage(StandardLayout::PeeledLogStorage).props[0].num,
              std::min(peeled + 20, Storage(StandardLayout::PeeledLogStorage).props[0].max));
    const int strips = Storage(StandardLayout::StripStorage).props[0].num;
    Press("AddPlank");  // planks only: the strip storage keeps its stock
    EXPECT_EQ(Storage(StandardLayout::StripStorage).props[0].num, strips);

    EXPECT_EQ(Press("CompleteAllTutorial"), "已跳过所有教程");
    // Walks the steps by number, from 0 up to and including Tul_22, and wants none of them
    // reported by HasTutorial after the skip.
    for (int step = 0; step <= static_cast<int>(TutorialStep::Tul_22); ++step)
        EXPECT_FALSE(SystemDefine::HasTutorial(static_cast<TutorialStep>(step))) << step;
    // A skipped step is kept in the preferences, under a key that ends in the step's name.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("TutorialSaveKeyTul_3"), "value");
}

// Switches start off in every run; turning the bubble one on makes its check due, turning it off
// leaves the stored time.
TEST_F(CheatWindowTest, SwitchesToggleWithTheirTips) {
    EXPECT_FALSE(TestHelper::UseTestBubbleInterval);
    EXPECT_FALSE(TestHelper::UseTestHarvestPlanter);
    // Taken before the tap. The stored check time must lie about 60 s earlier, with 2 s of
    // tolerance for time passing in between.
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    EXPECT_EQ(Press("BubbleInterval"), "已开启测试气泡间隔");
    EXPECT_TRUE(TestHelper::UseTestBubbleInterval);
    const std::string due = Engine::PlayerPrefs::GetString("OverAllEventCheckLastTime2");
    EXPECT_NEAR(std::stoll(due), now - 60, 2);
    kit->Wait(0.4f);
    EXPECT_EQ(Press("BubbleInterval"), "已关闭测试气泡间隔");
    EXPECT_FALSE(TestHelper::UseTestBubbleInterval);
    // The very same text as after switching on, so switching off did not rewrite it.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("OverAllEventCheckLastTime2"), due);
    // Each row holds the address of its switch, so the loop reads the flag as it is after the tap.
    const struct {
        const char* button;
        bool* flag;
        const char* on;
    } toggles[] = {
        {"UseTestHarvestPlanter", &TestHelper::UseTestHarvestPlanter, "已开启伐木工/种植工加速"},
        {"UseTestTempAutoOrder", &TestHelper::UseTestTempAutoOrder, "已开启临时销售经理时间缩短功能"},
        {"UseTestMineralProduceTime", &TestHelper::UseTestMineralProduceTime, "已开启加速矿洞生产"},
        {"OverallInterval", &TestHelper::UseTestOverallEventInterval, "已开启测试全局事件间隔"},
    };
    for (const auto& t : toggles) {
        kit->Wait(0.4f);
        EXPECT_EQ(Press(t.button), t.on);
        EXPECT_TRUE(*t.flag) << t.button;
    }
}

// Emptying sets every item of every storage to 0, as its tip says.
TEST_F(CheatWindowTest, EmptyingClearsEveryItemOfEveryStorage) {
    StorageDetailInfo& pile = Storage(StandardLayout::LogStorage);
    pile.props[0].num = pile.props[0].max;
    // A second item in one storage and stock in another catch a button that clears only the first
    // item or only one storage.
    pile.props.push_back(StorageProp{101002, 7, 50});
    Storage(StandardLayout::PlankStorage).props[0].num = 3;
    EXPECT_EQ(Press("ClearAllStorage"), "已清空所有仓库");
    for (const auto& [id, storage] : *save().StorageInfo_Save())
        for (const StorageProp& p : storage.props) EXPECT_EQ(p.num, 0) << id << " " << p.id;
}

// Halving keeps at least 1 and both required amounts agree; a train on its way keeps its order. Every
// press rewrites the train file, with a train to change or not.
TEST_F(CheatWindowTest, TrainButtonsChangeOnlyTheTrainsTheyName) {
    TrainDetailInfo& train = Train();
    // Unlocked and free is the state in which the button changes an order; further down, a leaving
    // train is passed over.
    train.state = UIBuildingState::Unlock;
    train.animState = TrainAnimState::Free;
    train.props = SaveList<TrainOrderInfo>::Empty();
    // Halving 1 in whole numbers would give 0, so this item shows the lower limit of 1.
    train.props.push_back(TrainOrderInfo{100005, 0, 1, BigNum(), BigNum(1)});
    // The requirement 5 becomes 2 as an integer and 2.5 as a BigNum. The amount already loaded
    // goes from 4 to 2, so it does not exceed the new requirement.
    train.props.push_back(TrainOrderInfo{100005, 4, 5, BigNum(4), BigNum(5)});
    EXPECT_EQ(Press("MinusTrainOrderRequire"), "已减少所有火车订单一半需求");
    EXPECT_EQ(train.props[0].maxValue, 1);
    EXPECT_EQ(train.props[1].maxValue, 2);
    EXPECT_EQ(train.props[1].curValue, 2);
    EXPECT_EQ(train.props[1].maxBigValue.ToString(), "2.5");
    const std::string file = SaveInfoManager::GetSavePath(SaveInfoType::Train);
    ASSERT_TRUE(Engine::FileSystem::FileExists(file));

    train.animState = TrainAnimState::Leave;
    kit->Wait(0.4f);
    Press("MinusTrainOrderRequire");
    // Still 2: another halving would have made it 1.
    EXPECT_EQ(train.props[1].maxValue, 2);

    // Deleted first, so that finding the file again proves a new write and not a leftover from the
    // earlier taps.
    Engine::FileSystem::Delete(file);
    kit->Wait(0.4f);
    EXPECT_EQ(Press("MinusTrainBackTime"), "已设置所有火车1分钟后返回");
    ASSERT_TRUE(SaveInfoManager::I()->SaveAll());       // the files on their way in the background
    EXPECT_TRUE(Engine::FileSystem::FileExists(file));  // no train was waiting, the file is written anyway
    train.animState = TrainAnimState::WaitForback;
    kit->Wait(0.4f);
    Press("MinusTrainBackTime");
    // The return time is set from the server clock at the tap, one minute ahead. The comparison is
    // exact, so that clock must not move between the tap and this line.
    EXPECT_EQ(train.backTime, TimeUtility::GetCurrentServerTime().AddMinutes(1));
}

TEST_F(CheatWindowTest, ExpansionStopsAtTheLastLevelAndOtherwiseClosesTheWindow) {
    const int level = PlayerHelper::GetProgressionLevel();
    EXPECT_EQ(Press("Extension"), "");
    EXPECT_EQ(PlayerHelper::GetProgressionLevel(), level + 1);
    kit->Wait(0.5f);
    // A closed window is no longer found by the manager. The pointer held in window is stale from
    // here until it is fetched again below.
    EXPECT_EQ(kit->manager().GetGameWindowScript<UITestWindow>(WindowID::WindowID_Test), nullptr);

    while (PlayerHelper::GetProgressionLevel() < 5) PlayerHelper::ProgressionLevelUp(1);
    AdvanceSeconds(1);
    // The expansion closed the window, so it is opened anew through the HUD as in SetUp.
    ASSERT_TRUE(kit->Tap(*hud, "RightRoot/TestBtn"));
    for (int i = 0; i < 10 && kit->manager().IsLoading(); ++i) kit->Step();
    kit->Wait(0.5f);
    window = kit->manager().GetGameWindowScript<UITestWindow>(WindowID::WindowID_Test);
    ASSERT_NE(window, nullptr);
    // At level 5 there is nothing left to expand: the button answers with a tip and the level
    // stays as it is.
    EXPECT_EQ(Press("Extension"), "已扩建至最大等级");
    EXPECT_EQ(PlayerHelper::GetProgressionLevel(), 5);
}

}  // namespace
