/*
 * Runs a two-tab window: order rows on the left tab, the AutoOrder panel on the right. ShowRows
 * picks the opening tab from the index TakeRecord stored, and the flag left then decides which tab
 * the reception events redraw. Switching to a tab rebuilds its content, so an event that concerns
 * the hidden tab can be dropped. RefreshOrderList fills the rows and reads the orders anew from
 * the save each time. What InitWindowOnAwake registers with ADManager and hides on the HUD is
 * undone in BeforeDestroyWindow.
 */
#include "ui/production/UIReception2Window.h"

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "events/AreaEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "platform/ADManager.h"
#include "save/SaveInfoManager.h"
#include "sim/OrderRewardAction.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/production/AutoOrder.h"
#include "ui/production/OrderItem3.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

namespace {

// Can return null, so both callers test the result before using it.
UIMenuWindow* Hud() {
    UIManager* ui = UIManager::I();
    return ui ? ui->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu) : nullptr;
}

void SetActive(const Engine::Ref<Engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------------------

void UIReception2Window::InitWindowOnAwake() {
    ReceptionWindowBase::InitWindowOnAwake();
    if (m_CloseBtn2) m_CloseBtn2->onClick().AddListener([this] { CloseBtnOnClick(); });
    if (m_LeftBtn) m_LeftBtn->onClick().AddListener([this] { LeftBtnOnClick(); });
    if (m_RightBtn) m_RightBtn->onClick().AddListener([this] { RightBtnOnClick(); });
    if (m_EmptyBtn) m_EmptyBtn->onClick().AddListener([this] { EmptyBtnOnClick(); });
    if (AutoOrder* panel = autoOrder.Get()) panel->window = this;
    // Both actions capture this, so they have to be deregistered with the same tags and owner
    // before the window goes. They lead through ADRewardAction and TempHireAction to the panel.
    if (ADManager* ads = ADManager::I()) {
        ads->RegistVideoAction(AutoOrder::SkipVideoTag, this, [this] { ADRewardAction(); });
        ads->RegistVideoAction(AutoOrder::RentVideoTag, this, [this] { TempHireAction(); });
    }
    if (UIMenuWindow* hud = Hud()) hud->HideMenu(false, true, true);
}

const char* UIReception2Window::RowTemplate() const {
    return OrderItem3::Template;
}

void UIReception2Window::TakeRecord(const ReceptionWindowContextData& record) {
    openIndex = record.openIndex;
}

void UIReception2Window::ShowRows() {
    // The tab handlers return at once when their tab is already chosen, so left is first set to
    // the opposite. With openIndex 1, left becomes false, LeftBtnOnClick passes its test, sets
    // left to true and fills the list. Without this step a flag that already matched would leave
    // the tab undrawn.
    if (openIndex == 1) {
        left = false;
        LeftBtnOnClick();
    } else {
        left = true;
        RightBtnOnClick();
    }
}

void UIReception2Window::BeforeDestroyWindow() {
    ReceptionWindowBase::BeforeDestroyWindow();
    if (ADManager* ads = ADManager::Find()) {
        ads->DeregisterVideoAction(AutoOrder::SkipVideoTag, this);
        ads->DeregisterVideoAction(AutoOrder::RentVideoTag, this);
    }
    if (UIMenuWindow* hud = Hud()) hud->ShowMenu();
}

void UIReception2Window::EnterAnimation(std::function<void()> onComplete) {
    const bool lockClose = UIWindowGuard::IsInTutorial;
    // During a tutorial neither close button answers while the window slides in.
    for (Engine::UI::Button* close : {m_CloseBtn.Get(), m_CloseBtn2.Get()})
        if (close && lockClose) close->SetInteractable(false);
    // The caller's onComplete runs before the buttons come back. They are switched on whether or
    // not they were locked, so a tutorial that ends during the slide cannot leave them dead.
    ReceptionWindowBase::EnterAnimation([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        for (Engine::UI::Button* close : {m_CloseBtn.Get(), m_CloseBtn2.Get()})
            if (close) close->SetInteractable(true);
    });
}

// ---- Tabs -------------------------------------------------------------------------------------------------

void UIReception2Window::LeftBtnOnClick() {
    // A tap on the tab already shown does nothing, not even a rebuild.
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
        // The panel is switched on first and then drawn, which also catches up on changes it
        // missed while hidden.
        panel->gameObject()->SetActive(true);
        panel->RefreshShow();
    }
}

// ---- Orders -----------------------------------------------------------------------------------------------

