#pragma once

#include <functional>
#include <memory>

#include "core/OnCallback.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"

// Covers the screen while the map of the progression level loads, with the bar the start-up advances
// through 0, 0.4, 0.8 and 1 (0.6 s to each). At 1 it closes itself and then runs the caller's completion:
//
//   auto data = std::make_shared<Brenlow::UI::MapLoadingWindowContextData>();
//   data->ShowAction = [](UIMapLoadingWindow* w) { w->SetProgress(0, {}); /* load the map */ };
//   ShowWindowData request;
//   request.contextData = data;
//   UIManager::I()->ShowWindow(WindowID::WindowID_MapLoading, request);
//   ...
//   UIMapLoadingWindow::SetProgressOf(window, 1, [] { /* release production */ });
//
// Top site, sortID 99, fixed (mass hiding leaves it unless told to include fixed windows), outside the
// back stack.
class UIMapLoadingWindow : public Brenlow::UI::UIWindowBase, public Brenlow::UI::IWindowAnimation {
public:
    static constexpr float ProgressSeconds = 0.6f;
    static constexpr float FadeSeconds = 0.6f;
    // A bar this close to 1 has arrived (a tween may end a hair short of it).
    static constexpr float DoneEpsilon = 1e-4f;

    Engine::Ref<Engine::UI::RectTransform> m_Container;
    Engine::Ref<Engine::UI::Slider> m_bar;
    Engine::TweenRef enterTwn;
    float windowY = 0.0f;
    std::function<void()> hideAction;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
        v("m_bar", m_bar);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    // The record must be a MapLoadingWindowContextData; its ShowAction gets this window.
    void ShowWindow(std::shared_ptr<Brenlow::UI::BaseWindowContextData> contextData) override;
    // At once: the base hide (which runs `action`), hideAction, then the window destroys itself.
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;

    // 0 sets the bar at once and never calls back. Any other value replaces the running tween with one
    // to `end` over 0.6 s; when the bar arrives at 1 the window closes and then calls `onCallback`.
    void SetProgress(float end, Quorvel::Delegate::OnCallback<> onCallback);
    // SetProgress on the window when it is there. Without a window the bar cannot move, so a completion
    // for 1 runs at once: it is what lets production go on after a load.
    static void SetProgressOf(UIMapLoadingWindow* window, float end,
                              Quorvel::Delegate::OnCallback<> onCallback);
    // The close button: asks the manager to close this window when the click throttle passes.
    void CloseWindow();

private:
    void Fade(float to, std::function<void()> onComplete);
};
