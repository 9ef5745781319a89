/*
 * Turns gestures into scripted touches. Each gesture builds an InputScript in screen coordinates,
 * and Play starts it and calls frame_ once for each of its frames, so the gesture has been played
 * through when the call returns. World points and interface objects are first converted to a
 * screen point and end in the same Tap.
 */
#include "support/PlayerInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/InputScript.h"
#include "engine/math/Rect.h"
#include "scene/GameLayer.h"
#include "support/WindowKit.h"
#include "ui/framework/UIWindowBase.h"

namespace TestSupport {

namespace {

Engine::GameObject* FindBelow(Engine::GameObject* root, const std::string& path) {
    Engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void PlayerInput::Play(const Engine::InputScript& script) const {
    Engine::Input::Play(script);
    for (int i = 0; i < script.frameCount(); ++i) frame_();
}

void PlayerInput::Tap(Engine::Vector2 screen) const {
    Engine::InputScript s;
    s.Tap(0, screen).Frame();
    Play(s);
}

void PlayerInput::TapWorld(Engine::Vector3 world) const {
    const Engine::Vector3 s = Brenlow::Game::GameLayer::instance->GetScreenPosition(world);
    Tap({s.x, s.y});
}

bool PlayerInput::Tap(const Brenlow::UI::UIWindowBase& window, const std::string& path) const {
    Engine::GameObject* target = FindBelow(window.gameObject(), path);
    // A missing or inactive target gives false with no touch played and no frame run.
    if (!target || !target->activeInHierarchy()) return false;
    Tap(*target);
    return true;
}

void PlayerInput::Tap(const Engine::GameObject& uiObject) const {
    const Engine::Rect r = WindowKit::ScreenRect(uiObject);
    Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
}

void PlayerInput::Drag(Engine::Vector2 from, Engine::Vector2 to, int steps) const {
    Engine::InputScript s;
    s.Down(0, from).Frame().MoveTo(0, to, steps).Frame().Up(0).Frame();
    Play(s);
}

void PlayerInput::Pinch(Engine::Vector2 centre, float from, float to, int steps) const {
    Engine::InputScript s;
    s.Down(0, {centre.x - from * 0.5f, centre.y}).Down(1, {centre.x + from * 0.5f, centre.y}).Frame();
    for (int i = 1; i <= steps; ++i) {
        // The gap grows evenly and ends on the requested value: from 200 to 400 in 4 steps gives
        // 250, 300, 350 and 400, with each finger half the gap from the centre.
        const float d = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        s.Move(0, {centre.x - d * 0.5f, centre.y}).Move(1, {centre.x + d * 0.5f, centre.y}).Frame();
    }
    s.Up(0).Up(1).Frame();
    Play(s);
}

void PlayerInput::BringIntoView(Engine::Vector3 world) const {
    const Brenlow::Game::GameLayer* layer = Brenlow::Game::GameLayer::instance;
    Engine::Vector3 at = layer->GetScreenPosition(world);
    // Done once the point is within 150 of (540, 960) on both axes, or after eight drags.
    for (int drag = 0; drag < 8 && (std::fabs(at.x - 540.0f) > 150.0f || std::fabs(at.y - 960.0f) > 150.0f);
         ++drag) {
        // At most half a screen a drag, about the middle.
        const Engine::Vector2 half{std::clamp((540.0f - at.x) * 0.5f, -300.0f, 300.0f),
                                   std::clamp((960.0f - at.y) * 0.5f, -450.0f, 450.0f)};
        // The finger travels twice half, symmetrically about the middle. A point at x = 900 gives
        // half.x = -180, so the drag runs from 720 to 360, the full 360 needed; at x = 1400 the
        // clamp limits it to 600 and another drag follows.
        Drag({540.0f - half.x, 960.0f - half.y}, {540.0f + half.x, 960.0f + half.y}, 12);
        for (int i = 0; i < 20; ++i) frame_();  // the view's glide settles
        const Engine::Vector3 now = layer->GetScreenPosition(world);
        if (std::fabs(now.x - at.x) + std::fabs(now.y - at.y) < 1.0f) break;  // at the bounds
        at = now;
    }
}

}  // namespace TestSupport
