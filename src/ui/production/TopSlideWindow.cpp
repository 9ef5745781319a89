/*
 * Slides a window's panel from one screen height above to its resting position, and on hiding to
 * one screen height below. The resting position is read at awake, before a slide moves the panel.
 */
#include "ui/production/TopSlideWindow.h"

#include <utility>

#include "ui/framework/DialogWindowBase.h"
#include "ui/meta/DialogTweens.h"

namespace Brenlow::UI {

void TopSlideWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void TopSlideWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_Container) windowY = m_Container->anchoredPosition().y;
}

void TopSlideWindow::HideWindow(std::function<void()> action) {
    DialogWindowBase::HideInOrder(*this, std::move(action), [this]() -> std::function<void()> {
        // The follow-up is moved out of hideAction, so it can run only once, and it runs before
        // OnHidden.
        return [follow = std::exchange(hideAction, nullptr), this] {
            if (follow) follow();
            OnHidden();
        };
    });
}

void TopSlideWindow::HideWindowDirectly() {
    DialogWindowBase::HideDirectlyAndDestroy(*this);
}

float TopSlideWindow::ScreenHeight() const {
    const auto* root = dynamic_cast<const Engine::UI::RectTransform*>(transform());
    // When the root has no RectTransform, a height of 1920 stands in.
    return root ? root->rect().height : 1920.0f;
}

void TopSlideWindow::EnterAnimation(std::function<void()> onComplete) {
    enterTwn = DialogTweens::Slide(m_Container.Get(), ScreenHeight(), windowY, DialogTweens::SlideInSeconds,
                                   true, std::move(onComplete));
}

void TopSlideWindow::QuitAnimation(std::function<void()> onComplete) {
    enterTwn.Kill();
    // Leaving starts from the current position, so a panel closed at 400 on its way in goes on
    // from 400 without a jump.
    const float from = m_Container ? m_Container->anchoredPosition().y : 0.0f;
    enterTwn = DialogTweens::Slide(m_Container.Get(), from, -ScreenHeight(), DialogTweens::SlideOutSeconds,
                                   false, std::move(onComplete));
}

}  // namespace Brenlow::UI
