#include <gtest/gtest.h>

#include <string>

#include "EventsWorld.h"
#include "events/AnimStartEvent.h"
#include "events/anim/ManagerAnimContext.h"
#include "save/ManagerDetailInfo.h"
#include "sim/ManagerHelper.h"
#include "sim/ManagerHireAction.h"
#include "support/Diamonds.h"

namespace EventsTests {
namespace {

using TestSupport::DiamondsHeld;
using TestSupport::Heard;
using TestSupport::Published;
using TestSupport::SetDiamondsHeld;

constexpr int HutManager = 510001;  // serves the lumberjack hut
// Global value 29 of the shipped table: "diamond price of hiring a manager in the manager hall".
constexpr int Price = 500;

class ManagerHireActionTest : public EventsWorld {
protected:
    static bool Written() {
        return Engine::FileSystem::FileExists(SaveInfoManager::GetSavePath(SaveInfoType::Manager));
    }
    static void Unwrite() { Engine::FileSystem::Delete(SaveInfoManager::GetSavePath(SaveInfoType::Manager)); }
};

// A hire at a free desk of the hall: priced at the table's row; refused, with nothing taken, hired,
// written or announced, when the diamonds fall short, the manager is hired already or has no row; allowed,
// it takes the price once and hires at level 1, writes the manager file and shows the figure.
TEST_F(ManagerHireActionTest, TheHallHiresForTheRowsPriceOnlyWhenAllowed) {
    ASSERT_EQ(*config().GetGlobalValue(29), std::to_string(Price));
    const struct {
        const char* what;
        int manager;
        int diamonds;
        bool owned;
        ActionRefusal refusal;
    } cases[] = {
        {"the price held exactly", HutManager, Price, false, ActionRefusal::None},
        {"one short", HutManager, Price - 1, false, ActionRefusal::ShortOfDiamonds},
        {"hired already", HutManager, Price * 2, true, ActionRefusal::Owned},
        {"no row", 599999, Price * 2, false, ActionRefusal::NotOffered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RebuildWorld();
        save().ManagerInfo_Save(ManagerInfoSet::Empty());
        if (c.owned) {
            ASSERT_TRUE(ManagerHelper::AddManager(c.manager, false));
        }
        SetDiamondsHeld(c.diamonds);
        save().SaveAll();
        Unwrite();
        const size_t hired = save().ManagerInfo_Save()->size();
        Heard<AnimStartEvent> heard;

        const ActionQuote quote = ManagerHireAction::Query(c.manager);
        EXPECT_EQ(quote.propID, PropsHelper::PROPID_DIAMOND);
        EXPECT_EQ(quote.price, BigNum(Price));
        EXPECT_EQ(quote.refusal, c.refusal);
        EXPECT_EQ(DiamondsHeld(), c.diamonds) << "the query paid";

        EXPECT_EQ(ManagerHireAction::Execute(c.manager), quote.CanDo());
        save().SaveAll();
        if (!quote.CanDo()) {
            EXPECT_EQ(DiamondsHeld(), c.diamonds);
            EXPECT_EQ(save().ManagerInfo_Save()->size(), hired);
            EXPECT_FALSE(Written());
            EXPECT_TRUE(heard.all.empty());
            continue;
        }
        EXPECT_EQ(DiamondsHeld(), 0);
        const ManagerDetailInfo* manager = ManagerHelper::GetManager(c.manager);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->Level, 1);
        EXPECT_EQ(save().ManagerInfo_Save()->size(), hired + 1);
        EXPECT_TRUE(Written());
        const auto shown = Published<ManagerAnimContext>(heard);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].ID, c.manager);
        EXPECT_EQ(shown[0].state, ManagerState::Show);
        // Hired now: a second hire is refused and takes nothing.
        SetDiamondsHeld(Price);
        EXPECT_FALSE(ManagerHireAction::Execute(c.manager));
        EXPECT_EQ(DiamondsHeld(), Price);
    }
}

}  // namespace
}  // namespace EventsTests
