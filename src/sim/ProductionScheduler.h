#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/IUpdateable.h"
#include "core/OrderedMap.h"
#include "core/Singleton.h"
#include "sim/ForestProduction.h"
#include "sim/IntervalTimer.h"
#include "sim/MachineProduction.h"
#include "sim/PorterTransport.h"
#include "sim/SceneAnswerRouter.h"

class SpecialEventAnimContext;

namespace Brenlow::UI {

struct EventConfig;
struct EventDetailInfo;
struct OrderInfo;

// The production scheduler: it keeps the production floor's state and rules (forests, porters, machines)
// and every frame drives the periodic rules' timers (sim/IntervalTimer.h), each declared beside its rule;
// OnUpdate writes down the order they run in. While StopUpdate is set none of the timers advances. The
// scene's answers reach the rules through its SceneAnswerRouter.
//
//   ProductionScheduler::I()->Initialize();        // at every map load, with the saves loaded
//   ProductionScheduler::I()->StopUpdate(false);   // when the map is ready
class ProductionScheduler : public Singleton<ProductionScheduler>, public IUpdateable {
public:
    static constexpr float INTERVAL_Second = 1.0f;
    static constexpr float INTERVAL_Minute = 60.0f;
    static constexpr float dkInterval = 180.0f;

    void OnEnable() override;
    void OnDisable() override;

    // Start-up of the engine's state from the loaded saves.
    void Initialize();
    bool InitializeOver() const { return iniOver; }
    // The checks after a map load, with production held.
    void CheckAfterInitialize();

    bool StopUpdate() const { return _StopUpdate; }
    void StopUpdate(bool value) { _StopUpdate = value; }
    // The global speed-up is running (the speed-up timers of SaveHelper set and clear it).
    bool SpeedUp() const { return speedUp; }
    void SpeedUp(bool value) { speedUp = value; }
    bool StopEventCountDown() const { return stopEventCountDown; }
    void StopEventCountDown(bool value) { stopEventCountDown = value; }
    // The HUD has been shown after a map load.
    bool MenuLoadOver() const { return menuLoadOver; }
    void MenuLoadOver(bool value) { menuLoadOver = value; }

    void OnUpdate(float at, float pt) override;
    // What hears the scene's answers (subscribed while the scheduler is enabled).
    SceneAnswerRouter& Answers() { return answers; }

    // Product-storage ids of the forests for the log truck's round, in reverse forest order.
    std::vector<std::string> LogTruckSequence;
    // Products the working cutting machines can make.
    std::vector<int> availableProductList;
    // Logs promised to a storage by trees being felled.
    OrderedMap<std::string, int> storagePreLoad;
    // Goods porters are about to put down, per storage.
    OrderedMap<std::string, int> storagePutDownDic;
    // Lets a special event of random id 2 open while a window is shown (a tutorial step sets it).
    bool forceEnter = false;
    bool firstTimeCheck = true;  // waiting-order countdown
    bool lastIsEmpty = false;
    bool offlineWindowShowed = false;
    // The time away the next offline check offers, measured when the process's first start-up or a resume
    // stores the enter time; a later map load stores one in the middle of play, which is no time away.
    std::optional<int64_t> offlineTimeAway;

    // Developer trace: the name of every periodic rule and the name and arguments of every answer handler
    // as it is run ("CutTree f1002 1003"). Empty: nothing is traced.
    std::function<void(const std::string&)> workTrace;

    // ---- Rules the timers and the answers call ----
    // Forests (trees, lumberjacks, planters).
    void StartCutTreeAnim(bool autoSave);
    void StartPlantTreeAnim(bool autoSave);
    void StarCuttingDownTreeAnim(bool autoSave);
    void StartGrowingAnim(bool autoSave);
    void StartEndGrowingAnim(bool autoSave);
    void MinusPlantingTime();
    void CutTree(const std::string& areaID, int treeID);
    void CuttingDownTree(const std::string& areaID, int treeID);
    void PlantingTree(const std::string& areaID, int treeID);
    // Porters and log trucks.
    void StartPorterMoveToResAnim(bool autoSave);
    void StartLogTruckMoveToResAnim(bool autoSave);
    void StartStevedorePutDownAnim(bool autoSave);
    void EndMovePorterToResAnim(const std::string& areaID, int subID);
    void EndStevedoreGetResAnim(const std::string& areaID, int subID);
    void EndMoveStevedoreToTarAnim(const std::string& areaID, int subID);
    void EndStevedorePutDownAnim(const std::string& areaID, int subID);
    void SetPorterToFree(const std::string& areaID, int subID);
    void PorterRefreshStorageAnim(const std::string& areaID, int subID);
    // Peeling and cutting machines.
    void RefreshProductList();
    void CheckCuttingUnlock(bool notify);
    void CheckPeelingUnlock(bool notify);
    void UnlockCutting(const std::string& areaID, bool notify);
    void UnlockPeeling(const std::string& areaID, bool notify);
    void StartGetResForPeelingAnim(bool autoSave);
    void StartGetResForCuttingAnim(bool autoSave);
    void StartPeelingPutInStorageAnim(bool autoSave);
    void StartCuttingPutInStorageAnim(bool autoSave);
    void EndPeelingMoveToGetResAnim(const std::string& areaID);
    void EndPeelingMoveBackToProduceAnim(const std::string& areaID);
    void EndPeelingProducingAnim(const std::string& areaID);
    void EndPeelingMoveToStorage(const std::string& areaID);
    void EndPeelingPutInStorage(const std::string& areaID);
    void EndCuttingMoveToGetResAnim(const std::string& areaID);
    void EndCuttingMoveBackToProduceAnim(const std::string& areaID);
    void EndCuttingProducingAnim(const std::string& areaID);
    void EndCuttingMoveToStorage(const std::string& areaID);
    void EndCuttingPutInStorage(const std::string& areaID);
    // Orders in making and trade porters.
    void StartTradePorterMoveToResAnim(bool autoSave);
    void SetTradePorterFree();
    void CheckOrderComplete(bool notify);
    void CheckWaitingOrderEmpty();
    void AddOrderToFirstMaking(OrderInfo& order);
    void CheckWaitingOrderDeadLine(bool notify);
    void ForceCancelAllWaitingOrder();
    // Production events, and the offline check (OfflineTime::CheckOffline with the engine's flag).
    bool StartBubbleEvent(const std::string& eventID);
    void ChangeEvent(const SpecialEventAnimContext& context);
    void StartThirstyBubbleEvent(EventDetailInfo& info, const EventConfig& config);
    void CheckOffline();
    // Measures the time away for the next CheckOffline (right after the enter time is stored).
    void MeasureTimeAway();

private:
    void Trace(const char* work) const {
        if (workTrace) workTrace(work);
    }

    bool iniOver = false;
    IntervalTimer::Beats beats;
    bool _StopUpdate = false;
    bool speedUp = false;
    bool stopEventCountDown = false;
    bool menuLoadOver = false;
    // The rules of the production floor, over the state above.
    ForestProduction forest{storagePreLoad};
    PorterTransport porters{storagePutDownDic, LogTruckSequence};
    MachineProduction machines{availableProductList};
    SceneAnswerRouter answers{*this};
};

// The name callers know it by.
using ProfitManager = ProductionScheduler;

}  // namespace Brenlow::UI

extern template class Singleton<Brenlow::UI::ProductionScheduler>;
