#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

// Asks whether to leave the game; the HUD's back key opens it. While it is open no other window opens.
// Confirming hands the exit to the native layer (on the desktop the program ends after the frame, its
// saves written by the quit). Top site, sortID 9999, pops up.
class UIExitWindow : public UIWindowBase, public IWindowAnimation {
public:
    Engine::Ref<Engine::UI::RectTransform> m_Container;
    Engine::Ref<Engine::UI::Button> m_ConfirmBtn;
    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    float windowY = 0.0f;
    Engine::TweenRef enterTwn;
    std::function<void()> hideAction;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
        v("m_ConfirmBtn", m_ConfirmBtn);
        v("m_CloseBtn", m_CloseBtn);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void RefreshText() override;
    void BeforeDestroyWindow() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;

    void CloseBtnOnClick();
    void ConfirmBtnOnClick();
};

}  // namespace Brenlow::UI
