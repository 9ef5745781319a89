#pragma once

// What a new save holds and how a saved set grows when the level's layout brings areas it lacks. The readers
// of SaveInfoManager ask these; the rules define them (sim/SaveDefaults.h) and hand them to the save manager
// as the program loads (SaveInfoManager::UseDefaults), so the save floor never includes the rules. New*
// builds a kind's fresh set, TopUp* adds to a set read from its file and says whether it changed it, After*
// runs once the kinds are read. Without the rules (a program of the lower floors alone) a fresh set is empty
// and a read set is kept as read.

#include <vector>

#include "save/AreaInfo.h"
#include "save/SaveSets.h"

namespace Brenlow::UI {

class SaveInfoManager;

class ISaveDefaults {
public:
    virtual ~ISaveDefaults() = default;

    virtual AreaInfoSet NewAreaInfo(SaveInfoManager&, const std::vector<AreaInfo>&) { return {}; }
    virtual bool TopUpAreaInfo(SaveInfoManager&, AreaInfoSet&, const std::vector<AreaInfo>&) { return false; }
    virtual HarvestInfoSet NewHarvestInfo(SaveInfoManager&, const std::vector<AreaInfo>&) { return {}; }
    virtual bool TopUpHarvestInfo(SaveInfoManager&, HarvestInfoSet&, const std::vector<AreaInfo>&) {
        return false;
    }
    virtual PlanterInfoSet NewPlanterInfo(SaveInfoManager&, const std::vector<AreaInfo>&) { return {}; }
    virtual bool TopUpPlanterInfo(SaveInfoManager&, PlanterInfoSet&, const std::vector<AreaInfo>&) {
        return false;
    }
    virtual ForestInfoSet NewForestInfo(SaveInfoManager&, const std::vector<AreaInfo>&) { return {}; }
    virtual bool TopUpForestInfo(SaveInfoManager&, ForestInfoSet&, const std::vector<AreaInfo>&) {
        return false;
    }
    virtual PeelingInfoSet NewPeelingInfo(SaveInfoManager&, const std::vector<AreaInfo>&) { return {}; }
    virtual bool TopUpPeelingInfo(SaveInfoManager&, PeelingInfoSet&, const std::vector<AreaInfo>&) {
        return false;
    }
    virtual CuttingInfoSet NewCuttingInfo(SaveInfoManager&, const std::vector<AreaInfo>&) { return {}; }
    virtual bool TopUpCuttingInfo(SaveInfoManager&, CuttingInfoSet&, const std::vector<AreaInfo>&) {
        return false;
    }
    virtual StorageInfoSet NewStorageInfo(SaveInfoManager&, const std::vector<AreaInfo>&) { return {}; }
    virtual bool TopUpStorageInfo(SaveInfoManager&, StorageInfoSet&, const std::vector<AreaInfo>&) {
        return false;
    }
    virtual ReceptionInfoSet NewReceptionInfo(SaveInfoManager&, const std::vector<AreaInfo>&) { return {}; }
    virtual bool TopUpReceptionInfo(SaveInfoManager&, ReceptionInfoSet&, const std::vector<AreaInfo>&) {
        return false;
    }
    virtual MineralCaveInfoSet NewMineralCaveInfo(SaveInfoManager&, const std::vector<AreaInfo>&) {
        return {};
    }
    virtual bool TopUpMineralCaveInfo(SaveInfoManager&, MineralCaveInfoSet&, const std::vector<AreaInfo>&) {
        return false;
    }
    virtual void AfterReadMineralCaveInfo(SaveInfoManager&) {}
    virtual TrainDetailInfoSet NewTrainDetailInfo(SaveInfoManager&, const std::vector<AreaInfo>&) {
        return {};
    }
    virtual bool TopUpTrainDetailInfo(SaveInfoManager&, TrainDetailInfoSet&, const std::vector<AreaInfo>&) {
        return false;
    }
    virtual PorterInfoSet NewPorterInfo(SaveInfoManager&, const std::vector<AreaInfo>&) { return {}; }
    virtual bool TopUpPorterInfo(SaveInfoManager&, PorterInfoSet&, const std::vector<AreaInfo>&) {
        return false;
    }

    virtual ManagerInfoSet NewManagerDetailInfo(SaveInfoManager&) { return {}; }
    virtual AutoOrderInfoSet NewAutoOrderInfo(SaveInfoManager&) { return {}; }
    virtual OrderInfoSet NewMakingOrderInfo(SaveInfoManager&) { return {}; }
    virtual OrderInfoSet NewWaitingOrderInfo(SaveInfoManager&) { return {}; }
    virtual bool TrimWaitingOrderInfo(SaveInfoManager&, OrderInfoSet&) { return false; }
    virtual OrderInfoSet NewCompleteOrderInfo(SaveInfoManager&) { return {}; }
    virtual SettingInfo NewSettingInfo(SaveInfoManager&) { return {}; }
    virtual TaskDetailInfo NewTaskInfo(SaveInfoManager&) { return {}; }
    virtual bool TopUpTaskInfo(SaveInfoManager&, TaskDetailInfo&) { return false; }
    virtual EventDetailInfoSet NewEventDetailInfo(SaveInfoManager&) { return {}; }
    virtual ManualDetailInfo NewManualDetailInfo(SaveInfoManager&) { return {}; }

    virtual void AfterReadSaveInfo(SaveInfoManager&) {}
};

}  // namespace Brenlow::UI
