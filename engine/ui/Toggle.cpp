/*
 * Keeps an on/off state, shows it by moving a graphic's alpha to 1 or 0, and raises a
 * value-changed event. Set makes the change: it first checks whether the group lets the toggle go
 * off, tells the group when the toggle comes on, then fades and notifies. Enabling puts the toggle
 * in its group's list and disabling takes it out.
 */
#include "engine/ui/private/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/private/ToggleGroup.h"

namespace Engine::UI {

// The copy is not in the group's list until OnEnable registers it, and it starts without the
// original's onValueChanged_ listeners.
Toggle::Toggle(const Toggle& other)
    : Selectable(other),
      isOn_(other.isOn_),
      toggleTransition_(other.toggleTransition_),
      graphic_(other.graphic_),
      group_(other.group_) {}

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    PlayEffect(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = group;
    if (group && isActiveAndEnabled()) {
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // With A on and B off in such a group, A.Set(false) counts one active toggle and returns with
    // state, fade and event untouched.
    ToggleGroup* g = group_.Get();
    // The last toggle on in a group that must keep one stays on.
    if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff() && g->ActiveToggles().size() <= 1) return;
    isOn_ = on;
    if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    PlayEffect(toggleTransition_ == ToggleTransition::None);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    Graphic* g = graphic_.Get();
    if (!g) return;
    g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->Register(this);
        if (isOn_) g->NotifyToggleOn(this, true);
    }
    PlayEffect(true);
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group_.Get()) g->Unregister(this);
}

}  // namespace Engine::UI
