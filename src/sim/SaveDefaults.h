#pragma once

// What a new save holds, and how a saved set grows when the level's layout brings areas it lacks.
// The readers of SaveInfoManager call these: New* builds a kind's fresh set (no file, or an empty one, or
// one that could not be loaded); TopUp* adds to a set read from its file what the layout has and the set
// lacks, and returns true when it changed the set. Whether the file is then written is the reader's rule.
//
// `areas` is always the whole layout; each function picks the areas of its kind, in layout order.

#include <vector>

#include "save/AreaInfo.h"
#include "save/SaveSets.h"

namespace Brenlow::UI {

class SaveInfoManager;

struct SaveDefaults {
    static AreaInfoSet NewAreaInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas);
    static bool TopUpAreaInfo(SaveInfoManager& save, AreaInfoSet& set, const std::vector<AreaInfo>& areas);
    static HarvestInfoSet NewHarvestInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas);
    static bool TopUpHarvestInfo(SaveInfoManager& save, HarvestInfoSet& set,
                                 const std::vector<AreaInfo>& areas);
    static PlanterInfoSet NewPlanterInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas);
    static bool TopUpPlanterInfo(SaveInfoManager& save, PlanterInfoSet& set,
                                 const std::vector<AreaInfo>& areas);
    // A top-up also counts a saved forest whose tree count differs from the layout's as a change.
    static ForestInfoSet NewForestInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas);
    static bool TopUpForestInfo(SaveInfoManager& save, ForestInfoSet& set,
                                const std::vector<AreaInfo>& areas);
    static PeelingInfoSet NewPeelingInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas);
    static bool TopUpPeelingInfo(SaveInfoManager& save, PeelingInfoSet& set,
                                 const std::vector<AreaInfo>& areas);
    static CuttingInfoSet NewCuttingInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas);
    static bool TopUpCuttingInfo(SaveInfoManager& save, CuttingInfoSet& set,
                                 const std::vector<AreaInfo>& areas);
    static StorageInfoSet NewStorageInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas);
    static bool TopUpStorageInfo(SaveInfoManager& save, StorageInfoSet& set,
                                 const std::vector<AreaInfo>& areas);
    static ReceptionInfoSet NewReceptionInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas);
    static bool TopUpReceptionInfo(SaveInfoManager& save, ReceptionInfoSet& set,
                                   const std::vector<AreaInfo>& areas);
    static MineralCaveInfoSet NewMineralCaveInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas);
    static bool TopUpMineralCaveInfo(SaveInfoManager& save, MineralCaveInfoSet& set,
                                     const std::vector<AreaInfo>& areas);
    // After the caves are read, fresh or topped up: the cave rules normalise their states.
    static void AfterReadMineralCaveInfo(SaveInfoManager& save);
    // A top-up also counts a saved train whose sortID was replaced as a change.
    static TrainDetailInfoSet NewTrainDetailInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas);
    static bool TopUpTrainDetailInfo(SaveInfoManager& save, TrainDetailInfoSet& set,
                                     const std::vector<AreaInfo>& areas);
    static PorterInfoSet NewPorterInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas);
    static bool TopUpPorterInfo(SaveInfoManager& save, PorterInfoSet& set,
                                const std::vector<AreaInfo>& areas);

    static ManagerInfoSet NewManagerDetailInfo(SaveInfoManager& save);
    static AutoOrderInfoSet NewAutoOrderInfo(SaveInfoManager& save);
    static OrderInfoSet NewMakingOrderInfo(SaveInfoManager& save);
    static OrderInfoSet NewWaitingOrderInfo(SaveInfoManager& save);
    // Keeps the last three waiting orders of the file.
    static bool TrimWaitingOrderInfo(SaveInfoManager& save, OrderInfoSet& set);
    static OrderInfoSet NewCompleteOrderInfo(SaveInfoManager& save);
    static SettingInfo NewSettingInfo(SaveInfoManager& save);
    static TaskDetailInfo NewTaskInfo(SaveInfoManager& save);
    // Takes new tasks from the task table while the list holds fewer than three.
    static bool TopUpTaskInfo(SaveInfoManager& save, TaskDetailInfo& set);
    static EventDetailInfoSet NewEventDetailInfo(SaveInfoManager& save);
    static ManualDetailInfo NewManualDetailInfo(SaveInfoManager& save);

    // After every kind without layout is read: the cave rules reset the caves' states and the train rules
    // repair the trains' states after the time away.
    static void AfterReadSaveInfo(SaveInfoManager& save);
};

}  // namespace Brenlow::UI
