/*
 * Checks how TaskInfo::FromRow turns a config row into a task: the type name decides which entries
 * of the row are read as product, area and amount. A row that does not fit gives an empty optional
 * and one logged error.
 */
#include <gtest/gtest.h>

#include "save/TaskInfo.h"
#include "support/LogCapture.h"

namespace Brenlow::UI {
namespace {

TEST(TaskInfo, TargetsComeFromTheEntriesTheTypeNames) {
    auto make = TaskInfo::FromRow(7, "make", {"101003", "20"});
    ASSERT_TRUE(make.has_value());
    EXPECT_EQ(make->id, 7);
    EXPECT_EQ(make->type, TaskType::make);
    EXPECT_EQ(make->state, TaskState::Uncomplete);
    EXPECT_EQ(make->tarPropID, 101003);
    EXPECT_EQ(make->tarNum, 20);
    EXPECT_EQ(make->curNum, 0);

    // For this type the first entry is not used, so "x" does no harm; area and amount come from
    // the second and third.
    auto build = TaskInfo::FromRow(8, "levelup", {"x", "cutting_01", "3"});
    ASSERT_TRUE(build.has_value());
    EXPECT_EQ(build->tarAreaID, "cutting_01");
    EXPECT_EQ(build->tarNum, 3);

    auto orders = TaskInfo::FromRow(9, "orderdone", {"5"});
    ASSERT_TRUE(orders.has_value());
    EXPECT_EQ(orders->tarNum, 5);
    EXPECT_TRUE(orders->tarAreaID.IsNull());
}

TEST(TaskInfo, RowsThatCannotBecomeTasksAreLogged) {
    TestSupport::LogCapture log;
    EXPECT_FALSE(TaskInfo::FromRow(1, "Make", {"101003", "20"}));  // names are case-sensitive
    // The amount would be the third entry, and this row has only two.
    EXPECT_FALSE(TaskInfo::FromRow(2, "build", {"x", "area"}));
    EXPECT_FALSE(TaskInfo::FromRow(3, "progress", {"five"}));
    EXPECT_FALSE(TaskInfo::FromRow(4, "make", {"101003"}));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 4);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "task row 1"));
}

}  // namespace
}  // namespace Brenlow::UI
