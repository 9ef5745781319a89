#include "ui/production/UIReceptionWindow.h"

#include <algorithm>

#include "core/Debuger.h"
#include "core/ResUtility.h"
#include "core/TimeUtility.h"
#include "engine/core/Object.h"
#include "events/anim/ReceptionAnimContext.h"
#include "game/GameManager.h"
#include "platform/AudioManager.h"
#include "save/SaveInfoManager.h"
#include "sim/OrderHelper.h"
#include "sim/PropsHelper.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/area/SkipOrderWaitWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/production/OrderItem2.h"
#include "ui/production/UILevelWindowBase.h"
#include "ui/production/UIReception2Window.h"

namespace Brenlow::UI {

void UIReceptionWindow::SetWindowId() {
    windowID = WindowID::WindowID_Reception;
    sortID = 1;
}

void UIReceptionWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UIReceptionWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_Container) {
        windowY = m_Container->anchoredPosition().y;
        rectSizeY = m_Container->rect().height;
    }
    if (m_CloseBtn) m_CloseBtn->onClick().AddListener([this] { CloseBtnOnClick(); });
    if (m_RecruitBtn) m_RecruitBtn->onClick().AddListener([this] { RecruitBtnOnClick(); });
    MMEventManager::AddListener<AnimStartEvent>(this);
    MMEventManager::AddListener<AnimEndEvent>(this);
    if (GameManager* gm = GameManager::I()) gm->RegisterUpdateableObject(this);
}

void UIReceptionWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
    gameObject()->SetActive(false);
    auto* record = dynamic_cast<ReceptionWindowContextData*>(contextData.get());
    if (!record) {
        Debuger::LogError("WindowID_Reception was opened without its reception record; it closes");
        UIManager::I()->CloseWindow(windowID);
        return;
    }
    areaID = record->areaID;
    rectSizeY += UIReception2Window::AddBannerHeight(m_Container.Get());
    AudioManager::PlayAudioFromKey(AudioClipKey::reception_click, true);
    Engine::Ref<UIReceptionWindow> self = this;
    ResUtility::LoadUIItem<Engine::GameObject>(
        OrderItem2::Template,
        [self](std::shared_ptr<Engine::GameObject> res) {
            if (UIReceptionWindow* w = self.Get()) w->LoadComplete(res);
        },
        [self](const LoadFailure& failure) {
            Debuger::LogError("WindowID_Reception: no order row template: " + failure.message +
                              "; it closes");
            if (UIReceptionWindow* w = self.Get()) UIManager::I()->CloseWindow(w->windowID);
        });
}

void UIReceptionWindow::LoadComplete(const std::shared_ptr<Engine::GameObject>& res) {
    resObj = res;
    RefreshOrderList();
    RefreshText();
    gameObject()->SetActive(true);
    EnterAnimation([] { UIReception2Window::ReportShownToTutorial(); });
}

void UIReceptionWindow::HideWindow(std::function<void()> action) {
    QuitAnimation([this, action = std::move(action)]() mutable {
        UIWindowBase::HideWindow(std::move(action));
        if (hideAction) hideAction();
        DestroyWindow();
    });
}

void UIReceptionWindow::HideWindowDirectly() {
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

void UIReceptionWindow::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    MMEventManager::RemoveListener<AnimStartEvent>(this);
    MMEventManager::RemoveListener<AnimEndEvent>(this);
    if (GameManager* gm = GameManager::I()) gm->DeregisterUpdateableObject(this);
    AudioManager::StopSoundFromKey(AudioClipKey::reception_click);
}

void UIReceptionWindow::EnterAnimation(std::function<void()> onComplete) {
    SetEscapeValid(false);
    enterTwn = BottomSlide::In(m_Container.Get(), windowY, rectSizeY, Engine::Ease::Flash,
                               [onComplete = std::move(onComplete)] {
                                   SetEscapeValid(true);
                                   if (onComplete) onComplete();
                               });
}

void UIReceptionWindow::QuitAnimation(std::function<void()> onComplete) {
    enterTwn.Kill();
    SetEscapeValid(false);
    BottomSlide::Out(m_Container.Get(), rectSizeY, Engine::Ease::Flash, [onComplete = std::move(onComplete)] {
        SetEscapeValid(true);
        if (onComplete) onComplete();
    });
}

OrderItem2* UIReceptionWindow::GetOrderItem() {
    return UIReception2Window::PooledRow(orderList, resObj.get(), m_QueueScroll.Get());
}

void UIReceptionWindow::RefreshOrderList() {
    for (const auto& row : orderList)
        if (OrderItem2* r = row.Get()) r->gameObject()->SetActive(false);
    SaveInfoManager* save = SaveInfoManager::I();
    const std::vector<OrderInfo*> orders = UIReception2Window::SortedOrders(
        {save->MakingOrderInfo_Save(), save->CompleteOrderInfo_Save(), save->WaitingOrderInfo_Save()});
    for (OrderInfo* order : orders) {
        OrderItem2* row = GetOrderItem();
        if (!row) break;
        row->gameObject()->SetActive(true);
        row->Init(*order, this);
    }
    if (m_Empty) m_Empty->SetActive(orders.empty());
}

OrderItem2* UIReceptionWindow::RowOf(const std::string& orderID) const {
    return UIReception2Window::ShownRow(orderList, orderID);
}

void UIReceptionWindow::RefreshText() {
    UIWindowBase::RefreshText();
    const auto [planks, strips] = UIReception2Window::StockedGoods();
    if (m_PlankNumText) m_PlankNumText->SetText(std::to_string(planks));
    if (m_StripNumText) m_StripNumText->SetText(std::to_string(strips));
}

void UIReceptionWindow::OnUpdate(float /*at*/, float pt) {
    timer += pt;
    if (timer < 1.0f) return;
    timer = 0.0f;
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    for (const auto& row : orderList)
        if (OrderItem2* r = row.Get(); r && r->gameObject()->activeSelf() && r->State() == UIOrderState::Wait)
            r->Tick(now);
    RefreshText();
}

void UIReceptionWindow::GetReward(OrderInfo& order) {
    OrderInfoSet* complete = SaveInfoManager::I()->CompleteOrderInfo_Save();
    if (!complete || complete->size() < 2) {
        OrderHelper::GetAllCompleteOrderReward(true);
    } else {
        // This window pays an order's value alone: no multiple, no fame, no count.
        const BigNum gold = order.totalAmount;
        auto kept = std::make_shared<OrderInfo>(order);
        PropsHelper::AddGoldNum(gold);
        complete->erase(kept->id);
        SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::CompleteOrder);
        UIReception2Window::AnnounceOwnReward(areaID, std::move(kept), gold);
    }
    RefreshOrderList();
}

void UIReceptionWindow::RecruitBtnOnClick() {
    GameManager* gm = GameManager::I();
    if (!gm || !gm->CanClickBtn()) return;
    TransparencyWindow(true, 0.0f);
    auto record = std::make_shared<SkipOrderWaitWindowContextData>();
    record->areaID = areaID;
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

void UIReceptionWindow::CloseBtnOnClick() {
    GameManager* gm = GameManager::I();
    if (gm && gm->CanClickBtn()) UIManager::I()->CloseWindow(windowID);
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
