/*
 * Runs the cover of a map load: the bar's tween, the fades and the teardown. The context record
 * ties it to its opener, whose ShowAction receives the window on opening and whose hideAction is
 * kept until the hide. When SetProgress brings the bar to 1, the window asks UIManager to close
 * it, and both hide overrides end by destroying the window.
 */
#include "ui/framework/UIMapLoadingWindow.h"

#include <cmath>

#include "core/Curves.h"
#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/framework/MapLoadingWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"

using namespace Brenlow::UI;

void UIMapLoadingWindow::SetWindowId() {
    sortID = 99;
    windowID = WindowID::WindowID_MapLoading;
}

void UIMapLoadingWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Top;
    windowData.fixedWindow = true;
    windowData.navigationMode = UIWindowNavigationMode::IgnoreNavigation;
}

void UIMapLoadingWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_Container) windowY = m_Container->anchoredPosition().y;
}

void UIMapLoadingWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(contextData);
    if (m_bar) m_bar->transform()->SetLocalScale({0.0f, 1.0f, 0.0f});
    auto data = std::dynamic_pointer_cast<MapLoadingWindowContextData>(contextData);
    // The base has already shown the window at this point, so a missing or foreign record leaves
    // it up without running a ShowAction.
    if (!data) {
        Debuger::LogError("UIMapLoadingWindow opened without its MapLoadingWindowContextData");
        return;
    }
    if (data->ShowAction) data->ShowAction(this);
    hideAction = data->hideAction;
}

void UIMapLoadingWindow::HideWindow(std::function<void()> action) {
    UIWindowBase::HideWindow(std::move(action));
    if (hideAction) hideAction();
    DestroyWindow();
}

// Unlike HideWindow, this path does not run hideAction.
void UIMapLoadingWindow::HideWindowDirectly() {
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

// Escape stays refused until the tween completes, and is allowed again before onComplete runs. The
// lambda does not capture the window, so restoring escape does not depend on the window's
// lifetime.
void UIMapLoadingWindow::Fade(float to, std::function<void()> onComplete) {
    SetEscapeValid(false);
    Engine::UI::CanvasGroup* group = m_CanvasGroup();
    Curves* curves = Curves::I();
    Engine::Tween fade = Engine::Tweens::Fade(group, to, FadeSeconds);
    if (curves) fade.SetEase(curves->WindowEnterCurve);
    fade.OnComplete([onComplete = std::move(onComplete)] {
        SetEscapeValid(true);
        if (onComplete) onComplete();
    });
}

void UIMapLoadingWindow::EnterAnimation(std::function<void()> onComplete) {
    m_CanvasGroup()->SetAlpha(0.0f);
    Fade(1.0f, std::move(onComplete));
}

void UIMapLoadingWindow::QuitAnimation(std::function<void()> onComplete) {
    enterTwn.Kill();
    Fade(0.0f, std::move(onComplete));
}

void UIMapLoadingWindow::SetProgress(float end, Quorvel::Delegate::OnCallback<> onCallback) {
    Engine::UI::Slider* bar = m_bar.Get();
    if (!bar) return;
    Engine::Tweens::Kill(bar);
    if (end == 0.0f) {
        bar->SetValue(0.0f);
        return;
    }
    // The completion holds a Ref, not the raw pointer: if the bar is destroyed during the tween,
    // Get() reads null and neither the close nor the callback happens.
    Engine::Ref<Engine::UI::Slider> barRef = bar;
    Engine::Tweens::Value(bar, end, ProgressSeconds).OnComplete([barRef, onCallback = std::move(onCallback)] {
        Engine::UI::Slider* b = barRef.Get();
        // A tween to 0.4 ends 0.6 away from 1 and only moves the bar; one ending at 0.99995 is
        // 0.00005 away, within DoneEpsilon, and counts as arrived.
        if (!b || std::fabs(b->value() - 1.0f) > DoneEpsilon) return;
        if (UIManager* ui = UIManager::I()) ui->CloseWindow(WindowID::WindowID_MapLoading);
        if (onCallback) onCallback();
    });
}

void UIMapLoadingWindow::SetProgressOf(UIMapLoadingWindow* window, float end,
                                       Quorvel::Delegate::OnCallback<> onCallback) {
    if (IsAlive(window)) {
        window->SetProgress(end, std::move(onCallback));
        return;
    }
    // An end of 0.8 is 0.2 short of 1, so its callback is dropped, just as the bar's own tween
    // would drop it.
    if (std::fabs(end - 1.0f) <= DoneEpsilon && onCallback) onCallback();
}

void UIMapLoadingWindow::CloseWindow() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(WindowID::WindowID_MapLoading);
}
