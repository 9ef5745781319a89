#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::UI {

class Graphic;

// How a selectable shows its state.
enum class Transition {
    None,
    ColorTint,  // the target graphic fades to the state's colour
    Scale,      // the target (the target graphic's object, else its own) shrinks while pressed
};

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    bool operator==(const ColorBlock&) const = default;
    template <class V>
    void JsonFields(V& v) {
        v("normalColor", normalColor);
        v("highlightedColor", highlightedColor);
        v("pressedColor", pressedColor);
        v("selectedColor", selectedColor);
        v("disabledColor", disabledColor);
        v("colorMultiplier", colorMultiplier);
        v("fadeDuration", fadeDuration);
    }
};

// Base of the widgets that take input (buttons, toggles, sliders, input fields): interactable or not,
// alone and by the canvas groups above, with a transition between its states.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable() = default;
    Selectable(const Selectable& other);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable itself and allowed by every canvas group above.
    bool IsInteractable() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& c);
    Graphic* targetGraphic() const { return target_.Get(); }
    void SetTargetGraphic(Graphic* g);
    // The scale transition: the scale while pressed and the time to reach it.
    float pressedScale() const { return pressedScale_; }
    void SetPressedScale(float s) { pressedScale_ = s; }
    float scaleDuration() const { return scaleDuration_; }
    void SetScaleDuration(float d) { scaleDuration_ = d < 0.0f ? 0.0f : d; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override;

    bool isPointerDown() const { return pointerDown_; }
    SelectionState currentSelectionState() const;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    Ref<Graphic> target_;
    float pressedScale_ = 0.9f;
    float scaleDuration_ = 0.1f;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    TweenRef scaleTween_;
};

}  // namespace Engine::UI
