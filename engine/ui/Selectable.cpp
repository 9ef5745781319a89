/*
 * Works out one visual state from the interactable flag, the canvas groups and the pointer flags,
 * then shows it as a colour fade or a scale. The handlers and setters here change a stored field
 * first and then call EvaluateAndTransition, which hands the current state to DoStateTransition.
 * Nothing is shown while the element is inactive: OnEnable applies the state at once, and
 * OnDisable clears the pointer flags and puts the resting look back.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

// The pointer flags and the running tween are not copied, so a copy made in mid-press starts
// unpressed and has no hold on the source's tween.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      interactable_(other.interactable_),
      transition_(other.transition_),
      colors_(other.colors_),
      target_(other.target_),
      pressedScale_(other.pressedScale_),
      scaleDuration_(other.scaleDuration_) {}

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    // Without this, a press held while the element is switched off would show as Pressed when it
    // is switched on again. pointerInside_ stays, so it can come back as Highlighted.
    if (!on) pointerDown_ = false;
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::SetTransition(Transition t) {
    if (t == transition_) return;
    transition_ = t;
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& c) {
    if (c == colors_) return;
    colors_ = c;
    EvaluateAndTransition(true);
}

void Selectable::SetTargetGraphic(Graphic* g) {
    target_ = g;
    EvaluateAndTransition(true);
}

// The order of the tests is the priority: a disabled element under a held pointer is Disabled, and
// a pressed one stays Pressed even after the pointer has left it.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!isActiveAndEnabled()) return;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition_) {
        case Transition::None:
            return;
        case Transition::ColorTint: {
            Graphic* g = target_.Get();
            if (!g) return;
            Color c = colors_.normalColor;
            switch (state) {
                case SelectionState::Normal:
                    c = colors_.normalColor;
                    break;
                case SelectionState::Highlighted:
                    c = colors_.highlightedColor;
                    break;
                case SelectionState::Pressed:
                    c = colors_.pressedColor;
                    break;
                case SelectionState::Selected:
                    c = colors_.selectedColor;
                    break;
                case SelectionState::Disabled:
                    c = colors_.disabledColor;
                    break;
            }
            g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
            return;
        }
        case Transition::Scale: {
            Graphic* g = target_.Get();
            Transform* t = g ? g->transform() : transform();
            if (!t) return;
            const float s = state == SelectionState::Pressed ? pressedScale_ : 1.0f;
            // The old tween must end first, or a quick press and release would leave two tweens
            // writing the same scale. With the defaults, a press goes to 0.9 in x and y over 0.1
            // seconds and the release back to 1.
            scaleTween_.Kill();
            if (instant || scaleDuration_ <= 0.0f) {
                t->SetLocalScale({s, s, 1.0f});
            } else {
                scaleTween_ = Tweens::Scale(t, Vector3{s, s, 1.0f}, scaleDuration_).SetIgnoreTimeScale(true);
            }
            return;
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnEnable() {
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    // The flags are cleared so that the next OnEnable starts from neither Pressed nor Highlighted.
    // The look is then reset on the target directly, because EvaluateAndTransition returns early
    // for an inactive element.
    pointerDown_ = false;
    pointerInside_ = false;
    scaleTween_.Kill();
    if (transition_ == Transition::Scale) {
        Graphic* g = target_.Get();
        if (Transform* t = g ? g->transform() : transform()) t->SetLocalScale({1.0f, 1.0f, 1.0f});
    } else if (transition_ == Transition::ColorTint) {
        if (Graphic* g = target_.Get()) g->CrossFadeColor(colors_.normalColor, 0.0f, true, true);
    }
}

void Selectable::OnCanvasGroupChanged() {
    EvaluateAndTransition();
}

}  // namespace Engine::UI
