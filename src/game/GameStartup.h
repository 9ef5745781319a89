#pragma once

// Builds the start-up objects of the scene in their order: the developer log, the native bridge's object,
// the audio manager, the build configuration (native layer, frame rate, language, configuration tables),
// the window manager and the game manager; then runs the first map load's part of the start-up (the one-time
// data wipe, the game manager's start-up through the window facade) with the layout of the progression
// level's map, which it loads with a camera over the forests. Failures go to StartupFailure, and the boot
// stops at the first.
struct GameStartup {
    static void Boot();
};
