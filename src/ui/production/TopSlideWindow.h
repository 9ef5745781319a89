#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

// The frame of the machine, machine select and product detail windows: the panel comes down from the
// top of the screen (0.6 s on the window-enter curve) and leaves past the bottom (0.4 s on the exit
// curve), the back key held meanwhile. Hiding slides out, runs the base hide with the manager's action,
// then the window's follow-up (`hideAction`) and `OnHidden`, then destroys the window.
class TopSlideWindow : public UIWindowBase, public IWindowAnimation {
public:
    Engine::Ref<Engine::UI::RectTransform> m_Container;

    void InitWindowCoreData() override;
    void InitWindowOnAwake() override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;

protected:
    virtual void OnHidden() {}
    float ScreenHeight() const;

    std::function<void()> hideAction;
    Engine::TweenRef enterTwn;
    float windowY = 0.0f;
};

}  // namespace Brenlow::UI
