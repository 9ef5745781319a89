#include "ui/production/OrderItem3.h"

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/SpriteManager.h"
#include "core/StringFormat.h"
#include "core/TimeUtility.h"
#include "game/GameManager.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/SaveInfoManager.h"
#include "ui/production/OrderItemProp.h"
#include "ui/production/OrderMakingItemProp.h"
#include "ui/production/UIReception2Window.h"

namespace Brenlow::UI {

namespace {

// Orders pay at most twice.
constexpr int MaxMultiple = 2;

void SetActive(Engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

void OrderItem3::Awake() {
    if (m_RewardBtn) m_RewardBtn->onClick().AddListener([this] { RewardBtnOnClick(); });
}

void OrderItem3::Init(OrderInfo& info, UIReception2Window* owner) {
    window = owner;
    id = info.id;
    order = &info;
    const ConfigManager* config = ConfigManager::I();
    if (const CharacterConfig* character = config->GetCharacterConfigByID(info.characterID)) {
        if (m_HeadIcon) m_HeadIcon->SetSprite(SpriteManager::GetCharacterSprite(character->resKey));
    } else {
        Debuger::LogError("OrderItem3: order " + id + " names no known guest look " +
                          std::to_string(info.characterID));
    }
    orderConfig = config->GetOrderRandomConfig(info.orderID);
    if (m_OrderTotalValueText)
        m_OrderTotalValueText->SetText("+" + (info.totalAmount * info.multiple).ToString());
    if (m_OrderPopularityText)
        m_OrderPopularityText->SetText("+" + (BigNum(info.fame) * info.multiple).ToString());
    countDown = info.deadLine - TimeUtility::GetCurrentTimestamp();
    HideMultiple();
    RefreshShow(info);
}

void OrderItem3::RefreshShow(const OrderInfo& info) {
    DisabledAll();
    switch (info.state) {
        case UIOrderState::Priority:
        case UIOrderState::Wait:
            if (m_NeedLabel) m_NeedLabel->SetActive(true);
            FillSlots(orderItems, info, [](OrderItemProp& slot, const ProductInfo& line) {
                slot.SetInfo(line.id, line.total);
            });
            if (info.multiple > 1) ShowMultiple();
            break;
        case UIOrderState::Producing:
            if (m_OrderMaking) m_OrderMaking->SetActive(true);
            SetActive(m_MakingImg.Get(), true);
            FillSlots(orderMakingItems, info, [](OrderMakingItemProp& slot, const ProductInfo& line) {
                slot.SetInfo(line.id, line.total, line.completeNum, false);
            });
            if (info.multiple > 1) ShowMultiple();
            break;
        case UIOrderState::Complete:
            SetActive(m_RewardBtn.Get(), true);
            break;
        case UIOrderState::Uncomplete:
        case UIOrderState::Cancel:
            gameObject()->SetActive(false);
            break;
        default:
            break;
    }
}

UIOrderState OrderItem3::State() const {
    return order ? order->state : UIOrderState::Priority;
}

void OrderItem3::DisabledAll() {
    SetActive(m_MakingImg.Get(), false);
    if (m_NeedLabel) m_NeedLabel->SetActive(false);
    if (m_OrderMaking) m_OrderMaking->SetActive(false);
    SetActive(m_RewardBtn.Get(), false);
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
    GameManager* gm = GameManager::I();
    if (!gm || !gm->CanClickBtn()) return;
    // The order may have been paid meanwhile (a collect-all); only a finished order still waiting pays.
    OrderInfoSet* complete = SaveInfoManager::I()->CompleteOrderInfo_Save();
    OrderInfo* finished = complete ? complete->TryGet(id) : nullptr;
    if (!finished || !window) return;
    window->GetReward(*finished);
}

Engine::Transform* OrderItem3::GetFameTransform() const {
    return m_FameIcon ? m_FameIcon->transform() : nullptr;
}

}  // namespace Brenlow::UI
