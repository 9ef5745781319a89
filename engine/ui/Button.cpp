/*
 * Turns a pointer click into an onClick_ call if it is a left click on an active, interactable
 * button.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    onClick_.Invoke();
}

}  // namespace Engine::UI
