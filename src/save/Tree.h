#pragma once

#include <cstdint>

#include "save/NullableString.h"

namespace Brenlow::UI {

enum class UITreeState {
    CouldCut = 0,
    Cutting = 1,
    CuttingDown = 2,
    Space = 3,
    Planting = 4,
    Growing = 5,
    WaitForPlant = 6,
    WaitForCutDown = 7,
};

// One tree spot of a forest.
struct Tree {
    NullableString key;  // key of the spot in the map; identifies it across layouts
    int ID = 0;
    NullableString areaID;  // the forest
    int workerID = -1;      // worker busy at the tree; -1 = none
    int type = 0;           // tree kind (tree configuration id)
    UITreeState state = UITreeState::CouldCut;
    int hp = 0;
    int maxHp = 0;
    int seedTime = 0;
    int64_t plantTime = 0;  // Unix seconds of the last planting

    template <class V>
    void JsonFields(V& v) {
        v("key", key);
        v("ID", ID);
        v("areaID", areaID);
        v("workerID", workerID);
        v("type", type);
        v("state", state);
        v("hp", hp);
        v("maxHp", maxHp);
        v("seedTime", seedTime);
        v("plantTime", plantTime);
    }
};

}  // namespace Brenlow::UI
