#include <cstdio>
#include <exception>
#include <string>

#include "AppOptions.h"
#include "config/ConfigManager.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!options.Parse(argc, argv, error)) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), AppOptions::Usage());
        return 2;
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
        // Bad balance data must not leave the game idling: name the asset, row and field, and stop.
        Brenlow::UI::ConfigManager* config = Brenlow::UI::ConfigManager::I();
        if (!config || !config->Initialize()) {
            std::fprintf(stderr, "brenlow: configuration: %s\n", config ? config->LastError().c_str() : "no engine");
            return 1;
        }
        runtime.Run(options.frames, options.fixedDt);
        Engine::Log::Info("Brenlow stopped");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brenlow: start-up failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
