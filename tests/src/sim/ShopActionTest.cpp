/*
 * Drives the shop's grants, quotes and purchases against a simulated save and checks what moved:
 * diamonds, gold, managers, price tags, daily counters and journaled analytics. Store answers go
 * in as PurchaseEvent values, either handed straight to ShopAction or sent as native JSON through
 * the bridge and the bus to StoreGrants. Purchases for diamonds come in pairs, a query whose quote
 * predicts the outcome and an execute that carries it out. Several tests run a table of rows on
 * one save, so balances and held managers carry over from row to row unless the loop resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/NativeMessages.h"
#include "events/PurchaseEvent.h"
#include "events/anim/ManagerAnimContext.h"
#include "platform/NativeBridgeManager.h"
#include "sim/CurrencyDefine.h"
#include "sim/PropsHelper.h"
#include "sim/ShopAction.h"
#include "sim/StoreGrants.h"
#include "sim/VideoLimitBean.h"
#include "support/Diamonds.h"
#include "support/JournalLines.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

using namespace Brenlow::UI;
using TestSupport::DiamondsHeld;
using TestSupport::Heard;
using TestSupport::SetDiamondsHeld;
using P = PropsHelper;

namespace {

class ShopActionTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(TestSupport::StandardLayout::Build());
    }
    // The analytics events journaled, as "name:pairs", that mention `fragment`.
    static std::vector<std::string> Reports(const std::string& name, const std::string& fragment) {
        // The fragment is matched as a plain substring, so it must be spelled as journaled, key
        // and value joined by a comma. Entries that lack a field read as empty text instead of
        // throwing.
        std::vector<std::string> out;
        for (const auto& v : TestSupport::JournalLines())
            if (v.value("call", "") == "doskelEvent" && v.value("eventId", "") == name &&
                v.value("value", "").find(fragment) != std::string::npos)
                out.push_back(v.value("value", ""));
        return out;
    }
    static constexpr bool InApp = true, Sub = false;
    // GrantBuyHistory and TakeProductPrices accept an event with the default success type too, so
    // the method called, not the event's type, decides how the list is read.
    static PurchaseEvent Answer(bool inApp, std::vector<PurchaseItem> list,
                                PurchaseEventType type = PurchaseEventType::BuySuccess) {
        return PurchaseEvent{type, inApp, std::move(list)};
    }
};

TEST_F(ShopActionTest, StoreSuccessesGrantEachOrderOnce) {
    // The rows are one running story: diamonds and remembered orders carry over. From 0, the two
    // packs add 50 and 350 for 400, the repeat of o1 adds nothing, o3 adds 50 for 450, and the
    // pack without an order id adds 2500 for 2950. The subscription row uses o1 before the in-app
    // row does, so it also shows that an ignored list does not mark its orders as granted.
    SetDiamondsHeld(0);
    const struct {
        const char* name;
        bool inApp;
        std::vector<PurchaseItem> list;
        std::vector<int> packs;
        int diamondsAfter;
    } steps[] = {
        {"a subscription list is the offline window's", Sub, {{"inapp_diamond_lv1", "", "o1"}}, {}, 0},
        {"two packs", InApp, {{"inapp_diamond_lv1", "", "o1"}, {"inapp_diamond_lv3", "", "o2"}}, {0, 2}, 400},
        {"the same success heard again", InApp, {{"inapp_diamond_lv1", "", "o1"}}, {}, 400},
        {"a new order of the same pack", InApp, {{"inapp_diamond_lv1", "", "o3"}}, {0}, 450},
        {"noads and unknown ids", InApp, {{"noads", ""}, {"inapp_gold", ""}, {"", ""}}, {}, 450},
        {"no order id: cannot be told apart, granted", InApp, {{"inapp_diamond_lv5", ""}}, {4}, 2950},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(ShopAction::GrantBuySuccess(Answer(s.inApp, s.list)), s.packs) << s.name;
        EXPECT_EQ(DiamondsHeld(), s.diamondsAfter) << s.name;
    }
    // One report per granted pack, not per answer: two from the second row, one for o3 and one for
    // the pack without an order id.
    EXPECT_EQ(Reports("res_get", "res_evt_key,shop").size(), 4u);
}

// The native layer's redelivery reaches the grant through the bus: the order granted on its success is
// not granted again, a new one is, and the offline manager comes with it; without the grants' listener
// nothing is granted.
TEST_F(ShopActionTest, ARegrantAfterASuccessGrantsNothingMore) {
    SetDiamondsHeld(0);
    // Grants o9 directly, without the bus, so the later redelivery must recognise an order
    // recorded by this other path.
    ShopAction::GrantBuySuccess(Answer(InApp, {{"inapp_diamond_lv2", "", "o9"}}));
    ASSERT_EQ(DiamondsHeld(), 150);
    using Brenlow::NativeBridge::NativeBridgeManager;
    Engine::GameObject* bridge = Engine::GameObject::Create(NativeBridgeManager::ObjectName);
    bridge->AddComponent<NativeBridgeManager>();
    const std::string reset = R"({"onlyTag":"key_buy_err_reset","key_product_type":3,"info":[)"
                              R"({"code":"inapp_diamond_lv2","orderId":"o9"},)"
                              R"({"code":"inapp_manager_offline"},)"
                              R"({"code":"inapp_diamond_lv2","orderId":"o10"}]})";
    Heard<PurchaseEvent> heard;
    Engine::NativeMessages::Send(NativeBridgeManager::ObjectName, "OnReceiveMessage", reset);
    Step();
    // Three entries in one message arrive as one event with three products. The ASSERT also guards
    // the reads of all[0].
    ASSERT_EQ(heard.all.size(), 1u);
    EXPECT_EQ(heard.all[0].type, PurchaseEventType::BuyReset);
    EXPECT_EQ(heard.all[0].products.size(), 3u);
    EXPECT_EQ(DiamondsHeld(), 150);  // nobody grants
    EXPECT_FALSE(P::HasGlobalManager(P::MID_OffLine));

    // From here the bridge object also holds the listener that grants, and the identical message
    // now has an effect: o9 is skipped, o10 adds 150 to the 150 held, and the manager is given.
    bridge->AddComponent<StoreGrants>();
    Engine::NativeMessages::Send(NativeBridgeManager::ObjectName, "OnReceiveMessage", reset);
    Step();
    EXPECT_EQ(DiamondsHeld(), 300);
    EXPECT_TRUE(P::HasGlobalManager(P::MID_OffLine));
    Engine::NativeMessages::Send(NativeBridgeManager::ObjectName, "OnReceiveMessage", reset);
    Step();
    EXPECT_EQ(DiamondsHeld(), 300);  // both orders granted before
}

// The queries answer the price and the refusal and change nothing; the execute does what the query
// allowed, and nothing when it refused.
TEST_F(ShopActionTest, QueriesAnswerThePriceAndTheRefusalAndExecutesFollowThem) {
    const int market = config().GetGlobalInt(21);
    // A lambda without captures converts to a plain function pointer, which is why the item keys
    // are written inside the lambdas. A NotOffered row expects price 0, and the owned row holds
    // twice the price so that Owned cannot be mistaken for a shortage.
    const struct {
        const char* name;
        int diamonds;
        bool marketOwned;
        ActionQuote (*query)();
        bool (*execute)();
        int price;
        ActionRefusal refusal;
    } cases[] = {
        {"exchange: can pay", 60, false, [] { return ShopAction::QueryExchangeCash("itemCash2"); },
         [] { return ShopAction::ExchangeCash("itemCash2").has_value(); }, 60, ActionRefusal::None},
        {"exchange: cannot pay", 99, false, [] { return ShopAction::QueryExchangeCash("itemCash3"); },
         [] { return ShopAction::ExchangeCash("itemCash3").has_value(); }, 100,
         ActionRefusal::ShortOfDiamonds},
        {"exchange: a video's good", 500, false, [] { return ShopAction::QueryExchangeCash("itemCash1"); },
         [] { return ShopAction::ExchangeCash("itemCash1").has_value(); }, 0, ActionRefusal::NotOffered},
        {"market: can pay", market, false, &ShopAction::QueryMarketForDiamonds,
         &ShopAction::BuyMarketForDiamonds, market, ActionRefusal::None},
        {"market: cannot pay", market - 1, false, &ShopAction::QueryMarketForDiamonds,
         &ShopAction::BuyMarketForDiamonds, market, ActionRefusal::ShortOfDiamonds},
        {"market: already owned", market * 2, true, &ShopAction::QueryMarketForDiamonds,
         &ShopAction::BuyMarketForDiamonds, market, ActionRefusal::Owned},
        {"box: can pay", 100, false, [] { return ShopAction::QueryBox("itemFragment2"); },
         [] { return ShopAction::DrawBox("itemFragment2", false); }, 100, ActionRefusal::None},
        {"box: cannot pay", 249, false, [] { return ShopAction::QueryBox("itemFragment3"); },
         [] { return ShopAction::DrawBox("itemFragment3", false); }, 250, ActionRefusal::ShortOfDiamonds},
        {"box: no such box", 500, false, [] { return ShopAction::QueryBox("itemCash2"); },
         [] { return ShopAction::DrawBox("itemCash2", false); }, 0, ActionRefusal::NotOffered},
    };
    for (const auto& c : cases) {
        // Removes the saved market manager before every row. The first market row buys it, so
        // without this the next row would answer Owned where it expects ShortOfDiamonds.
        Engine::PlayerPrefs::DeleteKey("Manager_SaveKey81111112");
        if (c.marketOwned) ShopAction::GrantMarketManager(false);
        SetDiamondsHeld(c.diamonds);
        const BigNum gold = P::GetGoldNum();
        const ActionQuote quote = c.query();
        EXPECT_EQ(quote.refusal, c.refusal) << c.name;
        EXPECT_EQ(quote.price, BigNum(c.price)) << c.name;
        EXPECT_EQ(DiamondsHeld(), c.diamonds) << c.name << ": the query changed the diamonds";
        EXPECT_EQ(P::GetGoldNum(), gold) << c.name << ": the query changed the gold";
        // The quote taken beforehand must predict the execute's result. With 60 diamonds itemCash2
        // costs 60 and leaves 0; with 99 itemCash3 asks 100, is refused and leaves 99.
        EXPECT_EQ(c.execute(), quote.CanDo()) << c.name;
        EXPECT_EQ(DiamondsHeld(), quote.CanDo() ? c.diamonds - c.price : c.diamonds) << c.name;
    }
}

TEST_F(ShopActionTest, TheGuidesFreeBoxIsDrawnWithoutItsPrice) {
    SetDiamondsHeld(0);
    // Establishes that 0 diamonds do not pay for this box, so the draw that succeeds below owes
    // its success to the free flag.
    ASSERT_FALSE(ShopAction::QueryBox("itemFragment1").CanDo());
    Heard<AnimStartEvent> heard;
    EXPECT_TRUE(ShopAction::DrawBox("itemFragment1", true));
    EXPECT_EQ(DiamondsHeld(), 0);
    EXPECT_FALSE(ShopAction::DrawBox("itemFragment1", false));  // the paid draw still refuses
    EXPECT_TRUE(Reports("res_use", "res_id,diamond").empty());
}

TEST_F(ShopActionTest, OnlyTheOfflineManagerComesBackFromTheHistory) {
    SetDiamondsHeld(0);
    Heard<AnimStartEvent> heard;
    const std::vector<PurchaseItem> history = {
        {"inapp_diamond_lv1", ""}, {"inapp_manager_offline", ""}, {"noads", ""}};
    // The subscription list goes first because the in-app list grants the manager; in the other
    // order a false here could simply mean that it was held already.
    EXPECT_FALSE(ShopAction::GrantBuyHistory(Answer(Sub, history)));
    EXPECT_FALSE(P::HasGlobalManager(P::MID_OffLine));
    EXPECT_TRUE(ShopAction::GrantBuyHistory(Answer(InApp, history)));
    EXPECT_FALSE(ShopAction::GrantBuyHistory(Answer(InApp, history)));  // held now
    EXPECT_TRUE(P::HasGlobalManager(P::MID_OffLine));
    EXPECT_FALSE(P::IsTempGlobalManager(P::MID_OffLine));
    // The history also names a 50-diamond pack, and a balance still at 0 shows that it is not paid
    // out again.
    EXPECT_EQ(DiamondsHeld(), 0);
    const auto shown = TestSupport::Published<ManagerAnimContext>(heard);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, ManagerType::Offline);
    EXPECT_EQ(shown[0].state, ManagerState::Show);
}

TEST_F(ShopActionTest, StorePricesBecomeTheTagsOfTheStoreGoods) {
    const std::string buy = CurrencyDefine::SpecialInfos().at("ItemOfflineManager").m_tag;
    EXPECT_FALSE(ShopAction::TakeProductPrices(Answer(Sub, {{"inapp_diamond_lv1", "$0.99"}})));
    EXPECT_EQ(CurrencyDefine::DiamondInfos().at("ItemDiamond2").m_tag, "");
    // An id without a good, such as noads, does not spoil the list: the call still answers true
    // and the known products take their price text.
    EXPECT_TRUE(ShopAction::TakeProductPrices(
        Answer(InApp, {{"inapp_diamond_lv1", "$0.99"}, {"inapp_diamond_lv5", "$49.99"}, {"noads", "$2"}})));
    // lv1 stands for ItemDiamond2 and lv5 for ItemDiamond6, while ItemDiamond3 was not in the list
    // and keeps its empty tag.
    const struct {
        const char* key;
        std::string tag;
    } tags[] = {{"ItemDiamond2", "$0.99"}, {"ItemDiamond3", ""}, {"ItemDiamond6", "$49.99"}};
    for (const auto& t : tags) EXPECT_EQ(CurrencyDefine::DiamondInfos().at(t.key).m_tag, t.tag) << t.key;
    EXPECT_EQ(CurrencyDefine::SpecialInfos().at("ItemOfflineManager").m_tag, buy);
    ShopAction::TakeProductPrices(Answer(InApp, {{"inapp_manager_offline", "$4.99"}}));
    EXPECT_EQ(CurrencyDefine::SpecialInfos().at("ItemOfflineManager").m_tag, "$4.99");
}

TEST_F(ShopActionTest, TheCashExchangePaysHalfAMinuteOfRevenuePerCount) {
    const BigNum revenue = P::GetRevenuePerMinute();
    // With zero revenue the payout would be zero too, and the equalities below would hold without
    // proving anything.
    ASSERT_TRUE(BigNum(0) < revenue);
    // 159 is the 60 of the first exchange plus 99, which leaves the balance one short of what
    // itemCash3 asks.
    SetDiamondsHeld(159);
    const BigNum gold = P::GetGoldNum();
    const auto got = ShopAction::ExchangeCash("itemCash2");  // 60 diamonds for 60 half-minutes
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, revenue * 60 / 2.0);
    EXPECT_EQ(P::GetGoldNum(), gold + *got);
    EXPECT_EQ(DiamondsHeld(), 99);
    EXPECT_FALSE(ShopAction::ExchangeCash("itemCash3").has_value());  // 100 asked, 99 held
    EXPECT_EQ(DiamondsHeld(), 99);
    EXPECT_FALSE(ShopAction::ExchangeCash("itemCash1").has_value());  // a video's good
    EXPECT_EQ(Reports("res_use", "res_evt_key,coins").size(), 1u);
    // The same formula in round numbers: 1000 a minute times 60 half-minutes is 30000, printed as
    // 30K.
    EXPECT_EQ((BigNum(1000) * 60 / 2.0).ToString(), "30K");
}

TEST_F(ShopActionTest, TheMarketManagerRowsStates) {
    const int price = config().GetGlobalInt(21);
    const struct {
        const char* name;
        bool rentBefore, buyBefore;
        int diamonds;
        bool bought;
        bool held, rented;
    } cases[] = {
        {"too few diamonds", false, false, price - 1, false, false, false},
        {"bought", false, false, price, true, true, false},
        {"a rental becomes ownership", true, false, price, true, true, false},
        {"owned for good is not sold again", false, true, price * 2, false, true, false},
    };
    for (const auto& c : cases) {
        // The second row leaves the manager owned, which would refuse the third row's purchase, so
        // the saved state is cleared before the row prepares its own.
        Engine::PlayerPrefs::DeleteKey("Manager_SaveKey81111112");
        if (c.rentBefore) ShopAction::GrantMarketManager(true);
        if (c.buyBefore) ShopAction::GrantMarketManager(false);
        SetDiamondsHeld(c.diamonds);
        EXPECT_EQ(ShopAction::BuyMarketForDiamonds(), c.bought) << c.name;
        EXPECT_EQ(DiamondsHeld(), c.bought ? c.diamonds - price : c.diamonds) << c.name;
        EXPECT_EQ(P::HasGlobalManager(P::MID_AutoOrder), c.held) << c.name;
        EXPECT_EQ(P::IsTempGlobalManager(P::MID_AutoOrder), c.rented) << c.name;
    }
}

TEST_F(ShopActionTest, DiamondsSpentOnTheMarketManagerAreReportedOnceAndTheRentalNever) {
    // Exactly one purchase's worth: had the rental taken any diamonds, the purchase below would
    // fail.
    SetDiamondsHeld(config().GetGlobalInt(21));
    ShopAction::GrantVideoReward(ShopAction::AD_MARKET);  // the hour's rental
    EXPECT_TRUE(P::IsTempGlobalManager(P::MID_AutoOrder));
    EXPECT_TRUE(Reports("res_use", "res_evt_key,manager").empty());
    ASSERT_TRUE(ShopAction::BuyMarketForDiamonds());
    EXPECT_EQ(Reports("res_use", "res_evt_key,manager").size(), 1u);
}

TEST_F(ShopActionTest, ARentalRewardLeavesAnOwnedManagerOwned) {
    ShopAction::GrantMarketManager(false);
    // Recording starts after the grant of ownership, so an animation belonging to that grant is
    // not counted against the reward.
    Heard<AnimStartEvent> heard;
    ShopAction::GrantVideoReward(ShopAction::AD_MARKET);
    EXPECT_TRUE(P::HasGlobalManager(P::MID_AutoOrder));
    EXPECT_FALSE(P::IsTempGlobalManager(P::MID_AutoOrder));
    EXPECT_TRUE(TestSupport::Published<ManagerAnimContext>(heard).empty());
}

TEST_F(ShopActionTest, VideoRewardsGrantAndCountTheirDailyCounter) {
    SetDiamondsHeld(0);
    const BigNum gold = P::GetGoldNum();
    const auto cash = ShopAction::GrantVideoReward(ShopAction::AD_CASH);
    ASSERT_TRUE(cash.has_value());
    // The video's good has a count of 10 half-minutes, so the reward is five minutes of revenue.
    EXPECT_EQ(*cash, P::GetRevenuePerMinute() * 10 / 2.0);
    EXPECT_EQ(P::GetGoldNum(), gold + *cash);
    // A reward gives 5 diamonds, so four make 20. GrantVideoReward also counts the view itself: no
    // CountWatched is called here, yet the counters below have moved.
    for (int i = 0; i < 4; ++i) ShopAction::GrantVideoReward(ShopAction::AD_DIAMOND);
    EXPECT_EQ(DiamondsHeld(), 20);
    // Cash and diamonds are counted under separate keys, hence 1 and 4 rather than 5 in both.
    EXPECT_EQ(VideoLimitBean::GetLimitBean(VideoLimitBean::Video_Cash_SaveKey, 5).curUsedCount, 1);
    EXPECT_EQ(VideoLimitBean::GetLimitBean(VideoLimitBean::Video_Diamond_SaveKey, 5).curUsedCount, 4);
    ShopAction::GrantVideoReward(ShopAction::AD_DIAMOND);
    // 5 of 5: the next press is refused.
    EXPECT_FALSE(VideoLimitBean::CanWatch(VideoLimitBean::Video_Diamond_SaveKey, 5));
    EXPECT_TRUE(VideoLimitBean::CanWatch(VideoLimitBean::Video_Cash_SaveKey, 5));
    EXPECT_FALSE(ShopAction::GrantVideoReward("AD_OFFLINE").has_value());
}

}  // namespace
