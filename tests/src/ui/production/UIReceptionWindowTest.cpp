#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ResUtility.h"
#include "engine/assets/Assets.h"
#include "events/anim/ReceptionAnimContext.h"
#include "platform/TimeUtility.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "src/ui/production/AreaWindowFixture.h"
#include "support/Diamonds.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/framework/DiamondUseWindowContextData.h"
#include "ui/production/OrderItem2.h"
#include "ui/production/OrderMakingItemProp.h"
#include "ui/production/UIReceptionWindow.h"

using namespace Brenlow::UI;
using L = TestSupport::StandardLayout;
using ::testing::ElementsAre;

namespace {

// The older reception window, which nothing in play opens: its id is built from the newer window's
// template, so these tests have the loader hand out the older template for that address.
class OlderReceptionWindow : public AreaWindowTest::AreaWindowFixture {
protected:
    void SetUp() override {
        AreaWindowFixture::SetUp();
        ProfitManager::I()->StopUpdate(true);
        ResUtility::SetAddressLoader([](const std::string& address, ResUtility::AddressDone done) {
            const std::string wanted = address == ResUtility::UIResourceAddress("UIReception2Window")
                                           ? ResUtility::UIResourceAddress(UIReceptionWindow::TemplateName)
                                           : address;
            auto shared = std::make_shared<ResUtility::AddressDone>(std::move(done));
            Engine::Assets::LoadAsync<Engine::Asset>(
                wanted, [shared](std::shared_ptr<Engine::Asset> a) { (*shared)(std::move(a), ""); },
                [shared](const Engine::AssetError& e) { (*shared)(nullptr, e.message); });
        });
    }
    void TearDown() override {
        ResUtility::UseEngineLoader();
        AreaWindowFixture::TearDown();
    }

    UIReceptionWindow* Open() {
        AdvanceSeconds(1);
        auto record = std::make_shared<ReceptionWindowContextData>();
        record->areaID = L::Reception;
        record->openIndex = 1;
        ShowWindowData data;
        data.contextData = record;
        ui().ShowWindow(WindowID::WindowID_Reception, data);
        return Loaded<UIReceptionWindow>(WindowID::WindowID_Reception);
    }

    static OrderInfo Order(const std::string& id, UIOrderState state, int gold, int64_t deadLine = 0,
                           double multiple = 1.0) {
        OrderInfo o;
        o.id = id;
        o.characterID = 500001;
        o.orderID = 700001;  // patience 240 s
        o.state = state;
        o.deadLine = deadLine;
        o.productList.push_back(ProductInfo{PropsHelper::PROPID_WOOD_PLANK, 6, 2});
        o.totalAmount = BigNum(gold);
        o.fame = 3;
        o.multiple = multiple;
        return o;
    }
    static void Into(OrderInfoSet* set, OrderInfo o) {
        const std::string id = o.id;
        set->try_emplace(id, std::move(o));
    }
    bool TapObject(const Engine::Component* c) {
        if (!c || !c->gameObject()->activeInHierarchy()) return false;
        AdvanceSeconds(1);
        const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*c->gameObject());
        kit->Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
        return true;
    }
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static std::vector<std::string> ShownIDs(const UIReceptionWindow& w) {
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& ref : w.Rows())
            if (OrderItem2* r = ref.Get(); r && r->gameObject()->activeSelf())
                rows.emplace_back(r->transform()->GetSiblingIndex(), r->ID());
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> ids;
        for (const auto& [index, id] : rows) ids.push_back(id);
        return ids;
    }
    static int64_t Now() { return TimeUtility::GetCurrentTimestamp(); }
};

// One list of the three order sets by state and age; a seated guest's row is taller and counts the
// patience down each second ("mm : ss", the bar the share of the order's waiting time); past it the row
// goes last and hides. With an order served first, seated guests get no priority button and the goods of
// the order in production are greyed.
TEST_F(OlderReceptionWindow, OneListWithTheGuestsPatience) {
    Into(save().MakingOrderInfo_Save(), Order("5001", UIOrderState::Producing, 100));
    Into(save().CompleteOrderInfo_Save(), Order("5002", UIOrderState::Complete, 80));
    Into(save().WaitingOrderInfo_Save(), Order("5003", UIOrderState::Wait, 60, Now() + 1 + 130));
    Into(save().WaitingOrderInfo_Save(), Order("5004", UIOrderState::Wait, 60, Now() + 1 + 1));
    UIReceptionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->m_Empty->activeSelf());
    EXPECT_THAT(ShownIDs(*w), ElementsAre("5001", "5002", "5003", "5004"));
    OrderItem2* seated = w->RowOf("5003");
    EXPECT_EQ(seated->m_self->sizeDelta().y, 435.0f);
    EXPECT_EQ(w->RowOf("5001")->m_self->sizeDelta().y, 280.0f);
    EXPECT_TRUE(Shown(seated->m_CancelBtn.Get()));
    EXPECT_TRUE(Shown(seated->m_PriorityBtn.Get()));
    EXPECT_EQ(seated->m_CountDownText->text(), "02 : 10");
    EXPECT_TRUE(Shown(w->RowOf("5002")->m_RewardBtn.Get()));
    OrderMakingItemProp* goods = w->RowOf("5001")->orderMakingItems[0].Get();
    EXPECT_FALSE(Shown(goods->m_DisableImg.Get()));
    EXPECT_EQ(goods->m_ProcessText->text(), "2/6");
    ExpectLayoutInEveryLanguage(*w, "UIReceptionWindow", [w] { w->RefreshOrderList(); });

    AdvanceSeconds(2);
    kit->Wait(1.05f);
    EXPECT_EQ(seated->m_CountDownText->text(), "02 : 08");
    EXPECT_NEAR(seated->m_CountDownProcessImg->fillAmount(), 128.0f / 240.0f, 1e-4);
    EXPECT_THAT(ShownIDs(*w), ElementsAre("5001", "5002", "5003"));
    EXPECT_EQ(w->RowOf("5003")->transform()->GetSiblingIndex() + 1, w->m_QueueScroll->childCount() - 1);

    Into(save().MakingOrderInfo_Save(), Order("5000", UIOrderState::Priority, 100));
    w->RefreshOrderList();
    EXPECT_FALSE(Shown(w->RowOf("5003")->m_PriorityBtn.Get()));
    EXPECT_TRUE(Shown(w->RowOf("5001")->orderMakingItems[0]->m_DisableImg.Get()));
}

