/*
 * Counts down to the next order and lets a rewarded video skip the wait. ShowWindow reads the end
 * time once into last, and Tick compares it with the clock, either rewriting the text or closing
 * the window. Awake registers with both the update list and the ads registry, and
 * BeforeDestroyWindow has to undo both.
 */
#include "ui/meta/UISkipOrderWaitWindow.h"

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "core/UpdateList.h"
#include "platform/ADManager.h"
#include "platform/DKHelper.h"
#include "platform/TimeUtility.h"
#include "sim/OrderHelper.h"
#include "sim/OrderWaitSkipAction.h"
#include "sim/PlayerHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

// Minutes are not padded and there is no hours part: 125 gives "2:05" and 3725 gives "62:05". Tick
// passes no negative values.
std::string UISkipOrderWaitWindow::CountDownText(int remaining) {
    return StringFormat::Format("{0}:{1:00}", remaining / 60, remaining % 60);
}

void UISkipOrderWaitWindow::SetWindowId() {
    windowID = WindowID::WindowID_SkipOrderWait;
    sortID = 2;
}

void UISkipOrderWaitWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UISkipOrderWaitWindow::InitWindowOnAwake() {
    DialogWindowBase::InitWindowOnAwake();
    Engine::Ref<UISkipOrderWaitWindow> self = this;
    if (m_ADBtn)
        m_ADBtn->onClick().AddListener([self] {
            if (UISkipOrderWaitWindow* w = self.Get()) w->ADBtnOnClick();
        });
    if (m_CloseBtn)
        m_CloseBtn->onClick().AddListener([self] {
            if (UISkipOrderWaitWindow* w = self.Get()) w->CloseBtnOnClick();
        });
    UpdateList::RegisterUpdateableObject(this);
    if (ADManager* ads = ADManager::I())
        ads->RegistVideoAction(ORDER_WAIT, this, [self] {
            if (UISkipOrderWaitWindow* w = self.Get()) w->ADRewardAction();
        });
}

void UISkipOrderWaitWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    auto context = std::dynamic_pointer_cast<SkipOrderWaitWindowContextData>(contextData);
    if (!context) {
        Debuger::LogError("UISkipOrderWaitWindow: opened without its SkipOrderWaitWindowContextData");
    } else {
        areaID = context->areaID;
        // An empty closeAction leaves the present hideAction in place.
        if (context->closeAction) hideAction = context->closeAction;
    }
    last = OrderHelper::GetNextOrderCreateTime(NextOrderKey);
    UIWindowBase::ShowWindow(contextData);
    // Fills in the text at once instead of after the first second. If the wait is already over,
    // Tick may close the window here, and the return below then skips the animation and the
    // reports.
    Tick();
    if (IsClosing()) return;
    EnterAnimation({});
    NativeBridge::DKHelper::SendCountingReport("enter_skip_order_wait", 0, "");
    PlayerHelper::AddTarDataCount(PlayerHelper::Add_OrderRefresh_SaveKey, 1);
    NativeBridge::DKHelper::AdBtnShowReport("ADID_SKIP_ORDER_WAIT", "WindowID_SkipOrderWait");
}

void UISkipOrderWaitWindow::OnUpdate(float, float pt) {
    // Steps of 0.4 tick at 1.2, and the surplus is dropped. The countdown does not drift, because
    // Tick recomputes it from the clock.
    timer += pt;
    if (timer < 1.0f) return;
    timer = 0.0f;
    Tick();
}

void UISkipOrderWaitWindow::Tick() {
    const int remaining = static_cast<int>(last - TimeUtility::GetCurrentTimestamp());
    // Zero still counts as waiting and shows "0:00"; the close comes one second later, at -1.
    if (remaining < 0) {
        // Updates are registered from awake on, so a tick can come before the window is shown or
        // while it is closing; neither may request a close.
        if (isShown && !IsClosing()) UIManager::I()->CloseWindow(WindowID::WindowID_SkipOrderWait);
        return;
    }
    if (m_CountDownText) m_CountDownText->SetText(CountDownText(remaining));
}

void UISkipOrderWaitWindow::ADBtnOnClick() {
    if (!IsClosing() && UIWindowGuard::CanClickBtn())
        ADManager::ShowVideo(ORDER_WAIT, "ADID_SKIP_ORDER_WAIT", "WindowID_SkipOrderWait", "Main", "-1");
}

void UISkipOrderWaitWindow::ADRewardAction() {
    // Keeps a second callback from skipping another wait.
    if (rewarded) return;
    rewarded = true;
    OrderWaitSkipAction::Execute();
    UIManager::I()->CloseWindow(WindowID::WindowID_SkipOrderWait);
}

void UISkipOrderWaitWindow::CloseBtnOnClick() {
    if (!IsClosing() && UIWindowGuard::CanClickBtn())
        UIManager::I()->CloseWindow(WindowID::WindowID_SkipOrderWait);
}

void UISkipOrderWaitWindow::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    UpdateList::DeregisterUpdateableObject(this);
    if (ADManager* ads = ADManager::Find()) ads->DeregisterVideoAction(ORDER_WAIT, this);
}

}  // namespace Brenlow::UI
