#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace Brenlow::UI {

// Runs its action when the pointer that pressed it is released, whatever it did in between.
class SlideTrigger : public Engine::Component,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerUpHandler {
public:
    Engine::Vector2 beginPos;

    void SetCompleteAction(std::function<void()> action) { completeAction = std::move(action); }

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;

private:
    std::function<void()> completeAction;
};

}  // namespace Brenlow::UI
