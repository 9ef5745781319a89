/*
 * Drives StorageControl over the piles of the ForestFloor map and reads the result from the unit
 * sprites that are switched on and from the full flag. The tests write stock into the save first,
 * then build the control and call InitData, which shows that stock. Later changes arrive as
 * AnimStartEvent requests through OnMMEvent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/AnimStartEvent.h"
#include "events/anim/StorageAnimContext.h"
#include "save/StorageDetailInfo.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/StorageControl.h"
#include "support/ForestFloor.h"
#include "support/LogCapture.h"

using namespace Brenlow::Game;

namespace {

class StorageControlTest : public TestSupport::ForestFloor {
protected:
    void SetUp() override {
        ForestFloor::SetUp();
        Build();
    }

    // Gives a reference into the save itself, so what a test writes here is what InitData later
    // reads. The area must have a record with at least one prop, as neither is checked.
    Brenlow::UI::StorageProp& Stock(const std::string& area) {
        return save().StorageInfo_Save()->TryGet(area)->props[0];
    }

    // Each active flag adds 0 or 1, so the sum is the number of units switched on.
    static int Shown(const BaseSaveArea* pile) {
        int n = 0;
        Engine::Transform* look = pile->GetWoodGroup();
        for (int i = 0; i < look->childCount(); ++i) n += look->GetChild(i)->gameObject()->activeSelf();
        return n;
    }
    std::vector<int> ShownInGroup() const {
        std::vector<int> out;
        for (const BaseSaveArea* pile : logStorage->areas()) out.push_back(Shown(pile));
        return out;
    }
    static bool FullMarker(const BaseSaveArea* pile) { return pile->isFull(); }

    // The request carries the whole new stock, not a difference, so each change stands on its own,
    // whatever was shown before.
    void Change(StorageControl& control, const std::string& area, int totalNum) {
        auto c = std::make_shared<StorageAnimContext>();
        c->areaID = area;
        c->totalNum = totalNum;
        c->animType = 1;
        control.OnMMEvent(AnimStartEvent{UIAnimType::Storage, c});
    }
};

TEST_F(StorageControlTest, TheRestoreShowsEverySavedStockAndReportsStoragesOfAnotherMap) {
    Stock("tree_logArea_01").max = 4;
    Stock("tree_logArea_01").num = 4;
    Stock("logStorage_01").max = 20;
    Stock("logStorage_01").num = 6;
    // A storage of a bigger level's map, and one without goods.
    Brenlow::UI::StorageDetailInfo elsewhere = *save().StorageInfo_Save()->TryGet("logStorage_01");
    // The record's own areaID has to change along with its key in the map, because the copy still
    // names logStorage_01 and the expected message quotes areaID.
    elsewhere.areaID = "plankStorage_01";
    (*save().StorageInfo_Save())["plankStorage_01"] = elsewhere;

    // Opened before InitData, since the error is logged during the restore.
    TestSupport::LogCapture log;
    StorageControl control(root);
    control.InitData();
    EXPECT_EQ(Shown(logPile), 4);
    EXPECT_TRUE(FullMarker(logPile));
    // Six units fill the first pile of four and put two in the second.
    EXPECT_EQ(ShownInGroup(), (std::vector<int>{4, 2, 0}));
    // The first pile has no room left, yet its marker stays off: the flag compares the whole
    // storage, here 6 of 20, not the single pile.
    for (const BaseSaveArea* pile : logStorage->areas()) EXPECT_FALSE(FullMarker(pile));
    EXPECT_TRUE(log.Has(Engine::LogType::Error,
                        "InitSaveArea detailInfo.areaID plankStorage_01 is no found!  map level 1"));
}

TEST_F(StorageControlTest, ChangesShowTheNewTotalAndTheFullMarkerOnlyAtCapacity) {
    Stock("logStorage_01").max = 12;
    Stock("tree_logArea_01").max = 4;
    StorageControl control(root);
    control.InitData();
    struct Case {
        int total;
        std::vector<int> shown;
        bool full;
    };
    // The three piles hold 12 together, which is also the capacity set above, so only that total
    // turns the flag on, and it does so for every pile of the group. The closing 0 checks that
    // units and flag are cleared again after larger totals.
    const Case cases[] = {
        {1, {1, 0, 0}, false}, {6, {4, 2, 0}, false},
        {12, {4, 4, 4}, true}, {13, {4, 4, 4}, false},  // above the storage's capacity: not "full" any more
        {0, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        Change(control, "logStorage_01", c.total);
        EXPECT_EQ(ShownInGroup(), c.shown);
        for (const BaseSaveArea* pile : logStorage->areas()) EXPECT_EQ(FullMarker(pile), c.full);
    }
    Change(control, "tree_logArea_01", 4);
    EXPECT_EQ(Shown(logPile), 4);
    EXPECT_TRUE(FullMarker(logPile));
    // Other kinds of request are not the storage control's.
    auto other = std::make_shared<StorageAnimContext>();
    other->areaID = "tree_logArea_01";
    // The context names a pile that exists, so the event's type is the only reason to ignore it,
    // and the pile keeps its 4 units.
    control.OnMMEvent(AnimStartEvent{UIAnimType::Porter, other});
    EXPECT_EQ(Shown(logPile), 4);
}

TEST_F(StorageControlTest, AChangeOfAStorageWithoutRecordOrPileIsLoggedAndShowsNothing) {
    StorageControl control(root);
    control.InitData();
    // Opened after InitData, so errors from the restore cannot satisfy the checks below.
    TestSupport::LogCapture log;
    Change(control, "nowhere_01", 3);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "nowhere_01"));
    // A saved storage whose pile is not on this map.
    Brenlow::UI::StorageDetailInfo elsewhere = *save().StorageInfo_Save()->TryGet("logStorage_01");
    // This record is added after InitData, so the restore has not met it. The change finds the
    // record but no pile, which has its own message.
    elsewhere.areaID = "stripStorage_01";
    (*save().StorageInfo_Save())["stripStorage_01"] = elsewhere;
    Change(control, "stripStorage_01", 3);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "stripStorage_01 is not on the map"));
    // A request without a storage context is dropped.
    control.OnMMEvent(AnimStartEvent{UIAnimType::Storage, nullptr});
    // None of the three requests touched the group that is on the map.
    EXPECT_EQ(ShownInGroup(), (std::vector<int>{0, 0, 0}));
}

}  // namespace
