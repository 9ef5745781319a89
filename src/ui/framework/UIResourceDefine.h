#pragma once

#include <map>
#include <string>

#include "events/window/WindowID.h"

namespace Brenlow::UI {

// The template of every window and the address patterns of the UI's templates ({0} is a template name).
struct UIResourceDefine {
    static constexpr const char* UIAddressWindowPath = "UI_Prefab/{0}.prefab";
    static constexpr const char* UIPrefabPath = "UIPrefab/";
    static constexpr const char* UIAddressItemPath = "UI_Item/{0}.prefab";
    static constexpr const char* ItemPrefabPath = "UIPrefab/Item/";
    static constexpr const char* UIAnimationPath = "UI_Animation/{0}.prefab";

    // Template name by window id (ids 1 to 37; WindowID_Invaild has no row).
    static const std::map<int, std::string>& windowPrefabPath();
    // The template name of a window; null for an id without a row.
    static const std::string* TemplateName(WindowID id);
};

}  // namespace Brenlow::UI
