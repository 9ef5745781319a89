/*
 * Drives the tutorial scheduler purely through saved state and checks which step it opens. A test
 * writes the level, the done marks, goods, orders, managers or train states, then runs one
 * scheduler check and compares the step that started. Recording routines stand in for the real
 * steps, so a started step only notes itself and waits. Opening a step does not mark it done, so a
 * test marks it itself before it expects the next one.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "engine/io/PlayerPrefs.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/ProfitManager.h"
#include "support/LogCapture.h"
#include "support/StandInWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"

using namespace Brenlow::UI;
using L = TestSupport::StandardLayout;
using S = TutorialStep;

namespace {

class TutorialSchedulerTest : public TutorialTest::TutorialTestBase {
protected:
    static UIOutManager& out() { return *UIOutManager::I(); }
    // Writes the saved level alone, so steps of lower levels stay pending unless a test marks
    // them.
    static void SetLevel(int level) { Engine::PlayerPrefs::SetInt("ProgressionConfig_SaveKey", level); }
    static void Done(std::initializer_list<S> steps) {
        for (S s : steps) SystemDefine::WriteTutorial(s);
    }
    // Changes only the first prop of the storage. It returns void because ASSERT_TRUE needs that,
    // and a failed assert leaves this helper but not the calling test.
    void SetGoods(const char* storage, int num) {
        StorageDetailInfo* info = save().StorageInfo_Save()->TryGet(storage);
        ASSERT_TRUE(info && !info->props.empty()) << storage;
        info->props.front().num = num;
    }
    // One scheduler check; the step it opened, None when it opened nothing. The step is then let go
    // and its overlay closed, as a finished step would.
    S Check() {
        // The list of started steps grows over the whole test, so its last entry counts only if
        // the size rose during this check. Otherwise a check that opens nothing would report the
        // previous step.
        const size_t before = steps.started.size();
        const bool opened = out().CheckTutorial();
        const S step = steps.started.size() > before ? steps.started.back() : S::None;
        EXPECT_EQ(opened, step != S::None);
        // The recorded routine still waits here, as nothing in these tests sets its release flag.
        // Left open, the overlay would make the next check return false at once.
        if (UITutorialWindow* w = Overlay()) w->DestoryWindow();
        kit->Step();
        return step;
    }
    // Built with the fixture, before SetUp, and destroyed after TearDown, so the recording
    // routines are in place for the whole life of the game under test.
    TutorialTest::RecordingSteps steps;
};

TEST_F(TutorialSchedulerTest, FirstPendingStepOfTheLevelIsTheOnlyCandidate) {
    // The order within a level is not numeric: at level 1, Tul_14 comes before Tul_13. Only the
    // current level counts: level 2 with nothing done opens Tul_16, although all of level 1 is
    // pending.
    const struct {
        int level;
        std::vector<S> done;
        S opens;
    } cases[] = {
        {1, {}, S::Tul_1},
        {1, {S::Tul_1, S::Tul_2}, S::Tul_3},
        {1, {S::Tul_1, S::Tul_2, S::Tul_3, S::Tul_4, S::Tul_6}, S::Tul_14},
        {1, {S::Tul_1, S::Tul_2, S::Tul_3, S::Tul_4, S::Tul_6, S::Tul_14}, S::Tul_13},
        {2, {}, S::Tul_16},
        {2, {S::Tul_16}, S::Tul_7},
        {2, {S::Tul_16, S::Tul_7}, S::Tul_8},
        {3, {}, S::Tul_17},
        {3, {S::Tul_17}, S::Tul_21},
        {4, {}, S::None},
        {5, {}, S::None},
        {0, {}, S::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.done.size() << " done");
        // The done marks and the level live in PlayerPrefs, so this keeps one row from leaking
        // into the next.
        Engine::PlayerPrefs::DeleteAll();
        SetLevel(c.level);
        for (S s : c.done) SystemDefine::WriteTutorial(s);
        EXPECT_EQ(Check(), c.opens);
    }
}

TEST_F(TutorialSchedulerTest, AFalseConditionBlocksTheLaterStepsOfTheLevel) {
    SetLevel(1);
    Done({S::Tul_1, S::Tul_2, S::Tul_3});
    SetGoods(L::LogStorage, 5);  // Tul_6's goods are there, Tul_4's not
    for (const char* pile : {"tree_logArea_01", "tree_logArea_02", "tree_logArea_03"}) SetGoods(pile, 0);
    EXPECT_EQ(Check(), S::None);
    EXPECT_EQ(Check(), S::None) << "tried again each second";
    // One log in any single pile is tested here with the middle one: the other two stay at 0 and
    // Tul_4 still opens.
    SetGoods("tree_logArea_02", 1);
    EXPECT_EQ(Check(), S::Tul_4);
    Done({S::Tul_4});
    SetGoods(L::LogStorage, 0);
    EXPECT_EQ(Check(), S::None) << "Tul_6 waits for logs in the log storage";
    SetGoods(L::LogStorage, 1);
    EXPECT_EQ(Check(), S::Tul_6);

    // Level 2: Tul_11 needs a completed order; Tul_19, whose condition always holds, is not tried.
    SetLevel(2);
    Done({S::Tul_16, S::Tul_7, S::Tul_8});
    EXPECT_EQ(Check(), S::None);
    OrderInfo order;
    order.id = "order_1";
    (*save().CompleteOrderInfo_Save())[order.id] = order;
    EXPECT_EQ(Check(), S::Tul_11);
}

TEST_F(TutorialSchedulerTest, ConditionsWithWindowsAndTrains) {
    SetLevel(2);
    Done({S::Tul_16, S::Tul_7, S::Tul_8, S::Tul_11});
    // An open window does not hold back Tul_19, unlike Tul_20 below, which stays closed while the
    // shop is shown.
    TestSupport::ShowStandInWindow(WindowID::WindowID_Harvest);
    ASSERT_TRUE(UIManager::I()->IsWindowShown(WindowID::WindowID_Harvest));
    EXPECT_EQ(Check(), S::Tul_19);
    EXPECT_FALSE(UIManager::I()->IsWindowShown(WindowID::WindowID_Harvest))
        << "its condition hides the windows";

    Done({S::Tul_19});
    // Tul_20 needs a hired manager and no open shop. Each is missing once, on its own, before both
    // hold.
    save().ManagerInfo_Save()->clear();
    EXPECT_EQ(Check(), S::None) << "no manager hired";
    save().ManagerInfo_Save()->emplace_back().ID = 510001;
    TestSupport::ShowStandInWindow(WindowID::WindowID_Shop);
    EXPECT_EQ(Check(), S::None) << "the shop is open";
    UIManager::I()->HideAllShownWindow(true);
    kit->Step();
    EXPECT_EQ(Check(), S::Tul_20);

    SetLevel(3);
    Done({S::Tul_17, S::Tul_21});
    TrainDetailInfoSet* trains = save().TrainDetailInfo_Save();
    ASSERT_TRUE(trains && !trains->empty());
    // The departure step while a train is on its way: leaving, or away already after a restart.
    const struct {
        TrainAnimState state;
        S opens;
    } trainCases[] = {{TrainAnimState::Free, S::None},
                      {TrainAnimState::Leave, S::Tul_22},
                      {TrainAnimState::WaitForback, S::Tul_22},
                      {TrainAnimState::Back, S::None},
                      {TrainAnimState::Reward, S::None}};
    // With every train set to Free, the state given to the first train alone decides each row.
    for (TrainDetailInfo& t : *trains) t.animState = TrainAnimState::Free;
    for (const auto& c : trainCases) {
        trains->front().animState = c.state;
        EXPECT_EQ(Check(), c.opens) << "train state " << static_cast<int>(c.state);
    }
}

TEST_F(TutorialSchedulerTest, ShownOverlayOfflineWindowAndThePorterMarker) {
    SetLevel(1);
    Done({S::Tul_14});
    ASSERT_TRUE(out().StartTutorialFromWindow(S::Tul_1));
    EXPECT_FALSE(out().StartTutorialFromWindow(S::Tul_2)) << "a step is running";
    // Called directly, since Check() would close the overlay that has to stay shown here.
    EXPECT_FALSE(out().CheckTutorial());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(UIOutManager::Tul_14_porterSaveKey))
        << "a shown overlay returns before the marker check";
    Overlay()->DestoryWindow();
    kit->Step();
    // The offline window blocks the step but not the marker: the check opens nothing, yet the key
    // is written.
    ProfitManager::I()->offlineWindowShowed = true;
    EXPECT_EQ(Check(), S::None);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(UIOutManager::Tul_14_porterSaveKey));
    ProfitManager::I()->offlineWindowShowed = false;
    EXPECT_EQ(Check(), S::Tul_1);

    // This also removes the marker written above, so the key found at the end must come from the
    // check that follows, even with no step left to open.
    Engine::PlayerPrefs::DeleteAll();
    for (int i = 1; i <= static_cast<int>(S::Tul_22); ++i) SystemDefine::WriteTutorial(static_cast<S>(i));
    EXPECT_EQ(Check(), S::None);
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(UIOutManager::Tul_14_porterSaveKey));
}

// A window asked for just before a step begins would show over the step's overlay, covering what it
// points at and leaving the player nothing to tap: the step waits until the window is up.
TEST_F(TutorialSchedulerTest, AStepWaitsForAWindowOnItsWay) {
    SetLevel(1);
    kit->manager().ShowWindow(WindowID::WindowID_Setting, {});
    ASSERT_TRUE(kit->manager().IsLoading());
    EXPECT_EQ(Check(), S::None);
    // The bound turns a window that never finishes loading into a failed assert instead of an
    // endless loop.
    for (int i = 0; i < 30 && kit->manager().IsLoading(); ++i) kit->Step();
    ASSERT_FALSE(kit->manager().IsLoading());
    EXPECT_EQ(Check(), S::Tul_1);
}

TEST_F(TutorialSchedulerTest, AStepWhoseTargetIsMissingEndsDoneWithTheWayOpen) {
    SetLevel(1);
    ASSERT_TRUE(out().StartTutorialFromWindow(S::Tul_3));
    // Puts an entry in the dictionary so that the empty check below proves the step's end clears
    // it.
    out().TarAreaDic[AreaType::Harvest] = L::Harvest;
    TestSupport::LogCapture log;
    out().EndTutorialStep("no worker at the first tree");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "no worker at the first tree"));
    // HasTutorial is true while a step is still pending, so false means done.
    EXPECT_FALSE(SystemDefine::HasTutorial(S::Tul_3));
    EXPECT_TRUE(out().TarAreaDic.empty());
    EXPECT_FALSE(game->ForbidEnterWindow());
    EXPECT_FALSE(game->IsInTutorial);
    EXPECT_EQ(Overlay(), nullptr);
    kit->Step();
    // Tul_3 was started out of turn, so Tul_1 is still the first pending step of level 1.
    EXPECT_EQ(Check(), S::Tul_1) << "the scheduler goes on with the level's next pending step";
}

TEST_F(TutorialSchedulerTest, CompletingALevelMarksOnlyThatLevelsList) {
    // Steps in no row must stay pending throughout. Tul_22 is one of them: a check can open it at
    // level 3, but completing level 3 does not mark it.
    const struct {
        int level;
        std::vector<S> marked;
    } cases[] = {
        {1, {S::Tul_1, S::Tul_2, S::Tul_3, S::Tul_4, S::Tul_6, S::Tul_14, S::Tul_13, S::Tul_18, S::Tul_15}},
        {2, {S::Tul_16, S::Tul_7, S::Tul_8, S::Tul_11, S::Tul_19, S::Tul_20}},
        {3, {S::Tul_17, S::Tul_21}},
        {4, {}},
        {5, {}},
        {0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Engine::PlayerPrefs::DeleteAll();
        // The level comes from the argument; no saved level is set in this loop.
        out().CompleteLvTul(c.level);
        for (int i = 1; i <= static_cast<int>(S::Tul_22); ++i) {
            const S s = static_cast<S>(i);
            const bool marked = std::find(c.marked.begin(), c.marked.end(), s) != c.marked.end();
            EXPECT_EQ(SystemDefine::HasTutorial(s), !marked) << ToString(s);
        }
        EXPECT_TRUE(steps.started.empty()) << "no step runs";
    }
    // A level-up from 2 to 3 with Tul_11 pending: it is marked without running, the next check offers Tul_17.
    Engine::PlayerPrefs::DeleteAll();
    // Level 1 is completed and three level 2 steps are done, which leaves Tul_11, Tul_19 and
    // Tul_20 for the second call to mark.
    out().CompleteLvTul(1);
    Done({S::Tul_16, S::Tul_7, S::Tul_8});
    out().CompleteLvTul(2);
    SetLevel(3);
    EXPECT_FALSE(SystemDefine::HasTutorial(S::Tul_11));
    EXPECT_EQ(Check(), S::Tul_17);
}

}  // namespace
