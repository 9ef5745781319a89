/*
 * Asks the player to confirm leaving, and blocks other windows from opening from the moment it is
 * shown until it is destroyed. Both buttons pass the click guard first: closing goes through
 * UIManager, while confirming calls the native layer and leaves this window open. One tween handle
 * serves both the pop-in and the pop-out.
 */
#include "ui/meta/UIExitWindow.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "platform/NativeBridgeManager.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/DialogTweens.h"

namespace Brenlow::UI {

void UIExitWindow::SetWindowId() {
    windowID = WindowID::WindowID_Exit;
    sortID = 9999;
}

void UIExitWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Top;
}

void UIExitWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_Container) windowY = m_Container->anchoredPosition().y;
    if (m_ConfirmBtn) m_ConfirmBtn->onClick().AddListener([this] { ConfirmBtnOnClick(); });
    if (m_CloseBtn) m_CloseBtn->onClick().AddListener([this] { CloseBtnOnClick(); });
}

void UIExitWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    // Must be paired with the release in BeforeDestroyWindow; without that no window could open
    // again.
    UIWindowGuard::ForbidEnterWindow(true);
    UIWindowBase::ShowWindow(std::move(contextData));
    EnterAnimation({});
}

void UIExitWindow::HideWindow(std::function<void()> action) {
    // The hide action is fetched through a callback, so one set before that moment still counts.
    // The exchange empties the member, so the action is handed out once.
    DialogWindowBase::HideInOrder(*this, std::move(action),
                                  [this] { return std::exchange(hideAction, nullptr); });
}

void UIExitWindow::HideWindowDirectly() {
    DialogWindowBase::HideDirectlyAndDestroy(*this);
}

void UIExitWindow::RefreshText() {
    UIWindowBase::RefreshText();
}

void UIExitWindow::BeforeDestroyWindow() {
    UIWindowGuard::ForbidEnterWindow(false);
}

void UIExitWindow::EnterAnimation(std::function<void()> onComplete) {
    enterTwn = DialogTweens::PopIn(m_Container.Get(), std::move(onComplete));
}

void UIExitWindow::QuitAnimation(std::function<void()> onComplete) {
    // Stops a pop-in that is still running, so that two tweens do not move the same container.
    enterTwn.Kill();
    enterTwn = DialogTweens::PopOut(m_Container.Get(), std::move(onComplete));
}

void UIExitWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(WindowID::WindowID_Exit);
}

void UIExitWindow::ConfirmBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) NativeBridge::NativeBridgeManager::ClickBack();
}

}  // namespace Brenlow::UI
