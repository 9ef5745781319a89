#pragma once

#include "sim/IWindowDoor.h"

namespace Brenlow::UI {

// The door the rules hold: the one put in with Use, else the game's windows (the window layer registers
// them as the program loads), else a NullWindowDoor. A door put in is taken out again as the runtime
// ends.
//
//   NullWindowDoor door;
//   WindowDoor::Use(&door);      // a rule test: windows the rules open are recorded on `door`
//   ...
//   WindowDoor::Use(nullptr);    // the game's windows again
struct WindowDoor {
    static IWindowDoor& I();
    // Not owned; it must outlive its use.
    static void Use(IWindowDoor* door);

    // Registers the game's windows, once, from a static object of the window layer.
    struct Default {
        explicit Default(IWindowDoor& door);
    };
};

}  // namespace Brenlow::UI
