/*
 * Resolves a name to one of two constants by exact, case-sensitive comparison; the static call
 * forwards to the shared instance _stringRes.
 */
#include "lang/StringRes.h"

#include "engine/io/Log.h"

StringRes StringRes::_stringRes;

std::string StringRes::GetString(std::string_view resName) {
    return _stringRes.GetValue(resName);
}

std::string StringRes::GetValue(std::string_view resName) const {
    if (resName == "RoleLevelFlag") return RoleLevelFlag;
    if (resName == "LevelFlag") return LevelFlag;
    Engine::Log::Error("StringRes has no string named \"" + std::string(resName) + "\"");
    return {};
}
