/*
 * Drives a dialog with two buttons, one closing it through UIManager and the other calling the
 * native bridge's rating prompt. Showing puts the caller's close action, if there is one, into
 * hideAction; hiding gives DialogWindowBase a callback that takes the list when it is needed. The
 * pop-in and pop-out share one tween handle, so at most one of them is tracked at a time.
 */
#include "ui/meta/UIRateWindow.h"

#include "engine/core/GameObject.h"
#include "platform/NativeBridgeManager.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/BindButton.h"
#include "ui/meta/DialogTweens.h"

namespace Brenlow::UI {

void UIRateWindow::SetWindowId() {
    windowID = WindowID::WindowID_Rate;
    sortID = 1;
}

void UIRateWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Top;
}

void UIRateWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_Container) windowY = m_Container->anchoredPosition().y;
    BindButton(transform(), "UIRateWindow", "Container/Close", [this] { CloseBtnOnClick(); });
    BindButton(transform(), "UIRateWindow", "Container/Rate", [this] { OnClickRate(); });
}

void UIRateWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
    data = std::dynamic_pointer_cast<RateWindowContext>(contextData);
    // The cast gives null for a missing context or one of another type, and the dialog then opens
    // with nothing queued.
    if (data && data->closeAction) hideAction.push_back(data->closeAction);
    EnterAnimation({});
}

void UIRateWindow::HideWindow(std::function<void()> action) {
    DialogWindowBase::HideInOrder(*this, std::move(action),
                                  [this] { return DialogWindowBase::TakeAll(hideAction); });
}

void UIRateWindow::HideWindowDirectly() {
    DialogWindowBase::HideDirectlyAndDestroy(*this);
}

void UIRateWindow::EnterAnimation(std::function<void()> onComplete) {
    enterTwn = DialogTweens::PopIn(m_Container.Get(), std::move(onComplete));
}

void UIRateWindow::QuitAnimation(std::function<void()> onComplete) {
    // Closing may come during the pop-in: that tween is stopped before its handle is overwritten,
    // or both would move the container.
    enterTwn.Kill();
    enterTwn = DialogTweens::PopOut(m_Container.Get(), std::move(onComplete));
}

void UIRateWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(WindowID::WindowID_Rate);
}

void UIRateWindow::OnClickRate() {
    NativeBridge::NativeBridgeManager::ShowRate();
}

}  // namespace Brenlow::UI
