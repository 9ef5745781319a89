#pragma once

#include "save/BaseDetailInfo.h"
#include "save/MinerDetailInfo.h"
#include "save/SaveList.h"

namespace Brenlow::UI {

enum class MineralCaveAnimState {
    WaitUnlock = -1,
    Free = 0,
    MoveToTar = 1,
    PutDownRes = 2,
    Back = 3,
};

// A mineral cave.
struct MineralCaveDetailInfo : BaseDetailInfo {
    bool waitTouchUnlock = false;  // the cave waits for a tap to be unlocked
    int id = 0;                    // cave id
    int mineralId = 0;             // prop id of the ore
    int mineralCapCur = 0;         // ore in stock
    int mineralCapMax = 0;         // stock limit
    MineralCaveAnimState animState = MineralCaveAnimState::Free;
    NullableString tarTrainAreaID;  // train area the ore goes to
    SaveList<MinerDetailInfo> workers;

    template <class V>
    void JsonFields(V& v) {
        v("waitTouchUnlock", waitTouchUnlock);
        v("id", id);
        v("mineralId", mineralId);
        v("mineralCapCur", mineralCapCur);
        v("mineralCapMax", mineralCapMax);
        v("animState", animState);
        v("tarTrainAreaID", tarTrainAreaID);
        v("workers", workers);
        BaseDetailInfo::JsonFields(v);
    }
};

}  // namespace Brenlow::UI
