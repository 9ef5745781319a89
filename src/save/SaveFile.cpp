/*
 * Decides from a file's version number whether it may be read: with both bounds at 1, version 2 is
 * newer, 0 does not exist and 1 passes.
 */
#include "save/SaveFile.h"

namespace Brenlow::UI {

std::optional<std::string> SaveFile::Refused(int64_t version) {
    if (version > Version)
        return "it was written by a newer version of the game (save format " + std::to_string(version) +
               "; this version reads formats up to " + std::to_string(Version) + ")";
    if (version < FirstVersion)
        return "it names save format " + std::to_string(version) + ", which does not exist";
    return std::nullopt;
}

}  // namespace Brenlow::UI
