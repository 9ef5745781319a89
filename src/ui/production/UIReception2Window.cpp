#include "ui/production/UIReception2Window.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/ResUtility.h"
#include "core/StringFormat.h"
#include "engine/core/Object.h"
#include "events/AreaEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "game/GameManager.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "platform/AudioManager.h"
#include "save/SaveInfoManager.h"
#include "sim/OrderComparer.h"
#include "sim/OrderHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "tutorial/SystemDefine.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/framework/MenuTipManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/production/AutoOrder.h"
#include "ui/production/OrderItem3.h"
#include "ui/production/UILevelWindowBase.h"

namespace Brenlow::UI {

namespace {

// The guide whose step waits for the reception window.
constexpr int ReceptionGuide = 4;

UIMenuWindow* Hud() {
    UIManager* ui = UIManager::I();
    return ui ? ui->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu) : nullptr;
}

void SetActive(const Engine::Ref<Engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------------------

void UIReception2Window::SetWindowId() {
    windowID = WindowID::WindowID_Reception;
    sortID = 1;
}

void UIReception2Window::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UIReception2Window::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_Container) {
        windowY = m_Container->anchoredPosition().y;
        rectSizeY = m_Container->rect().height;
    }
    for (Engine::UI::Button* close : {m_CloseBtn.Get(), m_CloseBtn2.Get()})
        if (close) close->onClick().AddListener([this] { CloseBtnOnClick(); });
    if (m_LeftBtn) m_LeftBtn->onClick().AddListener([this] { LeftBtnOnClick(); });
    if (m_RightBtn) m_RightBtn->onClick().AddListener([this] { RightBtnOnClick(); });
    if (m_EmptyBtn) m_EmptyBtn->onClick().AddListener([this] { EmptyBtnOnClick(); });
    if (AutoOrder* panel = autoOrder.Get()) panel->window = this;
    MMEventManager::AddListener<AnimStartEvent>(this);
    MMEventManager::AddListener<AnimEndEvent>(this);
    if (GameManager* gm = GameManager::I()) {
        gm->RegisterUpdateableObject(this);
        gm->RegistVideoAction(AutoOrder::SkipVideoTag, [this] { ADRewardAction(); });
        gm->RegistVideoAction(AutoOrder::RentVideoTag, [this] { TempHireAction(); });
    }
    if (UIMenuWindow* hud = Hud()) hud->HideMenu(false, true, true);
}

void UIReception2Window::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
    // Nothing shows until the row template is in.
    gameObject()->SetActive(false);
    auto* record = dynamic_cast<ReceptionWindowContextData*>(contextData.get());
    if (!record) {
        Debuger::LogError("WindowID_Reception was opened without its reception record; it closes");
        UIManager::I()->CloseWindow(windowID);
        return;
    }
    areaID = record->areaID;
    openIndex = record->openIndex;
    rectSizeY += AddBannerHeight(m_Container.Get());
    AudioManager::PlayAudioFromKey(AudioClipKey::reception_click, true);
    Engine::Ref<UIReception2Window> self = this;
    ResUtility::LoadUIItem<Engine::GameObject>(
        OrderItem3::Template,
        [self](std::shared_ptr<Engine::GameObject> res) {
            if (UIReception2Window* w = self.Get()) w->LoadComplete(res);
        },
        [self](const LoadFailure& failure) {
            // Without rows there is no window to show; closing gives the HUD back.
            Debuger::LogError("WindowID_Reception: no order row template: " + failure.message +
                              "; it closes");
            if (UIReception2Window* w = self.Get()) UIManager::I()->CloseWindow(w->windowID);
        });
}

float UIReception2Window::AddBannerHeight(Engine::UI::RectTransform* container) {
    if (!container) return 0.0f;
    GameManager* gm = GameManager::I();
    const float banner = gm ? static_cast<float>(gm->GetBannerHeight()) : 0.0f;
    Engine::Vector2 size = container->sizeDelta();
    size.y += banner;
    container->SetSizeDelta(size);
    // The slide starts fully below the screen, the banner strip included.
    return banner;
}

