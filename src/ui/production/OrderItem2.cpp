#include "ui/production/OrderItem2.h"

#include <memory>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/SpriteManager.h"
#include "core/StringFormat.h"
#include "core/TimeUtility.h"
#include "events/AnimStartEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "game/GameManager.h"
#include "save/SaveInfoManager.h"
#include "sim/ProfitManager.h"
#include "ui/framework/DiamondUseWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/production/OrderItem3.h"
#include "ui/production/OrderItemProp.h"
#include "ui/production/OrderMakingItemProp.h"
#include "ui/production/UIReceptionWindow.h"

namespace Brenlow::UI {

namespace {

constexpr int GV_PriorityPrice = 8;

void SetActive(Engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void SetActive(const Engine::Ref<Engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

OrderInfo* Waiting(const std::string& id) {
    OrderInfoSet* waiting = SaveInfoManager::I()->WaitingOrderInfo_Save();
    return waiting ? waiting->TryGet(id) : nullptr;
}

}  // namespace

void OrderItem2::Awake() {
    if (m_PriorityBtn) m_PriorityBtn->onClick().AddListener([this] { PriorityBtnOnClick(); });
    if (m_CancelBtn) m_CancelBtn->onClick().AddListener([this] { CancelBtnOnClick(); });
    if (m_RewardBtn) m_RewardBtn->onClick().AddListener([this] { RewardBtnOnClick(); });
}

void OrderItem2::Init(OrderInfo& info, UIReceptionWindow* owner) {
    // Its own rectangle: a row made under the window before it shows has not woken yet, and its copy of
    // the template's fields still names the template's.
    m_self = dynamic_cast<Engine::UI::RectTransform*>(transform());
    window = owner;
    id = info.id;
    order = &info;
    const ConfigManager* config = ConfigManager::I();
    if (const CharacterConfig* character = config->GetCharacterConfigByID(info.characterID)) {
        if (m_HeadIcon) m_HeadIcon->SetSprite(SpriteManager::GetCharacterSprite(character->resKey));
    } else {
        Debuger::LogError("OrderItem2: order " + id + " names no known guest look " +
                          std::to_string(info.characterID));
    }
    orderConfig = config->GetOrderRandomConfig(info.orderID);
    if (m_OrderTotalValueText) m_OrderTotalValueText->SetText(info.totalAmount.ToString());
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    countDown = info.deadLine - now;
    RefreshShow(info);
    if (info.state == UIOrderState::Wait) Tick(now);
}

void OrderItem2::DisabledAll() {
    SetActive(m_MakingImg.Get(), false);
    SetActive(m_CountDownCover.Get(), false);
    SetActive(m_NeedLabel, false);
    SetActive(m_OrderList, false);
    SetActive(m_RewardBtn.Get(), false);
    SetActive(m_CancelBtn.Get(), false);
    SetActive(m_PriorityBtn.Get(), false);
}

void OrderItem2::RefreshShow(const OrderInfo& info) {
    DisabledAll();
    auto size = [this](Engine::Vector2 s) {
        if (m_self) m_self->SetSizeDelta(s);
    };
    auto making = [this, &info](bool greyed) {
        SetActive(m_OrderList, true);
        SetActive(m_MakingImg.Get(), !greyed);
        OrderItem3::FillSlots(orderMakingItems, info,
                              [greyed](OrderMakingItemProp& slot, const ProductInfo& line) {
                                  slot.SetInfo(line.id, line.total, line.completeNum, greyed);
                              });
    };
    switch (info.state) {
        case UIOrderState::Priority:
            size(special);
            making(false);
            break;
        case UIOrderState::Producing:
            size(special);
            // The goods of an order waiting behind a prioritised one are greyed.
            making(SaveInfoManager::I()->HasPriorityOrder());
            break;
        case UIOrderState::Complete:
            size(special);
            SetActive(m_RewardBtn.Get(), true);
            break;
        case UIOrderState::Wait:
            size(waiting);
            SetActive(m_NeedLabel, true);
            SetActive(m_CancelBtn.Get(), true);
            SetActive(m_CountDownCover.Get(), true);
            SetActive(m_PriorityBtn.Get(), !SaveInfoManager::I()->HasPriorityOrder());
            OrderItem3::FillSlots(orderItems, info, [](OrderItemProp& slot, const ProductInfo& line) {
                slot.SetInfo(line.id, line.total);
            });
            break;
        case UIOrderState::Uncomplete:
        case UIOrderState::Cancel:
            gameObject()->SetActive(false);
            break;
        default:
            break;
    }
}

UIOrderState OrderItem2::State() const {
    return order ? order->state : UIOrderState::Priority;
}

void OrderItem2::Hide() {
    transform()->SetAsLastSibling();
    gameObject()->SetActive(false);
}

void OrderItem2::Tick(int64_t now) {
    if (!order) return;
    countDown = order->deadLine - now;
    if (countDown < 0) {
        Hide();
        return;
    }
    if (m_CountDownText)
        m_CountDownText->SetText(StringFormat::Format("{0:00} : {1:00}", countDown / 60, countDown % 60));
    const int patience = orderConfig ? orderConfig->waitTime : 0;
    if (m_CountDownProcessImg)
        m_CountDownProcessImg->SetFillAmount(patience > 0 ? static_cast<float>(countDown) / patience : 0.0f);
}

void OrderItem2::RewardBtnOnClick() {
    GameManager* gm = GameManager::I();
    if (!gm || !gm->CanClickBtn()) return;
    OrderInfoSet* complete = SaveInfoManager::I()->CompleteOrderInfo_Save();
    OrderInfo* finished = complete ? complete->TryGet(id) : nullptr;
    if (!finished || !window) return;
    gameObject()->SetActive(false);
    window->GetReward(*finished);
}

void OrderItem2::PriorityBtnOnClick() {
    GameManager* gm = GameManager::I();
    if (!gm || !gm->CanClickBtn() || !Waiting(id)) return;
    const std::string* price = ConfigManager::I()->GetGlobalValue(GV_PriorityPrice);
    Engine::Ref<OrderItem2> self = this;
    const std::string orderID = id;
    auto confirm = [self, orderID] {
        // The guest may have left while the dialog was open.
        OrderInfo* seated = Waiting(orderID);
        if (!seated) return;
        if (OrderItem2* row = self.Get()) row->gameObject()->SetActive(false);
        ProfitManager::I()->AddOrderToFirstMaking(*seated);
        if (OrderItem2* row = self.Get(); row && row->window) row->window->RefreshOrderList();
    };
    ShowWindowData data;
    data.contextData = std::make_shared<DiamondUseWindowContextData>(
        price ? BigNum(std::string_view(*price)) : BigNum(0), std::move(confirm), nullptr);
    UIManager::I()->ShowWindow(WindowID::WindowID_DiamondUse, data);
}

void OrderItem2::CancelBtnOnClick() {
    GameManager* gm = GameManager::I();
    if (!gm || !gm->CanClickBtn()) return;
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* waiting = save->WaitingOrderInfo_Save();
    OrderInfo* seated = waiting ? waiting->TryGet(id) : nullptr;
    if (!seated) return;
    seated->state = UIOrderState::Cancel;
    auto kept = std::make_shared<OrderInfo>(*seated);
    waiting->erase(id);
    order = nullptr;
    save->WriteSaveInfo(SaveInfoType::WaitingOrder);
    Hide();
    auto request = std::make_shared<ReceptionAnimContext>();
    request->areaID = save->ReceptionAreaID();
    request->type = ReceptionAnimType::Cancel;
    request->keptOrder = kept;
    request->order = kept.get();
    AnimStartEvent::Trigger(UIAnimType::Reception, std::move(request));
    if (waiting->empty()) ProfitManager::I()->CheckWaitingOrderEmpty();
}

}  // namespace Brenlow::UI
