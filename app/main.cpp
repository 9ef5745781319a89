#include <unistd.h>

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
#include "engine/io/FolderLock.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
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
// where a player at a terminal and a script see it even when the log file cannot be opened. A probe that
// a kill interrupted left its temporary file; this run holds the folder, so any such file is a dead run's.
void WarnIfUnwritable(const std::string& folder) {
    if (const int n = Engine::FileSystem::RemoveTemporaries(folder))
        Engine::Log::Warning("Removed " + std::to_string(n) + " unfinished file writes of a stopped run in " +
                             folder);
    const std::string probe = Engine::FileSystem::Combine(folder, ".write-check");
    if (Engine::FileSystem::WriteAllText(probe, "") && Engine::FileSystem::Delete(probe)) return;
    std::fprintf(stderr, "brenlow: the data folder %s cannot be written: progress will not be saved\n",
                 folder.c_str());
}

// What the program says when it stops without starting or without saving: on standard error, and in a
// message box when it has a window.
void Tell(const AppOptions& options, const std::string& line, const std::string& box) {
    std::fprintf(stderr, "brenlow: %s\n", line.c_str());
    if (!options.headless) Engine::WindowBackend::ShowMessage("Brenlow", box);
}

// Another run of the program on the same data folder would take this one's half-made writes for a dead
// run's and finish or delete them: the folder is held for the whole run, from before anything touches it.
// False (told, nothing changed) when another run holds it.
bool HoldDataFolder(const AppOptions& options, Engine::FolderLock& lock) {
    const std::string root =
        options.dataDir.empty() ? Engine::FileSystem::DefaultDataRoot() : options.dataDir;
    const std::string folder = Engine::FileSystem::Combine(root, "data");
    switch (lock.Take(folder)) {
        case Engine::FolderLock::Result::Held:
            return true;
        case Engine::FolderLock::Result::Unlockable:
            // A folder no lock file can be made in cannot be written either: the write probe tells that.
            if (::access(folder.c_str(), W_OK) == 0)
                std::fprintf(stderr, "brenlow: %s; going on without holding the data folder\n",
                             lock.error().c_str());
            return true;
        case Engine::FolderLock::Result::HeldElsewhere:
            break;
    }
    const std::string process =
        lock.holder() > 0 ? " (process " + std::to_string(lock.holder()) + ")" : std::string();
    Tell(options,
         "the data folder " + folder + " is in use by another running Brenlow" + process +
             ": close that one first; this start changed nothing and stops",
         "Brenlow is already running" + process + " with this data folder:\n" + folder +
             "\n\nClose it, then start again. Nothing was changed.");
    return false;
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
    // Exits with 3 when another run holds the data folder.
    Engine::FolderLock folderLock;
    if (!HoldDataFolder(options, folderLock)) return 3;
    bool filesSaved = true;
    std::string saveFolder, prefsFile;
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
        prefsFile = Engine::FileSystem::Combine(Engine::FileSystem::PersistentDataPath(), "prefs.db");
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
        filesSaved = GameStartup::ProgressSaved(&saveFolder);
        Engine::Log::Info("Brenlow stopped");
        // The runtime ends here: the save system's last writes, then the preference store's last commit.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brenlow: start-up failed: %s\n", e.what());
        return 1;
    }
    if (!filesSaved) {
        Tell(options, "progress was not saved: the save files in " + saveFolder + " could not be written",
             "Progress was not saved: the save files in\n" + saveFolder + "\ncould not be written.");
        return 1;
    }
    if (Engine::PlayerPrefs::LeftUncommitted()) {
        Tell(options, "progress was not saved: the preference store " + prefsFile + " could not be written",
             "Progress was not saved: the preference store\n" + prefsFile + "\ncould not be written.");
        return 1;
    }
    return 0;
}