void UIReception2Window::ReportShownToTutorial() {
    GameManager* gm = GameManager::I();
    UITutorialWindow* tutorial = gm ? gm->MadeTutorialWindow() : nullptr;
    if (tutorial && SystemDefine::HasTutorial(ReceptionGuide)) tutorial->ShowedTarWindow(AreaType::Reception);
}

void UIReception2Window::LoadComplete(const std::shared_ptr<Engine::GameObject>& res) {
    resObj = res;
    // The chosen tab is switched on whichever showed before.
    if (openIndex == 1) {
        left = false;
        LeftBtnOnClick();
    } else {
        left = true;
        RightBtnOnClick();
    }
    RefreshText();
    gameObject()->SetActive(true);
    EnterAnimation([] { ReportShownToTutorial(); });
}

void UIReception2Window::HideWindow(std::function<void()> action) {
    QuitAnimation([this, action = std::move(action)]() mutable {
        UIWindowBase::HideWindow(std::move(action));
        if (hideAction) hideAction();
        DestroyWindow();
    });
}

void UIReception2Window::HideWindowDirectly() {
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

void UIReception2Window::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    MMEventManager::RemoveListener<AnimStartEvent>(this);
    MMEventManager::RemoveListener<AnimEndEvent>(this);
    AudioManager::StopSoundFromKey(AudioClipKey::reception_click);
    if (GameManager* gm = GameManager::I()) {
        gm->DeregisterUpdateableObject(this);
        gm->DeregisterVideoAction(AutoOrder::SkipVideoTag);
        gm->DeregisterVideoAction(AutoOrder::RentVideoTag);
    }
    if (UIMenuWindow* hud = Hud()) hud->ShowMenu();
}

void UIReception2Window::EnterAnimation(std::function<void()> onComplete) {
    GameManager* gm = GameManager::I();
    const bool lockClose = gm && gm->IsInTutorial;
    for (Engine::UI::Button* close : {m_CloseBtn.Get(), m_CloseBtn2.Get()})
        if (close && lockClose) close->SetInteractable(false);
    SetEscapeValid(false);
    enterTwn = BottomSlide::In(m_Container.Get(), windowY, rectSizeY, Engine::Ease::Flash,
                               [this, onComplete = std::move(onComplete)] {
                                   SetEscapeValid(true);
                                   if (onComplete) onComplete();
                                   for (Engine::UI::Button* close : {m_CloseBtn.Get(), m_CloseBtn2.Get()})
                                       if (close) close->SetInteractable(true);
                               });
}

void UIReception2Window::QuitAnimation(std::function<void()> onComplete) {
    enterTwn.Kill();
    SetEscapeValid(false);
    BottomSlide::Out(m_Container.Get(), rectSizeY, Engine::Ease::Flash, [onComplete = std::move(onComplete)] {
        SetEscapeValid(true);
        if (onComplete) onComplete();
    });
}

// ---- Tabs -------------------------------------------------------------------------------------------------

void UIReception2Window::LeftBtnOnClick() {
    if (left) return;
    left = true;
    SetActive(m_LeftBG, true);
    SetActive(m_RightBG, false);
    SetActive(m_ManualOrder, true);
    if (autoOrder) autoOrder->gameObject()->SetActive(false);
    RefreshOrderList();
}

void UIReception2Window::RightBtnOnClick() {
    if (!left) return;
    left = false;
    SetActive(m_LeftBG, false);
    SetActive(m_RightBG, true);
    SetActive(m_ManualOrder, false);
    if (AutoOrder* panel = autoOrder.Get()) {
        panel->gameObject()->SetActive(true);
        panel->RefreshShow();
    }
}

// ---- Orders -----------------------------------------------------------------------------------------------

