#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

// Built-in resources by path, read synchronously from the asset root ("Configs/Progression" is
// assets/Configs/Progression.json, "UIPrefab/UITutorialWindow" is assets/UIPrefab/UITutorialWindow.prefab).
// Missing paths give none, never an exception.
class Resources {
public:
    // The asset root: assets/ of the source tree by default; a setting can point elsewhere.
    static void SetRoot(const std::string& root);
    static const std::string& Root();
    // Assets the build generates (placeholder art) live in a second root, searched after the first.
    static void SetGeneratedRoot(const std::string& root);
    static const std::string& GeneratedRoot();
    // A text asset: the path as given, or with ".json" or ".txt" appended, first found wins.
    static std::optional<std::string> LoadText(const std::string& path);
    // The file a resource path resolves to (as given, then with ".json", ".txt" or ".prefab"), or none.
    static std::optional<std::string> Resolve(const std::string& path);

    // A resource as an asset of the current runtime, kept loaded for the runtime's life: a TextAsset, a
    // Template, or a template's root for T = GameObject. None when missing or of another type; a resource
    // that fails to load is logged as an error.
    template <class T = Asset>
    static std::shared_ptr<T> Load(const std::string& path) {
        return AssetAs<T>(LoadAsset(path));
    }
    static std::shared_ptr<Asset> LoadAsset(const std::string& path);
};

}  // namespace Engine
