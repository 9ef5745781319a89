#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "engine/io/PlayerPrefs.h"
#include "events/RedDotEvent.h"
#include "events/TaskEvent.h"
#include "save/SaveInfoManager.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/TaskHelper.h"
#include "support/LogCapture.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::Heard;
using TestSupport::StandardLayout;

class TaskTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(StandardLayout::Build());
    }
    TaskDetailInfo& Tasks() { return *save().TaskInfo_Save(); }
    // The active list replaced by tasks of these rows (id, kind, entries).
    void Set(std::vector<std::tuple<int, const char*, std::vector<std::string>>> rows) {
        Tasks().infos.clear();
        for (auto& [id, kind, infos] : rows) Tasks().infos.push_back(*TaskInfo::FromRow(id, kind, infos));
    }
    static void SetLevel(int level) {
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, level);
    }
};

TEST_F(TaskTest, ANewSaveStartsWithTheFirstThreeRows) {
    ASSERT_EQ(Tasks().infos.size(), 3u);
    EXPECT_EQ(Tasks().index, 2);
    EXPECT_EQ(Tasks().infos[0].id, 900001);
    EXPECT_EQ(Tasks().infos[2].id, 900003);
}

TEST_F(TaskTest, ProgressByKind) {
    Set({{1, "levelup", {"1", "hut", "5"}},
         {2, "make", {"101001", "3"}},
         {3, "orderup", {"2"}},
         {4, "orderdone", {"5"}},
         {5, "build", {"9", "cut", "1"}},
         {6, "progress", {"4"}},
         {7, "make", {"101001", "10"}}});
    Heard<TaskEvent> events;
    Heard<RedDotEvent> dots;
    auto task = [&](size_t i) -> TaskInfo& { return Tasks().infos[i]; };

    TaskHelper::ExecuteTask(TaskType::levelup, {"hut", "7"});
    EXPECT_EQ(task(0).state, TaskState::Complete);
    EXPECT_EQ(task(0).curNum, 5);
    ASSERT_EQ(dots.all.size(), 1u);
    EXPECT_TRUE(dots.all[0].show);

    TaskHelper::ExecuteTask(TaskType::make, {"101001"});  // one entry counts 1
    EXPECT_EQ(task(1).curNum, 1);
    EXPECT_EQ(task(6).curNum, 1);  // both tasks of the kind take the report
    TaskHelper::ExecuteTask(TaskType::make, {"101002", "5"});
    EXPECT_EQ(task(1).curNum, 1);

    TaskHelper::ExecuteTask(TaskType::orderup, {"3"});
    EXPECT_EQ(task(2).curNum, 1);
    TaskHelper::ExecuteTask(TaskType::orderdone, {"2"});
    EXPECT_EQ(task(3).curNum, 2);

    events.all.clear();
    TaskHelper::ExecuteTask(TaskType::build, {"other"});
    EXPECT_TRUE(events.all.empty());
    EXPECT_EQ(task(4).state, TaskState::Uncomplete);
    TaskHelper::ExecuteTask(TaskType::build, {"cut"});
    EXPECT_EQ(task(4).state, TaskState::Complete);
    EXPECT_EQ(task(4).curNum, 1);

    SetLevel(3);
    TaskHelper::ExecuteTask(TaskType::progress, {});
    EXPECT_EQ(task(5).curNum, 3);
    EXPECT_EQ(task(5).state, TaskState::Uncomplete);

    // Two tasks in one report: one write, one event each, in list order.
    events.all.clear();
    TaskHelper::ExecuteTask(TaskType::make, {"101001", "2"});
    ASSERT_EQ(events.all.size(), 2u);
    EXPECT_EQ(events.all[0].id, 2);
    EXPECT_EQ(events.all[1].id, 7);
    EXPECT_EQ(task(1).state, TaskState::Complete);
    EXPECT_EQ(task(1).curNum, 3);

    // A malformed count is an error and changes nothing.
    TestSupport::LogCapture log;
    TaskHelper::ExecuteTask(TaskType::orderdone, {"many"});
    EXPECT_EQ(task(3).curNum, 2);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "not a whole number"));
}

