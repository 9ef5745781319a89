#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/Singleton.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"

// The sprite atlases under "Atlas/". `All` only serves RemoveAtlas.
enum class AtlasType {
    All = 0,
    Tree = 1,
    Machine = 2,
    Product = 3,
    Character = 4,
    Peeling = 5,
    Track = 6,
    Plank = 7,
    Strip = 8,
    OrderIcon = 9,
    Porter = 10,
    Manager = 11,
    ManualManager = 12,
    Props = 13,
    Miner = 14,
};

// Icons for windows and map objects. Atlases are loaded from the built-in resources, cached by kind for
// the life of the process (windows drop theirs when they close) and asked for sprites by name; each
// kind turns a game id into a sprite name by its own rule.
//
//   SpriteManager::I()->Initialize();                      // the five start-up atlases
//   image->SetSprite(SpriteManager::GetPeelingSprite(3));  // "bu_bpj_lv3_ui", or none
//   SpriteManager::RemoveAtlas(AtlasType::Peeling);
class SpriteManager : public Singleton<SpriteManager> {
public:
    using SpritePtr = std::shared_ptr<Engine::Sprite>;

    static constexpr const char* Path = "Atlas/";
    static constexpr const char* PeelingIconHeader = "ui_bpj_";  // kept for the name; no lookup uses it
    static inline std::string treeTypeHeader = "tree_";

    // Shared by every caller. The cache only keeps the atlases alive; they stay engine assets.
    static inline std::unordered_map<AtlasType, std::shared_ptr<Engine::SpriteAtlas>> atlasDic;

    // The resource path of an atlas kind ("Atlas/Peeling"); empty for `All` and unknown values.
    static std::string AtlasPath(AtlasType type);

    // Loads the Tree, Machine, Product, Character and Peeling atlases, in that order.
    void Initialize();

    // Each loads its atlas when the cache lacks it; a failed load leaves the cache without it, so the
    // next lookup tries again.
    static void SetTreeTypeAtlas() { SetAtlas(AtlasType::Tree); }
    static void SetMachineAtlas() { SetAtlas(AtlasType::Machine); }
    static void SetProductAtlas() { SetAtlas(AtlasType::Product); }
    static void SetCharacterAtlas() { SetAtlas(AtlasType::Character); }
    static void SetPeelingAtlas() { SetAtlas(AtlasType::Peeling); }
    static void SetTrackAtlas() { SetAtlas(AtlasType::Track); }
    static void SetPlankAtlas() { SetAtlas(AtlasType::Plank); }
    static void SetStripAtlas() { SetAtlas(AtlasType::Strip); }
    static void SetOrderIconAtlas() { SetAtlas(AtlasType::OrderIcon); }
    static void SetPorterAtlas() { SetAtlas(AtlasType::Porter); }
    static void SetManagerAtlas() { SetAtlas(AtlasType::Manager); }
    static void SetManualManagerAtlas() { SetAtlas(AtlasType::ManualManager); }
    static void SetPropsAtlas() { SetAtlas(AtlasType::Props); }
    static void SetMinerAtlas() { SetAtlas(AtlasType::Miner); }

    // Lookups: the sprite of the computed name, or none (no such sprite, or the atlas cannot load).
    static SpritePtr GetTreeTypeSprite(int id);                        // "tree_" + id
    static SpritePtr GetMachineSprite(const std::string& resKey);      // resKey
    static SpritePtr GetProductSprite(const std::string& resKey);      // resKey
    static SpritePtr GetCharacterSprite(const std::string& resKey);    // resKey
    static SpritePtr GetPeelingSprite(int skinID);                     // "bu_bpj_lv{0}_ui"
    static SpritePtr GetTrackSprite(int skinID);                       // "bu_lvdai_lv{0}_ui"
    static SpritePtr GetPlankSprite(int skinID);                       // "bu_qiege_muban_lv{0}_ui"
    static SpritePtr GetStripSprite(int skinID);                       // "bu_qiege_mutiao_lv{0}_ui"
    static SpritePtr GetOrderIconSprite(const std::string& iconName);  // iconName
    static SpritePtr GetPorterSprite(const std::string& typeName);     // "porter_" + typeName
    static SpritePtr GetManagerSprite(const std::string& name);        // name
    static SpritePtr GetManualManagerSprite(const std::string& name);  // name + "_fram"
    static SpritePtr GetPropsSprite(const std::string& name);          // name
    static SpritePtr GetMinerSprite(const std::string& name);          // name

    // `All` empties the cache; any other kind drops its entry when there is one.
    static void RemoveAtlas(AtlasType type);

private:
    // The cached atlas of the kind, loaded first when the cache lacks it; none when it cannot load.
    static Engine::SpriteAtlas* SetAtlas(AtlasType type);
    static SpritePtr Lookup(AtlasType type, const std::string& spriteName);
};

extern template class Singleton<SpriteManager>;
