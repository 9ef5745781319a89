#pragma once

#include <string>

// Builds the start-up objects of the scene in their order: the developer log, the native bridge's object,
// the audio manager, the build configuration (native layer, frame rate, language, configuration tables),
// the window manager, the game manager and the game layer with the game camera. From its first frame the
// game layer loads the map of the progression level behind the loading window; the map's scene root then
// runs the game's data start-up, restores the scene and opens the HUD. Failures go to StartupFailure, and
// the boot stops at the first.
struct GameStartup {
    static constexpr const char* GameLayerTemplate = "Prefabs/GameLayer";

    static void Boot();
    // After the run's quit: whether the save files hold everything played; false, with the folder they
    // could not be written in, when a write failed and was never made good.
    static bool ProgressSaved(std::string* folder = nullptr);
    // The start-up objects up to the game manager, without the world; false when a step failed.
    static bool BootServices();
};
