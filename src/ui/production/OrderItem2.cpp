/*
 * Draws an order row for the older reception window and handles its buttons. Init binds the order
 * and draws it, ShowState switches on the parts its state needs, and Tick runs the guest's
 * patience down against the order's deadline. Rewards go to the window and cancelling goes
 * straight to its action, but serving first passes through the diamond dialog. That dialog can
 * outlive the row, so its callbacks hold a checked reference and a copy of the order id instead of
 * `this`.
 */
#include "ui/production/OrderItem2.h"

#include <memory>

#include "config/OrderRandomConfig.h"
#include "core/StringFormat.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/OrderCancelAction.h"
#include "sim/OrderPriorityAction.h"
#include "ui/framework/DiamondUseWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/production/UIReceptionWindow.h"

namespace Brenlow::UI {

void OrderItem2::Awake() {
    OrderRowBase::Awake();
    if (m_PriorityBtn) m_PriorityBtn->onClick().AddListener([this] { PriorityBtnOnClick(); });
    if (m_CancelBtn) m_CancelBtn->onClick().AddListener([this] { CancelBtnOnClick(); });
}

void OrderItem2::Init(OrderInfo& info, UIReceptionWindow* owner) {
    // Its own rectangle: a row made under the window before it shows has not woken yet, and its copy of
    // the template's fields still names the template's.
    m_self = dynamic_cast<Engine::UI::RectTransform*>(transform());
    window = owner;
    Bind(info, Template);
    if (m_OrderTotalValueText) m_OrderTotalValueText->SetText(info.totalAmount.ToString());
    RefreshShow(info);
    // Drawn at once, so the countdown does not show old text until the next tick; a guest already
    // past the deadline is hidden here.
    if (info.state == UIOrderState::Wait) Tick(TimeUtility::GetCurrentTimestamp());
}

void OrderItem2::DisabledAll() {
    OrderRowBase::DisabledAll();
    // ShowState mostly switches parts on, so those left over from another state have to be
    // switched off here.
    SetActive(m_CountDownCover.Get(), false);
    SetActive(m_OrderList, false);
    SetActive(m_CancelBtn.Get(), false);
    SetActive(m_PriorityBtn.Get(), false);
}

void OrderItem2::ShowState(const OrderInfo& info) {
    auto size = [this](Engine::Vector2 s) {
        if (m_self) m_self->SetSizeDelta(s);
    };
    switch (info.state) {
        case UIOrderState::Priority:
        case UIOrderState::Producing:
            size(special);
            SetActive(m_OrderList, true);
            // The goods of an order waiting behind a prioritised one are greyed.
            ShowMaking(info,
                       info.state == UIOrderState::Producing && SaveInfoManager::I()->HasPriorityOrder());
            break;
        case UIOrderState::Complete:
            size(special);
            break;
        case UIOrderState::Wait:
            size(waiting);
            SetActive(m_CancelBtn.Get(), true);
            SetActive(m_CountDownCover.Get(), true);
            // While some order has priority, no waiting row offers to go first.
            SetActive(m_PriorityBtn.Get(), !SaveInfoManager::I()->HasPriorityOrder());
            ShowWanted(info);
            break;
        default:
            break;
    }
}

void OrderItem2::Hide() {
    transform()->SetAsLastSibling();
    gameObject()->SetActive(false);
}

void OrderItem2::Tick(int64_t now) {
    // CancelBtnOnClick clears the order, and a tick arriving after that has nothing to count.
    if (!order) return;
    countDown = order->deadLine - now;
    // At exactly the deadline the row still shows zero; it hides from the next second on.
    if (countDown < 0) {
        Hide();
        return;
    }
    // With a deadline of 1000 and a time of 875, 125 seconds remain and read "02 : 05".
    if (m_CountDownText)
        m_CountDownText->SetText(StringFormat::Format("{0:00} : {1:00}", countDown / 60, countDown % 60));
    const int patience = orderConfig ? orderConfig->waitTime : 0;
    if (m_CountDownProcessImg)
        m_CountDownProcessImg->SetFillAmount(patience > 0 ? static_cast<float>(countDown) / patience : 0.0f);
}

void OrderItem2::RewardBtnOnClick() {
    OrderInfo* finished = TappedFinishedOrder();
    if (!finished || !window) return;
    gameObject()->SetActive(false);
    window->GetReward(*finished);
}

void OrderItem2::PriorityBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn()) return;
    const ActionQuote quote = OrderPriorityAction::Query(id);
    // Too few diamonds do not stop here: the dialog still opens, and `spend` deals with the
    // shortage.
    if (quote.refusal == ActionRefusal::NotOffered) return;
    // The row may be gone by the time the dialog answers; the reference then gives null and the
    // callback does nothing.
    Engine::Ref<OrderItem2> self = this;
    const std::string orderID = id;
    auto record = std::make_shared<DiamondUseWindowContextData>(
        quote.price,
        [self] {
            if (OrderItem2* row = self.Get()) {
                row->gameObject()->SetActive(false);
                if (row->window) row->window->RefreshOrderList();
            }
        },
        nullptr);
    // The balance and the order can change while the dialog is open, so the quote is asked for
    // again instead of reusing the one above.
    record->spend = [orderID] {
        // Too few diamonds keep the dialog open; a guest who left meanwhile closes it, nothing taken.
        if (OrderPriorityAction::Query(orderID).refusal == ActionRefusal::ShortOfDiamonds) return false;
        OrderPriorityAction::Execute(orderID);
        return true;
    };
    ShowWindowData data;
    data.contextData = std::move(record);
    UIManager::I()->ShowWindow(WindowID::WindowID_DiamondUse, data);
}

void OrderItem2::CancelBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn() || !OrderCancelAction::Execute(id)) return;
    // Dropped before hiding, so that a later Tick does not read the cancelled order.
    order = nullptr;
    Hide();
}

}  // namespace Brenlow::UI
