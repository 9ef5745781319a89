#include "sim/ProductionScheduler.h"

#include <algorithm>

#include "core/Debuger.h"
#include "core/UpdateList.h"
#include "events/MMEventManager.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "save/SaveInfoManager.h"
#include "sim/EventHelper.h"
#include "sim/MakingOrders.h"
#include "sim/MineralCaveHelper.h"
#include "sim/OfflineTime.h"
#include "sim/ProductionEventHelper.h"
#include "sim/SaveHelper.h"
#include "sim/TradePorterTransport.h"

namespace Brenlow::UI {

// ---- Life ----

void ProductionScheduler::OnEnable() {
    UpdateList::RegisterUpdateableObject(this);
    MMEventManager::AddListener<AnimEndEvent>(&answers);
}

void ProductionScheduler::OnDisable() {
    UpdateList::DeregisterUpdateableObject(this);
    MMEventManager::RemoveListener<AnimEndEvent>(&answers);
}

void ProductionScheduler::Initialize() {
    iniOver = false;
    availableProductList.clear();
    storagePreLoad.clear();
    storagePutDownDic.clear();
    RefreshProductList();
    CheckCuttingUnlock(false);
    CheckPeelingUnlock(false);
    speedUp = SaveHelper::IsSpeedUp();
    SetTradePorterFree();
    SaveInfoManager* save = SaveInfoManager::I();
    if (save && save->StorageInfo_Save())
        for (const auto& [id, storage] : *save->StorageInfo_Save()) storagePutDownDic.insert_or_assign(id, 0);
    porters.RebuildPutDownCounts();  // carriers that were putting down when the game was saved
    iniOver = true;
    LogTruckSequence.clear();
    if (save && save->ForestInfo_Save()) {
        const StorageInfoSet* piles = save->StorageInfo_Save();
        for (const auto& [id, forest] : *save->ForestInfo_Save()) {
            // Every pile of the map has its record once the saves are read: a forest naming another (a
            // save of another layout, its storage file lost) is no stop a truck can reach.
            if (!piles || !piles->contains(forest.productStorageID)) {
                Debuger::LogError("Log trucks: the log pile '" + forest.productStorageID + "' of " + id +
                                  " is not on the map; the trucks' route leaves it out");
                continue;
            }
            LogTruckSequence.push_back(forest.productStorageID);
        }
    }
    std::reverse(LogTruckSequence.begin(), LogTruckSequence.end());
}

void ProductionScheduler::CheckAfterInitialize() {
    Trace("CheckOrderComplete");
    CheckOrderComplete(true);
    Trace("EventHelper.CheckEventShow");
    EventHelper::CheckEventShow();
    Trace("MineralCaveHelper.CheckCaveUnlock");
    MineralCaveHelper::CheckCaveUnlock(true);
}

// ---- Schedule ----

// The periodic rules keep their timers beside them (sim/IntervalTimer.h); this is the one place that drives
// them, and the order they run in within a second is the one below. A plain second comes round 0.3 s after
// ticking starts and then every second; its rules are spread over the frame it comes round in and the seven
// after it (frame 0 to 7), and a ninth frame ends the spread:
//   as it comes round  "second" (PlayerHelper): the tutorial's check, play time, the expansion check
//   frame 0          StartCutTreeAnim, StartPorterMoveToResAnim, StartLogTruckMoveToResAnim,
//                    StartGetResForPeelingAnim
//   frame 1          StartPlantTreeAnim, StartStevedorePutDownAnim, StartGetResForCuttingAnim
//   frame 2          StarCuttingDownTreeAnim, StartPeelingPutInStorageAnim
//   frame 3          StartGrowingAnim, StartCuttingPutInStorageAnim, OrderHelper.CheckAutoReceiveOrder
//   frame 4          StartEndGrowingAnim, OrderHelper.CheckOrderCreate,
//                    PropsHelper.IsTempGlobalManagerOverTime (while the temporary auto-order manager is
//                    hired), OrderHelper.CheckAutoOrderCreate
//   frame 5          StartTradePorterMoveToResAnim, CheckCuttingUnlock, CheckPeelingUnlock,
//                    EventHelper.MinusEventTime (unless StopEventCountDown)
//   frame 6          SaveHelper.MinusSpeedUpTime (while SpeedUp), EventHelper.CheckCreateOverAllEvent (once
//                    MenuLoadOver)
//   frame 7          TrainHelper.CheckAllTrainBack, TrainHelper.CheckAllTrainOrderComplete
// Then, in the same frame, the accelerated second (spread over six frames, from the start):
//   frame 0          MinusPlantingTime
//   frame 1          MineralCaveHelper.MinuesMineralProduceTime, MineralCaveHelper.CheckMineralProduce (while
//                    a cave is unlocked)
// Then every 180 s of plain time, first 10 s after ticking starts: SendUserProperties (PlayerHelper).
// The slots ({beat, frame, place}) of the timers say the same; IntervalTimerTest holds this order.
void ProductionScheduler::OnUpdate(float at, float pt) {
    if (_StopUpdate) return;
    IntervalTimer::Drive(beats, at, pt, workTrace);
}

// ---- Forests, porters and machines: their rules live in their own classes ----

void ProductionScheduler::StartCutTreeAnim(bool autoSave) {
    forest.StartCutTreeAnim(autoSave);
}
void ProductionScheduler::StartPlantTreeAnim(bool autoSave) {
    forest.StartPlantTreeAnim(autoSave);
}
void ProductionScheduler::StarCuttingDownTreeAnim(bool autoSave) {
    forest.StarCuttingDownTreeAnim(autoSave);
}
void ProductionScheduler::StartGrowingAnim(bool autoSave) {
    forest.StartGrowingAnim(autoSave);
}
void ProductionScheduler::StartEndGrowingAnim(bool autoSave) {
    forest.StartEndGrowingAnim(autoSave);
}
void ProductionScheduler::MinusPlantingTime() {
    forest.MinusPlantingTime();
}
void ProductionScheduler::CutTree(const std::string& areaID, int treeID) {
    forest.CutTree(areaID, treeID);
}
void ProductionScheduler::CuttingDownTree(const std::string& areaID, int treeID) {
    forest.CuttingDownTree(areaID, treeID);
}
void ProductionScheduler::PlantingTree(const std::string& areaID, int treeID) {
    forest.PlantingTree(areaID, treeID);
}

void ProductionScheduler::StartPorterMoveToResAnim(bool autoSave) {
    porters.StartPorterMoveToResAnim(autoSave);
}
void ProductionScheduler::StartLogTruckMoveToResAnim(bool autoSave) {
    porters.StartLogTruckMoveToResAnim(autoSave);
}
void ProductionScheduler::StartStevedorePutDownAnim(bool autoSave) {
    porters.StartStevedorePutDownAnim(autoSave);
}
void ProductionScheduler::EndMovePorterToResAnim(const std::string& areaID, int subID) {
    porters.EndMovePorterToResAnim(areaID, subID);
}
void ProductionScheduler::EndStevedoreGetResAnim(const std::string& areaID, int subID) {
    porters.EndStevedoreGetResAnim(areaID, subID);
}
void ProductionScheduler::EndMoveStevedoreToTarAnim(const std::string& areaID, int subID) {
    porters.EndMoveStevedoreToTarAnim(areaID, subID);
}
void ProductionScheduler::EndStevedorePutDownAnim(const std::string& areaID, int subID) {
    porters.EndStevedorePutDownAnim(areaID, subID);
}
void ProductionScheduler::SetPorterToFree(const std::string& areaID, int subID) {
    porters.SetPorterToFree(areaID, subID);
}
void ProductionScheduler::PorterRefreshStorageAnim(const std::string& areaID, int subID) {
    porters.PorterRefreshStorageAnim(areaID, subID);
}

void ProductionScheduler::RefreshProductList() {
    machines.RefreshProductList();
}
void ProductionScheduler::CheckCuttingUnlock(bool notify) {
    machines.CheckCuttingUnlock(notify);
}
void ProductionScheduler::CheckPeelingUnlock(bool notify) {
    machines.CheckPeelingUnlock(notify);
}
void ProductionScheduler::UnlockCutting(const std::string& areaID, bool notify) {
    machines.UnlockCutting(areaID, notify);
}
void ProductionScheduler::UnlockPeeling(const std::string& areaID, bool notify) {
    machines.UnlockPeeling(areaID, notify);
}
void ProductionScheduler::StartGetResForPeelingAnim(bool autoSave) {
    machines.StartGetResForPeelingAnim(autoSave);
}
void ProductionScheduler::StartGetResForCuttingAnim(bool autoSave) {
    machines.StartGetResForCuttingAnim(autoSave);
}
void ProductionScheduler::StartPeelingPutInStorageAnim(bool autoSave) {
    machines.StartPeelingPutInStorageAnim(autoSave);
}
void ProductionScheduler::StartCuttingPutInStorageAnim(bool autoSave) {
    machines.StartCuttingPutInStorageAnim(autoSave);
}
void ProductionScheduler::EndPeelingMoveToGetResAnim(const std::string& areaID) {
    machines.EndPeelingMoveToGetResAnim(areaID);
}
void ProductionScheduler::EndPeelingMoveBackToProduceAnim(const std::string& areaID) {
    machines.EndPeelingMoveBackToProduceAnim(areaID);
}
void ProductionScheduler::EndPeelingProducingAnim(const std::string& areaID) {
    machines.EndPeelingProducingAnim(areaID);
}
void ProductionScheduler::EndPeelingMoveToStorage(const std::string& areaID) {
    machines.EndPeelingMoveToStorage(areaID);
}
void ProductionScheduler::EndPeelingPutInStorage(const std::string& areaID) {
    machines.EndPeelingPutInStorage(areaID);
}
void ProductionScheduler::EndCuttingMoveToGetResAnim(const std::string& areaID) {
    machines.EndCuttingMoveToGetResAnim(areaID);
}
void ProductionScheduler::EndCuttingMoveBackToProduceAnim(const std::string& areaID) {
    machines.EndCuttingMoveBackToProduceAnim(areaID);
}
void ProductionScheduler::EndCuttingProducingAnim(const std::string& areaID) {
    machines.EndCuttingProducingAnim(areaID);
}
void ProductionScheduler::EndCuttingMoveToStorage(const std::string& areaID) {
    machines.EndCuttingMoveToStorage(areaID);
}
void ProductionScheduler::EndCuttingPutInStorage(const std::string& areaID) {
    machines.EndCuttingPutInStorage(areaID);
}

// ---- Rules completed with the order and event rules ----

void ProductionScheduler::StartTradePorterMoveToResAnim(bool autoSave) {
    TradePorterTransport::StartTradePorterMoveToResAnim(autoSave);
}
void ProductionScheduler::SetTradePorterFree() {
    TradePorterTransport::SetTradePorterFree();
}
void ProductionScheduler::CheckOrderComplete(bool notify) {
    MakingOrders::CheckOrderComplete(notify);
}
void ProductionScheduler::CheckWaitingOrderEmpty() {
    MakingOrders::CheckWaitingOrderEmpty();
}
void ProductionScheduler::AddOrderToFirstMaking(OrderInfo& order) {
    MakingOrders::AddOrderToFirstMaking(order);
}
void ProductionScheduler::CheckWaitingOrderDeadLine(bool notify) {
    MakingOrders::CheckWaitingOrderDeadLine(notify);
}
void ProductionScheduler::ForceCancelAllWaitingOrder() {
    MakingOrders::ForceCancelAllWaitingOrder();
}

bool ProductionScheduler::StartBubbleEvent(const std::string& eventID) {
    return ProductionEventHelper::StartBubbleEvent(eventID);
}
void ProductionScheduler::ChangeEvent(const SpecialEventAnimContext& context) {
    ProductionEventHelper::ChangeEvent(context);
}
void ProductionScheduler::StartThirstyBubbleEvent(EventDetailInfo& info, const EventConfig& config) {
    ProductionEventHelper::StartThirstyBubbleEvent(info, config);
}
void ProductionScheduler::CheckOffline() {
    OfflineTime::CheckOffline(offlineWindowShowed, offlineTimeAway);
}

void ProductionScheduler::MeasureTimeAway() {
    offlineTimeAway = OfflineTime::MeasureTimeAway();
}

}  // namespace Brenlow::UI

template class Singleton<Brenlow::UI::ProductionScheduler>;
