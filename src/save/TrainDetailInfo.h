#pragma once

#include "core/DateTime.h"
#include "save/BaseDetailInfo.h"
#include "save/SaveList.h"
#include "save/TrainOrderInfo.h"

namespace Brenlow::UI {

enum class TrainAnimState {
    Free = 0,
    Leave = 1,
    WaitForback = 2,
    Back = 3,
    Reward = 4,
    UnlockBack = 5,
};

// A mineral train.
struct TrainDetailInfo : BaseDetailInfo {
    TrainAnimState animState = TrainAnimState::Free;
    int randomID = 0;  // train configuration row
    int orderID = 0;   // train order id
    bool stayForever = false;
    DateTime stayTime;
    int elapsedTime = 0;  // length of a trip in minutes
    DateTime backTime;    // when the train is back
    SaveList<TrainOrderInfo> props = SaveList<TrainOrderInfo>::Empty();

    template <class V>
    void JsonFields(V& v) {
        v("animState", animState);
        v("randomID", randomID);
        v("orderID", orderID);
        v("stayForever", stayForever);
        v("stayTime", stayTime);
        v("elapsedTime", elapsedTime);
        v("backTime", backTime);
        v("props", props);
        BaseDetailInfo::JsonFields(v);
    }
};

}  // namespace Brenlow::UI
