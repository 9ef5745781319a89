/*
 * Builds a grid of order rows and keeps it in step with the waiting orders. Refresh fills it from
 * the save, then reception requests change it row by row: a created order takes an inactive row,
 * and a seated one has its row hidden by id. The active flag of a row's game object decides
 * whether that row is free. Create sets the number of rows and nothing here adds more, so orders
 * beyond it are not shown.
 */
#include "devtools/harness/Test_OrderList.h"

#include <algorithm>
#include <memory>

#include "core/Debuger.h"
#include "devtools/harness/HarnessWidgets.h"
#include "engine/core/GameObject.h"
#include "events/EventRegister.h"
#include "events/anim/ReceptionAnimContext.h"
#include "save/SaveInfoManager.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/UIManager.h"

namespace Brenlow::UI {

Test_OrderList* Test_OrderList::Create(Engine::Transform* parent, float width, float height, int rows) {
    namespace W = HarnessWidgets;
    Engine::UI::RectTransform* rt = W::Node("OrderList", parent, {0.0f, 1.0f}, {}, {width, height});
    W::Fill(rt, W::Paper);
    W::Label(rt, "Heading", 22, {0.0f, -2.0f}, {width, 34.0f})->SetText("订单");
    constexpr float Spacing = 6.0f;
    // Finds the largest n with n * Width + (n - 1) * Spacing <= width - 12, hence the extra
    // Spacing in the dividend. If a row were 100 wide and the panel 332, 326 / 106 is cut to 3,
    // and three columns take 312 of the 320. The floor of 1 keeps a narrow panel from getting zero
    // columns.
    const int Columns =
        std::max(1, static_cast<int>((width - 12.0f + Spacing) / (Test_Order::Width + Spacing)));
    Engine::UI::RectTransform* cells =
        W::Node("Rows", rt, {0.5f, 1.0f}, {0.0f, -38.0f},
                {Columns * Test_Order::Width + (Columns - 1) * Spacing, height - 44.0f});
    W::Grid(cells, {Test_Order::Width, Test_Order::Height}, {Spacing, Spacing}, Columns);
    auto* list = rt->gameObject()->AddComponent<Test_OrderList>();
    for (int i = 0; i < rows; ++i) list->orderList.emplace_back(Test_Order::Create(cells));
    return list;
}

void Test_OrderList::Init() {
    EventRegister::MMEventStartListening<AnimStartEvent>(this);
    Refresh();
}

void Test_OrderList::Refresh() {
    // Hiding comes first because GetEmptyOrder offers inactive rows only; rows left from an
    // earlier fill would otherwise count as taken.
    for (const Engine::Ref<Test_Order>& row : orderList)
        if (row) row->Hide();
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* waiting = save ? save->WaitingOrderInfo_Save() : nullptr;
    if (!waiting) return;
    for (auto& [id, order] : *waiting) {
        Debuger::Log("订单 " + id, 1);
        // With no free row the order is logged but not shown, and the loop goes on.
        if (Test_Order* row = GetEmptyOrder()) row->Init(&order);
    }
}

Test_Order* Test_OrderList::GetEmptyOrder() {
    for (const Engine::Ref<Test_Order>& row : orderList)
        if (row && !row->gameObject()->activeSelf()) return row.Get();
    return nullptr;
}

void Test_OrderList::HideOrder(const std::string& orderID) {
    if (orderID.empty()) return;  // free rows carry no id
    for (const Engine::Ref<Test_Order>& row : orderList) {
        if (row && row->id == orderID) {
            row->Hide();
            return;
        }
    }
}

void Test_OrderList::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Reception) return;
    auto* c = AnimContextAs<ReceptionAnimContext>(e.context, "reception request");
    if (!c) return;
    // The order pointer can be null, so the id is read only when there is one. The empty id that
    // results makes HideOrder return at once.
    OrderInfo* order = c->order;
    const std::string orderID = order ? std::string(order->id) : std::string();
    switch (c->type) {
        case ReceptionAnimType::CreateOrder:
            Debuger::Log("订单 CreateOrder 订单id:" + orderID, 2);
            if (!order) return;  // an order no longer kept gets no row
            if (Test_Order* row = GetEmptyOrder()) row->Init(order, c->keptOrder);
            return;
        case ReceptionAnimType::EnterSeat:
            Debuger::Log("订单 EnterSeat 订单id:" + orderID, 2);
            HideOrder(orderID);
            return;
        case ReceptionAnimType::MaxOrderSeat:
            Debuger::Log("订单 MaxOrderSeat 订单id:" + orderID, 2);
            return;
        case ReceptionAnimType::LockedReception: {
            Debuger::Log("订单 LockedReception 订单id:" + orderID, 2);
            auto tip = std::make_shared<NormalTipWindowContextData>();
            tip->tipStr = "接待处未解锁";
            ShowWindowData data;
            data.contextData = tip;
            UIManager::I()->ShowWindow(WindowID::WindowID_NormalTip, data);
            return;
        }
        default:
            return;
    }
}

}  // namespace Brenlow::UI
