#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace Brenlow::UI {

// The one-time popup for players of old versions, made directly by the game-to-UI facade from the
// built-in template "UIPrefab/UICompensationWindow", outside the window manager. It closes on its button
// or once more than 5 s have passed, whichever comes first, and runs its close action (the facade's
// grant) once: a tap in the frame the time runs out, or more frames before the popup is gone, pay
// nothing more.
class UICompensationWindow : public Engine::Component {
public:
    static constexpr float AutoCloseSeconds = 5.0f;

    Engine::Ref<Engine::UI::Button> m_CloseBtn;
    std::function<void()> closeAction;

    void ShowWindow(std::function<void()> action) { closeAction = std::move(action); }
    void CloseBtnOnClick();
    // Runs the close action and destroys the popup.
    void Hide();
    bool IsClosed() const { return closed; }

    void Awake() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("m_CloseBtn", m_CloseBtn);
    }

private:
    float timer = 0.0f;
    bool closed = false;
};

}  // namespace Brenlow::UI
