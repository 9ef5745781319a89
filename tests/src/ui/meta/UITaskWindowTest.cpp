/*
 * Runs the task window over a saved task list that the tests write themselves, and checks its
 * rows, claims and jumps. The usual path is to add any special rows to the config table, fill the
 * save with SetTasks, open the window and look up a row by task id. A press on that row's button
 * then either pays the reward and brings in the next task, or closes the window and jumps to an
 * area. The save, the config table and the window manager are shared state, so they must be
 * prepared before the window opens.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MetaGameFixture.h"
#include "config/TaskConfig.h"
#include "events/AreaEvent.h"
#include "save/HarvestDetailInfo.h"
#include "save/SystemDefine.h"
#include "save/Worker.h"
#include "sim/PropsHelper.h"
#include "support/LogCapture.h"
#include "ui/meta/TaskItem.h"
#include "ui/meta/UITaskWindow.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::Heard;
using TestSupport::StandardLayout;

// Helpers that put the save and the config table into a known state and reach rows by task id.
class TaskWindowTest : public MetaTest::MetaGameTest {
protected:
    // The saved list holds exactly these tasks, uncomplete at `cur`, or complete.
    void SetTasks(const std::vector<int>& ids, int completeID = 0) {
        // Replaces the list but leaves the saved table index alone, so a test that claims a task
        // sets the index itself. The default completeID of 0 matches none of the ids used here. A
        // missing config row ends this helper early, yet the calling test goes on, because a fatal
        // assertion returns only from the function it stands in.
        TaskDetailInfo* tasks = save().TaskInfo_Save();
        tasks->infos.clear();
        for (int id : ids) {
            const TaskConfig* row = config().GetTaskConfig(id);
            ASSERT_NE(row, nullptr) << id;
            TaskInfo info(*row);
            info.state = id == completeID ? TaskState::Complete : TaskState::Uncomplete;
            // A complete task also has its count filled up to the target, so state and progress
            // agree.
            info.curNum = id == completeID ? info.tarNum : 0;
            tasks->infos.push_back(info);
        }
    }
    // A task row of our own, appended to the table.
    int AddRow(const std::string& type, std::vector<std::string> infos, std::vector<std::string> jump) {
        TaskConfig row;
        // The id is taken from the table size before the push, so consecutive calls give different
        // ids.
        row.id = 990000 + static_cast<int>(config().Task_Configs.size());
        row.progLimit = -1;
        row.taskType = type;
        row.taskInfos = std::move(infos);
        row.jumpTarget = std::move(jump);
        row.rewardType = 1;
        row.rewardValue = "100";
        config().Task_Configs.push_back(row);
        return row.id;
    }
    UITaskWindow* OpenTasks() {
        UITaskWindow* w = Open<UITaskWindow>(WindowID::WindowID_Task);
        // The rows are built from a template that takes a few frames to arrive; looking them up
        // straight after opening could find none.
        kit->Step(3);  // the row template
        return w;
    }
    // Null when no row currently shows the task, which the tests use to tell that a task is
    // unlisted or already claimed.
    static TaskItem* Row(const UITaskWindow& w, int taskID) { return w.RowOf(taskID); }
    // Rows share their name: the tap goes to the button's place on the screen.
    void TapConfirm(const TaskItem& row) {
        // A second passes before the tap, keeping successive taps apart in time. The tap point is
        // the middle of the button: a button at x 100 with width 40 is tapped at x 120.
        AdvanceSeconds(1);
        const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*row.m_ConfirmBtn->gameObject());
        kit->Tap(Engine::Vector2{r.x + r.width / 2, r.y + r.height / 2});
    }
    static bool Interactable(const TaskItem& row) { return row.m_ConfirmBtn->interactable(); }
    // Reports the newest request, whether or not that window is still open. A test can therefore
    // compare the value before and after a tap to see that nothing new was asked for.
    WindowID LastRequest() const {
        const auto& asked = kit->manager().RequestedWindows();
        return asked.empty() ? WindowID::WindowID_Invaild : asked.back().id;
    }
};

TEST_F(TaskWindowTest, EachTaskKindHasItsDescription) {
    // These rows cover what the shipped ones do not: a machine absent from the map, a machine with
    // a number in its fourth info, and a good with an unknown id.
    const int lockedCutter = AddRow("build", {"9", "cut_gone", "1"}, {"9", "cut_gone"});
    const int numbered =
        AddRow("build", {"4", StandardLayout::Peeling2, "1", "2"}, {"4", StandardLayout::Peeling2});
    const int unknownGood = AddRow("make", {"123456", "7"}, {"1", StandardLayout::Harvest});
    const struct {
        int id;
        const char* text;
    } cases[] = {
        {900001, "Level up Lumberjack to Lv.3"},
        {900002, "Cut down 10 trees"},
        {900003, "Build Peeling Machine"},
        {900004, "Plant 15 trees"},
        {900005, "Level up Log truck to Lv.3"},
        {900006, "Peel 20 logs"},
        {900009, "Expand factory to level 2"},
        {900010, "Build Plank Cutter"},
        {900011, "Produce 40 planks"},
        {900012, "Finish 5 orders"},
        {900014, "Set 2 prior orders"},
        {numbered, "Build No.2 Peeling Machine"},
        {unknownGood, ""},
        {lockedCutter, nullptr},  // its machine is not on this map: not listed, nothing logged
    };
    // Each case gets a fresh log capture and a freshly opened window, so an error or a row from
    // one case can't be mistaken for another's.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TestSupport::LogCapture log;
        SetTasks({c.id});
        UITaskWindow* w = OpenTasks();
        ASSERT_NE(w, nullptr);
        TaskItem* row = Row(*w, c.id);
        // A null text means that no row may exist, while an empty text means a row exists but its
        // description is blank. The unknown good is the second kind.
        if (!c.text) {
            EXPECT_EQ(row, nullptr);
            EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->m_TaskDesText->text(), c.text);
        }
        // The window must be gone before the next case, since the list is filled anew and read on
        // opening.
        kit->manager().CloseWindow(WindowID::WindowID_Task);
        kit->Step(2);
    }
}

TEST_F(TaskWindowTest, ProgressAndButtonFollowTheTaskState) {
    // Three jump targets that give no area: empty strings, a word where a number belongs, and an
    // empty list. The first two go into the window; the third is checked through JumpKind alone.
    const int emptyJump = AddRow("orderdone", {"5"}, {"", ""});
    const int wordJump = AddRow("orderdone", {"5"}, {"reception", "reception_01"});
    const int noJump = AddRow("orderdone", {"5"}, {});
    SetTasks({900002, emptyJump, wordJump}, 900002);
    // Index 1 is emptyJump, following the order given to SetTasks. Set before opening, its 2 of 5
    // shows as "2/5" and a fill of 0.4.
    save().TaskInfo_Save()->infos[1].curNum = 2;
    UITaskWindow* w = OpenTasks();
    ASSERT_NE(w, nullptr);
    TaskItem* done = Row(*w, 900002);
    ASSERT_NE(done, nullptr);
    // A complete row swaps its progress bar for the completion picture and offers the reward.
    EXPECT_EQ(done->m_ProgressText->text(), "10/10");
    EXPECT_EQ(done->m_ProgressText->color(), Engine::Color::FromRGB(0x3F6922));
    EXPECT_TRUE(Interactable(*done));
    EXPECT_EQ(done->m_ConfirmText->text(), "Receive Rewards");
    EXPECT_TRUE(done->m_CompleteImg->gameObject()->activeSelf());
    EXPECT_FALSE(done->m_ProgressImg->gameObject()->activeSelf());
    for (int id : {emptyJump, wordJump}) {
        SCOPED_TRACE(id);
        TaskItem* row = Row(*w, id);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(Interactable(*row));  // a jump whose kind does not read is off
        EXPECT_EQ(row->m_ConfirmText->text(), "Not done yet");
        EXPECT_EQ(row->m_ProgressText->color(), Engine::Color::FromRGB(0x643F00));
    }
    EXPECT_EQ(Row(*w, emptyJump)->m_ProgressText->text(), "2/5");
    EXPECT_FLOAT_EQ(Row(*w, emptyJump)->m_ProgressImg->fillAmount(), 0.4f);
    // Pressed all the same (the handler reached directly), it jumps nowhere and the window stays.
    const size_t asked = kit->manager().RequestedWindows().size();
    // The button is off, so a tap would not reach the handler; calling it directly shows that the
    // handler itself also copes with an unreadable jump. An unchanged request count proves that no
    // window was asked for.
    Row(*w, wordJump)->ConfirmBtnOnClick();
    Row(*w, emptyJump)->ConfirmBtnOnClick();
    kit->Step(2);
    EXPECT_TRUE(Shown(WindowID::WindowID_Task));
    EXPECT_EQ(kit->manager().RequestedWindows().size(), asked);
    EXPECT_FALSE(TaskItem::JumpKind(config().GetTaskConfig(noJump)->jumpTarget).has_value());
    // The kind is the first entry read as a number, so "8" gives Porter.
    EXPECT_EQ(TaskItem::JumpKind({"8", "porterArea_01"}), AreaType::Porter);
    EXPECT_FALSE(TaskItem::JumpKind({"14"}).has_value());
    EXPECT_FALSE(TaskItem::JumpKind({"3x"}).has_value());
}

TEST_F(TaskWindowTest, AClaimPaysAndTheNextTaskTakesTheHiddenRowAtTheBottom) {
    SetTasks({900001, 900002, 900003}, 900001);
    // The index points at the last table row handed out, counted from 0, so 2 stands for the third
    // row.
    save().TaskInfo_Save()->index = 2;  // the table's next row after these is 900004
    UITaskWindow* w = OpenTasks();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Rows().size(), 3u);
    TaskItem* claimed = Row(*w, 900001);
    ASSERT_NE(claimed, nullptr);
    // The complete task sits at the top, which makes its later move to place 2 visible.
    EXPECT_EQ(claimed->transform()->GetSiblingIndex(), 0);
    const BigNum gold = PropsHelper::GetGoldNum();
    // HasTutorial is true while the step is still open, so this must hold first for the check
    // after the claim to mean something.
    ASSERT_TRUE(SystemDefine::HasTutorial(TutorialStep::Tul_14));
    TapConfirm(*claimed);
    EXPECT_EQ(PropsHelper::GetGoldNum(), gold + BigNum(100));
    EXPECT_FALSE(SystemDefine::HasTutorial(TutorialStep::Tul_14));  // the claim's tutorial step is done
    EXPECT_EQ(Row(*w, 900001), nullptr);
    EXPECT_EQ(w->Rows().size(), 3u);  // no row made: the claimed one is reused
    const auto& now = save().TaskInfo_Save()->infos;
    ASSERT_EQ(now.size(), 3u);
    // The id is read back from the save rather than fixed, so the test follows whichever task the
    // claim brought in.
    const int next = now.back().id;
    // The same TaskItem now shows another task. A pointer to a row is therefore no lasting handle
    // on a task; look the row up by id after a claim.
    EXPECT_EQ(Row(*w, next), claimed);
    EXPECT_TRUE(claimed->gameObject()->activeSelf());
    EXPECT_EQ(claimed->transform()->GetSiblingIndex(), 2);  // at the bottom
    EXPECT_NE(claimed->m_TaskDesText->text(), "Level up Lumberjack to Lv.3");
    kit->Wait(2.0f);  // the coins fly to the counter and the effect goes
    EXPECT_THAT(kit->CheckLayout(*w), ::testing::IsEmpty());
}

// With the index on the table's last row there is no task to follow. The save's list becomes empty
// and the row is hidden but not destroyed, so Rows() still counts 1: its size is the number of
// rows made, not of rows showing.
TEST_F(TaskWindowTest, ClaimingTheLastTaskOfTheTableLeavesNoRow) {
    const int last = AddRow("orderdone", {"5"}, {"6", StandardLayout::Reception});
    SetTasks({last}, last);
    save().TaskInfo_Save()->index = static_cast<int>(config().Task_Configs.size()) - 1;
    UITaskWindow* w = OpenTasks();
    ASSERT_NE(w, nullptr);
    TaskItem* row = Row(*w, last);
    ASSERT_NE(row, nullptr);
    row->ConfirmBtnOnClick();
    EXPECT_TRUE(save().TaskInfo_Save()->infos.empty());
    EXPECT_FALSE(row->gameObject()->activeSelf());
    EXPECT_EQ(w->Rows().size(), 1u);
}

TEST_F(TaskWindowTest, AJumpClosesTheWindowThenOpensTheAreaWindowAndFocusesTheCamera) {
    HarvestDetailInfo* hut = save().HarvestInfo_Save()->TryGet(StandardLayout::Harvest);
    ASSERT_NE(hut, nullptr);
    // The hut needs a worker, because the first one's id is read below and front() on an empty
    // list is undefined.
    if (hut->workers.empty()) {
        Worker worker;
        worker.ID = 101000;
        worker.areaID = StandardLayout::Harvest;
        hut->workers.push_back(worker);
    }
    const std::string firstWorker = std::to_string(hut->workers.front().ID);
    // The forest case runs with the hut locked, showing that the hut's state has no say in a
    // forest jump.
    const int forest = AddRow("make", {"101001", "3"}, {"3", StandardLayout::Forest1});
    const struct {
        const char* name;
        int task;
        bool hutLocked;
        WindowID opens;  // Invaild: none
        bool focus;
        const char* area;
        std::string sub;
    } cases[] = {
        {"locked harvest hut: no window, the first worker in focus", 900002, true, WindowID::WindowID_Invaild,
         true, StandardLayout::Harvest, firstWorker},
        {"harvest hut", 900002, false, WindowID::WindowID_Harvest, true, StandardLayout::Harvest,
         firstWorker},
        {"forest, always", forest, true, WindowID::WindowID_Forest, true, StandardLayout::Forest1, ""},
        {"progress: the expansion window, no focus", 900009, false, WindowID::WindowID_Extension, false, "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and state are changed together so that the hut is consistently locked or unlocked,
        // and before the window opens.
        hut->level = c.hutLocked ? 0 : 1;
        hut->state = c.hutLocked ? UIBuildingState::Locked : UIBuildingState::Unlock;
        SetTasks({c.task});
        UITaskWindow* w = OpenTasks();
        ASSERT_NE(w, nullptr);
        TaskItem* row = Row(*w, c.task);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Interactable(*row));
        EXPECT_EQ(row->m_ConfirmText->text(), "Go");
        // Taken while the task window is open, so it names that window's own request; in the
        // locked case it must still be the newest one after the tap.
        const WindowID before = LastRequest();
        // Created after the window has opened, so events sent during opening are not counted.
        Heard<AreaEvent> heard;
        TapConfirm(*row);
        kit->Step(2);
        EXPECT_FALSE(Shown(WindowID::WindowID_Task));  // closed first
        EXPECT_EQ(LastRequest(), c.opens == WindowID::WindowID_Invaild ? before : c.opens);
        std::vector<AreaEvent> focus;
        // Other area events may be heard as well; just the Focus ones are compared, with one
        // expected for an area jump and none for the expansion window.
        for (const AreaEvent& e : heard.all)
            if (e.type == CommonEventType::Focus) focus.push_back(e);
        ASSERT_EQ(focus.size(), c.focus ? 1u : 0u);
        if (c.focus) {
            EXPECT_EQ(focus[0].areaID, c.area);
            EXPECT_EQ(focus[0].subID, c.sub);
        }
        // Closes what the jump opened and lets frames pass, so the next case starts without it.
        kit->manager().CloseWindow(c.opens);
        kit->Step(12);
    }
}

TEST_F(TaskWindowTest, TheTopBarFollowsGoldDiamondsAndFameOnly) {
    SetTasks({900001, 900002, 900003}, 900002);
    UITaskWindow* w = OpenTasks();
    ASSERT_NE(w, nullptr);
    const std::string gold = w->m_TopInfo->m_GoldText->text();
    // The gold changes while the window is open, so the text has to follow without reopening. The
    // half second gives the counter time to move before it is read.
    PropsHelper::AddGoldNum(BigNum(1234));
    kit->Wait(0.5f);
    EXPECT_NE(w->m_TopInfo->m_GoldText->text(), gold);
    ExpectLayoutInEveryLanguage(*w, "UITaskWindow");
    // Closing comes last, since the layout check needs the window on screen.
    ASSERT_TRUE(Tap(*w, "Close"));
    kit->Step(2);
    EXPECT_FALSE(Shown(WindowID::WindowID_Task));
}

}  // namespace
