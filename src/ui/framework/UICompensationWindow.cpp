/*
 * Counts up to a time limit and closes the popup through the same path as its button, with one
 * flag guarding every entry.
 */
#include "ui/framework/UICompensationWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Brenlow::UI {

void UICompensationWindow::Awake() {
    if (auto* b = m_CloseBtn.Get()) b->onClick().AddListener([this] { CloseBtnOnClick(); });
}

void UICompensationWindow::Update() {
    if (closed) return;
    timer += Engine::Time::deltaTime();
    if (timer > AutoCloseSeconds) CloseBtnOnClick();
}

void UICompensationWindow::CloseBtnOnClick() {
    if (closed) return;
    Hide();
    if (auto* b = m_CloseBtn.Get()) b->SetInteractable(false);
}

void UICompensationWindow::Hide() {
    if (closed) return;
    // Set before the action runs, so an action that calls back into Hide or CloseBtnOnClick
    // returns at once instead of running again.
    closed = true;
    if (closeAction) closeAction();
    Engine::Object::Destroy(gameObject());
}

}  // namespace Brenlow::UI
