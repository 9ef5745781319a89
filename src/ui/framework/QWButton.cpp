#include "ui/framework/QWButton.h"

#include "core/Curves.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Brenlow::UI {

QWButton::QWButton() {
    // The shrink is its own: the selectable's scale transition would fight it.
    SetTransition(Engine::UI::Transition::None);
}

void QWButton::StopAnim() {
    openAnim.Complete();
    closeAnim.Complete();
}

void QWButton::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    if (IsInteractable()) openAnim = Engine::Tweens::Scale(transform(), PressedScale, ShrinkSeconds);
    Button::OnPointerDown(eventData);
}

void QWButton::OnPointerUp(Engine::UI::PointerEventData& eventData) {
    // The shrink is left running; the grow starts beside it and ends last.
    if (IsInteractable())
        closeAnim =
            Engine::Tweens::Scale(transform(), 1.0f, GrowSeconds).SetEase(Curves::I()->ElasticityCurve);
    Button::OnPointerUp(eventData);
}

}  // namespace Brenlow::UI
