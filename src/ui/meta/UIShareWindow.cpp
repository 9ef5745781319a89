/*
 * Slides a dialog in from one screen height above, rests it at the height recorded on awake, and
 * slides it out past the bottom when it closes. Both slides share enterTwn, and DialogWindowBase
 * runs the order of hiding and destroying. The share buttons are bound in a loop and lead to one
 * handler that ignores its type.
 */
#include "ui/meta/UIShareWindow.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/BindButton.h"
#include "ui/meta/DialogTweens.h"

namespace Brenlow::UI {

void UIShareWindow::SetWindowId() {
    windowID = WindowID::WindowID_Share;
    sortID = 1;
}

void UIShareWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Top;
}

void UIShareWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_Container) windowY = m_Container->anchoredPosition().y;
    BindButton(transform(), "UIShareWindow", "Container/Close", [this] { CloseBtnOnClick(); });
    static const char* const kTypes[] = {"0", "1", "2", "3"};
    for (const char* type : kTypes) {
        // The paths run from Container/Share0 to Container/Share3. The lambda below keeps only the
        // pointer, which stays good after the loop because it points to a string literal.
        const std::string path = std::string("Container/Share") + type;
        BindButton(transform(), "UIShareWindow", path.c_str(), [this, type] { OnClickShareType(type); });
    }
}

void UIShareWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(std::move(contextData));
    EnterAnimation({});
}

void UIShareWindow::HideWindow(std::function<void()> action) {
    DialogWindowBase::HideInOrder(*this, std::move(action),
                                  [this] { return std::exchange(hideAction, nullptr); });
}

void UIShareWindow::HideWindowDirectly() {
    DialogWindowBase::HideDirectlyAndDestroy(*this);
}

float UIShareWindow::ScreenHeight() const {
    const auto* root = dynamic_cast<const Engine::UI::RectTransform*>(transform());
    // A root that is no RectTransform has no rect to measure, so a fixed height stands in.
    return root ? root->rect().height : 1920.0f;
}

void UIShareWindow::EnterAnimation(std::function<void()> onComplete) {
    enterTwn = DialogTweens::Slide(m_Container.Get(), ScreenHeight(), windowY, DialogTweens::SlideInSeconds,
                                   true, std::move(onComplete));
}

void UIShareWindow::QuitAnimation(std::function<void()> onComplete) {
    enterTwn.Kill();
    // Starting from the present position avoids a jump when the dialog closes halfway through its
    // entrance. On a screen 1920 high, one caught at 700 slides from 700 to -1920.
    const float from = m_Container ? m_Container->anchoredPosition().y : 0.0f;
    enterTwn = DialogTweens::Slide(m_Container.Get(), from, -ScreenHeight(), DialogTweens::SlideOutSeconds,
                                   false, std::move(onComplete));
}

void UIShareWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(WindowID::WindowID_Share);
}

void UIShareWindow::OnClickShareType(const std::string& type) {
    // Every type is a placeholder for a share the game does not offer yet.
    (void)type;
}

}  // namespace Brenlow::UI
