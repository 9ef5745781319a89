/*
 * Fills its texts and pictures from a prepared context record, looking up the sprites by name, and
 * then runs the base show and the entrance animation.
 */
#include "ui/meta/UIManagerDesWindow.h"

#include "core/Debuger.h"
#include "media/SpriteManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

void UIManagerDesWindow::SetWindowId() {
    windowID = WindowID::WindowID_ManagerDes;
    sortID = 10;
}

void UIManagerDesWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UIManagerDesWindow::InitWindowOnAwake() {
    DialogWindowBase::InitWindowOnAwake();
    if (auto* b = m_CloseBtn.Get()) b->onClick().AddListener([this] { CloseBtnOnClick(); });
}

void UIManagerDesWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    auto data = std::dynamic_pointer_cast<ManagerDesWindowContextData>(contextData);
    // A missing or wrongly typed context is logged and replaced by a default record, so the lines
    // below can read data without null checks. The base class still receives the original context.
    if (!data) {
        Debuger::LogError("UIManagerDesWindow opened without a ManagerDesWindowContextData");
        data = std::make_shared<ManagerDesWindowContextData>();
    }
    if (auto* t = m_TitleText.Get()) t->SetText(data->TitleStr);
    if (auto* i = m_HeadIcon.Get()) i->SetSprite(SpriteManager::GetManagerSprite(data->HeadIconRes));
    if (auto* i = m_HeadBG.Get()) i->SetSprite(SpriteManager::GetManagerSprite(data->HeadBGRes));
    if (auto* t = m_DesText.Get()) t->SetText(data->DesStr);
    UIWindowBase::ShowWindow(std::move(contextData));
    EnterAnimation(nullptr);
}

void UIManagerDesWindow::CloseBtnOnClick() {
    // The closing check keeps a second tap during the exit from asking for another close.
    if (IsClosing() || !UIWindowGuard::CanClickBtn()) return;
    UIManager::I()->CloseWindow(windowID);
}

}  // namespace Brenlow::UI
