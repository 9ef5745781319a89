#pragma once

#include <optional>
#include <string>

namespace Engine {

// Built-in resources by path, read synchronously from the asset root ("Configs/Progression" is
// assets/Configs/Progression.json). Missing paths give none, never an exception.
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
    // The file a resource path resolves to, or none.
    static std::optional<std::string> Resolve(const std::string& path);
};

}  // namespace Engine
