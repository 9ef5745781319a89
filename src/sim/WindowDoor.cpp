#include "sim/WindowDoor.h"

#include "engine/core/Runtime.h"
#include "sim/NullWindowDoor.h"

namespace Brenlow::UI {

namespace {

// Constant-initialised, so the window layer's registration may run before this file's own statics.
constinit IWindowDoor* used = nullptr;
constinit IWindowDoor* registered = nullptr;

const Engine::Runtime::StaticReset kReset([] { used = nullptr; });

}  // namespace

IWindowDoor& WindowDoor::I() {
    if (used) return *used;
    if (registered) return *registered;
    static NullWindowDoor none;
    return none;
}

void WindowDoor::Use(IWindowDoor* door) {
    used = door;
}

WindowDoor::Default::Default(IWindowDoor& door) {
    registered = &door;
}

}  // namespace Brenlow::UI
