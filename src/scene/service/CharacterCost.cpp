/*
 * Builds two constant maps of character looks during static initialisation and answers guest
 * queries from the first. Static initialisers in other source files must not read them, as the
 * order between files is not fixed. Pointers from GetGuest lead into the map itself, which does
 * not change afterwards.
 */
#include "scene/service/CharacterCost.h"

#include <array>

namespace Brenlow::Game {

namespace {

std::map<int, CharacterBean> MakeGuests() {
    static constexpr std::array<const char*, 9> kAnimals = {"shark",   "pig",  "panda",  "dog", "monkey",
                                                            "chicken", "frog", "alpaca", "duck"};
    std::map<int, CharacterBean> map;
    for (int k = 0; k < static_cast<int>(kAnimals.size()); ++k)
        for (int s = 1; s <= 6; ++s) {
            CharacterBean bean;
            // Each animal owns a block of 100 ids and uses the first six: dog (k = 3) in skin 5 is
            // 500001 + 300 + 4 = 500305.
            bean.characterID = 500001 + 100 * k + (s - 1);
            bean.skinName = std::to_string(s);
            bean.dsc = kAnimals[k];
            // The position in kAnimals sets both the ids and the skeleton index, so reordering the
            // names reassigns existing ids.
            bean.animationIndex = k;
            map.emplace(bean.characterID, bean);
        }
    return map;
}

std::map<int, CharacterBean> MakeAreaManagers() {
    struct Row {
        int id;
        const char* dsc;
        int animationIndex;
    };
    static constexpr std::array<Row, 14> kRows = {{
        {510001, "lumberjacks, shark", 6},
        {510002, "planters, owl", 7},
        {510003, "porters 01, giraffe", 11},
        {510004, "porters 02, goose", 13},
        {510005, "porters 03, dog", 8},
        {510006, "porters 04, toad", 10},
        {510007, "porters 05, monkey", 9},
        {510008, "porters 06, chicken", 12},
        {510009, "peeling machine 01, giraffe", 5},
        {510010, "peeling machine 02, monkey", 4},
        {510011, "strip cutting machine 01, dog", 0},
        {510012, "strip cutting machine 02, toad", 2},
        {510013, "plank cutting machine 01, monkey", 1},
        {510014, "plank cutting machine 02, chicken", 3},
    }};
    std::map<int, CharacterBean> map;
    for (size_t i = 0; i < kRows.size(); ++i) {
        const Row& row = kRows[i];
        // Skin ids follow the row's position, not its id: row 4 (510005) gets 520009 and 520010.
        // Inserting a row in the middle would shift the skins of all later rows.
        const int firstSkin = 520001 + 2 * static_cast<int>(i);
        CharacterBean bean;
        bean.characterID = row.id;
        bean.skinName = "1";
        bean.dsc = row.dsc;
        bean.animationIndex = row.animationIndex;
        // No saved skin (0) leads to skin 1, the same as skinName.
        bean.skinDic = {{0, 1}, {firstSkin, 2}, {firstSkin + 1, 3}};
        map.emplace(row.id, bean);
    }
    return map;
}

}  // namespace

const std::map<int, CharacterBean> CharacterCost::GuestMap = MakeGuests();
const std::map<int, CharacterBean> CharacterCost::AreaManagerMap = MakeAreaManagers();

const CharacterBean* CharacterCost::GetGuest(int characterID) {
    auto it = GuestMap.find(characterID);
    return it == GuestMap.end() ? nullptr : &it->second;
}

int CharacterCost::GuestAnimationIndex(int characterID) {
    const CharacterBean* b = GetGuest(characterID);
    // Index 0 is also the shark's, so a caller that must tell an unknown id apart needs GetGuest.
    return b ? b->animationIndex : 0;
}

}  // namespace Brenlow::Game
