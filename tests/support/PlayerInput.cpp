#include "support/PlayerInput.h"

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
    if (!target || !target->activeInHierarchy()) return false;
    const Engine::Rect r = WindowKit::ScreenRect(*target);
    Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    return true;
}

void PlayerInput::Drag(Engine::Vector2 from, Engine::Vector2 to, int steps) const {
    Engine::InputScript s;
    s.Down(0, from).Frame().MoveTo(0, to, steps).Frame().Up(0).Frame();
    Play(s);
}

}  // namespace TestSupport
