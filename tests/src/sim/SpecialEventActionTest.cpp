/*
 * Plays the three kinds of special offer through quoting, taking and declining, and compares gold,
 * diamonds, storage, video count and the saved events before and after. A case places an event in
 * the save, asks QuerySkip for the price and passes the event's id to Take, which is paid by video
 * or by diamonds. The cases share one save, so several expectations are differences from values
 * read just before Take.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/ConfigManager.h"
#include "events/AreaEvent.h"
#include "save/SaveInfoManager.h"
#include "sim/EventHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/SpecialEventAction.h"
#include "support/Diamonds.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

using namespace Brenlow::UI;
using TestSupport::Heard;
using L = TestSupport::StandardLayout;
using P = PropsHelper;

namespace {

// Rows 610001-610003: the sponsor, the buyer and the growth, each 10 diamonds without a video (5 for the
// growth).
class SpecialEventActionTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(L::Build());
    }
    std::string AddEvent(int eventID, UIEventType type) {
        EventDetailInfo e;
        // The counter gives each event a fresh id, so a case cannot find or end the event of
        // another.
        e.id = "offer-" + std::to_string(++counter);
        e.eventID = eventID;
        e.type = type;
        e.state = UIEventState::Start;
        e.endTime = 9'999'999'999;
        e.duration = 120;
        save().EventDetailInfo_Save()->push_back(e);
        return e.id;
    }
    int counter = 0;
};

// Each kind, taken for a video, for diamonds held or for diamonds short: the query quotes the row's
// price without paying it, and the take pays, rewards and ends the event only when allowed.
TEST_F(SpecialEventActionTest, TheSkipIsQuotedFromTheRowAndTheTakeRewardsOnlyWhenAllowed) {
    ForestDetailInfo& forest = save().ForestInfo_Save()->begin()->second;
    ASSERT_FALSE(forest.trees.empty());
    // Gives the growth offer a tree that is still growing to act on; the assertion above guards
    // the index.
    forest.trees[0].state = UITreeState::Growing;
    forest.trees[0].plantTime = 9'999'999'999;
    const struct {
        const char* name;
        int eventID;
        UIEventType type;
        bool byVideo;
        int diamonds;
        int price;
        bool done;
        int goldAdded, diamondsAfter;
        bool storagesSold, growthDue;
    } cases[] = {
        {"sponsor for a video", 610001, UIEventType::richsponsor, true, 0, 10, true, 700, 0, false, false},
        {"sponsor for diamonds", 610001, UIEventType::richsponsor, false, 12, 10, true, 700, 2, false, false},
        {"sponsor, diamonds short", 610001, UIEventType::richsponsor, false, 9, 10, false, 0, 9, false,
         false},
        {"buyer for diamonds", 610002, UIEventType::bossbuyall, false, 10, 10, true, 700, 0, true, false},
        {"buyer, diamonds short", 610002, UIEventType::bossbuyall, false, 0, 10, false, 0, 0, false, false},
        {"growth for a video", 610003, UIEventType::instantgrow, true, 0, 5, true, 0, 0, false, true},
        {"growth for diamonds", 610003, UIEventType::instantgrow, false, 5, 5, true, 0, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restocks for every row, because the buyer empties the storage and a sale needs something
        // to remove.
        ASSERT_TRUE(P::ChangeStorageResNum(L::PlankStorage, 8, false, P::PROPID_WOOD_PLANK));
        TestSupport::SetDiamondsHeld(c.diamonds);
        const std::string id = AddEvent(c.eventID, c.type);
        const EventConfig* row = config().GetEventConfig(c.eventID);
        const ActionQuote quote = SpecialEventAction::QuerySkip(row);
        EXPECT_EQ(quote.price, BigNum(c.price));
        // The quote looks at diamonds alone. In the video rows with 0 diamonds CanDo is false, and
        // Take still succeeds below because the video pays instead.
        EXPECT_EQ(quote.CanDo(), c.diamonds >= c.price);
        EXPECT_EQ(TestSupport::DiamondsHeld(), c.diamonds) << "the query paid";

        const std::string video = SpecialEventAction::VideoID(c.type);
        const int videos = PlayerHelper::GetTarVideoTodayCount(video);
        const int planks = P::GetStorageResNum(L::PlankStorage, 0);
        const BigNum gold = P::GetGoldNum();
        Heard<AreaEvent> focus;
        // 700 is the reward on offer: the sponsor and the buyer add it to the gold, while the
        // growth adds none and reports growthDue instead.
        const SpecialEventAction::Taken taken =
            SpecialEventAction::Take(id, row, c.type, BigNum(700), c.byVideo);
        EXPECT_EQ(taken.done, c.done);
        EXPECT_EQ(taken.growthDue, c.growthDue);
        EXPECT_EQ(P::GetGoldNum(), gold + BigNum(c.goldAdded));
        // 12 held less 10 leaves 2; 9 is one short, so the take is refused and 9 remain.
        EXPECT_EQ(TestSupport::DiamondsHeld(), c.diamondsAfter);
        EXPECT_EQ(PlayerHelper::GetTarVideoTodayCount(video), videos + (c.done && c.byVideo ? 1 : 0));
        EXPECT_EQ(P::GetStorageResNum(L::PlankStorage, 0), c.storagesSold ? 0 : planks);
        EXPECT_EQ(EventHelper::FindEvent(id) == nullptr, c.done);
        int focused = 0;
        for (const AreaEvent& e : focus.all) focused += e.type == CommonEventType::Focus;
        EXPECT_EQ(focused, c.growthDue ? 1 : 0);
        // A refused take leaves the offer standing, so it is declined here; either way no event
        // stays behind for the next row.
        if (!c.done) SpecialEventAction::Decline(id);
        EXPECT_EQ(EventHelper::FindEvent(id), nullptr);
    }
}

}  // namespace
