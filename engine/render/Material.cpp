/*
 * Turns property names into small integer ids and stores a material's floats under them. The name
 * table is shared by the whole process, while each material keeps its own short list of id and
 * value pairs, searched from the front.
 */
#include "engine/render/Material.h"

#include <unordered_map>

namespace Engine {

namespace {
struct PropertyNames {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyNames& Names() {
    // Built on first use, so other files' static initialisers can already ask for ids.
    static PropertyNames n;
    return n;
}
}  // namespace

int Shader::PropertyToID(const std::string& name) {
    auto& n = Names();
    // The table's size is the next id: the first name gets 0, the second 1, and a known name keeps
    // its own.
    auto [it, added] = n.ids.emplace(name, static_cast<int>(n.names.size()));
    if (added) n.names.push_back(name);
    return it->second;
}

const std::string& Shader::IDToProperty(int id) {
    static const std::string none;
    const auto& n = Names();
    return id >= 0 && static_cast<size_t>(id) < n.names.size() ? n.names[static_cast<size_t>(id)] : none;
}

void Material::SetFloat(int id, float value) {
    for (auto& [k, v] : floats_) {
        if (k == id) {
            v = value;
            return;
        }
    }
    floats_.emplace_back(id, value);
}

float Material::GetFloat(int id) const {
    for (const auto& [k, v] : floats_)
        if (k == id) return v;
    return 0.0f;
}

bool Material::HasProperty(int id) const {
    for (const auto& [k, v] : floats_)
        if (k == id) return true;
    return false;
}

// Every caller gets the same object, so a float set on it shows wherever it is used.
const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("Sprites/Default");
        m->SetName("Sprites-Default");
        return m;
    }();
    return material;
}

}  // namespace Engine
