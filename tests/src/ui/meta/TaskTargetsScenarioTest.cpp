/*
 * Starts each level from 1 to 5 and feeds the rows offered there into the saved task list batch by
 * batch, opening the task window anew for each batch. From the map it works out which tasks should
 * be listed, then compares those ids with the rows the window shows. OnMap and Targets serve both
 * the expected set and the check of the shown rows, so both rest on the same rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "config/TaskConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/window/WindowID.h"
#include "save/SaveInfoManager.h"
#include "scene/GameControl.h"
#include "scene/GamePresenter.h"
#include "scene/WaypointWalker.h"
#include "sim/TaskHelper.h"
#include "support/GamePlayer.h"
#include "support/GameRun.h"
#include "support/LogCapture.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/TaskItem.h"
#include "ui/meta/UITaskWindow.h"

// The task window on the real map of each level: every row the table may offer at that level, three at a
// time as the list holds them. No row names a target the map does not have; every other row is listed.

using namespace Brenlow::UI;
using Brenlow::Game::GameControl;
using Brenlow::Game::GamePresenter;
using TestSupport::GamePlayer;

namespace {

class TaskTargetsScenario : public TestSupport::GameRun, public ::testing::WithParamInterface<int> {
protected:
    // What the map shows: a map object of that id, or a porter route with porters walking it.
    static bool OnMap(const std::string& area) {
        // Reads through GameControl::instance without a null check, so a level must have been
        // started before this is called.
        const GamePresenter& presenter = *GameControl::instance->GetGamePresenter();
        if (presenter.GetMapObject(area)) return true;
        for (const auto& [key, porter] : presenter.GetPorterMap())
            if (auto* walker = dynamic_cast<Brenlow::Game::WaypointWalker*>(porter);
                walker && walker->areaId == area)
                return true;
        return false;
    }
    // The areas the row names: the one it builds or levels, and the one its Go leads to.
    static std::vector<std::string> Targets(const TaskConfig& row) {
        // A "build" row with "A" as its second info and a jump to "B" gives A and B. The result
        // can be empty, or hold the same area twice.
        std::vector<std::string> areas;
        if ((row.taskType == "build" || row.taskType == "levelup") && row.taskInfos.size() > 1)
            areas.push_back(row.taskInfos[1]);
        // A "0" in the first field or an empty second one adds no area. The size test comes first
        // because it guards both indexes.
        if (row.jumpTarget.size() > 1 && row.jumpTarget[0] != "0" && !row.jumpTarget[1].empty())
            areas.push_back(row.jumpTarget[1]);
        return areas;
    }
    static std::vector<TaskItem*> Rows(const UITaskWindow& window) {
        std::vector<TaskItem*> rows;
        Engine::Transform* list = window.GetTaskListContainer();
        // A missing list container ends the loop at once and gives no rows.
        for (int i = 0; list && i < list->childCount(); ++i)
            if (auto* row = list->GetChild(i)->GetComponent<TaskItem>();
                row && row->gameObject()->activeInHierarchy())
                rows.push_back(row);
        return rows;
    }
};

TEST_P(TaskTargetsScenario, NoRowNamesATargetTheMapLacks) {
    const int level = GetParam();
    // A fatal assertion inside Start leaves only Start; the wrapper makes it end this test as
    // well.
    ASSERT_NO_FATAL_FAILURE(Start(level));
    GamePlayer player([this] { Frame(); });
    std::vector<const TaskConfig*> offered;
    // A limit of -1 admits the row at every level; a limit of 3 admits it at levels 1 to 3.
    for (const TaskConfig& row : ConfigManager::I()->Task_Configs)
        if (row.progLimit == -1 || level <= row.progLimit) offered.push_back(&row);
    ASSERT_FALSE(offered.empty());

    size_t listed = 0;
    // With three to a batch, 7 rows would run as 0-2, 3-5 and 6 alone; the min below cuts the last
    // batch short.
    for (size_t first = 0; first < offered.size(); first += TaskHelper::TASK_MAX) {
        TaskDetailInfo& tasks = *SaveInfoManager::I()->TaskInfo_Save();
        // Without this the rows of the last batch would still be listed and the ids could not
        // match this batch's.
        tasks.infos.clear();
        std::set<int> expected;
        for (size_t i = first; i < std::min(offered.size(), first + TaskHelper::TASK_MAX); ++i) {
            TaskHelper::AppendTask(tasks, *offered[i]);
            const std::vector<std::string> areas = Targets(*offered[i]);
            // all_of is true for an empty list, so a task that names no area is expected to be
            // listed.
            if (std::all_of(areas.begin(), areas.end(), OnMap)) expected.insert(offered[i]->id);
        }
        // The capture starts before the window opens, so errors logged while its rows are written
        // are caught.
        TestSupport::LogCapture log;
        UIManager::I()->ShowWindow(WindowID::WindowID_Task);
        ASSERT_TRUE(player.WaitFor(WindowID::WindowID_Task));
        Run(0.5f);
        auto* window =
            dynamic_cast<UITaskWindow*>(UIManager::I()->GetGameWindow(WindowID::WindowID_Task).Get());
        ASSERT_NE(window, nullptr);
        std::set<int> shown;
        for (TaskItem* row : Rows(*window)) {
            SCOPED_TRACE("task " + std::to_string(row->id));
            shown.insert(row->id);
            const TaskConfig* config = ConfigManager::I()->GetTaskConfig(row->id);
            ASSERT_NE(config, nullptr);
            for (const std::string& area : Targets(*config))
                EXPECT_TRUE(OnMap(area)) << area << " is not on the map";
            ASSERT_TRUE(row->m_TaskDesText);
            EXPECT_EQ(row->m_TaskDesText->text().find('#'), std::string::npos) << row->m_TaskDesText->text();
        }
        // Equality works both ways: a task wrongly left out fails just as one wrongly listed does.
        EXPECT_EQ(shown, expected) << "rows " << first << " on: every task whose targets are on the map";
        EXPECT_FALSE(log.Has(Engine::LogType::Error, "TaskItem")) << "a row could not be written";
        listed += shown.size();
        player.Close(WindowID::WindowID_Task);
        Run(0.5f);
    }
    // If no batch listed anything, empty sets would match each other above; this demands at least
    // one listed row.
    EXPECT_GT(listed, 0u);
}

// The end of Range is exclusive, so the levels are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Levels, TaskTargetsScenario, ::testing::Range(1, 6),
                         [](const ::testing::TestParamInfo<int>& level) {
                             return "Level" + std::to_string(level.param);
                         });

}  // namespace
