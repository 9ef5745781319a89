#pragma once

// Template files (.prefab, .scene) are JSON trees of objects:
//
//   {
//     "name": "UIShopWindow",               object name (default "GameObject")
//     "active": true,                       default true
//     "layer": 5, "tag": "Untagged",
//     "transform": {
//       "position": [0, 120, 0],            local; [x, y] or [x, y, z]
//       "rotation": 90,                     local z in degrees, or [x, y, z]
//       "scale": 1.5,                       uniform, or [x, y] / [x, y, z]
//       "type": "RectTransform",            a registered transform type (optional)
//       "fields": { ... }                   that type's fields
//     },
//     "components": [
//       {"type": "UIShopWindow", "enabled": true, "fields": {"closeButton": "Content/Close"}}
//     ],
//     "children": [
//       { ...an object... },
//       {"template": "UI_Item/ShopItem.prefab", "name": "Item1", "transform": {...}}
//     ]
//   }
//
// A child with "template" is a copy of another template's tree at that place: "name", "active", "layer",
// "tag" and the transform's placement given beside it override the copied root's, and "components" and
// "children" given beside it are added to it. Field references by path ("Content/Close") start at the root
// of the file they are written in ("" or "." is that root). Errors name the file, the object path and the
// field; a template with any error does not load. A scene is a template whose root becomes the root
// object of a new scene.

#include <memory>
#include <string>

namespace Engine {

class AssetSystem;
class Template;

class TemplateLoader {
public:
    // Builds the template of `file`; none with the reason in `error`.
    static std::shared_ptr<Template> Build(AssetSystem& assets, const std::string& address,
                                           const std::string& file, std::string& error);
};

}  // namespace Engine
