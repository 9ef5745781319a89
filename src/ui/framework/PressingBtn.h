#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"

namespace Brenlow::UI {

// A button that repeats its action while it is held: once on the first frame of the press, then
// whenever more than `interval` seconds have gathered since the last firing (the excess is dropped), so
// every fifth frame at 30 frames per second. The level-up buttons of the area windows are these.
class PressingBtn : public Engine::Component,
                    public Engine::UI::IPointerDownHandler,
                    public Engine::UI::IPointerUpHandler {
public:
    static constexpr float interval = 0.15f;

    Engine::Ref<Engine::UI::Button> selfBtn;

    void SetPressingAction(std::function<void()> newAction) { action = std::move(newAction); }
    // Windows release the button this way when a level-up cannot go on.
    void ForceDownOrUp(bool isDown) { pressing = isDown; }
    // Not interactable, at its rest scale.
    void Hide();
    void Show();
    // A second action slot the button itself never runs.
    void AddTutorialAction(std::function<void()> newAction) { actionTutorial = std::move(newAction); }
    void RemoveTutorialAction() { actionTutorial = nullptr; }

    bool IsPressing() const { return pressing; }

    void OnPointerDown(Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(Engine::UI::PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("selfBtn", selfBtn);
    }

private:
    std::function<void()> action;
    std::function<void()> actionTutorial;
    bool pressing = false;
    float timer = 0.5f;
};

}  // namespace Brenlow::UI
