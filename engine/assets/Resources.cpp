/*
 * Maps resource paths to files under two asset roots and reads them synchronously, as plain text
 * or as assets. Both loaders go through Resolve, so they share its search order. Text needs only
 * the file, while assets need a current runtime, whose AssetSystem loads and pins them.
 */
#include "engine/assets/Resources.h"

#include <filesystem>

#include "engine/assets/private/AssetSystem.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"

namespace Engine {

namespace {
// The source tree's assets/ when it is there (running from the build tree), else assets/ beside the program.
std::string DefaultRoot() {
    namespace fs = std::filesystem;
    // The error_code overloads report a failed lookup through ec instead of throwing.
    std::error_code ec;
    if (fs::is_directory(BRENLOW_ASSET_ROOT, ec)) return BRENLOW_ASSET_ROOT;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && fs::is_directory(exe.parent_path() / "assets", ec))
        return (exe.parent_path() / "assets").string();
    return BRENLOW_ASSET_ROOT;
}

std::string& RootSlot() {
    // The default is worked out once, on first access; SetRoot then overwrites this same string,
    // so a reference from Root() sees later changes.
    static std::string root = DefaultRoot();
    return root;
}
std::string& GeneratedRootSlot() {
    static std::string root = BRENLOW_GENERATED_ASSET_ROOT;
    return root;
}
}  // namespace

void Resources::SetGeneratedRoot(const std::string& root) {
    GeneratedRootSlot() = root;
}

const std::string& Resources::GeneratedRoot() {
    return GeneratedRootSlot();
}

void Resources::SetRoot(const std::string& root) {
    RootSlot() = root;
}

const std::string& Resources::Root() {
    return RootSlot();
}

std::optional<std::string> Resources::Resolve(const std::string& path) {
    namespace fs = std::filesystem;
    // Any ".." is refused, even inside a name such as "a..b".
    if (path.empty() || path.find("..") != std::string::npos) return std::nullopt;
    for (const std::string* root : {&RootSlot(), &GeneratedRootSlot()}) {
        // With an empty root the path would be looked up relative to the working directory.
        if (root->empty()) continue;
        const fs::path base = fs::path(*root) / path;
        // All four endings are tried in one root before the next: "Configs/Progression" as a
        // .prefab in the main root wins over a .json in the generated one.
        for (const char* ext : {"", ".json", ".txt", ".prefab"}) {
            fs::path p = base;
            // Appends to the name and replaces nothing: "a.b" becomes "a.b.json".
            p += ext;
            std::error_code ec;
            if (fs::is_regular_file(p, ec)) return p.string();
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    return FileSystem::ReadAllText(*file);
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path) {
    auto file = Resolve(path);
    // A missing file returns null without logging; only the failures below are logged.
    if (!file) return nullptr;
    if (!Runtime::Exists()) {
        Log::Error("Resources::Load needs a running engine: '" + path + "'");
        return nullptr;
    }
    AssetSystem& assets = Runtime::Current().Service<AssetSystem>();
    std::string error;
    auto asset = assets.LoadFile(path, *file, error);
    if (!asset) {
        Log::Error("Cannot load the resource '" + path + "': " + error);
        return nullptr;
    }
    // Pinning keeps the asset loaded after the caller drops its pointer.
    assets.Pin(asset);
    return asset;
}

}  // namespace Engine
