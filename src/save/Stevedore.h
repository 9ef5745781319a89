#pragma once

#include <string>

#include "save/NullableString.h"

namespace Brenlow::UI {

enum class UIStevedoreState {
    Free = 0,
    MoveToRes = 1,
    GetRes = 2,
    MoveBack = 3,
    WaitForPutDown = 4,
    PutDown = 5,
    Relax = 6,
    WaitForTradeback = 7,
    WaitForMoveToRes = 8,
    WalkToWaitPlace = 9,
};

inline std::string ToString(UIStevedoreState state) {
    switch (state) {
        case UIStevedoreState::Free:
            return "Free";
        case UIStevedoreState::MoveToRes:
            return "MoveToRes";
        case UIStevedoreState::GetRes:
            return "GetRes";
        case UIStevedoreState::MoveBack:
            return "MoveBack";
        case UIStevedoreState::WaitForPutDown:
            return "WaitForPutDown";
        case UIStevedoreState::PutDown:
            return "PutDown";
        case UIStevedoreState::Relax:
            return "Relax";
        case UIStevedoreState::WaitForTradeback:
            return "WaitForTradeback";
        case UIStevedoreState::WaitForMoveToRes:
            return "WaitForMoveToRes";
        case UIStevedoreState::WalkToWaitPlace:
            return "WalkToWaitPlace";
    }
    return std::to_string(static_cast<int>(state));
}

// One porter, forklift or truck of a porter route.
struct Stevedore {
    NullableString areaID;  // the route
    int ID = 0;
    int max = 0;  // load per trip
    UIStevedoreState state = UIStevedoreState::Free;
    NullableString fromAreaID = "";
    NullableString tarAreaID = "";
    NullableString bornAreaID = "";  // pile where the porter starts and waits
    NullableString preAreaID = "";   // previous target pile
    int num = 0;                     // goods carried
    int tarNum = 0;                  // goods to carry on this trip
    int propID = 0;
    NullableString orderID = "";  // order served by a trade porter
    NullableString eventID = "";
    bool isOriginTarArea = true;  // the start pile lies in the route's unloading region

    template <class V>
    void JsonFields(V& v) {
        v("areaID", areaID);
        v("ID", ID);
        v("max", max);
        v("state", state);
        v("fromAreaID", fromAreaID);
        v("tarAreaID", tarAreaID);
        v("bornAreaID", bornAreaID);
        v("preAreaID", preAreaID);
        v("num", num);
        v("tarNum", tarNum);
        v("propID", propID);
        v("orderID", orderID);
        v("eventID", eventID);
        v("isOriginTarArea", isOriginTarArea);
    }
};

}  // namespace Brenlow::UI
