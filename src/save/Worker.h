#pragma once

#include <cstdint>

#include "save/NullableString.h"

namespace Brenlow::UI {

enum class UIWorkState {
    Free = 0,
    Working = 1,
    Relax = 2,
    Waiting = 3,
};

// A lumberjack or planter.
struct Worker {
    int ID = 0;
    NullableString areaID;  // the hut
    UIWorkState state = UIWorkState::Free;
    int treeID = -1;  // tree the worker is busy with; -1 = none
    int64_t restTime = 0;
    NullableString eventID = "";  // bubble event shown on the worker; empty = none

    template <class V>
    void JsonFields(V& v) {
        v("ID", ID);
        v("areaID", areaID);
        v("state", state);
        v("treeID", treeID);
        v("restTime", restTime);
        v("eventID", eventID);
    }
};

}  // namespace Brenlow::UI
