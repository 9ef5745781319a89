#pragma once

#include <map>
#include <string>

namespace Brenlow::Game {

// One character look: which skeleton of its template shows it and in which skin.
struct CharacterBean {
    int characterID = 0;
    std::string skinName;  // "1" to "6" for guests, "1" for managers
    std::string dsc;       // a short label; nothing reads it
    int animationIndex = 0;
    std::map<int, int> skinDic;  // managers only: saved skin id (0 = none) -> skin number 1 to 3
};

// The fixed catalogue of character looks: the 54 guests (nine animals in six skins) and the 14 area
// managers with their two skins each.
//
//   const CharacterBean& shark = CharacterCost::AreaManagerMap.at(510001);   // skeleton 6
//   int look = shark.skinDic.at(520002);                                      // skin number 3
//   int skeleton = CharacterCost::GuestAnimationIndex(order.characterID);    // 0 outside the catalogue
struct CharacterCost {
    static const std::map<int, CharacterBean> GuestMap;
    static const std::map<int, CharacterBean> AreaManagerMap;

    // The look of a guest id, or null for an id outside the catalogue.
    static const CharacterBean* GetGuest(int characterID);
    // The skeleton index of a guest look; 0 for an id outside the catalogue.
    static int GuestAnimationIndex(int characterID);
};

}  // namespace Brenlow::Game
