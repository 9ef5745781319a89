#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "ui/framework/WindowID.h"

namespace Engine {
class GameObject;
}

namespace TestSupport {

// A player of the real game in a test: taps only what shows on the screen (a button of a shown window
// or of the HUD, an area of the map brought into view by dragging the map first), with the frames each
// gesture takes stepped by `frame`.
//
//   GamePlayer player([&] { Frame(); });
//   if (player.OpenArea(hutID, WindowID::WindowID_Harvest)) player.TapButton(WindowID::WindowID_Harvest,
//   "LvUpBtn");
class GamePlayer {
public:
    explicit GamePlayer(std::function<void()> frame) : frame_(std::move(frame)) {}

    // A press and release at a screen point (pixels from the bottom left).
    void Tap(Engine::Vector2 screen);
    // A slow drag of the map that ends still (no glide).
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    // The back key.
    void Back();
    void Wait(float seconds);

    // The active object named `name` in the shown window, when it is on the screen and no other graphic
    // covers its centre.
    Engine::GameObject* Visible(WindowID window, const std::string& name) const;
    // Taps that object; false (nothing tapped) when it does not show.
    bool TapButton(WindowID window, const std::string& name);

    // Where the area's map object takes a tap once dragged into the middle of the map view; none when
    // the map has no such area or it cannot be brought into view.
    std::optional<Engine::Vector2> BringIntoView(const std::string& areaID);
    // Taps the area on the map, then waits for its window to show; false when it does not.
    bool OpenArea(const std::string& areaID, WindowID window);
    // Steps frames until the window shows (true) or `seconds` pass.
    bool WaitFor(WindowID window, float seconds = 3.0f);
    // Closes the shown window with its close button, else the back key.
    void Close(WindowID window);

    static bool Shown(WindowID window);

private:
    std::function<void()> frame_;
};

}  // namespace TestSupport
