#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Brenlow::UI {
class UIWindowBase;
}
namespace Engine {
class GameObject;
class InputScript;
}  // namespace Engine

namespace TestSupport {

// The running game's input as a player gives it: taps on the screen, on map objects and on window
// buttons, and one-finger drags, each played through the engine's input one event a frame with the
// fixture's own frame step.
//
//   PlayerInput input([this] { Frame(); });
//   input.TapWorld(machine->transform()->position());
//   input.Tap(*window, "Container/DownRoot/UnlockBtn");
//   input.Drag({540, 600}, {540, 1500}, 12);   // the camera follows the finger
//   input.BringIntoView(cave->transform()->position());
class PlayerInput {
public:
    explicit PlayerInput(std::function<void()> frame) : frame_(std::move(frame)) {}

    // A press and release at a screen point (pixels from the bottom left).
    void Tap(Engine::Vector2 screen) const;
    // A tap on the screen point where the game camera shows the world point.
    void TapWorld(Engine::Vector3 world) const;
    // A tap on the centre of the active object at `path` below the window; false when there is none.
    bool Tap(const Brenlow::UI::UIWindowBase& window, const std::string& path) const;
    // A tap on the centre of a UI object (a HUD or window button).
    void Tap(const Engine::GameObject& uiObject) const;
    // Down at `from`, `steps` moves one a frame to `to`, a frame held there, then up.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps) const;
    // Two fingers about `centre`, level with each other, moved from `from` to `to` pixels apart in `steps`
    // moves (apart zooms in), then lifted.
    void Pinch(Engine::Vector2 centre, float from, float to, int steps) const;
    // Drags on the open middle of the screen, clear of the HUD's buttons, that bring the world point to
    // the middle of the screen, as a player moves the view, until it is there or the view's bounds hold it.
    void BringIntoView(Engine::Vector3 world) const;

private:
    void Play(const Engine::InputScript& script) const;

    std::function<void()> frame_;
};

}  // namespace TestSupport
