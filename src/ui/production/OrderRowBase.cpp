/*
 * Ties a pooled row to an order and redraws it by the order's state. Bind keeps the id, a pointer
 * to the order and its configuration; RefreshShow clears the row and then lets the derived row
 * draw through ShowState, which can use ShowWanted and ShowMaking to fill the slots. A tap on the
 * reward button goes to the derived RewardBtnOnClick.
 */
#include "ui/production/OrderRowBase.h"

#include "config/ConfigManager.h"
#include "media/SpriteManager.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/production/OrderItemProp.h"
#include "ui/production/OrderMakingItemProp.h"

namespace Brenlow::UI {

void OrderRowBase::Awake() {
    if (m_RewardBtn) m_RewardBtn->onClick().AddListener([this] { RewardBtnOnClick(); });
}

void OrderRowBase::Bind(OrderInfo& info, const char* rowName) {
    id = info.id;
    // The row points at the caller's order and doesn't own it, so the order must outlive the
    // binding.
    order = &info;
    const ConfigManager* config = ConfigManager::I();
    if (const CharacterConfig* character = config->GetCharacterConfigByID(info.characterID)) {
        if (m_HeadIcon) m_HeadIcon->SetSprite(SpriteManager::GetCharacterSprite(character->resKey));
    } else {
        Debuger::LogError(std::string(rowName) + ": order " + id + " names no known guest look " +
                          std::to_string(info.characterID));
    }
    orderConfig = config->GetOrderRandomConfig(info.orderID);
    // This is taken once at binding and doesn't tick; it is negative when the deadline has already
    // passed.
    countDown = info.deadLine - TimeUtility::GetCurrentTimestamp();
}

void OrderRowBase::RefreshShow(const OrderInfo& info) {
    DisabledAll();
    switch (info.state) {
        case UIOrderState::Uncomplete:
        case UIOrderState::Cancel:
            // Returning here skips ShowState. RefreshShow itself doesn't turn the row's object
            // back on.
            gameObject()->SetActive(false);
            return;
        case UIOrderState::Complete:
            SetActive(m_RewardBtn.Get(), true);
            break;
        default:
            break;
    }
    ShowState(info);
}

UIOrderState OrderRowBase::State() const {
    // A row that has no order yet reads as Priority.
    return order ? order->state : UIOrderState::Priority;
}

void OrderRowBase::DisabledAll() {
    SetActive(m_MakingImg.Get(), false);
    SetActive(m_NeedLabel, false);
    SetActive(m_RewardBtn.Get(), false);
}

void OrderRowBase::ShowWanted(const OrderInfo& info) {
    SetActive(m_NeedLabel, true);
    FillSlots(orderItems, info,
              [](OrderItemProp& slot, const ProductInfo& line) { slot.SetInfo(line.id, line.total); });
}

void OrderRowBase::ShowMaking(const OrderInfo& info, bool greyed) {
    SetActive(m_MakingImg.Get(), !greyed);
    FillSlots(orderMakingItems, info, [greyed](OrderMakingItemProp& slot, const ProductInfo& line) {
        slot.SetInfo(line.id, line.total, line.completeNum, greyed);
    });
}

OrderInfo* OrderRowBase::TappedFinishedOrder() const {
    if (!UIWindowGuard::CanClickBtn()) return nullptr;
    OrderInfoSet* complete = SaveInfoManager::I()->CompleteOrderInfo_Save();
    // The order is looked up again by id rather than through the kept pointer, so one that has
    // left the finished set gives null.
    return complete ? complete->TryGet(id) : nullptr;
}

}  // namespace Brenlow::UI
