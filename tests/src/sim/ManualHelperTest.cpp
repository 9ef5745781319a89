/*
 * Covers the records the manual keeps: order characters, whose repeated counts raise a favor level
 * and leave a reward pending, and managers, who are entered once. The tests hold a reference into
 * the save and read it after the helper has changed it.
 */
#include <gtest/gtest.h>

#include "engine/io/FileSystem.h"
#include "save/SaveInfoManager.h"
#include "sim/ManualHelper.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;

class ManualTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(TestSupport::StandardLayout::Build());
    }
    // Creates an empty record when the save has none, then returns a reference to the saved one,
    // so changes the helper makes later show through it.
    ManualDetailInfo& Book() {
        if (!save().ManualDetailInfo_Save()) save().ManualDetailInfo_Save(ManualDetailInfo{});
        return *save().ManualDetailInfo_Save();
    }
};

TEST_F(ManualTest, SevenCountsMakeLevelThreeWithTwoHundredPending) {
    ManualDetailInfo& book = Book();
    for (int i = 0; i < 7; ++i) ManualHelper::AddOrderCharacterManual(501);
    ManualHelper::AddOrderCharacterManual(502);
    // Counts are kept per character: 501 takes seven and 502 one, in two entries that stand in the
    // order they were first counted.
    ASSERT_EQ(book.orderCharacterList.size(), 2u);
    const ManualInfo& entry = book.orderCharacterList[0];
    EXPECT_EQ(entry.favorLevel, 3);
    EXPECT_EQ(entry.favor, 1);
    // Both level-ups are merged into one pending reward that runs from level 1 to 3, rather than
    // one reward for each level.
    ASSERT_TRUE(entry.levelUpReward.has_value());
    EXPECT_EQ(entry.levelUpReward->originLevel, 1);
    EXPECT_EQ(entry.levelUpReward->tarLevel, 3);
    EXPECT_EQ(entry.levelUpReward->rewardID, 100002);
    EXPECT_EQ(entry.levelUpReward->rewardNum, 200);
    EXPECT_EQ(book.orderCharacterList[1].favorLevel, 1);
    EXPECT_FALSE(book.orderCharacterList[1].levelUpReward.has_value());
}

TEST_F(ManualTest, AManagerIsRecordedOnce) {
    ManualDetailInfo& book = Book();
    const std::string path = save().GetSavePath(SaveInfoType::Manual);
    ManualHelper::AddManagerManual(7001);
    ASSERT_TRUE(Engine::FileSystem::FileExists(path));
    // With the file gone, a second write would bring it back, which is how the test tells that
    // nothing was saved.
    Engine::FileSystem::Delete(path);
    ManualHelper::AddManagerManual(7001);
    EXPECT_FALSE(Engine::FileSystem::FileExists(path));  // not written again
    ASSERT_EQ(book.managerList.size(), 1u);
    EXPECT_EQ(book.managerList[0].favorLevel, 0);
}

}  // namespace
