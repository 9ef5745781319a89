/*
 * Finds sprites by name in atlases that are loaded on demand and kept in atlasDic, one per
 * AtlasType. Each getter turns its id or key into a sprite name and calls Lookup, which gets the
 * atlas from SetAtlas and asks it for the sprite. SetAtlas answers from the cache or loads from
 * the path AtlasPath builds. Entries stay until RemoveAtlas drops them or the runtime ends.
 */
#include "media/SpriteManager.h"

#include "core/StringFormat.h"
#include "engine/core/Runtime.h"

// All stands for no single atlas, so it leaves folder null and gives an empty path, as does a
// value outside the enum. SetAtlas takes the empty path as nothing to load.
std::string SpriteManager::AtlasPath(AtlasType type) {
    const char* folder = nullptr;
    switch (type) {
        case AtlasType::Tree:
            folder = "TreeType";
            break;
        case AtlasType::Machine:
            folder = "Machines";
            break;
        case AtlasType::Product:
            folder = "Product";
            break;
        case AtlasType::Character:
            folder = "Character";
            break;
        case AtlasType::Peeling:
            folder = "Peeling";
            break;
        case AtlasType::Track:
            folder = "Track";
            break;
        case AtlasType::Plank:
            folder = "Plank";
            break;
        case AtlasType::Strip:
            folder = "Strip";
            break;
        case AtlasType::OrderIcon:
            folder = "OrderIcon";
            break;
        case AtlasType::Porter:
            folder = "Porter";
            break;
        case AtlasType::Manager:
            folder = "Manager";
            break;
        case AtlasType::ManualManager:
            folder = "ManualManagerBG";
            break;
        case AtlasType::Props:
            folder = "Props";
            break;
        case AtlasType::Miner:
            folder = "Miner";
            break;
        case AtlasType::All:
            break;
    }
    return folder ? std::string(Path) + folder : std::string();
}

// Loading ahead only spares the first lookup the wait. An atlas not named here is loaded by the
// first getter that needs it.
void SpriteManager::Initialize() {
    SetTreeTypeAtlas();
    SetMachineAtlas();
    SetProductAtlas();
    SetCharacterAtlas();
    SetPeelingAtlas();
}

// The returned pointer is borrowed from the cache entry, so it should not be kept across
// RemoveAtlas or the end of the runtime. Null means that the type has no path or that loading
// failed.
Engine::SpriteAtlas* SpriteManager::SetAtlas(AtlasType type) {
    if (auto it = atlasDic.find(type); it != atlasDic.end() && it->second) return it->second.get();
    const std::string path = AtlasPath(type);
    if (path.empty()) return nullptr;
    // A missing or damaged atlas is logged by the loader and stays out of the cache.
    auto atlas = Engine::SpriteAtlas::Load(path);
    // A failure is not remembered, so each later lookup of this type tries the load again.
    if (!atlas) return nullptr;
    // The plain pointer is taken before the move below, which leaves atlas empty.
    Engine::SpriteAtlas* loaded = atlas.get();
    atlasDic[type] = std::move(atlas);
    return loaded;
}

SpriteManager::SpritePtr SpriteManager::Lookup(AtlasType type, const std::string& spriteName) {
    Engine::SpriteAtlas* atlas = SetAtlas(type);
    // A missing atlas gives a null sprite, so callers of the getters must be ready for null.
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

SpriteManager::SpritePtr SpriteManager::GetTreeTypeSprite(int id) {
    return Lookup(AtlasType::Tree, treeTypeHeader + std::to_string(id));
}
SpriteManager::SpritePtr SpriteManager::GetMachineSprite(const std::string& resKey) {
    return Lookup(AtlasType::Machine, resKey);
}
SpriteManager::SpritePtr SpriteManager::GetProductSprite(const std::string& resKey) {
    return Lookup(AtlasType::Product, resKey);
}
SpriteManager::SpritePtr SpriteManager::GetCharacterSprite(const std::string& resKey) {
    return Lookup(AtlasType::Character, resKey);
}
SpriteManager::SpritePtr SpriteManager::GetPeelingSprite(int skinID) {
    // The skin id replaces {0}: skin 3 is looked up as "bu_bpj_lv3_ui". The track, plank and strip
    // getters build their names the same way, each with its own prefix.
    return Lookup(AtlasType::Peeling, StringFormat::Format("bu_bpj_lv{0}_ui", skinID));
}
SpriteManager::SpritePtr SpriteManager::GetTrackSprite(int skinID) {
    return Lookup(AtlasType::Track, StringFormat::Format("bu_lvdai_lv{0}_ui", skinID));
}
SpriteManager::SpritePtr SpriteManager::GetPlankSprite(int skinID) {
    return Lookup(AtlasType::Plank, StringFormat::Format("bu_qiege_muban_lv{0}_ui", skinID));
}
SpriteManager::SpritePtr SpriteManager::GetStripSprite(int skinID) {
    return Lookup(AtlasType::Strip, StringFormat::Format("bu_qiege_mutiao_lv{0}_ui", skinID));
}
SpriteManager::SpritePtr SpriteManager::GetOrderIconSprite(const std::string& iconName) {
    return Lookup(AtlasType::OrderIcon, iconName);
}
SpriteManager::SpritePtr SpriteManager::GetPorterSprite(const std::string& typeName) {
    return Lookup(AtlasType::Porter, "porter_" + typeName);
}
SpriteManager::SpritePtr SpriteManager::GetManagerSprite(const std::string& name) {
    return Lookup(AtlasType::Manager, name);
}
SpriteManager::SpritePtr SpriteManager::GetManualManagerSprite(const std::string& name) {
    // The suffix is part of the sprite's name in the atlas, so callers pass the name without it.
    return Lookup(AtlasType::ManualManager, name + "_fram");
}
SpriteManager::SpritePtr SpriteManager::GetPropsSprite(const std::string& name) {
    return Lookup(AtlasType::Props, name);
}
SpriteManager::SpritePtr SpriteManager::GetMinerSprite(const std::string& name) {
    return Lookup(AtlasType::Miner, name);
}

void SpriteManager::RemoveAtlas(AtlasType type) {
    // All empties the whole cache. In either case a later lookup simply loads the atlas again.
    if (type == AtlasType::All) {
        atlasDic.clear();
        return;
    }
    atlasDic.erase(type);
}

namespace {
// The atlases belong to the runtime that loaded them.
const Engine::Runtime::StaticReset kReset([] { SpriteManager::atlasDic.clear(); });
}  // namespace

// This explicit instantiation emits the members of Singleton for SpriteManager in this translation
// unit.
template class Singleton<SpriteManager>;