// Sending a guest away drops the order from the waiting set with a Cancel request; serving one first asks
// for global value 8 in diamonds and, confirmed with enough of them, takes them and moves the order to the
// front of production.
TEST_F(OlderReceptionWindow, GuestsAreSentAwayOrServedFirst) {
    Into(save().WaitingOrderInfo_Save(), Order("6001", UIOrderState::Wait, 60, Now() + 200));
    Into(save().WaitingOrderInfo_Save(), Order("6002", UIOrderState::Wait, 60, Now() + 200));
    UIReceptionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    TestSupport::Heard<AnimStartEvent> heard;
    ASSERT_TRUE(TapObject(w->RowOf("6001")->m_CancelBtn.Get()));
    EXPECT_EQ(save().WaitingOrderInfo_Save()->TryGet("6001"), nullptr);
    EXPECT_EQ(w->RowOf("6001"), nullptr);
    auto requests = TestSupport::Published<ReceptionAnimContext>(heard);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].type, ReceptionAnimType::Cancel);
    EXPECT_EQ(std::string(requests[0].order->id), "6001");
    EXPECT_EQ(requests[0].order->state, UIOrderState::Cancel);

    ASSERT_TRUE(TapObject(w->RowOf("6002")->m_PriorityBtn.Get()));
    ASSERT_EQ(LastRequest(), WindowID::WindowID_DiamondUse);
    auto dialog = LastRecord<DiamondUseWindowContextData>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->num.ToValueStr(), "5");
    // The dialog's confirm spends through the rule's action, which takes the diamonds itself.
    ASSERT_TRUE(dialog->spend);
    TestSupport::SetDiamondsHeld(4);
    EXPECT_FALSE(dialog->spend()) << "too few diamonds keep the dialog open";
    EXPECT_NE(save().WaitingOrderInfo_Save()->TryGet("6002"), nullptr);
    EXPECT_EQ(TestSupport::DiamondsHeld(), 4);
    TestSupport::SetDiamondsHeld(5);
    EXPECT_TRUE(dialog->spend());
    EXPECT_EQ(TestSupport::DiamondsHeld(), 0);
    dialog->confirmAction();
    const OrderInfo* served = save().MakingOrderInfo_Save()->TryGet("6002");
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->state, UIOrderState::Priority);
    EXPECT_THAT(ShownIDs(*w), ElementsAre("6002"));
}

// This window pays a finished order's value alone (no multiple, no fame) while another is finished, and
// all at once for the last one.
TEST_F(OlderReceptionWindow, FinishedOrdersPayTheirValue) {
    Into(save().CompleteOrderInfo_Save(), Order("7001", UIOrderState::Complete, 100, 0, 2.0));
    Into(save().CompleteOrderInfo_Save(), Order("7002", UIOrderState::Complete, 40));
    const BigNum gold = PropsHelper::GetGoldNum();
    const int fame = PropsHelper::GetFame();
    UIReceptionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    TestSupport::Heard<AnimStartEvent> heard;
    ASSERT_TRUE(TapObject(w->RowOf("7001")->m_RewardBtn.Get()));
    EXPECT_EQ(PropsHelper::GetGoldNum().ToValueStr(), (gold + BigNum(100)).ToValueStr());
    EXPECT_EQ(PropsHelper::GetFame(), fame);
    EXPECT_THAT(ShownIDs(*w), ElementsAre("7002"));
    ASSERT_TRUE(TapObject(w->RowOf("7002")->m_RewardBtn.Get()));
    EXPECT_EQ(PropsHelper::GetGoldNum().ToValueStr(), (gold + BigNum(140)).ToValueStr());
    const auto requests = TestSupport::Published<ReceptionAnimContext>(heard);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].type, ReceptionAnimType::GetReward);
    EXPECT_EQ(requests[1].type, ReceptionAnimType::GetAllReward);
    EXPECT_TRUE(w->m_Empty->activeSelf());
}

}  // namespace
