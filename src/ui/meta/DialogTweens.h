#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace Engine {
class Transform;
namespace UI {
class RectTransform;
}
}  // namespace Engine

namespace Brenlow::UI {

// The entrances of the small dialogs. Each switches the back key off while it runs and on again at its
// end, then calls onComplete (may be empty); the tween is returned so a later one can stop it.
//
//   enterTwn = DialogTweens::PopIn(m_Container.Get(), [this] { ... });
struct DialogTweens {
    static constexpr float PopInSeconds = 0.4f;
    static constexpr float PopOutSeconds = 0.3f;
    static constexpr float SlideInSeconds = 0.6f;
    static constexpr float SlideOutSeconds = 0.4f;

    // The panel scales from 0 to 1 along the window-enter curve.
    static Engine::TweenRef PopIn(Engine::Transform* panel, std::function<void()> onComplete);
    // The panel scales to 0 along the window-exit curve.
    static Engine::TweenRef PopOut(Engine::Transform* panel, std::function<void()> onComplete);
    // The panel's anchored y runs from `fromY` to `toY` along the enter or exit curve.
    static Engine::TweenRef Slide(Engine::UI::RectTransform* panel, float fromY, float toY, float seconds,
                                  bool entering, std::function<void()> onComplete);
};

}  // namespace Brenlow::UI
