#pragma once

#include <functional>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/IWindowAnimation.h"
#include "ui/framework/UIWindowBase.h"

namespace Brenlow::UI {

// Base of the small dialogs of the top layer (the confirm dialogs, the short tip, the reward popup):
// their body pops from nothing to full size in 0.4 s on the window-enter curve and back in 0.3 s on the
// window-exit curve, the back key off meanwhile. Closing by the window manager runs, in this order, the
// pop-out, the base hide with the manager's action, the dialog's own follow-up (`hideAction`, set by the
// button that closed it), then the window destroys itself. Closing directly skips the pop-out and the
// follow-up. Its buttons are ignored once it is closing, so a second tap during the pop-out can neither
// swap the follow-up nor pay twice. A window that moves otherwise (the language window slides) overrides the
// two animations and keeps the closing order.
class DialogWindowBase : public UIWindowBase, public IWindowAnimation {
public:
    static constexpr float EnterSeconds = 0.4f;
    static constexpr float QuitSeconds = 0.3f;

    Engine::Ref<Engine::UI::RectTransform> m_Container;  // the body that pops

    void InitWindowOnAwake() override;
    void HideWindow(std::function<void()> action) override;
    void HideWindowDirectly() override;
    void EnterAnimation(std::function<void()> onComplete) override;
    void QuitAnimation(std::function<void()> onComplete) override;

    template <class V>
    void DialogFields(V& v) {
        WindowFields(v);
        v("m_Container", m_Container);
    }

    // From the start of the closing animation on; the dialog's buttons do nothing then.
    bool IsClosing() const { return closing; }

    // The closing order every dialog keeps, whatever it derives from: the window's quit animation, then
    // the base hide with the manager's action, then the dialog's own follow-up, then the window destroys
    // itself. The follow-up is taken from the window only then (`takeFollowUp` moves it out), so one that
    // opens the dialog again runs once. A window destroyed meanwhile runs nothing more.
    //
    //   void UIRateWindow::HideWindow(std::function<void()> action) {
    //       DialogWindowBase::HideInOrder(*this, std::move(action), [this] { return std::move(hideAction);
    //       });
    //   }
    static void HideInOrder(UIWindowBase& window, std::function<void()> action,
                            std::function<std::function<void()>()> takeFollowUp);
    // The direct close of every dialog: the base hide without animation or follow-up, then destroy.
    static void HideDirectlyAndDestroy(UIWindowBase& window);
    // For a window that gathers several follow-ups: takes them all out of `actions` and gives one that runs
    // them in the order gathered.
    //
    //   DialogWindowBase::HideInOrder(*this, std::move(action), [this] { return TakeAll(hideAction); });
    static std::function<void()> TakeAll(std::vector<std::function<void()>>& actions);

protected:
    std::function<void()> hideAction;
    Engine::TweenRef enterTwn;
    float windowY = 0.0f;  // the body's place at creation

private:
    // Scales the body to `to`, the back key off until it is there.
    void Pop(float to, float seconds, const Engine::AnimationCurve& curve, std::function<void()> onComplete);

    bool closing = false;
};

}  // namespace Brenlow::UI
