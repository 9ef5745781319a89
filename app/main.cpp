#include <cstdio>
#include <exception>
#include <string>

#include "AppOptions.h"
#include "core/StartupFailure.h"
#include "devtools/harness/HarnessDataRoot.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"
#include "engine/samples/RenderShowcase.h"
#include "engine/samples/UIShowcase.h"
#include "game/BuildConfig.h"
#include "game/GameStartup.h"
#include "game/HarnessStartup.h"

namespace {

bool g_startupFailed = false;

// The game's start-up: build configuration (configuration tables included), then the game manager.
// A step that fails (bad balance data, an unreadable save) is printed and the program stops with a
// failure code instead of idling.
bool StartGame(bool harness) {
    StartupFailure::SetHandler([](const std::string& what) {
        std::fprintf(stderr, "brenlow: %s\n", what.c_str());
        g_startupFailed = true;
        Engine::Application::Quit();
    });
    if (harness)
        HarnessStartup::Boot();
    else
        GameStartup::Boot();
    return !g_startupFailed;
}

// A data folder the game cannot write keeps none of the player's progress: said on standard error,
// where a player at a terminal and a script see it even when the log file cannot be opened.
void WarnIfUnwritable(const std::string& folder) {
    const std::string probe = Engine::FileSystem::Combine(folder, ".write-check");
    if (Engine::FileSystem::WriteAllText(probe, "") && Engine::FileSystem::Delete(probe)) return;
    std::fprintf(stderr, "brenlow: the data folder %s cannot be written: progress will not be saved\n",
                 folder.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), AppOptions::Usage());
        return 2;
    }
    if (options.harness) {
        // The harness writes its layout and grants to the saves it finds: never to the game's.
        if (options.dataDir.empty()) options.dataDir = Brenlow::UI::HarnessDataRoot::DefaultRoot();
        if (!Brenlow::UI::HarnessDataRoot::Claim(options.dataDir, error)) {
            std::fprintf(stderr, "brenlow: %s\n", error.c_str());
            return 2;
        }
    }
    try {
        Engine::RuntimeOptions ro;
        ro.dataRoot = options.dataDir;
        ro.seed = options.seed;
        Engine::Runtime runtime(ro);
        if (!Engine::FileSystem::DirectoryExists(Engine::FileSystem::PersistentDataPath())) {
            std::fprintf(stderr, "cannot create the data folder %s\n",
                         Engine::FileSystem::PersistentDataPath().c_str());
            return 1;
        }
        Engine::Log::Info("Brenlow starting, data in " + Engine::FileSystem::PersistentDataPath());
        WarnIfUnwritable(Engine::FileSystem::PersistentDataPath());
        // Headless runs (tests, CI) never open a sound device; without a device sound stays silent.
        if (!options.headless) Engine::AudioService::Get().OpenDevice();
        if (!options.headless) {
            std::string why;
            if (!Engine::WindowBackend::Open({}, why)) {
                std::fprintf(stderr, "brenlow: %s (--headless runs without a window)\n", why.c_str());
                return 1;
            }
        }
        BuildConfig::SetRunLanguage(options.language);
        if (!StartGame(options.harness)) return 1;
        if (options.renderSample) Engine::RenderShowcase::Build();
        if (options.uiSample) Engine::UI::UIShowcase::Build();
        runtime.Run(options.frames, options.fixedDt);
        if (g_startupFailed) return 1;
        if (!options.screenshot.empty() && !Engine::RenderSystem::Get().SaveScreenshot(options.screenshot))
            return 1;
        if (std::string folder; !GameStartup::ProgressSaved(&folder)) {
            std::fprintf(stderr,
                         "brenlow: progress was not saved: the save files in %s could not be written\n",
                         folder.c_str());
            return 1;
        }
        Engine::Log::Info("Brenlow stopped");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brenlow: start-up failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
