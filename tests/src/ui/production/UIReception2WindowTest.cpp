#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "events/AnimEndEvent.h"
#include "events/AreaEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "platform/AdjustHelper.h"
#include "platform/TimeUtility.h"
#include "sim/OrderHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "src/ui/production/AreaWindowFixture.h"
#include "support/JournalLines.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/area/SkipOrderWaitWindowContextData.h"
#include "ui/meta/UISkipOrderWaitWindow.h"
#include "ui/production/AutoOrder.h"
#include "ui/production/OrderItem3.h"
#include "ui/production/OrderItemProp.h"
#include "ui/production/OrderMakingItemProp.h"
#include "ui/production/UIReception2Window.h"

using namespace Brenlow::UI;
using L = TestSupport::StandardLayout;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr int Plank = PropsHelper::PROPID_WOOD_PLANK;
constexpr int Strip = PropsHelper::PROPID_WOOD_STRIP;
constexpr int SalesManager = AutoOrder::ManagerID;
constexpr const char* PurchaseToken = Brenlow::NativeBridge::AdjustHelper::Video_manager_autoorder;

class ReceptionWindow : public AreaWindowTest::AreaWindowFixture {
protected:
    void SetUp() override {
        AreaWindowFixture::SetUp();
        ProfitManager::I()->StopUpdate(true);  // the orders keep the states a test gives them
        Engine::PlayerPrefs::SetInt("ProgressionConfig_SaveKey", 3);  // three order lines
    }

    UIReception2Window* Open(int openIndex = 1) {
        AdvanceSeconds(1);
        auto record = std::make_shared<ReceptionWindowContextData>();
        record->areaID = L::Reception;
        record->openIndex = openIndex;
        ShowWindowData data;
        data.contextData = record;
        ui().ShowWindow(WindowID::WindowID_Reception, data);
        return Loaded<UIReception2Window>(WindowID::WindowID_Reception);
    }
    void Close() {
        ui().CloseWindow(WindowID::WindowID_Reception);
        kit->Wait(0.3f);
    }

    struct Line {
        int id, total, done;
    };
    static OrderInfo Order(const std::string& id, UIOrderState state, std::vector<Line> lines, int gold,
                           int fame, double multiple = 1.0, int look = 500001) {
        OrderInfo o;
        o.id = id;
        o.characterID = look;
        o.orderID = 700001;
        o.state = state;
        for (const Line& l : lines) o.productList.push_back(ProductInfo{l.id, l.total, l.done});
        o.totalAmount = BigNum(gold);
        o.fame = fame;
        o.multiple = multiple;
        return o;
    }
    OrderInfo& Making(OrderInfo o) {
        const std::string id = o.id;
        return save().MakingOrderInfo_Save()->try_emplace(id, std::move(o)).first->second;
    }
    OrderInfo& Finished(OrderInfo o) {
        const std::string id = o.id;
        return save().CompleteOrderInfo_Save()->try_emplace(id, std::move(o)).first->second;
    }

    bool TapObject(const Engine::Component* c) {
        if (!c || !c->gameObject()->activeInHierarchy()) return false;
        AdvanceSeconds(1);
        const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*c->gameObject());
        kit->Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        return true;
    }
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const Engine::Ref<Engine::GameObject>& o) { return o && o->activeSelf(); }
    static std::string SpriteOf(const Engine::UI::Image* image) {
        return image && image->sprite() ? image->sprite()->name() : "-";
    }
    static std::vector<std::string> ShownIDs(const UIReception2Window& w) {
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& ref : w.Rows())
            if (OrderItem3* r = ref.Get(); r && r->gameObject()->activeSelf())
                rows.emplace_back(r->transform()->GetSiblingIndex(), r->ID());
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> ids;
        for (const auto& [index, id] : rows) ids.push_back(id);
        return ids;
    }
    static int Refreshes() {
        return PlayerHelper::GetTarDataCount(PlayerHelper::Add_OrderRefresh_SaveKey, 0);
    }
    static int Collected() {
        return PlayerHelper::GetTarDataCount(PlayerHelper::Add_OrderComplete_SaveKey, 0);
    }
    static void SetDiamonds(long long n) {
        PropsHelper::SetProp_BigNum(PropsHelper::PROPID_DIAMOND, BigNum(std::to_string(n)), true);
    }
    static void CanMake(std::vector<int> goods) {
        ProfitManager::I()->availableProductList = std::move(goods);
    }
};

