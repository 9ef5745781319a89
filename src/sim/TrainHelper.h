#pragma once

#include <string>

#include "save/TrainDetailInfo.h"
#include "save/UIRegionType.h"

namespace Brenlow::UI {

struct MineralTrainRandomConfig;
struct MineralTrainOrderConfig;

// Rules of the mineral trains: the unlock with the first cave, order draws, departure when every line is
// full, the return at `backTime`, rewards, skips and the repair after a load. All state lives in the saved
// train records; the scene answers the Leave, Back and UnlockBack steps.
//
//   train Free --lines full--> Leave --scene--> WaitForback --backTime or skip--> Back --scene--> Reward
//         ^-------------------------- GetTrainOrderReward (next order) -------------------------'
struct TrainHelper {
    static constexpr const char* TrainSkipADCount_SaveKey = "TrainSkipADCount_SaveKey";
    static constexpr int SkipPriceGlobalID = 28;  // diamonds per started hour of the wait

    // The saved train of an area, or null.
    static TrainDetailInfo* GetTrainInfo(const std::string& areaID);

    // Some area of the region names a train that is still locked.
    static bool CheckUnlockTrain(UIRegionType type);
    static void UnlockTrain(const std::string& areaID);
    static void ChangeTrainState(const std::string& areaID, TrainAnimState state);

    // Once per second: trains away past their `backTime` come back; full orders leave.
    static void CheckAllTrainBack();
    static void CheckAllTrainOrderComplete();
    static void CheckTrainOrderComplete(const std::string& areaID, bool autoSave);
    // After start-up: every unlocked train at the station without an order gets one.
    static void CheckAllTrainOrderCreate();
    static void CreateTrainOrder(const std::string& areaID, bool autoSave);

    // The TrainRandom row of the next order: the rows for the number of unlocked caves (capped at the last
    // row's), taken in turn by the count of completed orders. None, with an error log, when no row is for
    // that number of caves.
    static const MineralTrainRandomConfig* GetMineralTrainRandomConfig();
    static const MineralTrainOrderConfig* GetMineralOrderConfig(int id);

    static void GetTrainOrderReward(const std::string& areaID, bool autoSave);
    // After loading: trains that were away return by their `backTime`, trains coming back are there.
    static void ResetTrainState();

    // The train window's load request: every idle unlocked cave of that mineral sends its cart.
    static void GetOrderItem(const std::string& traniAreaID, int propID);
    // Some cave of that mineral has its cart on the way to a train or unloading (any train).
    static bool HasAnyCaveMoveToTrain(const std::string& areaID, int propID);
    static void SkipTrainWaitTime(const std::string& trainAreaID);
    // Diamonds the window asks to skip the wait: global value 28 per started hour left; 0 when the train
    // is not away.
    static int GetSkipTrainWaitPrice(const std::string& trainAreaID);

    static bool TarPropGetting(const std::string& trainAreaID, const std::string& propID);
    static int GetTrainSkipADCount();
    static void MinusTrainSkipADCount(int count);
    static void SetTrainADLastTime() {}
    static void CheckTrainADTime() {}

private:
    static void Publish(const std::string& areaID, TrainAnimState state);
    static void Write();
};

}  // namespace Brenlow::UI
