/*
 * Exercises SaveList, a container whose elements stay at the same address while others are added,
 * inserted and erased, and which tells a null list from an empty one. The first test holds a
 * reference and a pointer across many changes; the second checks copying and the two ways of
 * emptying a list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "save/SaveList.h"
#include "save/Worker.h"

namespace Brenlow::UI {
namespace {

TEST(SaveList, ElementsKeepTheirAddressesWhateverElseChanges) {
    SaveList<Worker> workers;
    EXPECT_TRUE(workers.IsNull());
    Worker& first = workers.emplace_back();
    first.ID = 1;
    Worker* second = &workers.push_back(Worker{2});
    for (int i = 3; i < 100; ++i) workers.push_back(Worker{i});
    EXPECT_FALSE(workers.IsNull());
    workers.erase(workers.begin() + 2);
    workers.insert(workers.begin(), Worker{0});
    workers.erase_if([](const Worker& w) { return w.ID % 2 == 1 && w.ID > 1; });
    EXPECT_EQ(first.ID, 1);
    EXPECT_EQ(second->ID, 2);
    EXPECT_EQ(workers[0].ID, 0);
    EXPECT_EQ(&workers[1], &first);
    EXPECT_TRUE(workers.Remove(second));
    EXPECT_FALSE(workers.Remove(second));
    auto it = std::find_if(workers.begin(), workers.end(), [](const Worker& w) { return w.ID == 50; });
    ASSERT_NE(it, workers.end());
    // What is left is 0, 1, 4, 6, 8 and so on up to 98, because 3, the odd IDs from 5 and finally
    // 2 are gone. From 4 on the index is half the ID, so 50 sits at 25.
    EXPECT_EQ(it - workers.begin(), 25);
}

TEST(SaveList, CopiesAreDeepAndClearKeepsTheListPresent) {
    SaveList<Worker> a{Worker{1}, Worker{2}};
    SaveList<Worker> b = a;
    b[0].ID = 9;
    EXPECT_EQ(a[0].ID, 1);
    b.clear();
    EXPECT_FALSE(b.IsNull());
    b.SetNull();
    EXPECT_TRUE(b.IsNull());
    EXPECT_FALSE(SaveList<int>::Empty().IsNull());
}

}  // namespace
}  // namespace Brenlow::UI