// Each state of an order shows its own parts: the wanted goods (seated or served first), the goods in
// production with their progress and the production mark, or only the reward button; the value and fame
// are multiplied, the x2 tip shows beside goods only, and a given-up order's row hides. Rows come by
// state, then by age; the free lines follow them.
TEST_F(ReceptionWindow, RowsShowEachOrderByItsState) {
    Making(Order("1002", UIOrderState::Wait, {{Strip, 8, 0}}, 300, 2, 2.0, 500102));
    Making(Order("1001", UIOrderState::Producing, {{Plank, 10, 3}}, 1500, 3, 2.0, 500205));
    Finished(Order("1003", UIOrderState::Complete, {{Plank, 4, 4}}, 250, 1, 2.0, 500301));
    Making(Order("1004", UIOrderState::Cancel, {{Plank, 1, 0}}, 10, 1));
    UIReception2Window* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->OrdersTabShown());
    EXPECT_THAT(ShownIDs(*w), ElementsAre("1001", "1003", "1002"));
    EXPECT_EQ(w->FirstOrder()->ID(), "1001");

    const struct {
        const char* id;
        const char* portrait;
        const char* value;
        const char* fame;
        bool need, making, reward, tip;
    } cases[] = {
        {"1001", "head_500205", "+3K", "+6", false, true, false, true},
        {"1003", "head_500301", "+500", "+2", false, false, true, false},
        {"1002", "head_500102", "+600", "+4", true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        OrderItem3* row = w->RowOf(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(SpriteOf(row->m_HeadIcon.Get()), c.portrait);
        EXPECT_EQ(row->m_OrderTotalValueText->text(), c.value);
        EXPECT_EQ(row->m_OrderPopularityText->text(), c.fame);
        EXPECT_EQ(Shown(row->m_NeedLabel), c.need);
        EXPECT_EQ(Shown(row->m_OrderMaking), c.making);
        EXPECT_EQ(Shown(row->m_MakingImg.Get()), c.making);
        EXPECT_EQ(Shown(row->m_RewardBtn.Get()), c.reward);
        EXPECT_EQ(Shown(row->m_MultipleTip.Get()), c.tip);
        EXPECT_FALSE(Shown(row->m_MultipleBG.Get()));
        if (c.tip) {
            EXPECT_EQ(row->m_MultipleText->text(), "Profit ×2");
        }
    }
    // Every row has a slot of each kind for every good an order may carry.
    EXPECT_EQ(w->RowOf("1001")->orderItems.size(), OrderInfo::MaxProductLines);
    EXPECT_EQ(w->RowOf("1001")->orderMakingItems.size(), OrderInfo::MaxProductLines);
    // One good on a row of two slots: the second slot of the shown kind hides.
    OrderItem3* producing = w->RowOf("1001");
    OrderMakingItemProp* made = producing->orderMakingItems[0].Get();
    EXPECT_TRUE(Shown(made));
    EXPECT_FALSE(Shown(producing->orderMakingItems[1].Get()));
    EXPECT_EQ(made->m_ProcessText->text(), "3/10");
    EXPECT_FLOAT_EQ(made->m_ProcessImg->fillAmount(), 0.3f);
    EXPECT_FALSE(Shown(made->m_DisableImg.Get()));
    EXPECT_EQ(SpriteOf(made->m_Icon.Get()), "ic_muban_2");
    OrderItem3* waiting = w->RowOf("1002");
    EXPECT_EQ(waiting->orderItems[0]->m_PropNumText->text(), "8");
    EXPECT_EQ(SpriteOf(waiting->orderItems[0]->m_Icon.Get()), "ic_mutiao_2");
    EXPECT_FALSE(Shown(waiting->orderItems[1].Get()));

    // Three lines, three orders in making: none free, the all-taken marker closes the list.
    EXPECT_FALSE(Shown(w->m_EmptyBtn.Get()));
    EXPECT_TRUE(Shown(w->m_Max));
    EXPECT_EQ(w->m_Max->transform()->GetSiblingIndex(), w->m_QueueScroll->childCount() - 1);
    ExpectLayoutInEveryLanguage(*w, "UIReception2Window", [w] { w->RefreshOrderList(); });

    // A production step that the reception reports redraws the row at once.
    save().MakingOrderInfo_Save()->TryGet("1001")->productList[0].completeNum = 7;
    auto step = std::make_shared<ReceptionAnimContext>();
    step->areaID = L::Reception;
    step->type = ReceptionAnimType::RefreshOrderProcess;
    AnimStartEvent::Trigger(UIAnimType::Reception, step);
    EXPECT_EQ(w->RowOf("1001")->orderMakingItems[0]->m_ProcessText->text(), "7/10");
}

// The free lines: the level's line count less the orders in making, in red, last in the list; a tap shows
// the reception on the map and closes the window. With no order at all no row shows, and a line below the
// card says more customers are coming; it goes while a row shows, and comes back when the only order's row
// hides itself.
TEST_F(ReceptionWindow, FreeLinesAndTheStockCounts) {
    save().StorageInfo_Save()->TryGet(L::PlankStorage)->props[0].num = 12;
    save().StorageInfo_Save()->TryGet(L::StripStorage)->props[0].num = 5;
    UIReception2Window* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_THAT(ShownIDs(*w), IsEmpty());
    EXPECT_EQ(w->FirstOrder(), nullptr);
    EXPECT_EQ(w->GetFameTransform(), nullptr);
    EXPECT_TRUE(Shown(w->m_EmptyBtn.Get()));
    EXPECT_FALSE(Shown(w->m_Max));
    EXPECT_EQ(w->m_EmptyBtnText->text(), "There are <color=red>3</color> order slots left");
    EXPECT_EQ(w->m_PlankNumText->text(), "12");
    EXPECT_EQ(w->m_StripNumText->text(), "5");
    EXPECT_TRUE(Shown(w->m_NoOrder));
    EXPECT_THAT(kit->Texts(*w), Contains("No orders right now. New customers are on their way!"));
    ExpectLayoutInEveryLanguage(*w, "UIReception2Window_empty", [w] { w->RefreshOrderList(); });
    Close();

    OrderInfo& making = Making(Order("2001", UIOrderState::Producing, {{Plank, 5, 0}}, 100, 1));
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Shown(w->m_NoOrder));
    making.state = UIOrderState::Uncomplete;
    w->RefreshOrderList();
    EXPECT_THAT(ShownIDs(*w), IsEmpty());
    EXPECT_TRUE(Shown(w->m_NoOrder));
    making.state = UIOrderState::Producing;
    w->RefreshOrderList();
    EXPECT_FALSE(Shown(w->m_NoOrder));
    EXPECT_EQ(w->m_EmptyBtnText->text(), "There are <color=red>2</color> order slots left");
    EXPECT_EQ(w->m_EmptyBtn->transform()->GetSiblingIndex(), w->m_QueueScroll->childCount() - 1);
    TestSupport::Heard<AreaEvent> heard;
    ASSERT_TRUE(TapObject(w->m_EmptyBtn.Get()));
    kit->Wait(0.3f);
    ASSERT_EQ(heard.all.size(), 1u);
    EXPECT_EQ(heard.all[0].areaID, L::Reception);
    EXPECT_FALSE(ui().IsWindowShown(WindowID::WindowID_Reception));
}

