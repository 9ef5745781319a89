#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace Brenlow::UI {

// A button that shrinks to 0.9 while pressed and springs back with the elasticity curve on release.
// Not interactable, it keeps its size but still passes the pointer to the button underneath.
class QWButton : public Engine::UI::Button {
public:
    static constexpr float PressedScale = 0.9f;
    static constexpr float ShrinkSeconds = 0.1f;
    static constexpr float GrowSeconds = 0.5f;

    QWButton();

    // Completes the shrink and the grow at once, each if running.
    void StopAnim();

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

private:
    Engine::TweenRef openAnim;
    Engine::TweenRef closeAnim;
};

}  // namespace Brenlow::UI
