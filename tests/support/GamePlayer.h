#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "events/window/WindowID.h"

namespace Brenlow::Game {
class BaseRes;
class Guest;
}  // namespace Brenlow::Game
namespace Brenlow::UI {
class UIWindowBase;
}
namespace Engine {
class GameObject;
class InputScript;
}  // namespace Engine

namespace TestSupport {

// A player of the real game in a test: taps on the screen, on map objects and on window buttons, drags
// and pinches, each played through the engine's input one event a frame with the fixture's own frame
// step. The checked forms tap only what shows on the screen (a button of a shown window or of the HUD
// that no other graphic covers, an area of the map brought into view by dragging the map first).
//
//   GamePlayer player([&] { Frame(); });
//   if (player.OpenArea(hutID, WindowID::WindowID_Harvest))
//       player.TapButton(WindowID::WindowID_Harvest, "LvUpBtn");
//   player.TapWorld(machine->transform()->position());
//   player.Tap(*window, "Container/DownRoot/UnlockBtn");
//   player.Drag({540, 600}, {540, 1500}, 12);   // the camera follows the finger
//   player.BringIntoView(cave->transform()->position());
class GamePlayer {
public:
    explicit GamePlayer(std::function<void()> frame) : frame_(std::move(frame)) {}

    // A press and release at a screen point (pixels from the bottom left).
    void Tap(Engine::Vector2 screen) const;
    // A tap on the screen point where the game camera shows the world point.
    void TapWorld(Engine::Vector3 world) const;
    // A tap on the centre of the active object at `path` below the window; false when there is none.
    bool Tap(const Brenlow::UI::UIWindowBase& window, const std::string& path) const;
    // A tap on the centre of a UI object (a HUD or window button).
    void Tap(const Engine::GameObject& uiObject) const;
    // Down at `from`, `steps` moves one a frame to `to`, held still there, then up (the view does not
    // glide on).
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 8) const;
    // Two fingers about `centre`, level with each other, moved from `from` to `to` pixels apart in `steps`
    // moves (apart zooms in), then lifted.
    void Pinch(Engine::Vector2 centre, float from, float to, int steps) const;
    // The back key.
    void Back() const;
    void Wait(float seconds) const;

    // The active object named `name` in the shown window, or at `name/path` below the first object so
    // named; null when there is none.
    static Engine::GameObject* Find(WindowID window, const std::string& name);
    // That object when it is on the screen and no other graphic covers its centre.
    Engine::GameObject* Visible(WindowID window, const std::string& name) const;
    // The object itself when it is on the screen and no other graphic covers its centre.
    static bool Visible(const Engine::GameObject& target);
    // Taps that object; false (nothing tapped) when it does not show.
    bool TapButton(WindowID window, const std::string& name) const;

    // Drags on the open middle of the screen, clear of the HUD's buttons, that bring the world point to
    // the middle of the screen, as a player moves the view, until it is there or the view's bounds hold it.
    void BringIntoView(Engine::Vector3 world) const;
    // Where the area's map object takes a tap once dragged into the middle of the map view; none when
    // the map has no such area or it cannot be brought into view.
    std::optional<Engine::Vector2> BringAreaIntoView(const std::string& areaID) const;
    // The world point shows on the screen under no UI graphic.
    static bool InMapView(Engine::Vector3 world);
    // Quick drags of the map, as a player glances over, until the world point shows in the map view;
    // false when the map's edges keep it out.
    bool DragIntoView(Engine::Vector3 world) const;
    // Taps the map object `taps` times in a row where it shows, dragging it into view first when it is
    // off the view; false (nothing tapped) when it cannot be seen or another object takes a tap there.
    // Each tap presses on the middle of the object where it is at the press and lifts a frame (a tenth
    // of a second) later, as a person's click: a walking figure walks on under the finger meanwhile.
    bool TapOnMap(const Brenlow::Game::BaseRes& res, int taps = 1) const;
    // The middle of where the guest's figure (its silhouette or its coloured look) is drawn, on the screen;
    // none while neither shows.
    static std::optional<Engine::Vector2> FigureOnScreen(const Brenlow::Game::Guest& guest);
    // Taps the guest at a person's pace: a press where its figure is drawn at that moment every `seconds`,
    // each released a frame later, until `done` answers true or `taps` were made (a figure under the HUD
    // is waited for, up to a second in all). The taps made.
    int TapGuestAtPace(const Brenlow::Game::Guest& guest, int taps, float seconds,
                       const std::function<bool()>& done) const;
    // Taps the area on the map, then waits for its window to show; false when it does not.
    bool OpenArea(const std::string& areaID, WindowID window) const;
    // Steps frames until the window shows (true) or `seconds` pass.
    bool WaitFor(WindowID window, float seconds = 3.0f) const;
    // Closes the shown window with its close button, else the back key.
    void Close(WindowID window) const;

    static bool Shown(WindowID window);
    // The top UI graphic at the screen point belongs to no object named `name` (another window's
    // graphic lies over it).
    static bool CoveredAt(Engine::Vector2 screen, const std::string& name);

private:
    void Play(const Engine::InputScript& script) const;

    std::function<void()> frame_;
};

}  // namespace TestSupport