TEST_F(TaskTest, ClaimPaysOnceAndRefillsSkippingRowsOfPastLevels) {
    TaskDetailInfo& tasks = Tasks();
    tasks.infos[1].state = TaskState::Complete;  // 900002: 150 gold
    tasks.infos[1].curNum = tasks.infos[1].tarNum;
    SetLevel(2);  // rows 900004..900009 are for level 1 only
    const BigNum gold = PropsHelper::GetGoldNum();
    Heard<RedDotEvent> dots;
    EXPECT_TRUE(TaskHelper::CompleteTask(900002));
    EXPECT_EQ(PropsHelper::GetGoldNum(), gold + BigNum(150));
    ASSERT_EQ(tasks.infos.size(), 3u);
    EXPECT_EQ(tasks.infos[2].id, 900010);
    EXPECT_EQ(tasks.index, 9);
    ASSERT_EQ(dots.all.size(), 1u);
    EXPECT_FALSE(dots.all[0].show);

    // A second tap, an unknown id and an incomplete task pay nothing and keep the table where it is.
    TestSupport::LogCapture log;
    EXPECT_FALSE(TaskHelper::CompleteTask(900002));
    EXPECT_FALSE(TaskHelper::CompleteTask(123));
    EXPECT_FALSE(TaskHelper::CompleteTask(900001));
    EXPECT_EQ(PropsHelper::GetGoldNum(), gold + BigNum(150));
    EXPECT_EQ(tasks.index, 9);
    EXPECT_EQ(tasks.infos.size(), 3u);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "is not complete"));
}

TEST_F(TaskTest, DiamondRewardAndAUsedUpTableShrinksTheList) {
    TaskDetailInfo& tasks = Tasks();
    const int rows = static_cast<int>(config().Task_Configs.size());
    tasks.index = rows - 1;
    tasks.infos[2].state = TaskState::Complete;  // 900003: 10 diamonds
    const BigNum diamonds = PropsHelper::GetDiamondNum();
    EXPECT_TRUE(TaskHelper::CompleteTask(900003));
    EXPECT_EQ(PropsHelper::GetDiamondNum(), diamonds + BigNum(10));
    EXPECT_EQ(tasks.infos.size(), 2u);
}

TEST_F(TaskTest, AnAppendedTaskAlreadyDoneKeepsTheRedDot) {
    TaskDetailInfo& tasks = Tasks();
    SetLevel(3);
    // The next row (index 15: 900016, progress to level 3) is complete when appended.
    tasks.index = 14;
    config().Task_Configs[15].progLimit = -1;
    tasks.infos[0].state = TaskState::Complete;
    Heard<RedDotEvent> dots;
    EXPECT_TRUE(TaskHelper::CompleteTask(900001));
    EXPECT_EQ(tasks.infos.back().id, 900016);
    EXPECT_EQ(tasks.infos.back().state, TaskState::Complete);
    EXPECT_TRUE(TaskHelper::HasCompleteTask());
    EXPECT_TRUE(dots.all.empty());
}

TEST_F(TaskTest, ALoadTopsTheListUpToThree) {
    TaskDetailInfo& tasks = Tasks();
    tasks.infos.erase(tasks.infos.begin());
    tasks.infos.erase(tasks.infos.begin());
    save().WriteSaveInfo(SaveInfoType::Task);
    LoadLayout(StandardLayout::Build());
    ASSERT_EQ(Tasks().infos.size(), 3u);
    EXPECT_EQ(Tasks().infos[1].id, 900004);
    EXPECT_EQ(Tasks().index, 4);
}

// The table runs ahead of the map: at the first level it offers the saw's tasks, whose saw comes with the
// second map. Such a task waits in the list unlisted (its row would name nothing and its Go lead nowhere)
// and lights no red dot; the map that has its area lists it.
TEST_F(TaskTest, ATaskWhoseAreaIsNotOnThisMapWaitsUnlisted) {
    save().AreaInfo_Save()->erase(StandardLayout::CuttingPlank1);
    Tasks().infos.clear();
    // Reach the second level; build the saw; make planks (Go: the saw); complete orders (Go: the desk).
    for (int id : {900009, 900010, 900011, 900012})
        TaskHelper::AppendTask(Tasks(), *config().GetTaskConfig(id));
    auto shown = [] {
        std::vector<int> ids;
        for (const TaskInfo* t : TaskHelper::ShownTasks()) ids.push_back(t->id);
        return ids;
    };
    EXPECT_EQ(shown(), (std::vector<int>{900009, 900012}));
    EXPECT_FALSE(TaskHelper::IsTargetOnMap(Tasks().infos[1]));
    EXPECT_FALSE(TaskHelper::IsTargetOnMap(Tasks().infos[2])) << "its Go leads off the map";

    Tasks().infos[2].state = TaskState::Complete;
    EXPECT_FALSE(TaskHelper::HasCompleteTask()) << "an unlisted task lights no red dot";
    Tasks().infos[3].state = TaskState::Complete;
    EXPECT_TRUE(TaskHelper::HasCompleteTask());

    BaseAreaInfo saw;
    saw.areaID = StandardLayout::CuttingPlank1;
    saw.type = AreaType::Cutting;
    save().AreaInfo_Save()->insert_or_assign(saw.areaID, saw);  // the next map brings it
    EXPECT_EQ(shown(), (std::vector<int>{900009, 900010, 900011, 900012}));
}

}  // namespace
