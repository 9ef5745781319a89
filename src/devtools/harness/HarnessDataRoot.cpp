/*
 * Decides whether the harness may use a data folder, and marks the folder as its own when it may.
 * Claim refuses an empty path, the game's default root and a data folder with unmarked content, in
 * that order; the marker file then lets later runs pass.
 */
#include "devtools/harness/HarnessDataRoot.h"

#include <filesystem>
#include <system_error>

#include "engine/io/FileSystem.h"

namespace Brenlow::UI {

namespace {

// The same folder, however it is written (a trailing slash, "..", a link).
bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    // equivalent compares the real files and needs both paths to exist. A root that is yet to be
    // created is therefore compared by its normalized path.
    if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec))
        return std::filesystem::equivalent(a, b, ec);
    return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

// Anything in the folder: the game's saves, its preference store, its log.
bool HoldsAnything(const std::string& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return false;
    return std::filesystem::directory_iterator(dir, ec) != std::filesystem::directory_iterator();
}

}  // namespace

std::string HarnessDataRoot::DefaultRoot() {
    return Engine::FileSystem::DefaultDataRoot() + "-harness";
}

bool HarnessDataRoot::IsHarnessData(const std::string& dataPath) {
    return Engine::FileSystem::FileExists(Engine::FileSystem::Combine(dataPath, MarkerFile));
}

bool HarnessDataRoot::Claim(const std::string& root, std::string& why) {
    if (root.empty()) {
        why = "the harness needs a data folder";
        return false;
    }
    if (SameFolder(root, Engine::FileSystem::DefaultDataRoot())) {
        why = root + " is the game's own data folder; the harness runs on a folder of its own";
        return false;
    }
    const std::string data = Engine::FileSystem::Combine(root, "data");
    // Must come before the content check: a folder claimed earlier holds at least the marker and
    // would otherwise be refused on the second run.
    if (IsHarnessData(data)) return true;
    if (HoldsAnything(data)) {
        why = root +
              " holds a game's data; the harness runs on a folder of its own (a new one, or one it made)";
        return false;
    }
    if (!Engine::FileSystem::CreateDirectory(data) ||
        !Engine::FileSystem::WriteAllText(Engine::FileSystem::Combine(data, MarkerFile),
                                          "Data folder of the developer harness.\n")) {
        why = "cannot write the harness's marker into " + data;
        return false;
    }
    return true;
}

}  // namespace Brenlow::UI
