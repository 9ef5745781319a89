#pragma once

#include <string>

#include "save/TrainDetailInfo.h"

namespace Brenlow::UI {

// Mineral trains. So far only what the production engine calls; the train rules complete it.
struct TrainHelper {
    static void CheckAllTrainBack() {}
    static void CheckAllTrainOrderComplete() {}
    static void CheckAllTrainOrderCreate() {}
    static void ChangeTrainState(const std::string& areaID, TrainAnimState state) {
        (void)areaID;
        (void)state;
    }
    static void CreateTrainOrder(const std::string& areaID, bool notify) {
        (void)areaID;
        (void)notify;
    }
};

}  // namespace Brenlow::UI
