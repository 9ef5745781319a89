#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine::UI {

// Runs its click listeners when it is clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& onClick() { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    UIEvent<> onClick_;
};

}  // namespace Engine::UI
