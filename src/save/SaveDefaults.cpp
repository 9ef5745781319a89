/*
 * Supplies the sets a new save begins with and completes loaded sets with what the layout has
 * gained since. The readers of SaveInfoManager ask for a New set when a kind has no usable file,
 * and for the matching TopUp or Trim, where there is one, when it has. A result of true from those
 * means the set was changed and may need writing. Area records are built from the layout; the
 * other kinds start empty or with default values.
 */
#include "save/SaveDefaults.h"

#include "save/SaveInfoManager.h"

// The area records, the caves' and trains' rules and the task table join here as the simulation grows;
// until then a new save holds the area list of the layout and empty sets of every other kind.

namespace Brenlow::UI {

AreaInfoSet SaveDefaults::NewAreaInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) {
    AreaInfoSet set;
    // A new set is a top-up of an empty one, so both paths build an area record by the same rule.
    // The returned flag is dropped because a new set counts as changed anyway.
    TopUpAreaInfo(save, set, areas);
    return set;
}

bool SaveDefaults::TopUpAreaInfo(SaveInfoManager&, AreaInfoSet& set, const std::vector<AreaInfo>& areas) {
    bool added = false;
    for (const AreaInfo& area : areas) {
        // A record already in the set is left as it is, so its saved state survives, and an area
        // id repeated in the layout takes its first entry. With three areas in the layout and two
        // of them saved, one is added and the result is true.
        if (set.contains(area.areaID)) continue;
        BaseAreaInfo info;
        info.areaID = area.areaID;
        info.type = area.type;
        set.insert_or_assign(area.areaID, std::move(info));
        added = true;
    }
    return added;
}

HarvestInfoSet SaveDefaults::NewHarvestInfo(SaveInfoManager&, const std::vector<AreaInfo>&) {
    return {};
}
bool SaveDefaults::TopUpHarvestInfo(SaveInfoManager&, HarvestInfoSet&, const std::vector<AreaInfo>&) {
    // False tells the caller that the set is unchanged, so a loaded set is not written back on
    // this account.
    return false;
}

PlanterInfoSet SaveDefaults::NewPlanterInfo(SaveInfoManager&, const std::vector<AreaInfo>&) {
    return {};
}
bool SaveDefaults::TopUpPlanterInfo(SaveInfoManager&, PlanterInfoSet&, const std::vector<AreaInfo>&) {
    return false;
}

ForestInfoSet SaveDefaults::NewForestInfo(SaveInfoManager&, const std::vector<AreaInfo>&) {
    return {};
}
bool SaveDefaults::TopUpForestInfo(SaveInfoManager&, ForestInfoSet&, const std::vector<AreaInfo>&) {
    return false;
}

PeelingInfoSet SaveDefaults::NewPeelingInfo(SaveInfoManager&, const std::vector<AreaInfo>&) {
    return {};
}
bool SaveDefaults::TopUpPeelingInfo(SaveInfoManager&, PeelingInfoSet&, const std::vector<AreaInfo>&) {
    return false;
}

CuttingInfoSet SaveDefaults::NewCuttingInfo(SaveInfoManager&, const std::vector<AreaInfo>&) {
    return {};
}
bool SaveDefaults::TopUpCuttingInfo(SaveInfoManager&, CuttingInfoSet&, const std::vector<AreaInfo>&) {
    return false;
}

StorageInfoSet SaveDefaults::NewStorageInfo(SaveInfoManager&, const std::vector<AreaInfo>&) {
    return {};
}
bool SaveDefaults::TopUpStorageInfo(SaveInfoManager&, StorageInfoSet&, const std::vector<AreaInfo>&) {
    return false;
}

ReceptionInfoSet SaveDefaults::NewReceptionInfo(SaveInfoManager&, const std::vector<AreaInfo>&) {
    return {};
}
bool SaveDefaults::TopUpReceptionInfo(SaveInfoManager&, ReceptionInfoSet&, const std::vector<AreaInfo>&) {
    return false;
}

MineralCaveInfoSet SaveDefaults::NewMineralCaveInfo(SaveInfoManager&, const std::vector<AreaInfo>&) {
    return MineralCaveInfoSet::Empty();
}
bool SaveDefaults::TopUpMineralCaveInfo(SaveInfoManager&, MineralCaveInfoSet&, const std::vector<AreaInfo>&) {
    return false;
}
void SaveDefaults::AfterReadMineralCaveInfo(SaveInfoManager&) {}

TrainDetailInfoSet SaveDefaults::NewTrainDetailInfo(SaveInfoManager&, const std::vector<AreaInfo>&) {
    return TrainDetailInfoSet::Empty();
}
bool SaveDefaults::TopUpTrainDetailInfo(SaveInfoManager&, TrainDetailInfoSet&, const std::vector<AreaInfo>&) {
    return false;
}

PorterInfoSet SaveDefaults::NewPorterInfo(SaveInfoManager&, const std::vector<AreaInfo>&) {
    return {};
}
bool SaveDefaults::TopUpPorterInfo(SaveInfoManager&, PorterInfoSet&, const std::vector<AreaInfo>&) {
    return false;
}

ManagerInfoSet SaveDefaults::NewManagerDetailInfo(SaveInfoManager&) {
    return ManagerInfoSet::Empty();
}
AutoOrderInfoSet SaveDefaults::NewAutoOrderInfo(SaveInfoManager&) {
    return AutoOrderInfoSet::Empty();
}
OrderInfoSet SaveDefaults::NewMakingOrderInfo(SaveInfoManager&) {
    return {};
}
OrderInfoSet SaveDefaults::NewWaitingOrderInfo(SaveInfoManager&) {
    return {};
}

bool SaveDefaults::TrimWaitingOrderInfo(SaveInfoManager&, OrderInfoSet& set) {
    // Up to three orders stay untouched. Returning here also keeps the subtraction below from
    // wrapping round, as size_t has no negative values.
    if (set.size() <= 3) return false;
    size_t drop = set.size() - 3;
    // Erases from the front, so the last three in the set's order remain: five orders give a drop
    // of 2. The iterator is taken from erase because the erased one is no longer valid.
    for (auto it = set.begin(); drop > 0; --drop) it = set.erase(it);
    return true;
}

OrderInfoSet SaveDefaults::NewCompleteOrderInfo(SaveInfoManager&) {
    return {};
}
SettingInfo SaveDefaults::NewSettingInfo(SaveInfoManager&) {
    return {};
}

TaskDetailInfo SaveDefaults::NewTaskInfo(SaveInfoManager&) {
    TaskDetailInfo tasks;
    tasks.infos = SaveList<TaskInfo>::Empty();
    return tasks;
}
bool SaveDefaults::TopUpTaskInfo(SaveInfoManager&, TaskDetailInfo&) {
    return false;
}

EventDetailInfoSet SaveDefaults::NewEventDetailInfo(SaveInfoManager&) {
    return EventDetailInfoSet::Empty();
}
ManualDetailInfo SaveDefaults::NewManualDetailInfo(SaveInfoManager&) {
    return {};
}

void SaveDefaults::AfterReadSaveInfo(SaveInfoManager&) {}

}  // namespace Brenlow::UI
