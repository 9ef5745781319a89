/*
 * Checks how SpriteManager turns ids, levels and keys into sprite names, finds them in one atlas
 * per kind and keeps loaded atlases in the static atlasDic. The fixture redirects the resource
 * roots to a temporary folder, where WriteAtlas puts a PNG and its JSON frame list. An atlas is
 * loaded by Initialize or by the first lookup that needs it, so files must be written before
 * either. The last test leaves the roots alone and runs the shipped configuration tables against
 * the atlases found there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/assets/Resources.h"
#include "engine/render/Image.h"
#include "media/SpriteManager.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using Brenlow::UI::ConfigManager;

// Points both resource roots at a folder of hand-made atlases and starts with an empty cache.
class SpriteManagerTest : public ::testing::Test {
protected:
    // The roots are shared by the whole program, so the old values are saved first and put back in
    // TearDown. The cache is emptied last, so that lookups read from the new folder and not from
    // atlases an earlier test loaded.
    void SetUp() override {
        root = Engine::Resources::Root();
        generated = Engine::Resources::GeneratedRoot();
        Engine::Resources::SetRoot(dir.Path());
        Engine::Resources::SetGeneratedRoot("");
        // Opening a file for writing doesn't create its folder, so WriteAtlas relies on this one
        // being there.
        std::filesystem::create_directories(dir.File("Atlas"));
        SpriteManager::RemoveAtlas(AtlasType::All);
    }
    void TearDown() override {
        // Atlases made from the temporary files must not stay cached once the real roots are back.
        SpriteManager::RemoveAtlas(AtlasType::All);
        Engine::Resources::SetRoot(root);
        Engine::Resources::SetGeneratedRoot(generated);
    }

    // Writes "Atlas/<folder>" with one 4x4 frame per name, side by side.
    void WriteAtlas(const std::string& folder, const std::vector<std::string>& names) {
        // Two names give an 8x4 image with frames at x 0 and 4; the list must not be empty, or the
        // image would have no width.
        const int w = 4 * static_cast<int>(names.size());
        std::string error;
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but
        // carries on.
        ASSERT_TRUE(Engine::Image(w, 4, Engine::PackRGBA(90, 160, 60, 255))
                        .SavePng(dir.File("Atlas/" + folder + ".png"), error))
            << error;
        std::string frames;
        for (size_t i = 0; i < names.size(); ++i) {
            if (i) frames += ",";
            // Names are put into the JSON as they are, so they must hold no quotes or backslashes.
            frames += R"({"name": ")" + names[i] + R"(", "x": )" + std::to_string(4 * i) +
                      R"(, "y": 0, "w": 4, "h": 4})";
        }
        // The stream is a temporary: it is flushed and closed at the end of this statement, so a
        // lookup right after the call reads a complete file.
        std::ofstream(dir.File("Atlas/" + folder + ".json"))
            << R"({"image": ")" << folder << R"(.png", "frames": [)" << frames << "]}";
    }

    // Uses count because operator[] would add an empty entry for the kind asked about and upset
    // the size checks.
    static bool Cached(AtlasType type) { return SpriteManager::atlasDic.count(type) > 0; }

    TestSupport::TempFolder dir;
    std::string root, generated;
};

TEST_F(SpriteManagerTest, EachKindFormsItsNameAndReadsItsOwnAtlas) {
    struct Case {
        AtlasType type;
        const char* folder;
        const char* sprite;  // the name the rule forms
        std::function<SpriteManager::SpritePtr()> lookup;
        // A lookup of the same kind whose name isn't in the atlas. Some are near misses: asking
        // for "porter_Forklift" gets the prefix a second time, "card_famu_fram" a second suffix,
        // and "miner_20" merely begins like the stored "miner_2".
        std::function<SpriteManager::SpritePtr()> absent;
    };
    const Case cases[] = {
        {AtlasType::Tree, "TreeType", "tree_201003", [] { return SpriteManager::GetTreeTypeSprite(201003); },
         [] { return SpriteManager::GetTreeTypeSprite(201004); }},
        {AtlasType::Machine, "Machines", "machine_300001_lv2",
         [] { return SpriteManager::GetMachineSprite("machine_300001_lv2"); },
         [] { return SpriteManager::GetMachineSprite("machine_300001_lv9"); }},
        {AtlasType::Product, "Product", "product_320011",
         [] { return SpriteManager::GetProductSprite("product_320011"); },
         [] { return SpriteManager::GetProductSprite(""); }},
        {AtlasType::Character, "Character", "head_500101",
         [] { return SpriteManager::GetCharacterSprite("head_500101"); },
         [] { return SpriteManager::GetCharacterSprite("head_500102"); }},
        {AtlasType::Peeling, "Peeling", "bu_bpj_lv3_ui", [] { return SpriteManager::GetPeelingSprite(3); },
         [] { return SpriteManager::GetPeelingSprite(4); }},
        {AtlasType::Track, "Track", "bu_lvdai_lv2_ui", [] { return SpriteManager::GetTrackSprite(2); },
         [] { return SpriteManager::GetTrackSprite(-2); }},
        {AtlasType::Plank, "Plank", "bu_qiege_muban_lv1_ui", [] { return SpriteManager::GetPlankSprite(1); },
         [] { return SpriteManager::GetPlankSprite(0); }},
        {AtlasType::Strip, "Strip", "bu_qiege_mutiao_lv12_ui",
         [] { return SpriteManager::GetStripSprite(12); }, [] { return SpriteManager::GetStripSprite(1); }},
        {AtlasType::OrderIcon, "OrderIcon", "ic_muban_2",
         [] { return SpriteManager::GetOrderIconSprite("ic_muban_2"); },
         [] { return SpriteManager::GetOrderIconSprite("ic_muban_3"); }},
        {AtlasType::Porter, "Porter", "porter_Forklift",
         [] { return SpriteManager::GetPorterSprite("Forklift"); },
         [] { return SpriteManager::GetPorterSprite("porter_Forklift"); }},
        {AtlasType::Manager, "Manager", "manager_510001",
         [] { return SpriteManager::GetManagerSprite("manager_510001"); },
         [] { return SpriteManager::GetManagerSprite("manager_510002"); }},
        {AtlasType::ManualManager, "ManualManagerBG", "card_famu_fram",
         [] { return SpriteManager::GetManualManagerSprite("card_famu"); },
         [] { return SpriteManager::GetManualManagerSprite("card_famu_fram"); }},
        {AtlasType::Props, "Props", "ic_coins_l", [] { return SpriteManager::GetPropsSprite("ic_coins_l"); },
         [] { return SpriteManager::GetPropsSprite("ic_coins_m"); }},
        {AtlasType::Miner, "Miner", "miner_2", [] { return SpriteManager::GetMinerSprite("miner_2"); },
         [] { return SpriteManager::GetMinerSprite("miner_20"); }},
    };
    // Every atlas holds only its own kind's name, so a lookup in the wrong atlas finds nothing.
    for (const Case& c : cases) WriteAtlas(c.folder, {c.sprite});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(SpriteManager::AtlasPath(c.type), std::string("Atlas/") + c.folder);
        // The lookup has to run before the cache is checked, since it is what loads the atlas.
        auto sprite = c.lookup();
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->name(), c.sprite);
        ASSERT_TRUE(Cached(c.type));
        EXPECT_EQ(SpriteManager::atlasDic[c.type]->name(), c.folder);
        // The atlas is already cached here, so the empty result comes from the name and not from a
        // missing file.
        EXPECT_FALSE(c.absent());
    }
    // One entry for each of the fourteen cases; the failed lookups added none.
    EXPECT_EQ(SpriteManager::atlasDic.size(), 14u);
    // All stands for no atlas of its own and serves RemoveAtlas as the sign to clear the whole
    // cache.
    EXPECT_EQ(SpriteManager::AtlasPath(AtlasType::All), "");
}

TEST_F(SpriteManagerTest, StartupLoadsFiveAtlasesAndRemovalDropsThemUntilTheNextLookup) {
    // Seven atlases are written although five are expected at startup, so the count below also
    // proves that Plank and Strip wait for their first lookup.
    for (const char* folder : {"TreeType", "Machines", "Product", "Character", "Peeling", "Plank", "Strip"})
        WriteAtlas(folder, {"bu_bpj_lv3_ui", "bu_qiege_muban_lv1_ui", "bu_qiege_mutiao_lv1_ui"});
    SpriteManager manager;
    manager.Initialize();
    EXPECT_EQ(SpriteManager::atlasDic.size(), 5u);
    for (AtlasType t :
         {AtlasType::Tree, AtlasType::Machine, AtlasType::Product, AtlasType::Character, AtlasType::Peeling})
        EXPECT_TRUE(Cached(t));

    // Loading again keeps the cached atlas.
    const auto peeling = SpriteManager::atlasDic[AtlasType::Peeling];
    manager.Initialize();
    EXPECT_EQ(SpriteManager::atlasDic[AtlasType::Peeling], peeling);

    SpriteManager::RemoveAtlas(AtlasType::Peeling);
    EXPECT_FALSE(Cached(AtlasType::Peeling));
    EXPECT_EQ(SpriteManager::atlasDic.size(), 4u);
    // The lookup brings the removed atlas back by itself, taking the cache from 4 entries to 5.
    EXPECT_TRUE(SpriteManager::GetPeelingSprite(3));
    EXPECT_TRUE(Cached(AtlasType::Peeling));

    // Removing a kind that is not cached changes nothing.
    SpriteManager::RemoveAtlas(AtlasType::Plank);
    EXPECT_EQ(SpriteManager::atlasDic.size(), 5u);
    EXPECT_TRUE(SpriteManager::GetPlankSprite(1));
    EXPECT_TRUE(SpriteManager::GetStripSprite(1));
    // The five from before plus Plank and Strip, each loaded by its own lookup.
    EXPECT_EQ(SpriteManager::atlasDic.size(), 7u);

    SpriteManager::RemoveAtlas(AtlasType::All);
    EXPECT_TRUE(SpriteManager::atlasDic.empty());
}

TEST_F(SpriteManagerTest, MissingAtlasGivesNoSpriteAndIsTriedAgainAtTheNextLookup) {
    {
        TestSupport::LogCapture log;
        // The same lookup is made twice to show that a failure isn't remembered: each try reports
        // its own error, which gives the count of 2.
        EXPECT_FALSE(SpriteManager::GetMinerSprite("miner_1"));
        EXPECT_FALSE(SpriteManager::GetMinerSprite("miner_1"));
        // A failed load must leave no entry, or the atlas written below would never be read.
        EXPECT_FALSE(Cached(AtlasType::Miner));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "Atlas/Miner"));
    }
    WriteAtlas("Miner", {"miner_1"});
    // Found without clearing the cache first, now that the files exist.
    EXPECT_TRUE(SpriteManager::GetMinerSprite("miner_1"));
    EXPECT_TRUE(Cached(AtlasType::Miner));
}

// The placeholder atlases of the build hold every sprite name the shipped tables lead to.
TEST(SpriteManagerArtTest, PlaceholderAtlasesCoverTheNamesOfTheShippedTables) {
    // This test doesn't use the fixture, so it drops whatever is cached itself, both here and at
    // its end. The closing count of atlases depends on starting from none.
    SpriteManager::RemoveAtlas(AtlasType::All);
    ConfigManager config;
    ASSERT_TRUE(config.ReadConfig()) << config.LastError();
    std::vector<std::string> missing;
    // Collects the names instead of failing at once, so one run lists everything that is missing.
    auto expect = [&](bool found, const std::string& what) {
        if (!found) missing.push_back(what);
    };
    for (const auto& t : config.Tree_Configs)
        expect(bool(SpriteManager::GetTreeTypeSprite(t.id)), "tree " + std::to_string(t.id));
    for (const auto& m : config.Machine_Configs)
        for (const auto& level : m.infos)
            expect(bool(SpriteManager::GetMachineSprite(level.resKey)), level.resKey);
    for (const auto& p : config.Product_Configs)
        expect(bool(SpriteManager::GetProductSprite(p.resKey)), p.resKey);
    for (const auto& c : config.Character_Configs)
        expect(bool(SpriteManager::GetCharacterSprite(c.resKey)), c.resKey);
    // A manager leads to three sprites in two atlases. The card back is looked up by its bare key
    // but reported with "_fram", the name that is really searched for.
    for (const auto& m : config.Manager_Configs) {
        expect(bool(SpriteManager::GetManagerSprite(m.resChara)), m.resChara);
        expect(bool(SpriteManager::GetManagerSprite(m.resIcon)), m.resIcon);
        expect(bool(SpriteManager::GetManualManagerSprite(m.resCardBack)), m.resCardBack + "_fram");
    }
    for (const auto& s : config.ManagerSkin_Configs)
        expect(bool(SpriteManager::GetManagerSprite(s.resChara)), s.resChara);
    for (const auto& m : config.Miner_Configs)
        expect(bool(SpriteManager::GetMinerSprite(m.resChara)), m.resChara);
    // Item icons: currencies and materials in the props atlas, manager fragments by the manager's icon.
    for (const auto& p : config.Prop_Configs)
        expect(SpriteManager::GetPropsSprite(p.itemIconKey) || SpriteManager::GetManagerSprite(p.itemIconKey),
               p.itemIconKey);
    // The large currency icons, the order icons of planks and strips, the porter kinds and the machine skins.
    for (const char* name : {"ic_coins_l", "ic_diamonds_l", "ic_star_zhimingdu", "ic_juan_1"})
        expect(bool(SpriteManager::GetPropsSprite(name)), name);
    for (const char* name : {"ic_muban_2", "ic_mutiao_2"})
        expect(bool(SpriteManager::GetOrderIconSprite(name)), name);
    // The kinds are given without their prefix, which GetPorterSprite adds: "LogTruck" is searched
    // for as "porter_LogTruck".
    for (const char* kind : {"Stevedore", "Forklift", "LogTruck"})
        expect(bool(SpriteManager::GetPorterSprite(kind)), std::string("porter_") + kind);
    // Each skin number from 1 to 5 must exist in four atlases, so a new skin needs a sprite in
    // each of them.
    for (int skin = 1; skin <= 5; ++skin) {
        expect(bool(SpriteManager::GetPeelingSprite(skin)), "peeling skin " + std::to_string(skin));
        expect(bool(SpriteManager::GetTrackSprite(skin)), "track skin " + std::to_string(skin));
        expect(bool(SpriteManager::GetPlankSprite(skin)), "plank skin " + std::to_string(skin));
        expect(bool(SpriteManager::GetStripSprite(skin)), "strip skin " + std::to_string(skin));
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    // Shows that the checks above reached each kind of atlas at least once and that each one
    // loaded.
    EXPECT_EQ(SpriteManager::atlasDic.size(), 14u);
    SpriteManager::RemoveAtlas(AtlasType::All);
}

}  // namespace
