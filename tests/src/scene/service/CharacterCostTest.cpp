/*
 * Checks the character catalogue, which maps guest and manager ids to a skeleton index and a skin.
 * The first tests pin the id ranges, their edges and the skin numbers with fixed values. The last
 * one walks the loaded configuration and looks up each character, manager and manager skin in the
 * same maps, so a new config row without a look fails here.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/ConfigManager.h"
#include "scene/service/CharacterCost.h"
#include "support/SimTest.h"

using namespace Brenlow::Game;

namespace {

// The skin number a manager's saved skin id stands for; 0 for a skin that is not its own.
int SkinNumber(int manager, int skin) {
    const auto& managers = CharacterCost::AreaManagerMap;
    auto m = managers.find(manager);
    if (m == managers.end()) return 0;
    auto s = m->second.skinDic.find(skin);
    return s == m->second.skinDic.end() ? 0 : s->second;
}

TEST(CharacterCost, NineGuestKindsOfSixSkins) {
    const auto& guests = CharacterCost::GuestMap;
    ASSERT_EQ(guests.size(), 54u);
    for (int k = 0; k < 9; ++k) {
        for (int s = 1; s <= 6; ++s) {
            // Kinds start 100 apart and skins count from 1, so kind 3 with skin 6 is 500001 + 300
            // + 5 = 500306.
            const int id = 500001 + 100 * k + s - 1;
            const CharacterBean* b = CharacterCost::GetGuest(id);
            ASSERT_NE(b, nullptr) << id;
            EXPECT_EQ(b->characterID, id);
            EXPECT_EQ(b->animationIndex, k) << id;
            EXPECT_EQ(b->skinName, std::to_string(s)) << id;
            EXPECT_TRUE(b->skinDic.empty()) << id;
        }
    }
    struct Case {
        int id;
        const char* dsc;
        int skeleton;
        const char* skin;
    };
    const Case cases[] = {{500001, "shark", 0, "1"},
                          {500306, "dog", 3, "6"},
                          {500806, "duck", 8, "6"},
                          {500704, "alpaca", 7, "4"}};
    for (const Case& c : cases) {
        const CharacterBean& b = guests.at(c.id);
        EXPECT_EQ(b.dsc, c.dsc) << c.id;
        EXPECT_EQ(b.animationIndex, c.skeleton) << c.id;
        EXPECT_EQ(b.skinName, c.skin) << c.id;
    }
    // Ids between the kinds' runs, and the manager ids, are no guest: skeleton 0.
    for (int id : {500000, 500007, 500100, 500807, 510001, 0}) {
        // Index 0 is also the shark's own skeleton, so the index cannot tell an unknown id from a
        // shark. The null bean can.
        EXPECT_EQ(CharacterCost::GetGuest(id), nullptr) << id;
        EXPECT_EQ(CharacterCost::GuestAnimationIndex(id), 0) << id;
    }
}

TEST(CharacterCost, ManagerLooksAndTheirSkinNumbers) {
    ASSERT_EQ(CharacterCost::AreaManagerMap.size(), 14u);
    // Indexed by manager id minus 510001, so 510003 has skeleton 11. The order follows no formula
    // and has to be kept by hand.
    const int skeletons[] = {6, 7, 11, 13, 8, 10, 9, 12, 5, 4, 0, 2, 1, 3};
    std::set<int> used;
    for (int n = 0; n < 14; ++n) {
        auto it = CharacterCost::AreaManagerMap.find(510001 + n);
        ASSERT_NE(it, CharacterCost::AreaManagerMap.end()) << n;
        const CharacterBean* b = &it->second;
        EXPECT_EQ(b->skinName, "1");
        EXPECT_EQ(b->animationIndex, skeletons[n]) << b->characterID;
        used.insert(b->animationIndex);
    }
    EXPECT_EQ(used.size(), 14u);  // every skeleton of the manager template shows one manager
    struct Case {
        int manager;
        int skin;
        int number;
    };
    // Saved skin 0 stands for number 1, the manager's first look, and its own two ids give 2 and
    // 3. Manager 510008 asking for 520014 gets 0, because that skin belongs to 510007; 510015 gets
    // 0 because there is no such manager.
    const Case cases[] = {{510007, 520014, 3}, {510007, 520013, 2}, {510007, 0, 1},      {510001, 520001, 2},
                          {510014, 520028, 3}, {510008, 520014, 0}, {510001, 520003, 0}, {510015, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SkinNumber(c.manager, c.skin), c.number) << c.manager << " " << c.skin;
    EXPECT_EQ(CharacterCost::AreaManagerMap.count(500001), 0u);
}

// The shipped configuration's customers and manager skins all have their look in the catalogue.
class CharacterCostConfigTest : public TestSupport::SimTest {};

TEST_F(CharacterCostConfigTest, EveryConfiguredCharacterAndSkinHasItsLook) {
    // An empty table would let the loop below pass without checking a row.
    ASSERT_FALSE(config().Character_Configs.empty());
    for (const auto& row : config().Character_Configs) {
        const CharacterBean* b = CharacterCost::GetGuest(row.id);
        ASSERT_NE(b, nullptr) << row.id;
        EXPECT_EQ(b->skinName, row.resSkinKey) << row.id;
    }
    ASSERT_FALSE(config().ManagerSkin_Configs.empty());
    // The bound of 2 rules out both 0, a skin its manager does not own, and 1, the number of the
    // first look that saved id 0 stands for.
    for (const auto& skin : config().ManagerSkin_Configs)
        EXPECT_GE(SkinNumber(skin.managerId, skin.id), 2) << skin.id;
    for (const auto& m : config().Manager_Configs)
        EXPECT_EQ(CharacterCost::AreaManagerMap.count(m.id), 1u) << m.id;
}

}  // namespace
