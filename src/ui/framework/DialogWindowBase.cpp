/*
 * Gives dialogs their scale pop and one fixed closing order. Opening and closing both go through
 * one scaling helper that turns the back key off and restores it on completion. The closing steps
 * are static and take the window as a parameter, so windows outside this class can use them too;
 * what differs is passed in as the function that yields the follow-up.
 */
#include "ui/framework/DialogWindowBase.h"

#include "core/Curves.h"
#include "engine/tween/Tweens.h"

namespace Brenlow::UI {

void DialogWindowBase::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (auto* body = m_Container.Get()) windowY = body->anchoredPosition().y;
}

void DialogWindowBase::Pop(float to, float seconds, const Engine::AnimationCurve& curve,
                           std::function<void()> onComplete) {
    SetEscapeValid(false);
    Engine::UI::RectTransform* body = m_Container.Get();
    // Without a body there is nothing to animate, but the back key must still come back and the
    // completion must still run, or a close would never finish.
    if (!body) {
        SetEscapeValid(true);
        if (onComplete) onComplete();
        return;
    }
    enterTwn = Engine::Tweens::Scale(body, to, seconds).SetEase(curve).OnComplete([onComplete] {
        SetEscapeValid(true);
        if (onComplete) onComplete();
    });
}

void DialogWindowBase::EnterAnimation(std::function<void()> onComplete) {
    if (Engine::UI::RectTransform* body = m_Container.Get()) body->SetLocalScale({0, 0, 0});
    Pop(1.0f, EnterSeconds, Curves::I()->WindowEnterCurve, std::move(onComplete));
}

void DialogWindowBase::QuitAnimation(std::function<void()> onComplete) {
    // A close during the pop-in would otherwise have two tweens on one scale, and the first to
    // finish would turn the back key on in mid pop-out.
    enterTwn.Kill();
    Pop(0.0f, QuitSeconds, Curves::I()->WindowExitCurve, std::move(onComplete));
}

void DialogWindowBase::HideInOrder(UIWindowBase& window, std::function<void()> action,
                                   std::function<std::function<void()>()> takeFollowUp) {
    // Checked again once the animation ends, since the window may be gone by then.
    Engine::Ref<UIWindowBase> self = &window;
    auto finish = [self, action = std::move(action), takeFollowUp = std::move(takeFollowUp)] {
        UIWindowBase* w = self.Get();
        if (!w) return;
        // The qualified call skips the override; a virtual call would come back here and start the
        // close again.
        w->UIWindowBase::HideWindow(action);
        // Taken first: the follow-up may open another dialog, even this one again.
        std::function<void()> followUp = takeFollowUp ? takeFollowUp() : nullptr;
        if (followUp) followUp();
        w->DestroyWindow();
    };
    // A window without animations finishes at once, in the same order.
    if (auto* animated = dynamic_cast<IWindowAnimation*>(&window))
        animated->QuitAnimation(std::move(finish));
    else
        finish();
}

void DialogWindowBase::HideDirectlyAndDestroy(UIWindowBase& window) {
    window.UIWindowBase::HideWindowDirectly();
    window.DestroyWindow();
}

std::function<void()> DialogWindowBase::TakeAll(std::vector<std::function<void()>>& actions) {
    std::vector<std::function<void()>> taken = std::move(actions);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    actions.clear();
    return [taken = std::move(taken)] {
        for (const auto& a : taken)
            if (a) a();
    };
}

void DialogWindowBase::HideWindow(std::function<void()> action) {
    // Set before the animation starts, so button taps during the pop-out already see it.
    closing = true;
    HideInOrder(*this, std::move(action), [this] {
        std::function<void()> followUp = std::move(hideAction);
        // A moved-from function may still hold its target; clearing it keeps the follow-up from
        // running twice.
        hideAction = nullptr;
        return followUp;
    });
}

void DialogWindowBase::HideWindowDirectly() {
    closing = true;
    HideDirectlyAndDestroy(*this);
}

}  // namespace Brenlow::UI
