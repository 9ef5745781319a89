#pragma once

namespace Brenlow::UI {

// Registers every component type the game's UI templates name (the canvas's window manager, each window,
// the widgets), once, before the first template loads. Start-up and the window tests call it; calling it
// again does nothing.
struct UIComponentTypes {
    static void Register();
};

}  // namespace Brenlow::UI
