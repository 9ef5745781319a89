/*
 * Computes the save folders on first use and keeps them in one shared record. Each query goes
 * through Ready, which runs InitDir when the record is not filled, and ResetDirs empties it again.
 */
#include "save/PathUtilsEx.h"

#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"

namespace Brenlow::UI {

namespace {

struct Dirs {
    bool ready = false;
    std::string files, cache, map, saved;
};

// Built at the first call, so it does not depend on the order in which other statics are set up.
Dirs& TheDirs() {
    static Dirs dirs;
    return dirs;
}

const Dirs& Ready() {
    if (!TheDirs().ready) PathUtilsEx::InitDir();
    return TheDirs();
}

}  // namespace

const std::string& PathUtilsEx::FilesDir() {
    return Ready().files;
}
const std::string& PathUtilsEx::CacheDir() {
    return Ready().cache;
}
const std::string& PathUtilsEx::MapDir() {
    return Ready().map;
}
const std::string& PathUtilsEx::SavedDir() {
    return Ready().saved;
}

void PathUtilsEx::Loader() {
    InitDir();
}

void PathUtilsEx::InitDir() {
    Dirs& d = TheDirs();
    d.files = Engine::FileSystem::PersistentDataPath() + "/VantorSaved";
    d.cache = Engine::FileSystem::TemporaryCachePath() + "/VantorSaved";
    d.map = d.files + "/map";
    d.saved = d.files + "/saved";
    d.ready = true;
    // Parents come before the folders inside them.
    CheckDir(d.files);
    CheckDir(d.cache);
    CheckDir(d.map);
    CheckDir(d.saved);
}

void PathUtilsEx::ResetDirs() {
    // The getters return references into this record, so one kept across a reset reads as empty.
    TheDirs() = Dirs{};
}

void PathUtilsEx::CheckDir(const std::string& path) {
    if (!Engine::FileSystem::DirectoryExists(path)) Engine::FileSystem::CreateDirectory(path);
}

std::string PathUtilsEx::SavedFile(int64_t map, int64_t archive) {
    // Map 3 with archive 1 gives "saved_3_1" in SavedDir.
    return SavedDir() + "/saved_" + std::to_string(map) + "_" + std::to_string(archive);
}

std::string PathUtilsEx::MapFile(int64_t map) {
    return SavedDir() + "/saved_" + std::to_string(map);
}

}  // namespace Brenlow::UI

namespace {
// The folders follow the next runtime's data root.
const Engine::Runtime::StaticReset kReset([] { Brenlow::UI::PathUtilsEx::ResetDirs(); });
}  // namespace
