/*
 * Asks for a diamond payment and closes only once it has succeeded. ShowWindow keeps the context
 * data and writes the price; the confirm button pays first, then passes the caller's action on as
 * hideAction and asks the window manager to close.
 */
#include "ui/framework/UIDiamondUseWindow.h"

#include "core/Debuger.h"
#include "sim/DiamondUseAction.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

void UIDiamondUseWindow::SetWindowId() {
    windowID = WindowID::WindowID_DiamondUse;
    sortID = 2;
}

void UIDiamondUseWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Top;
}

void UIDiamondUseWindow::InitWindowOnAwake() {
    DialogWindowBase::InitWindowOnAwake();
    if (auto* b = m_ConfirmBtn.Get()) b->onClick().AddListener([this] { ConfirmBtnOnClick(); });
    if (auto* b = m_CloseBtn.Get()) b->onClick().AddListener([this] { CloseBtnOnClick(); });
}

void UIDiamondUseWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
    data = std::dynamic_pointer_cast<DiamondUseWindowContextData>(contextData);
    // Without valid data the price stays unset and confirming does nothing, but the close button
    // still works.
    if (!data) {
        Debuger::LogError("UIDiamondUseWindow opened without a DiamondUseWindowContextData");
        return;
    }
    if (auto* t = m_ConfirmText.Get()) t->SetText(data->num.ToString());
    EnterAnimation(nullptr);
}

void UIDiamondUseWindow::ConfirmBtnOnClick() {
    if (IsClosing() || !UIWindowGuard::CanClickBtn() || !data) return;
    // A spend function from the caller replaces the standard payment entirely. If either returns
    // false, the dialog stays open and the player can try again or close it.
    if (!(data->spend ? data->spend() : DiamondUseAction::Pay(data->num))) return;
    hideAction = data->confirmAction;
    UIManager::I()->CloseWindow(windowID);
}

void UIDiamondUseWindow::CloseBtnOnClick() {
    if (IsClosing() || !UIWindowGuard::CanClickBtn()) return;
    // Closing takes no diamonds, so it skips the payment and hands over the close action, if there
    // is one.
    hideAction = data ? data->closeAction : nullptr;
    UIManager::I()->CloseWindow(windowID);
}

}  // namespace Brenlow::UI
