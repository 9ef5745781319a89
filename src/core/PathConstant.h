#pragma once

#include <string>

#include "core/AdornType.h"

namespace Brenlow::HomeUI {

// Asset addresses of the maps, the scene dialogs and the adornment trees.
struct PathConstant {
    static inline const std::string PrefabsPath = "Assets/Prefabs";
    static inline const std::string AdornTreePath = "Assets/Prefabs/adorn/AdornTree.prefab";
    static inline const std::string NativeTreePath = "Assets/Prefabs/adorn/NativeTree.prefab";

    // The map of a progression level: a literal 0 precedes the level (level 10 gives "map010").
    static std::string GetMapPath(int level);
    static std::string GetDialogPath(const std::string& name);
    static const std::string& GetAdornPath(AdornType type);
};

}  // namespace Brenlow::HomeUI
