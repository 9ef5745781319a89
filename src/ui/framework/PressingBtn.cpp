/*
 * Turns a held pointer into repeated calls of one action. The pointer handlers only set the
 * pressing flag, and Update gathers time and fires. The timer rests at 0.5, above interval, which
 * is why a fresh press fires without waiting.
 */
#include "ui/framework/PressingBtn.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Brenlow::UI {

namespace {
void RestScale(Engine::Component* c) {
    if (c) c->transform()->SetLocalScale({1, 1, 1});
}
}  // namespace

void PressingBtn::Hide() {
    if (auto* b = selfBtn.Get()) {
        b->SetInteractable(false);
        RestScale(b);
    }
}

void PressingBtn::Show() {
    if (auto* b = selfBtn.Get()) b->SetInteractable(true);
}

void PressingBtn::OnPointerDown(Engine::UI::PointerEventData&) {
    // Also when the button is not interactable: the action checks its own conditions.
    pressing = true;
}

void PressingBtn::OnPointerUp(Engine::UI::PointerEventData&) {
    // Recharges the timer for the next press; left at 0, that press would first have to wait out
    // the interval.
    timer = 0.5f;
    pressing = false;
    if (auto* b = selfBtn.Get())
        RestScale(b);
    else
        RestScale(this);
}

void PressingBtn::Update() {
    if (!pressing) return;
    timer += Engine::Time::deltaTime();
    if (timer > interval) {
        if (action) action();
        timer = 0.0f;
    }
}

void PressingBtn::OnDisable() {
    timer = 0.5f;
    pressing = false;
}

}  // namespace Brenlow::UI
