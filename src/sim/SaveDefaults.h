#pragma once

// What a new save holds, and how a saved set grows when the level's layout brings areas it lacks.
// The readers of SaveInfoManager ask these through ISaveDefaults (the rules hand them over as the program
// loads, SaveDefaults.cpp): New* builds a kind's fresh set (no file, or an empty one, or
// one that could not be loaded); TopUp* adds to a set read from its file what the layout has and the set
// lacks, and returns true when it changed the set. Whether the file is then written is the reader's rule.
//
// `areas` is always the whole layout; each function picks the areas of its kind, in layout order.

#include <vector>

#include "save/AreaInfo.h"
#include "save/ISaveDefaults.h"
#include "save/SaveSets.h"

namespace Brenlow::UI {

class SaveDefaults : public ISaveDefaults {
public:
    AreaInfoSet NewAreaInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) override;
    bool TopUpAreaInfo(SaveInfoManager& save, AreaInfoSet& set, const std::vector<AreaInfo>& areas) override;
    HarvestInfoSet NewHarvestInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) override;
    bool TopUpHarvestInfo(SaveInfoManager& save, HarvestInfoSet& set,
                          const std::vector<AreaInfo>& areas) override;
    PlanterInfoSet NewPlanterInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) override;
    bool TopUpPlanterInfo(SaveInfoManager& save, PlanterInfoSet& set,
                          const std::vector<AreaInfo>& areas) override;
    // A top-up also counts a saved forest whose tree count differs from the layout's as a change.
    ForestInfoSet NewForestInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) override;
    bool TopUpForestInfo(SaveInfoManager& save, ForestInfoSet& set,
                         const std::vector<AreaInfo>& areas) override;
    PeelingInfoSet NewPeelingInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) override;
    bool TopUpPeelingInfo(SaveInfoManager& save, PeelingInfoSet& set,
                          const std::vector<AreaInfo>& areas) override;
    CuttingInfoSet NewCuttingInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) override;
    bool TopUpCuttingInfo(SaveInfoManager& save, CuttingInfoSet& set,
                          const std::vector<AreaInfo>& areas) override;
    StorageInfoSet NewStorageInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) override;
    bool TopUpStorageInfo(SaveInfoManager& save, StorageInfoSet& set,
                          const std::vector<AreaInfo>& areas) override;
    ReceptionInfoSet NewReceptionInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) override;
    bool TopUpReceptionInfo(SaveInfoManager& save, ReceptionInfoSet& set,
                            const std::vector<AreaInfo>& areas) override;
    MineralCaveInfoSet NewMineralCaveInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) override;
    bool TopUpMineralCaveInfo(SaveInfoManager& save, MineralCaveInfoSet& set,
                              const std::vector<AreaInfo>& areas) override;
    // After the caves are read, fresh or topped up: the cave rules normalise their states.
    void AfterReadMineralCaveInfo(SaveInfoManager& save) override;
    // A top-up also counts a saved train whose sortID was replaced as a change.
    TrainDetailInfoSet NewTrainDetailInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) override;
    bool TopUpTrainDetailInfo(SaveInfoManager& save, TrainDetailInfoSet& set,
                              const std::vector<AreaInfo>& areas) override;
    PorterInfoSet NewPorterInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) override;
    bool TopUpPorterInfo(SaveInfoManager& save, PorterInfoSet& set,
                         const std::vector<AreaInfo>& areas) override;

    ManagerInfoSet NewManagerDetailInfo(SaveInfoManager& save) override;
    AutoOrderInfoSet NewAutoOrderInfo(SaveInfoManager& save) override;
    OrderInfoSet NewMakingOrderInfo(SaveInfoManager& save) override;
    OrderInfoSet NewWaitingOrderInfo(SaveInfoManager& save) override;
    // Keeps the last three waiting orders of the file.
    bool TrimWaitingOrderInfo(SaveInfoManager& save, OrderInfoSet& set) override;
    OrderInfoSet NewCompleteOrderInfo(SaveInfoManager& save) override;
    SettingInfo NewSettingInfo(SaveInfoManager& save) override;
    TaskDetailInfo NewTaskInfo(SaveInfoManager& save) override;
    // Takes new tasks from the task table while the list holds fewer than three.
    bool TopUpTaskInfo(SaveInfoManager& save, TaskDetailInfo& set) override;
    EventDetailInfoSet NewEventDetailInfo(SaveInfoManager& save) override;
    ManualDetailInfo NewManualDetailInfo(SaveInfoManager& save) override;

    // After every kind without layout is read: the cave rules reset the caves' states and the train rules
    // repair the trains' states after the time away.
    void AfterReadSaveInfo(SaveInfoManager& save) override;
};

}  // namespace Brenlow::UI