OrderItem3* UIReception2Window::GetOrderItem() {
    return PooledRow(orderList, resObj.get(), m_QueueScroll.Get());
}

void UIReception2Window::RefreshOrderList() {
    for (const auto& row : orderList)
        if (OrderItem3* r = row.Get()) r->gameObject()->SetActive(false);
    firstOrder = nullptr;
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* making = save->MakingOrderInfo_Save();
    OrderInfoSet* complete = save->CompleteOrderInfo_Save();
    for (OrderInfo* order : SortedOrders({making, complete})) {
        OrderItem3* row = GetOrderItem();
        if (!row) break;
        row->gameObject()->SetActive(true);
        row->Init(*order, this);
        if (!firstOrder) firstOrder = row;
    }

    const ReceptionConfig* reception =
        ConfigManager::I()->GetReceptionConfig(PlayerHelper::GetProgressionLevel());
    const int free = (reception ? reception->lineCap : 0) - (making ? static_cast<int>(making->size()) : 0);
    if (free < 1) {
        if (m_EmptyBtn) m_EmptyBtn->gameObject()->SetActive(false);
        SetActive(m_Max, true);
        if (m_Max) m_Max->transform()->SetAsLastSibling();
    } else {
        if (m_EmptyBtn) {
            m_EmptyBtn->gameObject()->SetActive(true);
            m_EmptyBtn->transform()->SetAsLastSibling();
        }
        if (m_EmptyBtnText)
            m_EmptyBtnText->SetText(
                StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_reception_desc_remain),
                                     StringFormat::Format("<color=red>{0}</color>", free)));
        SetActive(m_Max, false);
    }
}

OrderItem3* UIReception2Window::RowOf(const std::string& orderID) const {
    return ShownRow(orderList, orderID);
}

std::vector<OrderInfo*> UIReception2Window::SortedOrders(std::initializer_list<OrderInfoSet*> sets) {
    std::vector<OrderInfo*> orders;
    for (OrderInfoSet* set : sets)
        if (set)
            for (auto& [id, order] : *set) orders.push_back(&order);
    std::stable_sort(orders.begin(), orders.end(), [](const OrderInfo* a, const OrderInfo* b) {
        return OrderComparer::Compare(*a, *b) < 0;
    });
    return orders;
}

void UIReception2Window::AnnounceOwnReward(const std::string& areaID, std::shared_ptr<OrderInfo> kept,
                                           const BigNum& gold) {
    auto request = std::make_shared<ReceptionAnimContext>();
    request->areaID = areaID;
    request->type = ReceptionAnimType::GetReward;
    request->order = kept.get();
    request->keptOrder = std::move(kept);
    AnimStartEvent::Trigger(UIAnimType::Reception, std::move(request));
    MenuTipManager::AddTip(LangTextManager::GetText(LangTextKey::ui_stats_label_orders) + ":",
                           gold.ToString(), Engine::Color::White());
}

Engine::Transform* UIReception2Window::GetFameTransform() const {
    OrderItem3* row = firstOrder.Get();
    return row ? row->GetFameTransform() : nullptr;
}

std::pair<int, int> UIReception2Window::StockedGoods() {
    int planks = 0;
    int strips = 0;
    SaveInfoManager* save = SaveInfoManager::I();
    StorageInfoSet* storages = save->StorageInfo_Save();
    if (const std::vector<std::string>* areas = save->AreasOfRegion(UIRegionType::ProductStorage_1)) {
        for (const std::string& area : *areas) {
            const StorageDetailInfo* storage = storages ? storages->TryGet(area) : nullptr;
            if (!storage || storage->props.empty()) continue;
            const StorageProp& item = storage->props[0];
            if (item.id == PropsHelper::PROPID_WOOD_PLANK) planks += item.num;
            if (item.id == PropsHelper::PROPID_WOOD_STRIP) strips += item.num;
        }
    }
    return {planks, strips};
}

