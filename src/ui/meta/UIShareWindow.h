#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

// Four share buttons, none of which shares anything yet; nothing in the game opens it. Top site,
// sortID 1, slides down from the top of the screen.
class UIShareWindow : public UIWindowBase, public IWindowAnimation {
public:
    Engine::Ref<Engine::UI::RectTransform> m_Container;
    float windowY = 0.0f;
    Engine::TweenRef enterTwn;
    std::function<void()> hideAction;

    template <class V>
    void Fields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
    }

    void SetWindowId() override;
    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;

    void CloseBtnOnClick();
    // "0" to "3"; no share type does anything.
    void OnClickShareType(const std::string& type);

private:
    float ScreenHeight() const;
};

}  // namespace Brenlow::UI
