/*
 * Checks the shop window's rules by calling UIShopWindow's static methods directly, without
 * opening the window. A typical test sets the diamond balance, makes a call, then reads the
 * outcome from the returned value, the diamonds and gold held, the manager flags in PropsHelper or
 * the journal of analytics events. Some rules depend on earlier calls, such as order ids already
 * paid, managers already held and daily video counts, so the order of calls inside a test is part
 * of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/NativeMessages.h"
#include "events/anim/ManagerAnimContext.h"
#include "platform/NativeBridgeManager.h"
#include "platform/ProductBean.h"
#include "sim/PropsHelper.h"
#include "support/Diamonds.h"
#include "support/JournalLines.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "ui/meta/CurrencyDefine.h"
#include "ui/meta/UIShopWindow.h"
#include "ui/meta/VideoLimitBean.h"

using namespace Brenlow::UI;
using Brenlow::NativeBridge::ProductBean;
using Brenlow::NativeBridge::ProductType;
using TestSupport::DiamondsHeld;
using TestSupport::Heard;
using TestSupport::SetDiamondsHeld;
using P = PropsHelper;

namespace {

// The base set-up has to finish before the standard layout is loaded on top of it.
class ShopRulesTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(TestSupport::StandardLayout::Build());
    }
    // The analytics events journaled, as "name:pairs", that mention `fragment`.
    static std::vector<std::string> Reports(const std::string& name, const std::string& fragment) {
        // Filters the whole journal and keeps its order. A field that is absent reads as an empty
        // string, so a line of another kind is passed over. The result covers earlier calls in the
        // same test too, which is why callers compare totals and not differences.
        std::vector<std::string> out;
        for (const auto& v : TestSupport::JournalLines())
            if (v.value("call", "") == "doskelEvent" && v.value("eventId", "") == name &&
                v.value("value", "").find(fragment) != std::string::npos)
                out.push_back(v.value("value", ""));
        return out;
    }
    static ProductBean Bean(std::vector<ProductBean::ProductInfo> list) {
        return ProductBean(std::move(list));
    }
};

// The returned pack numbers count from 0, so inapp_diamond_lv1 is pack 0 and lv5 is pack 4. Ids
// that are not diamond packs add neither a pack number nor diamonds.
TEST_F(ShopRulesTest, StoreSuccessesGrantEachOrderOnce) {
    SetDiamondsHeld(0);
    const struct {
        const char* name;
        ProductType type;
        std::vector<ProductBean::ProductInfo> list;
        std::vector<int> packs;
        int diamondsAfter;
    } steps[] = {
        {"a subscription list is the offline window's",
         ProductType::SUB,
         {{"inapp_diamond_lv1", "", "o1"}},
         {},
         0},
        {"two packs",
         ProductType::INAPP,
         {{"inapp_diamond_lv1", "", "o1"}, {"inapp_diamond_lv3", "", "o2"}},
         {0, 2},
         400},
        {"the same success heard again", ProductType::INAPP, {{"inapp_diamond_lv1", "", "o1"}}, {}, 400},
        {"a new order of the same pack", ProductType::INAPP, {{"inapp_diamond_lv1", "", "o3"}}, {0}, 450},
        {"noads and unknown ids", ProductType::INAPP, {{"noads", ""}, {"inapp_gold", ""}, {"", ""}}, {}, 450},
        {"no order id: cannot be told apart, granted",
         ProductType::INAPP,
         {{"inapp_diamond_lv5", ""}},
         {4},
         2950},
    };
    // The steps run in order over one balance and one record of paid orders. Packs lv1 and lv3 pay
    // 50 and 350, giving 400; o1 heard again adds nothing; o3 adds 50 for 450; lv5 adds 2500 for
    // 2950. The subscription step must not mark o1 as paid, or the second step would grant pack 2
    // alone.
    for (const auto& s : steps) {
        EXPECT_EQ(UIShopWindow::GrantBuySuccess(s.type, Bean(s.list)), s.packs) << s.name;
        EXPECT_EQ(DiamondsHeld(), s.diamondsAfter) << s.name;
    }
    // One report for each pack granted: o1, o2, o3 and the pack without an order id. The repeated
    // o1 and the unknown ids leave none.
    EXPECT_EQ(Reports("res_get", "res_evt_key,shop").size(), 4u);
}

// The direct grant and the message from the native side must share one record of paid orders.
// Order o9 has already paid 150, so the message adds 150 for o10 alone and the total is 300, not
// 450.
TEST_F(ShopRulesTest, ARegrantAfterASuccessGrantsNothingMore) {
    SetDiamondsHeld(0);
    UIShopWindow::GrantBuySuccess(ProductType::INAPP, Bean({{"inapp_diamond_lv2", "", "o9"}}));
    ASSERT_EQ(DiamondsHeld(), 150);
    using Brenlow::NativeBridge::NativeBridgeManager;
    // The message is addressed by object name, so an object with that name and the component that
    // handles it must exist before the send.
    Engine::GameObject::Create(NativeBridgeManager::ObjectName)->AddComponent<NativeBridgeManager>();
    Engine::NativeMessages::Send(NativeBridgeManager::ObjectName, "OnReceiveMessage",
                                 R"({"onlyTag":"key_buy_err_reset","key_product_type":3,"info":[)"
                                 R"({"code":"inapp_diamond_lv2","orderId":"o9"},)"
                                 R"({"code":"inapp_diamond_lv2","orderId":"o10"}]})");
    Step();
    EXPECT_EQ(DiamondsHeld(), 300);
}

// The same history is offered three times. The result is true just for the call that newly grants
// the manager: false for the subscription type, true for the in-app type, then false again because
// it is held. The diamond pack in the list pays nothing, since the history carries no proof that
// it is still owed.
TEST_F(ShopRulesTest, OnlyTheOfflineManagerComesBackFromTheHistory) {
    SetDiamondsHeld(0);
    // Listening starts before the first call, so the single Show event expected below covers the
    // three calls together.
    Heard<AnimStartEvent> heard;
    const ProductBean history =
        Bean({{"inapp_diamond_lv1", ""}, {"inapp_manager_offline", ""}, {"noads", ""}});
    EXPECT_FALSE(UIShopWindow::GrantBuyHistory(ProductType::SUB, history));
    EXPECT_FALSE(P::HasGlobalManager(P::MID_OffLine));
    EXPECT_TRUE(UIShopWindow::GrantBuyHistory(ProductType::INAPP, history));
    EXPECT_FALSE(UIShopWindow::GrantBuyHistory(ProductType::INAPP, history));  // held now
    EXPECT_TRUE(P::HasGlobalManager(P::MID_OffLine));
    // A manager restored from the history is owned for good, not rented.
    EXPECT_FALSE(P::IsTempGlobalManager(P::MID_OffLine));
    EXPECT_EQ(DiamondsHeld(), 0);
    const auto shown = TestSupport::Published<ManagerAnimContext>(heard);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].type, ManagerType::Offline);
    EXPECT_EQ(shown[0].state, ManagerState::Show);
}

// Pack ids and shop keys are offset by one: inapp_diamond_lv1 prices ItemDiamond2 and lv5 prices
// ItemDiamond6. A good that the list leaves out keeps its tag, so ItemDiamond3 stays empty.
TEST_F(ShopRulesTest, StorePricesBecomeTheTagsOfTheStoreGoods) {
    // Taken before any price arrives, to show that the noads price does not land on the offline
    // manager.
    const std::string buy = CurrencyDefine::SpecialInfos().at("ItemOfflineManager").m_tag;
    EXPECT_FALSE(UIShopWindow::TakeProductPrices(ProductType::SUB, Bean({{"inapp_diamond_lv1", "$0.99"}})));
    EXPECT_EQ(CurrencyDefine::DiamondInfos().at("ItemDiamond2").m_tag, "");
    EXPECT_TRUE(UIShopWindow::TakeProductPrices(
        ProductType::INAPP,
        Bean({{"inapp_diamond_lv1", "$0.99"}, {"inapp_diamond_lv5", "$49.99"}, {"noads", "$2"}})));
    const struct {
        const char* key;
        std::string tag;
    } tags[] = {{"ItemDiamond2", "$0.99"}, {"ItemDiamond3", ""}, {"ItemDiamond6", "$49.99"}};
    for (const auto& t : tags) EXPECT_EQ(CurrencyDefine::DiamondInfos().at(t.key).m_tag, t.tag) << t.key;
    EXPECT_EQ(CurrencyDefine::SpecialInfos().at("ItemOfflineManager").m_tag, buy);
    UIShopWindow::TakeProductPrices(ProductType::INAPP, Bean({{"inapp_manager_offline", "$4.99"}}));
    EXPECT_EQ(CurrencyDefine::SpecialInfos().at("ItemOfflineManager").m_tag, "$4.99");
}

TEST_F(ShopRulesTest, TheCashExchangePaysHalfAMinuteOfRevenuePerCount) {
    const BigNum revenue = P::GetRevenuePerMinute();
    // With no revenue the payout would be zero and the equalities below would prove nothing.
    ASSERT_TRUE(BigNum(0) < revenue);
    // 159 covers the 60 diamonds of itemCash2 and leaves 99, one short of the 100 that itemCash3
    // asks. That puts the refusal right at the boundary.
    SetDiamondsHeld(159);
    const BigNum gold = P::GetGoldNum();
    const auto got = UIShopWindow::ExchangeCash("itemCash2");  // 60 diamonds for 60 half-minutes
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, revenue * 60 / 2.0);
    EXPECT_EQ(P::GetGoldNum(), gold + *got);
    EXPECT_EQ(DiamondsHeld(), 99);
    EXPECT_FALSE(UIShopWindow::ExchangeCash("itemCash3").has_value());  // 100 asked, 99 held
    EXPECT_EQ(DiamondsHeld(), 99);
    EXPECT_FALSE(UIShopWindow::ExchangeCash("itemCash1").has_value());  // a video's good
    // Refused exchanges are not reported; the one entry belongs to itemCash2.
    EXPECT_EQ(Reports("res_use", "res_evt_key,coins").size(), 1u);
    // 1000 a minute for 60 half-minutes is 30000, shown as 30K.
    EXPECT_EQ((BigNum(1000) * 60 / 2.0).ToString(), "30K");
}

TEST_F(ShopRulesTest, TheMarketManagerRowsStates) {
    // The price comes from the config table, so the balances below are given relative to it and
    // the cases hold when the table changes.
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
        // Clears the saved manager state. Without this the ownership from the "bought" case would
        // carry over and the purchase after a rental would be refused.
        Engine::PlayerPrefs::DeleteKey("Manager_SaveKey81111112");
        // True makes the manager a rental and false makes it owned. The last case holds twice the
        // price, so its refusal can't come from a lack of diamonds.
        if (c.rentBefore) UIShopWindow::OnMarketStateChange(true);
        if (c.buyBefore) UIShopWindow::OnMarketStateChange(false);
        SetDiamondsHeld(c.diamonds);
        EXPECT_EQ(UIShopWindow::BuyMarketForDiamonds(), c.bought) << c.name;
        EXPECT_EQ(DiamondsHeld(), c.bought ? c.diamonds - price : c.diamonds) << c.name;
        EXPECT_EQ(P::HasGlobalManager(P::MID_AutoOrder), c.held) << c.name;
        EXPECT_EQ(P::IsTempGlobalManager(P::MID_AutoOrder), c.rented) << c.name;
    }
}

TEST_F(ShopRulesTest, DiamondsSpentOnTheMarketManagerAreReportedOnceAndTheRentalNever) {
    SetDiamondsHeld(config().GetGlobalInt(21));
    // The rental costs no diamonds, so the full price is still held for the purchase below and no
    // spending is reported.
    UIShopWindow::GrantVideoReward(UIShopWindow::AD_MARKET);  // the hour's rental
    EXPECT_TRUE(P::IsTempGlobalManager(P::MID_AutoOrder));
    EXPECT_TRUE(Reports("res_use", "res_evt_key,manager").empty());
    ASSERT_TRUE(UIShopWindow::BuyMarketForDiamonds());
    EXPECT_EQ(Reports("res_use", "res_evt_key,manager").size(), 1u);
}

TEST_F(ShopRulesTest, ARentalRewardLeavesAnOwnedManagerOwned) {
    UIShopWindow::OnMarketStateChange(false);
    // Listening starts after the manager is owned, so whatever the purchase itself announces is
    // not counted against the reward.
    Heard<AnimStartEvent> heard;
    UIShopWindow::GrantVideoReward(UIShopWindow::AD_MARKET);
    EXPECT_TRUE(P::HasGlobalManager(P::MID_AutoOrder));
    EXPECT_FALSE(P::IsTempGlobalManager(P::MID_AutoOrder));
    EXPECT_TRUE(TestSupport::Published<ManagerAnimContext>(heard).empty());
}

// The cash video pays 10 half-minutes of revenue, that is five minutes' worth, and a diamond video
// pays 5 diamonds, so four of them make 20.
TEST_F(ShopRulesTest, VideoRewardsGrantAndCountTheirDailyCounter) {
    SetDiamondsHeld(0);
    const BigNum gold = P::GetGoldNum();
    const auto cash = UIShopWindow::GrantVideoReward(UIShopWindow::AD_CASH);
    ASSERT_TRUE(cash.has_value());
    EXPECT_EQ(*cash, P::GetRevenuePerMinute() * 10 / 2.0);
    EXPECT_EQ(P::GetGoldNum(), gold + *cash);
    for (int i = 0; i < 4; ++i) UIShopWindow::GrantVideoReward(UIShopWindow::AD_DIAMOND);
    EXPECT_EQ(DiamondsHeld(), 20);
    // Each reward counts under its own save key: one cash and four diamond videos here. Using up
    // the diamond limit of 5 therefore leaves the cash video available.
    EXPECT_EQ(VideoLimitBean::GetLimitBean(VideoLimitBean::Video_Cash_SaveKey, 5).curUsedCount, 1);
    EXPECT_EQ(VideoLimitBean::GetLimitBean(VideoLimitBean::Video_Diamond_SaveKey, 5).curUsedCount, 4);
    UIShopWindow::GrantVideoReward(UIShopWindow::AD_DIAMOND);
    // 5 of 5: the next press is refused.
    EXPECT_FALSE(VideoLimitBean::CanWatch(VideoLimitBean::Video_Diamond_SaveKey, 5));
    EXPECT_TRUE(VideoLimitBean::CanWatch(VideoLimitBean::Video_Cash_SaveKey, 5));
    EXPECT_FALSE(UIShopWindow::GrantVideoReward("AD_OFFLINE").has_value());
}

}  // namespace