// With one finished order its button collects all at once: gold and fame times the multiple, counted once,
// one collect-all request; the row goes. A button of an order paid meanwhile pays nothing.
TEST_F(ReceptionWindow, OneFinishedOrderIsCollectedOnce) {
    Finished(Order("3001", UIOrderState::Complete, {{Plank, 4, 4}}, 100, 3, 2.0));
    Making(Order("3002", UIOrderState::Producing, {{Strip, 5, 1}}, 50, 1));
    const BigNum gold = PropsHelper::GetGoldNum();
    const int fame = PropsHelper::GetFame();
    UIReception2Window* w = Open();
    ASSERT_NE(w, nullptr);
    TestSupport::Heard<AnimStartEvent> heard;
    OrderItem3* row = w->RowOf("3001");
    ASSERT_TRUE(TapObject(row->m_RewardBtn.Get()));
    EXPECT_EQ(PropsHelper::GetGoldNum().ToValueStr(), (gold + BigNum(200)).ToValueStr());
    EXPECT_EQ(PropsHelper::GetFame(), fame + 6);
    EXPECT_EQ(Collected(), 1);
    const auto requests = TestSupport::Published<ReceptionAnimContext>(heard);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, ReceptionAnimType::GetAllReward);
    EXPECT_EQ(requests[0].total.ToValueStr(), "200");
    EXPECT_TRUE(save().CompleteOrderInfo_Save()->empty());
    EXPECT_THAT(ShownIDs(*w), ElementsAre("3002"));

    // A finished order paid while its row still shows (a collect-all from the map): its button does nothing.
    Finished(Order("3003", UIOrderState::Complete, {{Plank, 2, 2}}, 70, 1));
    w->RefreshOrderList();
    row = w->RowOf("3003");
    ASSERT_NE(row, nullptr);
    OrderHelper::GetAllCompleteOrderReward(false);
    const BigNum paid = PropsHelper::GetGoldNum();
    ASSERT_TRUE(TapObject(row->m_RewardBtn.Get()));
    EXPECT_EQ(PropsHelper::GetGoldNum().ToValueStr(), paid.ToValueStr());
    EXPECT_EQ(Collected(), 2);
}

