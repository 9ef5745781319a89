/*
 * Shows the orders in production, finished and waiting as one list, refilled from the save by
 * RefreshOrderList whenever a reception event or a reward changes it. Between refills OnUpdate
 * ticks the waiting rows once a second, and a GetRes event updates just the row of its order. The
 * recruit button opens the skip window and leaves a callback that refills the list when that
 * window closes. Events are ignored until the row template has loaded, because no row can be made
 * before that.
 */
#include "ui/production/UIReceptionWindow.h"

#include <memory>

#include "events/anim/ReceptionAnimContext.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/OrderRewardAction.h"
#include "ui/area/SkipOrderWaitWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/production/OrderItem2.h"

namespace Brenlow::UI {

void UIReceptionWindow::InitWindowOnAwake() {
    ReceptionWindowBase::InitWindowOnAwake();
    if (m_RecruitBtn) m_RecruitBtn->onClick().AddListener([this] { RecruitBtnOnClick(); });
}

const char* UIReceptionWindow::RowTemplate() const {
    return OrderItem2::Template;
}

OrderItem2* UIReceptionWindow::GetOrderItem() {
    return PooledRow(orderList, resObj.get(), m_QueueScroll.Get());
}

void UIReceptionWindow::RefreshOrderList() {
    // Rows are hidden before the refill, so those beyond the new number of orders stay hidden.
    for (const auto& row : orderList)
        if (OrderItem2* r = row.Get()) r->gameObject()->SetActive(false);
    SaveInfoManager* save = SaveInfoManager::I();
    const std::vector<OrderInfo*> orders = SortedOrders(
        {save->MakingOrderInfo_Save(), save->CompleteOrderInfo_Save(), save->WaitingOrderInfo_Save()});
    for (OrderInfo* order : orders) {
        OrderItem2* row = GetOrderItem();
        if (!row) break;
        row->gameObject()->SetActive(true);
        row->Init(*order, this);
    }
    // The marker follows the order list itself, not the rows that were made or are visible.
    if (m_Empty) m_Empty->SetActive(orders.empty());
}

OrderItem2* UIReceptionWindow::RowOf(const std::string& orderID) const {
    return ShownRow(orderList, orderID);
}

void UIReceptionWindow::OnUpdate(float /*at*/, float pt) {
    timer += pt;
    // The check passes at exactly 1.0, so two steps of 0.5 s give one tick. The timer restarts
    // from zero and any surplus is dropped.
    if (timer < 1.0f) return;
    timer = 0.0f;
    // The time is read once, so all waiting rows tick against the same moment.
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    for (const auto& row : orderList)
        if (OrderItem2* r = row.Get(); r && r->gameObject()->activeSelf() && r->State() == UIOrderState::Wait)
            r->Tick(now);
    RefreshText();
}

void UIReceptionWindow::GetReward(OrderInfo& order) {
    // This window pays an order's value alone: no multiple, no fame, no count.
    OrderRewardAction::Execute(order.id, areaID, OrderPayout::ValueOnly);
    RefreshOrderList();
}

void UIReceptionWindow::RecruitBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn()) return;
    // Paired with the call that passes false in closeAction; both have to stay for the window to
    // return to its normal look.
    TransparencyWindow(true, 0.0f);
    auto record = std::make_shared<SkipOrderWaitWindowContextData>();
    record->areaID = areaID;
    // The skip window may outlive this one, so the callback holds a reference it can test instead
    // of a bare this, and does nothing when the window is gone.
    Engine::Ref<UIReceptionWindow> self = this;
    record->closeAction = [self] {
        if (UIReceptionWindow* w = self.Get()) {
            w->TransparencyWindow(false, 0.0f);
            w->RefreshOrderList();
        }
    };
    ShowWindowData data;
    data.contextData = record;
    UIManager::I()->ShowWindow(WindowID::WindowID_SkipOrderWait, data);
}

void UIReceptionWindow::OnMMEvent(const AnimEndEvent& e) {
    if (e.animType != UIAnimType::Reception || !resObj) return;
    auto* context = AnimContextAs<ReceptionAnimContext>(e.context, "Reception answer");
    if (!context) return;
    switch (context->type) {
        case ReceptionAnimType::GetReward:
        case ReceptionAnimType::GetAllReward:
        case ReceptionAnimType::RefreshOrderProcess:
            RefreshOrderList();
            break;
        default:
            break;
    }
}

void UIReceptionWindow::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Reception || !resObj) return;
    auto* context = AnimContextAs<ReceptionAnimContext>(e.context, "Reception request");
    if (!context) return;
    switch (context->type) {
        case ReceptionAnimType::CreateOrder:
        case ReceptionAnimType::Producing:
        case ReceptionAnimType::Complete:
        case ReceptionAnimType::Uncomplete:
        case ReceptionAnimType::PreComplete:
            RefreshOrderList();
            break;
        case ReceptionAnimType::GetRes:
            // New material for an order changes neither the set of rows nor their order, so the
            // matching row is updated in place. The text is refreshed even when the event carries
            // no order.
            if (const OrderInfo* order = context->order.get())
                for (const auto& row : orderList)
                    if (OrderItem2* r = row.Get(); r && r->ID() == std::string(order->id))
                        r->RefreshShow(*order);
            RefreshText();
            break;
        default:
            break;
    }
}

}  // namespace Brenlow::UI
