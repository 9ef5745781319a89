#include "ui/meta/DialogTweens.h"

#include "core/Curves.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

namespace {

void SetBackKey(bool valid) {
    UIWindowGuard::EscapeValid = valid;
}

// Back key off now, on again at the end; the curve of the kind, when the scene has its holder.
Engine::TweenRef Run(Engine::Tween tween, bool entering, std::function<void()> onComplete) {
    SetBackKey(false);
    if (Curves* curves = Curves::I())
        tween.SetEase(entering ? curves->WindowEnterCurve : curves->WindowExitCurve);
    tween.OnComplete([onComplete = std::move(onComplete)] {
        SetBackKey(true);
        if (onComplete) onComplete();
    });
    return tween;
}

// Without a panel there is nothing to animate: the step ends at once.
Engine::TweenRef Nothing(const std::function<void()>& onComplete) {
    SetBackKey(true);
    if (onComplete) onComplete();
    return {};
}

}  // namespace

Engine::TweenRef DialogTweens::PopIn(Engine::Transform* panel, std::function<void()> onComplete) {
    if (!panel) return Nothing(onComplete);
    panel->SetLocalScale({0.0f, 0.0f, 0.0f});
    return Run(Engine::Tweens::Scale(panel, 1.0f, PopInSeconds), true, std::move(onComplete));
}

Engine::TweenRef DialogTweens::PopOut(Engine::Transform* panel, std::function<void()> onComplete) {
    if (!panel) return Nothing(onComplete);
    return Run(Engine::Tweens::Scale(panel, 0.0f, PopOutSeconds), false, std::move(onComplete));
}

Engine::TweenRef DialogTweens::Slide(Engine::UI::RectTransform* panel, float fromY, float toY, float seconds,
                                     bool entering, std::function<void()> onComplete) {
    if (!panel) return Nothing(onComplete);
    Engine::Vector2 at = panel->anchoredPosition();
    at.y = fromY;
    panel->SetAnchoredPosition(at);
    return Run(Engine::Tweens::AnchorPosY(panel, toY, seconds), entering, std::move(onComplete));
}

}  // namespace Brenlow::UI