// With two or more finished orders the tapped one alone is paid (times its multiple, counted, its own
// reward request naming it and the window's area); the other stays until it is the last.
TEST_F(ReceptionWindow, ASingleCollectionTakesOnlyTheTappedOrder) {
    Finished(Order("4001", UIOrderState::Complete, {{Plank, 4, 4}}, 100, 1));
    Finished(Order("4002", UIOrderState::Complete, {{Strip, 6, 6}}, 50, 4, 2.0));
    const BigNum gold = PropsHelper::GetGoldNum();
    const int fame = PropsHelper::GetFame();
    UIReception2Window* w = Open();
    ASSERT_NE(w, nullptr);
    TestSupport::Heard<AnimStartEvent> heard;
    ASSERT_TRUE(TapObject(w->RowOf("4002")->m_RewardBtn.Get()));
    EXPECT_EQ(PropsHelper::GetGoldNum().ToValueStr(), (gold + BigNum(100)).ToValueStr());
    EXPECT_EQ(PropsHelper::GetFame(), fame + 8);
    EXPECT_EQ(Collected(), 1);
    EXPECT_NE(save().CompleteOrderInfo_Save()->TryGet("4001"), nullptr);
    EXPECT_EQ(save().CompleteOrderInfo_Save()->TryGet("4002"), nullptr);
    EXPECT_THAT(ShownIDs(*w), ElementsAre("4001"));
    auto requests = TestSupport::Published<ReceptionAnimContext>(heard);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, ReceptionAnimType::GetReward);
    EXPECT_EQ(requests[0].areaID, L::Reception);
    ASSERT_NE(requests[0].order.get(), nullptr);
    EXPECT_EQ(std::string(requests[0].order->id), "4002");

    ASSERT_TRUE(TapObject(w->RowOf("4001")->m_RewardBtn.Get()));
    EXPECT_EQ(PropsHelper::GetGoldNum().ToValueStr(), (gold + BigNum(200)).ToValueStr());
    requests = TestSupport::Published<ReceptionAnimContext>(heard);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].type, ReceptionAnimType::GetAllReward);
    EXPECT_THAT(ShownIDs(*w), IsEmpty());
}

// openIndex 1 opens the orders, any other value the sales manager; the tab already shown ignores its tap,
// and each switch to the manager is one counted refresh.
TEST_F(ReceptionWindow, TabsByOpenIndex) {
    for (int index : {1, 0, 2}) {
        SCOPED_TRACE(index);
        UIReception2Window* w = Open(index);
        ASSERT_NE(w, nullptr);
        const bool orders = index == 1;
        EXPECT_EQ(w->OrdersTabShown(), orders);
        EXPECT_EQ(Shown(w->m_LeftBG), orders);
        EXPECT_EQ(Shown(w->m_RightBG), !orders);
        EXPECT_EQ(Shown(w->m_ManualOrder), orders);
        EXPECT_EQ(Shown(w->autoOrder.Get()), !orders);
        const int before = Refreshes();
        ASSERT_TRUE(Tap(*w, orders ? "Container/Tabs/Left" : "Container/Tabs/Right"));
        EXPECT_EQ(Refreshes(), before);
        ASSERT_TRUE(Tap(*w, orders ? "Container/Tabs/Right" : "Container/Tabs/Left"));
        EXPECT_EQ(w->OrdersTabShown(), !orders);
        EXPECT_EQ(Refreshes(), before + (orders ? 1 : 0));
        Close();
    }
}

