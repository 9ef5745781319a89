/*
 * Joins fixed folders with a level, a name or a tree type to form asset addresses, without
 * checking that the asset exists.
 */
#include "core/PathConstant.h"

namespace Brenlow::HomeUI {

std::string PathConstant::GetMapPath(int level) {
    return "Prefabs/Map/map0" + std::to_string(level) + ".prefab";
}

std::string PathConstant::GetDialogPath(const std::string& name) {
    return PrefabsPath + "/dialog/" + name + ".prefab";
}

// Every type other than NativeTree gets AdornTreePath; the reference is to a static string, so
// nothing is copied.
const std::string& PathConstant::GetAdornPath(AdornType type) {
    return type == AdornType::NativeTree ? NativeTreePath : AdornTreePath;
}

}  // namespace Brenlow::HomeUI
