#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"
#include "ui/meta/RateWindowContext.h"

namespace Brenlow::UI {

// Asks the player to rate the game; its button opens the store's rating page and leaves the dialog open.
// Opened without arguments (the third order taken at the desk) or with a RateWindowContext whose close
// action runs once when the dialog has hidden. Top site, sortID 1, pops up.
class UIRateWindow : public UIWindowBase, public IWindowAnimation {
public:
    Engine::Ref<Engine::UI::RectTransform> m_Container;
    float windowY = 0.0f;
    Engine::TweenRef enterTwn;
    std::vector<std::function<void()>> hideAction;
    std::shared_ptr<RateWindowContext> data;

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
    void OnClickRate();
};

}  // namespace Brenlow::UI