void UIReception2Window::RefreshText() {
    UIWindowBase::RefreshText();
    const auto [planks, strips] = StockedGoods();
    if (m_PlankNumText) m_PlankNumText->SetText(std::to_string(planks));
    if (m_StripNumText) m_StripNumText->SetText(std::to_string(strips));
    if (AutoOrder* panel = autoOrder.Get()) panel->RefreshText();
}

void UIReception2Window::GetReward(OrderInfo& order) {
    OrderInfoSet* complete = SaveInfoManager::I()->CompleteOrderInfo_Save();
    if (complete && complete->size() >= 2) {
        // The order leaves its set below; the request keeps a copy of it.
        auto kept = std::make_shared<OrderInfo>(order);
        const BigNum gold = order.totalAmount * order.multiple;
        OrderHelper::GetOrderReward(kept->id);
        AnnounceOwnReward(areaID, std::move(kept), gold);
    } else {
        OrderHelper::GetAllCompleteOrderReward(true);
    }
    RefreshOrderList();
}

void UIReception2Window::EmptyBtnOnClick() {
    GameManager* gm = GameManager::I();
    if (!gm || !gm->CanClickBtn()) return;
    if (const ReceptionDetailInfo* reception = SaveInfoManager::I()->GetReceptionAreaInfo())
        AreaEvent::FocusTrigger(reception->areaID, "");
    UIManager::I()->CloseWindow(windowID);
}

void UIReception2Window::CloseBtnOnClick() {
    GameManager* gm = GameManager::I();
    if (gm && gm->CanClickBtn()) UIManager::I()->CloseWindow(windowID);
}

// ---- Auto orders ------------------------------------------------------------------------------------------

void UIReception2Window::ADRewardAction() {
    if (AutoOrder* panel = autoOrder.Get()) panel->ADReward();
}

void UIReception2Window::TempHireAction() {
    if (AutoOrder* panel = autoOrder.Get()) panel->TempHire();
}

void UIReception2Window::OnUpdate(float /*at*/, float pt) {
    AutoOrder* panel = autoOrder.Get();
    if (!panel || !panel->gameObject()->activeInHierarchy()) return;
    timer += pt;
    if (timer <= 1.0f) return;
    timer = 0.0f;
    if (!PropsHelper::HasGlobalManager(AutoOrder::ManagerID) ||
        !PropsHelper::IsTempGlobalManager(AutoOrder::ManagerID))
        return;
    const bool over = PropsHelper::IsTempGlobalManagerOverTime(AutoOrder::ManagerID);
    if (over == isOver) return;
    isOver = over;
    panel->RefreshShow();
}

// ---- Reception requests -----------------------------------------------------------------------------------

void UIReception2Window::OnMMEvent(const AnimEndEvent& e) {
    // No tab is chosen before the row template is in.
    if (e.animType != UIAnimType::Reception || !resObj) return;
    auto* context = AnimContextAs<ReceptionAnimContext>(e.context, "Reception answer");
    if (!context || !left) return;
    if (context->type == ReceptionAnimType::GetReward || context->type == ReceptionAnimType::GetAllReward)
        RefreshOrderList();
}

void UIReception2Window::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Reception || !resObj) return;
    auto* context = AnimContextAs<ReceptionAnimContext>(e.context, "Reception request");
    if (!context) return;
    switch (context->type) {
        case ReceptionAnimType::Producing:
        case ReceptionAnimType::Complete:
        case ReceptionAnimType::Uncomplete:
        case ReceptionAnimType::PreComplete:
            if (left) RefreshOrderList();
            break;
        case ReceptionAnimType::RefreshOrderProcess:
            if (left)
                RefreshOrderList();
            else if (autoOrder)
                autoOrder->RefreshShow();
            break;
        case ReceptionAnimType::CompleteAutoOrder:
            if (!left && autoOrder) autoOrder->RefreshShow();
            break;
        default:
            break;
    }
}

}  // namespace Brenlow::UI
