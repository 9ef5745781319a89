/*
 * Draws an order row for the second reception window, with value and popularity already multiplied
 * by the order's bonus. Init writes the amounts, clears the bonus tip and then refreshes, and
 * ShowState brings the tip back where the order has a multiple. A tapped reward is passed to the
 * window.
 */
#include "ui/production/OrderItem3.h"

#include "core/StringFormat.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "ui/production/UIReception2Window.h"

namespace Brenlow::UI {

namespace {

// Orders pay at most twice.
constexpr int MaxMultiple = 2;

}  // namespace

void OrderItem3::Init(OrderInfo& info, UIReception2Window* owner) {
    window = owner;
    Bind(info, Template);
    if (m_OrderTotalValueText)
        m_OrderTotalValueText->SetText("+" + (info.totalAmount * info.multiple).ToString());
    if (m_OrderPopularityText)
        m_OrderPopularityText->SetText("+" + (BigNum(info.fame) * info.multiple).ToString());
    // DisabledAll does not touch the tip and ShowState only turns it on, so a reused row would
    // otherwise keep the tip of its previous order.
    HideMultiple();
    RefreshShow(info);
}

void OrderItem3::ShowState(const OrderInfo& info) {
    switch (info.state) {
        case UIOrderState::Priority:
        case UIOrderState::Wait:
            ShowWanted(info);
            if (info.multiple > 1) ShowMultiple();
            break;
        case UIOrderState::Producing:
            SetActive(m_OrderMaking, true);
            // Goods in production are never greyed here, unlike in OrderItem2.
            ShowMaking(info, false);
            if (info.multiple > 1) ShowMultiple();
            break;
        default:
            break;
    }
}

void OrderItem3::DisabledAll() {
    OrderRowBase::DisabledAll();
    SetActive(m_OrderMaking, false);
}

void OrderItem3::HideMultiple() {
    SetActive(m_MultipleBG.Get(), false);
    SetActive(m_MultipleTip.Get(), false);
}

void OrderItem3::ShowMultiple() {
    SetActive(m_MultipleBG.Get(), false);
    SetActive(m_MultipleTip.Get(), true);
    if (m_MultipleText)
        m_MultipleText->SetText(
            StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_GE_tip_multiprofit), MaxMultiple));
}

void OrderItem3::RewardBtnOnClick() {
    OrderInfo* finished = TappedFinishedOrder();
    if (!finished || !window) return;
    // The row stays visible here, whereas OrderItem2 hides itself before handing over the order.
    window->GetReward(*finished);
}

Engine::Transform* OrderItem3::GetFameTransform() const {
    // Null when the row has no fame icon, so callers have to check.
    return m_FameIcon ? m_FameIcon->transform() : nullptr;
}

}  // namespace Brenlow::UI
