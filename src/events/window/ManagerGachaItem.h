#pragma once

#include <string>
#include <vector>

namespace Brenlow::UI {

// One item a manager gacha handed out, as the gacha window shows it.
struct ManagerGachaItem {
    int id = 0;                        // "Item" row id: a manager id for cards
    int type = 0;                      // the item's itemType: 7 tickets, 8 manager fragments
    std::string nameKey;               // cards: the manager's name
    std::vector<std::string> resList;  // cards: card back, character, icon
    int addNum = 0;                    // count handed out
    int originNum = 0;                 // count held before this item
    int maxNum = 0;                    // cards: fragments needed for the next step (hire or level)
    bool isNew = false;                // cards: the manager was neither owned nor had any fragment
};

}  // namespace Brenlow::UI