// The offer: the buy button costs global value 21 in diamonds and only then can be pressed (exactly the
// price leaves none); the rent button is a video, once a day, for an hour. A rental that runs out while the
// tab shows brings the offer back within a second, without the rent button until a day after it began. The
// purchase is reported once, the rental not at all.
TEST_F(ReceptionWindow, TheSalesManagerIsBoughtOrRented) {
    SetDiamonds(299);
    UIReception2Window* w = Open(2);
    ASSERT_NE(w, nullptr);
    AutoOrder* panel = w->autoOrder.Get();
    EXPECT_TRUE(Shown(panel->m_BtnList));
    EXPECT_TRUE(Shown(panel->m_TempHireBtn.Get()));
    EXPECT_EQ(panel->m_BuyBtnText->text(), "300");
    EXPECT_EQ(panel->m_TempHireBtnText->text(), "Trial 1 hours");
    EXPECT_EQ(panel->m_DialogText->text(), "Completes an order automatically every so often");
    EXPECT_FALSE(panel->m_BuyBtn->interactable());
    panel->BuyBtnOnClick();
    EXPECT_FALSE(PropsHelper::HasGlobalManager(SalesManager));
    ExpectLayoutInEveryLanguage(*w, "UIReception2Window_offer", [panel] { panel->Redraw(); });
    Close();

    SetDiamonds(300);
    w = Open(2);
    panel = w->autoOrder.Get();
    EXPECT_TRUE(panel->m_BuyBtn->interactable());
    ASSERT_TRUE(Tap(*w, "Container/AutoOrder/BtnList/BuyBtn"));
    EXPECT_EQ(TestSupport::AdjustReports(PurchaseToken), 1);
    EXPECT_EQ(PropsHelper::GetDiamondNum().ToValueStr(), "0");
    EXPECT_TRUE(PropsHelper::HasGlobalManager(SalesManager));
    EXPECT_FALSE(PropsHelper::IsTempGlobalManager(SalesManager));
    EXPECT_FALSE(Shown(panel->m_BtnList));
    EXPECT_TRUE(panel->NeedCountDown());
    Close();

    // The rent: off the phone the video pays at once.
    Engine::PlayerPrefs::SetString(PropsHelper::Manager_SaveKey + std::to_string(SalesManager), "0");
    w = Open(2);
    panel = w->autoOrder.Get();
    ASSERT_TRUE(Tap(*w, "Container/AutoOrder/BtnList/TempHireBtn"));
    EXPECT_TRUE(PropsHelper::IsTempGlobalManager(SalesManager));
    EXPECT_EQ(TestSupport::AdjustReports(PurchaseToken), 1);  // a rental is no purchase
    EXPECT_TRUE(panel->NeedCountDown());
    AdvanceSeconds(3600);
    kit->Wait(1.1f);
    EXPECT_FALSE(PropsHelper::HasGlobalManager(SalesManager));
    EXPECT_TRUE(Shown(panel->m_BtnList));
    EXPECT_FALSE(Shown(panel->m_TempHireBtn.Get()));
    Close();
    AdvanceSeconds(86400 - 3600 - 10);  // the opening adds a second: still 9 s short of a day
    w = Open(2);
    EXPECT_FALSE(Shown(w->autoOrder->m_TempHireBtn.Get()));
    Close();
    AdvanceSeconds(10);
    w = Open(2);
    EXPECT_TRUE(Shown(w->autoOrder->m_TempHireBtn.Get()));
}

// Owned, no auto order yet: the seconds to the next one in red, one fewer each second; at 0 the panel reads
// the stored time again. The skip video creates the order at once and the panel shows it being made.
TEST_F(ReceptionWindow, TheWaitCountsDownAndIsSkipped) {
    PropsHelper::AddGlobalManager(SalesManager, false);
    CanMake({Plank});
    OrderHelper::SetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime,
                                        TimeUtility::GetCurrentTimestamp() + 46);
    UIReception2Window* w = Open(2);  // a second later
    ASSERT_NE(w, nullptr);
    AutoOrder* panel = w->autoOrder.Get();
    EXPECT_TRUE(Shown(panel->m_ADBtn.Get()));
    EXPECT_EQ(panel->m_DialogText->text(), "<color=red>45</color> seconds before the next automatic order");
    kit->Wait(1.05f);
    EXPECT_EQ(panel->m_DialogText->text(), "<color=red>44</color> seconds before the next automatic order");
    ExpectLayoutInEveryLanguage(*w, "UIReception2Window_waiting", [panel] { panel->Redraw(); });

    const int refreshes = Refreshes();
    ASSERT_TRUE(Tap(*w, "Container/AutoOrder/ADBtn"));
    EXPECT_EQ(Refreshes(), refreshes + 1);
    ASSERT_EQ(save().AutoOrderInfo_Save()->size(), 1u);
    const OrderInfo& made = (*save().AutoOrderInfo_Save())[0];
    EXPECT_EQ(panel->ShownOrder(), &made);
    EXPECT_TRUE(Shown(panel->m_Making));
    EXPECT_FALSE(Shown(panel->m_ADBtn.Get()));
    EXPECT_FALSE(panel->NeedCountDown());
    EXPECT_EQ(panel->m_prop->m_ProcessText->text(), "0/" + std::to_string(made.productList[0].total));
    EXPECT_EQ(panel->m_OrderTotalValueText->text(), "+" + made.totalAmount.ToString());
    EXPECT_EQ(panel->m_OrderPopularityText->text(), "+" + std::to_string(made.fame));
    EXPECT_EQ(panel->m_DialogText->text(), "The sales manager takes care of orders for you");
    ExpectLayoutInEveryLanguage(*w, "UIReception2Window_making", [panel] { panel->Redraw(); });
}