OrderItem3* UIReception2Window::GetOrderItem() {
    return PooledRow(orderList, resObj.get(), m_QueueScroll.Get());
}

void UIReception2Window::RefreshOrderList() {
    // Hiding all rows first keeps a row that gets no order this time out of sight, as when five
    // orders have shrunk to three.
    for (const auto& row : orderList)
        if (OrderItem3* r = row.Get()) r->gameObject()->SetActive(false);
    // Cleared so that GetFameTransform gives null for an empty list instead of pointing at a row
    // from the last fill.
    firstOrder = nullptr;
    bool listed = false;
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* making = save->MakingOrderInfo_Save();
    OrderInfoSet* complete = save->CompleteOrderInfo_Save();
    for (OrderInfo* order : SortedOrders({making, complete})) {
        OrderItem3* row = GetOrderItem();
        // Without a row the fill stops, and the orders after this one are not listed.
        if (!row) break;
        row->gameObject()->SetActive(true);
        row->Init(*order, this);
        if (!firstOrder) firstOrder = row;
        // A cancelled or given-up order hides its row.
        listed = listed || row->gameObject()->activeSelf();
    }
    SetActive(m_NoOrder, !listed);

    const ReceptionConfig* reception =
        ConfigManager::I()->GetReceptionConfig(PlayerHelper::GetProgressionLevel());
    // Free lines are the level's cap less the orders in production; finished orders take no line.
    // A cap of 4 with 3 in production leaves 1 and shows the button, while 4 in production leaves
    // 0 and shows the marker. A missing config counts as a cap of 0.
    const int free = (reception ? reception->lineCap : 0) - (making ? static_cast<int>(making->size()) : 0);
    if (free < 1) {
        if (m_EmptyBtn) m_EmptyBtn->gameObject()->SetActive(false);
        SetActive(m_Max, true);
        // Moved to the end of its parent's children on each rebuild, so that it follows the order
        // rows, also those just added.
        if (m_Max) m_Max->transform()->SetAsLastSibling();
    } else {
        if (m_EmptyBtn) {
            m_EmptyBtn->gameObject()->SetActive(true);
            m_EmptyBtn->transform()->SetAsLastSibling();
        }
        // The inner format wraps the count in a red colour tag, and the outer one puts the result
        // into the translated sentence.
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

Engine::Transform* UIReception2Window::GetFameTransform() const {
    OrderItem3* row = firstOrder.Get();
    return row ? row->GetFameTransform() : nullptr;
}

void UIReception2Window::RefreshText() {
    ReceptionWindowBase::RefreshText();
    if (AutoOrder* panel = autoOrder.Get()) panel->RefreshText();
}

void UIReception2Window::GetReward(OrderInfo& order) {
    // The order serves only for its id here; the rebuild afterwards takes its orders from the
    // save, not from this reference.
    OrderRewardAction::Execute(order.id, areaID);
    RefreshOrderList();
}

void UIReception2Window::EmptyBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn()) return;
    // Without a reception area there is nothing to focus, but the window closes all the same.
    if (const ReceptionDetailInfo* reception = SaveInfoManager::I()->GetReceptionAreaInfo())
        AreaEvent::FocusTrigger(reception->areaID, "");
    UIManager::I()->CloseWindow(windowID);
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
    // Time adds up only while the panel is visible. With steps of 0.4 s the sum reaches 1.2 on the
    // third call, the check runs, and the surplus 0.2 is dropped.
    timer += pt;
    if (timer <= 1.0f) return;
    timer = 0.0f;
    if (!PropsHelper::HasGlobalManager(AutoOrder::ManagerID) ||
        !PropsHelper::IsTempGlobalManager(AutoOrder::ManagerID))
        return;
    const bool over = PropsHelper::IsTempGlobalManagerOverTime(AutoOrder::ManagerID);
    // isOver holds the last answer, so the panel is redrawn when the rental runs out or is
    // renewed, not on each check.
    if (over == isOver) return;
    isOver = over;
    panel->RefreshShow();
}

// ---- Reception requests -----------------------------------------------------------------------------------

void UIReception2Window::OnMMEvent(const AnimEndEvent& e) {
    // No tab is chosen before the row template is in.
    if (e.animType != UIAnimType::Reception || !resObj) return;
    auto* context = AnimContextAs<ReceptionAnimContext>(e.context, "Reception answer");
    // The answers handled here change the order list alone, so they are ignored on the other tab.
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
        // This request concerns both tabs, so whichever one is showing is redrawn.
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
