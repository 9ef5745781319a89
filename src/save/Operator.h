#pragma once

#include "save/NullableString.h"

namespace Brenlow::UI {

enum class UIOperatorState {
    Free = 0,
    MoveToRes = 1,
    MoveBack = 2,
    Producing = 3,
    MoveToStorage = 4,
    PutInStorage = 5,
    WaitPutInStorage = 6,
    Relax = 7,
};

// The operator of a peeling or cutting machine.
struct Operator {
    NullableString areaID;  // the machine
    int ID = 0;
    UIOperatorState state = UIOperatorState::Free;
    NullableString tarAreaID = "";  // pile the operator walks to
    NullableString eventID = "";

    template <class V>
    void JsonFields(V& v) {
        v("areaID", areaID);
        v("ID", ID);
        v("state", state);
        v("tarAreaID", tarAreaID);
        v("eventID", eventID);
    }
};

}  // namespace Brenlow::UI
