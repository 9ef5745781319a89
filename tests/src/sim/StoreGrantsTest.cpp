/*
 * Checks the listener that turns store answers on the bus into grants and announces the result.
 * The fixture puts StoreGrants on an object, the tests trigger purchase events, and recorders pick
 * up the grant announcement and the manager's animation request. Grants are remembered, by order
 * id for packs and by possession for the manager, and the tests lean on that by sending the same
 * answer twice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "events/PurchaseEvent.h"
#include "events/StoreGrantEvent.h"
#include "events/anim/ManagerAnimContext.h"
#include "sim/CurrencyDefine.h"
#include "sim/PropsHelper.h"
#include "sim/StoreGrants.h"
#include "support/Diamonds.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::DiamondsHeld;
using TestSupport::Heard;
using TestSupport::Published;
using P = PropsHelper;

class StoreGrantsTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(TestSupport::StandardLayout::Build());
        Engine::GameObject::Create("bridge")->AddComponent<StoreGrants>();  // as the game has it
    }
    static void ForgetOfflineManager() {
        // The saved key is the prefix followed by the manager's number; removing it makes the
        // manager count as not held.
        Engine::PlayerPrefs::DeleteKey(P::Manager_SaveKey + std::to_string(P::MID_OffLine));
    }
    // The diamonds of a pack as its shop row gives them.
    static int PackDiamonds(const char* product) {
        // Takes diamond pack ids only, since at() needs a good that stands in the diamond table.
        return CurrencyDefine::DiamondInfos().at(CurrencyDefine::GoodOfProduct(product)).count;
    }
    static constexpr bool InApp = true, Sub = false;
};

// Every store answer the bus carries is granted once by the one listener: what it grants is announced
// once, for the windows to show, and the same answer heard again grants and announces nothing.
TEST_F(StoreGrantsTest, EachAnswerIsGrantedOnceAndAnnounced) {
    using T = PurchaseEventType;
    const char* offline = CurrencyDefine::Inapp_Offline;
    // Order ids differ from row to row, because an id used by an earlier row would be taken for a
    // repeat. The redelivery row grants 350 diamonds but expects no packs in the announcement,
    // unlike a purchase success, which lists them.
    const struct {
        const char* what;
        T type;
        bool inApp;
        std::vector<PurchaseItem> products;
        int diamonds;  // granted
        std::vector<int> packs;
        bool offlineManager;
    } cases[] = {
        {"a pack bought in the shop",
         T::BuySuccess,
         InApp,
         {{"inapp_diamond_lv2", "", "o1"}},
         PackDiamonds("inapp_diamond_lv2"),
         {1},
         false},
        {"two packs",
         T::BuySuccess,
         InApp,
         {{"inapp_diamond_lv1", "", "o2"}, {"inapp_diamond_lv5", "", "o3"}},
         PackDiamonds("inapp_diamond_lv1") + PackDiamonds("inapp_diamond_lv5"),
         {0, 4},
         false},
        {"the manager bought in the shop", T::BuySuccess, InApp, {{offline, ""}}, 0, {}, true},
        {"the manager bought in the offline window", T::BuySuccess, Sub, {{offline, ""}}, 0, {}, true},
        {"the manager in the history", T::BuyHistory, InApp, {{"noads", ""}, {offline, ""}}, 0, {}, true},
        {"a delivery again of a pack and the manager",
         T::BuyReset,
         InApp,
         {{"inapp_diamond_lv3", "", "o4"}, {offline, ""}},
         PackDiamonds("inapp_diamond_lv3"),
         {},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetOfflineManager();
        TestSupport::SetDiamondsHeld(0);
        // The balance is reset per case, not per pass, so the second pass must show the same
        // total: the two packs make 50 + 2500 = 2550 both times.
        for (int heardTimes = 1; heardTimes <= 2; ++heardTimes) {
            SCOPED_TRACE(heardTimes == 1 ? "first" : "heard again");
            Heard<StoreGrantEvent> granted;
            Heard<AnimStartEvent> requests;
            PurchaseEvent::Trigger(c.type, c.inApp, c.products);
            EXPECT_EQ(DiamondsHeld(), c.diamonds);
            EXPECT_EQ(P::HasGlobalManager(P::MID_OffLine), c.offlineManager);
            const bool first = heardTimes == 1;
            EXPECT_EQ(Published<ManagerAnimContext>(requests).size(), first && c.offlineManager ? 1u : 0u);
            if (!first) {
                EXPECT_TRUE(granted.all.empty());
                // A repeat has no announcement, so the reads of all[0] below must not be reached.
                continue;
            }
            ASSERT_EQ(granted.all.size(), 1u);
            EXPECT_EQ(granted.all[0].packs, c.packs);
            EXPECT_EQ(granted.all[0].offlineManager, c.offlineManager);
        }
    }
}

// Answers that grant nothing announce nothing: a price list, a subscription history, another product
// on the subscription list, and the manager once it is held.
TEST_F(StoreGrantsTest, AnswersThatGrantNothingChangeNothing) {
    using T = PurchaseEventType;
    const char* offline = CurrencyDefine::Inapp_Offline;
    const struct {
        const char* what;
        T type;
        bool inApp;
        std::vector<PurchaseItem> products;
        bool held;
    } cases[] = {
        {"prices", T::ProductInfo, InApp, {{"inapp_diamond_lv2", "US$4.99"}, {offline, "US$1.99"}}, false},
        {"a subscription history", T::BuyHistory, Sub, {{offline, ""}}, false},
        {"a pack on the subscription list", T::BuySuccess, Sub, {{"inapp_diamond_lv2", "", "o9"}}, false},
        {"the manager held already", T::BuySuccess, Sub, {{offline, ""}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetOfflineManager();
        // Given before the recorders start, so whatever this raises is not mistaken for a result
        // of the answer.
        if (c.held) P::AddGlobalManager(P::MID_OffLine, false);
        // Seven rather than 0, so that a balance wrongly reset would show as well as one wrongly
        // raised.
        TestSupport::SetDiamondsHeld(7);
        Heard<StoreGrantEvent> granted;
        Heard<AnimStartEvent> requests;
        // The answer is tried twice, first straight through Grant to see its result, then over the
        // bus to see that the listener keeps silent too.
        const StoreGrants::Granted direct = StoreGrants::Grant(PurchaseEvent{c.type, c.inApp, c.products});
        EXPECT_FALSE(direct.Any());
        PurchaseEvent::Trigger(c.type, c.inApp, c.products);
        EXPECT_EQ(DiamondsHeld(), 7);
        EXPECT_EQ(P::HasGlobalManager(P::MID_OffLine), c.held);
        EXPECT_TRUE(granted.all.empty());
        EXPECT_TRUE(requests.all.empty());
    }
}

}  // namespace
