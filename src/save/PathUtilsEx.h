#pragma once

#include <cstdint>
#include <string>

namespace Brenlow::UI {

// The save folders: "VantorSaved" under the persistent data folder (with "map" and "saved" inside it) and
// under the cache folder. The separator is '/' everywhere.
struct PathUtilsEx {
    static const std::string& FilesDir();  // <persistent data>/VantorSaved
    static const std::string& CacheDir();  // <cache>/VantorSaved
    static const std::string& MapDir();    // FilesDir/map
    static const std::string& SavedDir();  // FilesDir/saved

    // The start-up hook: InitDir.
    static void Loader();
    // Computes the four folders from the engine's data folders and creates each that is missing.
    static void InitDir();
    // Forgets the folders: the next query computes them again (done as each runtime ends).
    static void ResetDirs();
    static void CheckDir(const std::string& path);

    // Name forms nothing in the game uses: SavedDir/saved_<map>_<archive> and SavedDir/saved_<map>.
    static std::string SavedFile(int64_t map, int64_t archive);
    static std::string MapFile(int64_t map);
};

}  // namespace Brenlow::UI
