/*
 * Names assets after their files and copies a template's object tree on request.
 */
#include "engine/assets/Asset.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine {

// Only the last extension goes: "ui/menu.v2.json" gives "menu.v2".
std::string Asset::name() const {
    return std::filesystem::path(file_).stem().string();
}

Template::Template(std::string address, std::string file, std::unique_ptr<GameObject> root,
                   std::vector<std::shared_ptr<const Asset>> dependencies)
    : Asset(std::move(address), std::move(file)),
      root_(std::move(root)),
      dependencies_(std::move(dependencies)) {}

// Defined here because destroying root_ needs the complete GameObject type.
Template::~Template() = default;

GameObject* Template::Instantiate(Transform* parent) const {
    return Object::Instantiate(root_.get(), parent, false);
}

}  // namespace Engine
