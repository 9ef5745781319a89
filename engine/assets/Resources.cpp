#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {
std::string& RootSlot() {
    static std::string root = BRENLOW_ASSET_ROOT;
    return root;
}
std::string& GeneratedRootSlot() {
    static std::string root = BRENLOW_GENERATED_ASSET_ROOT;
    return root;
}
}  // namespace

void Resources::SetGeneratedRoot(const std::string& root) { GeneratedRootSlot() = root; }

const std::string& Resources::GeneratedRoot() { return GeneratedRootSlot(); }

void Resources::SetRoot(const std::string& root) { RootSlot() = root; }

const std::string& Resources::Root() { return RootSlot(); }

std::optional<std::string> Resources::Resolve(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty() || path.find("..") != std::string::npos) return std::nullopt;
    for (const std::string* root : {&RootSlot(), &GeneratedRootSlot()}) {
        if (root->empty()) continue;
        const fs::path base = fs::path(*root) / path;
        for (const char* ext : {"", ".json", ".txt"}) {
            fs::path p = base;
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
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace Engine