// The skip-order-wait window over the reception asks for the same kind of video: while it is open its
// video skips the customers' wait and not the sales manager's, and once it has gone the reception's own
// skip works again.
TEST_F(ReceptionWindow, TheAutoOrderSkipOutlivesTheOrderWaitWindowOpenedOverIt) {
    PropsHelper::AddGlobalManager(SalesManager, false);
    CanMake({Plank});
    const int64_t autoOrderAt = TimeUtility::GetCurrentTimestamp() + 300;
    OrderHelper::SetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime, autoOrderAt);
    OrderHelper::SetNextOrderCreateTime(UISkipOrderWaitWindow::NextOrderKey,
                                        TimeUtility::GetCurrentTimestamp() + 300);
    UIReception2Window* w = Open(2);
    ASSERT_NE(w, nullptr);

    auto record = std::make_shared<SkipOrderWaitWindowContextData>();
    record->areaID = L::Reception;
    ShowWindowData data;
    data.contextData = record;
    ui().ShowWindow(WindowID::WindowID_SkipOrderWait, data);
    auto* skip = Loaded<UISkipOrderWaitWindow>(WindowID::WindowID_SkipOrderWait);
    ASSERT_NE(skip, nullptr);
    kit->Wait(0.5f);
    const size_t waiting = save().WaitingOrderInfo_Save()->size();
    ASSERT_TRUE(Tap(*skip, "Container/ADBtn"));  // off the phone the video pays at once
    kit->Wait(0.5f);
    EXPECT_FALSE(ui().IsWindowShown(WindowID::WindowID_SkipOrderWait));
    EXPECT_EQ(save().WaitingOrderInfo_Save()->size(), waiting + 1);  // the customer came at once
    EXPECT_EQ(OrderHelper::GetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime), autoOrderAt);
    EXPECT_TRUE(save().AutoOrderInfo_Save()->empty());

    ASSERT_TRUE(Tap(*w, "Container/AutoOrder/ADBtn"));
    ASSERT_EQ(save().AutoOrderInfo_Save()->size(), 1u);
    EXPECT_TRUE(Shown(w->autoOrder->m_Making));
}

// The time has come but no good can be made: the panel says so and is drawn again each second, yet counts
// no refresh (nor reports the skip button) for it; only a refresh of the player's counts.
TEST_F(ReceptionWindow, AWaitWithNothingToMakeCountsNoRefreshes) {
    PropsHelper::AddGlobalManager(SalesManager, false);
    CanMake({});
    OrderHelper::SetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime,
                                        TimeUtility::GetCurrentTimestamp() - 5);
    UIReception2Window* w = Open(2);
    ASSERT_NE(w, nullptr);
    AutoOrder* panel = w->autoOrder.Get();
    const int refreshes = Refreshes();
    EXPECT_EQ(panel->m_DialogText->text(), "The next automatic order comes once goods can be made");
    kit->Wait(5.1f);
    EXPECT_TRUE(panel->NeedCountDown());
    EXPECT_EQ(Refreshes(), refreshes);
    EXPECT_EQ(panel->m_DialogText->text(), "The next automatic order comes once goods can be made");
    // Goods again: the next second shows 0 until the rules make the order.
    CanMake({Strip});
    kit->Wait(1.05f);
    EXPECT_EQ(panel->m_DialogText->text(), "<color=red>0</color> seconds before the next automatic order");
    EXPECT_EQ(Refreshes(), refreshes);
    // A finished auto order is a real refresh.
    auto done = std::make_shared<ReceptionAnimContext>();
    done->areaID = L::Reception;
    done->type = ReceptionAnimType::CompleteAutoOrder;
    AnimStartEvent::Trigger(UIAnimType::Reception, done);
    EXPECT_EQ(Refreshes(), refreshes + 1);
}

}  // namespace
