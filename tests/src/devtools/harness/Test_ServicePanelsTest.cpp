/*
 * Checks the reception panel, the list of waiting orders and the list of managers against the
 * save, the event bus and the window manager. Tests prepare saved records first, because Init
 * fills the lists from them, and then send start events or invoke a button's click. Results show
 * up in the widgets, as AnimEndEvents in the fixture's listener, or as entries in UIManager's log
 * of requested windows. That log grows during a test, so its size is noted before the action under
 * test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/harness/Test_Manager.h"
#include "devtools/harness/Test_Managers.h"
#include "devtools/harness/Test_Order.h"
#include "devtools/harness/Test_OrderList.h"
#include "devtools/harness/Test_Reception.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/AnimEndEvent.h"
#include "events/anim/ManagerAnimContext.h"
#include "events/anim/ReceptionAnimContext.h"
#include "save/SaveInfoManager.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/meta/ManagerWindowContextData.h"

using namespace Brenlow::UI;
using TestSupport::Heard;
using TestSupport::StandardLayout;

namespace {

constexpr float Frame = 1.0f / 30.0f;

// Selects by context type alone and keeps the order in which the events were heard. The contexts
// are copied, so the result does not change as more answers arrive.
std::vector<ReceptionAnimContext> ReceptionAnswers(const Heard<AnimEndEvent>& heard) {
    std::vector<ReceptionAnimContext> out;
    for (const AnimEndEvent& e : heard.all)
        if (auto* c = dynamic_cast<ReceptionAnimContext*>(e.context.get())) out.push_back(*c);
    return out;
}

class ServicePanelTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        LoadLayout(StandardLayout::Build());
    }
    // Indexing adds the order if the save has none with this id and otherwise returns the existing
    // one. No event is sent, so a list learns of the order through Init, Refresh or a CreateOrder
    // request.
    OrderInfo& WaitingOrder(const std::string& id) {
        OrderInfo& o = (*save().WaitingOrderInfo_Save())[id];
        o.id = id;
        return o;
    }
    // The order may be null for a request that concerns no order, as with LockedReception.
    static void Reception(ReceptionAnimType type, OrderInfo* order,
                          const std::string& areaID = "reception_01") {
        auto c = std::make_shared<ReceptionAnimContext>();
        c->areaID = areaID;
        c->type = type;
        c->order = order;
        AnimStartEvent::Trigger(UIAnimType::Reception, c);
    }
    // The windows asked for since `from`.
    std::vector<UIManager::WindowRequest> Asked(size_t from = 0) {
        // Copies the tail of the log: with 3 requests noted before and 4 now, the result holds
        // just the last one. `from` must not exceed the current size.
        const auto& all = UIManager::I()->RequestedWindows();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }

    Heard<AnimEndEvent> answers;
};

class ReceptionPanelTest : public ServicePanelTest {
protected:
    static Test_Reception* MakePanel() { return Test_Reception::Create(nullptr); }
};

// Level 0 is the locked case and shows gray; 1 is the lowest unlocked level and 4 shows that
// higher ones stay white. The level is written before Init, which reads it for both colour and
// title.
TEST_F(ReceptionPanelTest, ShowsTheLockColourByLevelAndOpensTheWindowOnItsAutoOrderTab) {
    struct Case {
        int level;
        Engine::Color colour;
    };
    for (const Case& c : {Case{0, {0.5f, 0.5f, 0.5f, 1}}, Case{1, {1, 1, 1, 1}}, Case{4, {1, 1, 1, 1}}}) {
        save().ReceptionInfo_Save()->front().second.level = c.level;
        Test_Reception* panel = MakePanel();
        EXPECT_FALSE(panel->coutDownBtn->gameObject()->activeSelf()) << "the countdown starts hidden";
        panel->Init();
        EXPECT_EQ(panel->receptionBtn->GetComponent<Engine::UI::Image>()->color(), c.colour) << c.level;
        EXPECT_EQ(panel->title->text(), "接待处(" + std::to_string(c.level) + ")");
        EXPECT_EQ(panel->ID->text(), "reception_01");
    }
    Test_Reception* panel = MakePanel();
    panel->Init();
    const size_t before = UIManager::I()->RequestedWindows().size();
    panel->receptionBtn->onClick().Invoke();
    const auto asked = Asked(before);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id, WindowID::WindowID_Reception);
    // The cast checks that the window was given the reception's own kind of context; the ASSERT
    // after it guards the two reads that follow.
    auto* open = dynamic_cast<ReceptionWindowContextData*>(asked[0].data->contextData.get());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->areaID, "reception_01");
    EXPECT_EQ(open->openIndex, 2);
}

TEST_F(ReceptionPanelTest, OnlyPreCompleteIsAnsweredThreeSecondsLaterWithTheSavedReceptionArea) {
    Test_Reception* panel = MakePanel();
    panel->Init();
    OrderInfo& order = WaitingOrder("order_0042");
    // Sends each step from 0 to 17 except PreComplete at the same moment, so a wrongly started
    // wait of up to three seconds would show in the checks below.
    for (int t = 0; t <= 17; ++t) {
        const auto type = static_cast<ReceptionAnimType>(t);
        if (type != ReceptionAnimType::PreComplete) Reception(type, &order);
    }
    Reception(ReceptionAnimType::PreComplete, &order, "somewhere_else");  // the area id is not compared
    // 89 frames are about 2.97 s and 91 about 3.03 s, one frame clear of the three-second mark on
    // each side.
    Step(89, Frame);
    EXPECT_TRUE(ReceptionAnswers(answers).empty());
    Step(2, Frame);
    const auto got = ReceptionAnswers(answers);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, ReceptionAnimType::PreComplete);
    EXPECT_EQ(got[0].order.get(), &order);
    // The request named another area, so this shows that the answer takes its area from the save.
    EXPECT_EQ(got[0].areaID, save().ReceptionAreaID());
    // More than six further seconds: neither a repeat of the answer nor a late one to the other
    // steps may come.
    Step(200, Frame);
    EXPECT_EQ(ReceptionAnswers(answers).size(), 1u);
}

class OrderListTest : public ServicePanelTest {
protected:
    static Test_OrderList* MakeList(int rows) {
        // The number of rows is fixed here. Unlike the porter panels, this list makes no copies
        // when there are more orders than rows.
        return Test_OrderList::Create(nullptr, 420.0f, 130.0f, rows);
    }
    static int Shown(const Test_OrderList& list) {
        int n = 0;
        for (const auto& row : list.orderList) n += row->gameObject()->activeSelf();
        return n;
    }
};

TEST_F(OrderListTest, ARowTakesACreatedOrderAnswersItsSeatByTapAndIsFreedByEnterSeat) {
    save().WaitingOrderInfo_Save()->clear();
    Test_OrderList* list = MakeList(2);
    list->Init();
    EXPECT_EQ(Shown(*list), 0);

    OrderInfo& order = WaitingOrder("order_0042");
    Reception(ReceptionAnimType::CreateOrder, &order);
    ASSERT_EQ(Shown(*list), 1);
    Test_Order& row = *list->orderList[0];
    // The label drops the "order_" prefix, while the row keeps the full id to find its order
    // again.
    EXPECT_EQ(row.Text->text(), "0042");
    EXPECT_EQ(row.id, "order_0042");

    row.selBtn->onClick().Invoke();
    const auto got = ReceptionAnswers(answers);
    ASSERT_EQ(got.size(), 1u) << "a tap answers at once";
    EXPECT_EQ(got[0].type, ReceptionAnimType::CreateOrder);
    EXPECT_EQ(got[0].order.get(), &order);
    EXPECT_TRUE(got[0].areaID.empty());
    EXPECT_TRUE(row.gameObject()->activeSelf()) << "the row stays until the guest sits";

    Reception(ReceptionAnimType::EnterSeat, &order);
    EXPECT_EQ(Shown(*list), 0);
    // With the id cleared the row no longer matches the order, so the repeated EnterSeat below
    // finds nothing to free.
    EXPECT_TRUE(row.id.empty());
    Reception(ReceptionAnimType::EnterSeat, &order);  // again: nothing to free
    EXPECT_EQ(Shown(*list), 0);
}

TEST_F(OrderListTest, OrdersBeyondTheRowsGetNoneAndALockedReceptionShowsATip) {
    save().WaitingOrderInfo_Save()->clear();
    WaitingOrder("order_0001");
    WaitingOrder("order_0002");
    WaitingOrder("order_0003");
    Test_OrderList* list = MakeList(2);
    list->Init();
    EXPECT_EQ(Shown(*list), 2);
    EXPECT_EQ(list->orderList[0]->id, "order_0001") << "saved order";
    EXPECT_EQ(list->orderList[1]->id, "order_0002");
    Reception(ReceptionAnimType::CreateOrder, &WaitingOrder("order_0004"));
    EXPECT_EQ(Shown(*list), 2);

    const size_t before = UIManager::I()->RequestedWindows().size();
    Reception(ReceptionAnimType::LockedReception, nullptr);
    const auto asked = Asked(before);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id, WindowID::WindowID_NormalTip);
    auto* tip = dynamic_cast<NormalTipWindowContextData*>(asked[0].data->contextData.get());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tipStr, "接待处未解锁");
    EXPECT_EQ(Shown(*list), 2);

    save().WaitingOrderInfo_Save()->erase("order_0001");
    // Refresh fills the rows again from the save. With order_0001 gone, order_0002 moves up to the
    // first row and order_0003 gets the second, while order_0004 still has none.
    list->Refresh();
    EXPECT_EQ(list->orderList[0]->id, "order_0002");
    EXPECT_EQ(list->orderList[1]->id, "order_0003");
}

class ManagerListTest : public ServicePanelTest {
protected:
    static Test_Managers* MakeList() { return Test_Managers::Create(nullptr, 250.0f, 130.0f); }
    static void Manager(ManagerType type, ManagerState state, int id) {
        auto c = std::make_shared<ManagerAnimContext>();
        c->type = type;
        c->state = state;
        c->ID = id;
        AnimStartEvent::Trigger(UIAnimType::Manager, c);
    }
    // Adds the saved record and sends nothing, so the tests call it before the list's Init.
    void Hire(int id) { save().ManagerInfo_Save()->emplace_back().ID = id; }
};

TEST_F(ManagerListTest, AnItemPerHiredManagerAndPerShowOfANormalManager) {
    save().ManagerInfo_Save()->clear();
    Hire(3001);
    Hire(3002);
    Test_Managers* list = MakeList();
    list->Init();
    ASSERT_EQ(list->_itemList.size(), 2u);
    EXPECT_EQ(list->_itemList[0]->m_IDText->text(), "3001");
    EXPECT_EQ(list->_itemList[1]->m_IDText->text(), "3002");
    EXPECT_EQ(list->_itemList[0]->transform()->parent(), list->m_Self.Get());

    struct Case {
        ManagerType type;
        ManagerState state;
        int id;
        size_t items;  // after the request
    };
    // The cases run on one list, so the counts build on each other and the order matters. From 2
    // items, the first request adds a second one for 3001. The next four each miss one condition
    // (type twice, state, hired) and leave 3, and the last adds the fourth.
    const Case cases[] = {
        {ManagerType::NormalManager, ManagerState::Show, 3001, 3},  // again for one that has an item
        {ManagerType::Offline, ManagerState::Show, 3001, 3},
        {ManagerType::AutoOrder, ManagerState::Show, 3001, 3},
        {ManagerType::NormalManager, ManagerState::LevelUp, 3001, 3},
        {ManagerType::NormalManager, ManagerState::Show, 9999, 3},  // not hired
        {ManagerType::NormalManager, ManagerState::Show, 3002, 4},
    };
    for (const Case& c : cases) {
        Manager(c.type, c.state, c.id);
        EXPECT_EQ(list->_itemList.size(), c.items)
            << static_cast<int>(c.type) << " " << static_cast<int>(c.state);
    }
    EXPECT_EQ(list->_itemList.back()->m_IDText->text(), "3002");
}

TEST_F(ManagerListTest, AnItemsTapOpensTheManagerWindowWhenTheThrottleAllows) {
    save().ManagerInfo_Save()->clear();
    Hire(3001);
    Hire(3002);
    Test_Managers* list = MakeList();
    list->Init();
    const size_t before = UIManager::I()->RequestedWindows().size();
    // Lets time pass so that the throttle accepts the first tap. The second comes without any time
    // in between and must be refused.
    AdvanceSeconds(1);
    list->_itemList[1]->m_SelfBtn->onClick().Invoke();
    list->_itemList[1]->m_SelfBtn->onClick().Invoke();  // within the throttle: refused
    const auto asked = Asked(before);
    ASSERT_EQ(asked.size(), 1u) << "one window, and only the copy's own handler ran";
    EXPECT_EQ(asked[0].id, WindowID::WindowID_Manager);
    auto* open = dynamic_cast<ManagerWindowContextData*>(asked[0].data->contextData.get());
    ASSERT_NE(open, nullptr);
    // The tapped item is the second, so 3002 shows that it opens the window with its own ID.
    EXPECT_EQ(open->ID, 3002);
    EXPECT_EQ(open->areaID, "managerArea_01");
}

}  // namespace
