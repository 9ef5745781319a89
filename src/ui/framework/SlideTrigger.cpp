/*
 * Records where a press began and runs the stored action on release, if one is set.
 */
#include "ui/framework/SlideTrigger.h"

#include "engine/ui/PointerEventData.h"

namespace Brenlow::UI {

void SlideTrigger::OnPointerDown(Engine::UI::PointerEventData& eventData) {
    beginPos = eventData.position;
}

void SlideTrigger::OnPointerUp(Engine::UI::PointerEventData&) {
    if (completeAction) completeAction();
}

}  // namespace Brenlow::UI
