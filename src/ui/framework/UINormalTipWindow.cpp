/*
 * Shows the record's text and adds up frame time until the notice is due to close. The button and
 * the timer both go through CloseBtnOnClick, where the closed flag lets one close request through.
 */
#include "ui/framework/UINormalTipWindow.h"

#include "core/Debuger.h"
#include "engine/core/Time.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

void UINormalTipWindow::SetWindowId() {
    windowID = WindowID::WindowID_NormalTip;
    sortID = 200;
}

void UINormalTipWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Top;
}

void UINormalTipWindow::InitWindowOnAwake() {
    DialogWindowBase::InitWindowOnAwake();
    if (auto* b = m_CloseBtn.Get()) b->onClick().AddListener([this] { CloseBtnOnClick(); });
}

void UINormalTipWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    auto tip = std::dynamic_pointer_cast<NormalTipWindowContextData>(contextData);
    if (!tip) Debuger::LogError("UINormalTipWindow opened without a NormalTipWindowContextData");
    // Without a tip record the window still opens, keeping the text it already had.
    if (tip && m_DesText) m_DesText->SetText(tip->tipStr);
    UIWindowBase::ShowWindow(contextData);
    EnterAnimation(nullptr);
}

void UINormalTipWindow::CloseBtnOnClick() {
    if (closed || !UIWindowGuard::CanClickBtn()) return;
    // Set only once the throttle has passed; set any earlier, it would stop Update from retrying a
    // refused close.
    closed = true;
    UIManager::I()->CloseWindow(windowID);
}

void UINormalTipWindow::Update() {
    if (closed) return;
    timer += Engine::Time::deltaTime();
    if (timer >= TimeEnd) CloseBtnOnClick();
}

}  // namespace Brenlow::UI
