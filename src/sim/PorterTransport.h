#pragma once

#include <string>
#include <vector>

#include "core/OrderedMap.h"

namespace Brenlow::UI {

struct PorterDetailInfo;
struct Stevedore;

// Porters on foot, forklifts and log trucks carry goods between storage piles. A porter route (a porter
// area) runs from the piles of its start region to those of its end region; its carriers are sent out once
// a second, pick goods up, put them down and walk back to a waiting place, one animation step at a time.
//
//   porters.StartPorterMoveToResAnim(true);         // slot 0: one free carrier per route leaves
//   porters.EndMovePorterToResAnim("porterArea_02", 300001001);   // answer: arrived at the source
//
// Carriers reserve their load at the source (`preMinusNum`) when they leave and free it when loading ends;
// the engine keeps the goods announced for put-down at each pile (not saved). Log trucks reserve nothing:
// they visit the forests' log piles in turn (`LogTruckSequence`), never two trucks of a route at one pile.
// Trade porters are sent out by the order rules and then move with these handlers; what they bring to the
// truck yard goes into their order.
class PorterTransport {
public:
    // Over the engine's goods announced for put-down per pile and the log trucks' round of piles.
    PorterTransport(OrderedMap<std::string, int>& storagePutDownDic,
                    std::vector<std::string>& LogTruckSequence)
        : storagePutDownDic_(storagePutDownDic), logTruckSequence_(LogTruckSequence) {}

    // Dispatch of porters and forklifts on normal routes; at most one carrier per route leaves per pass.
    void StartPorterMoveToResAnim(bool autoSave);
    // Dispatch of log trucks.
    void StartLogTruckMoveToResAnim(bool autoSave);
    // Carriers that wait at a full target put down once it has room; writes nothing.
    void StartStevedorePutDownAnim(bool autoSave);

    // Index of the pile in `LogTruckSequence`; 0 when it is not there.
    int GetLogTruckStorageIndex(const std::string& areaID) const;

    // Finishers of the scene's answers, by porter area and carrier id. A carrier not on that route is left.
    void EndMovePorterToResAnim(const std::string& areaID, int subID);
    void EndStevedoreGetResAnim(const std::string& areaID, int subID);
    void EndMoveStevedoreToTarAnim(const std::string& areaID, int subID);
    void EndStevedorePutDownAnim(const std::string& areaID, int subID);
    // A log truck's take leaves the pile while it loads.
    void PorterRefreshStorageAnim(const std::string& areaID, int subID);
    void SetPorterToWaitPlace(const std::string& areaID, int subID);
    void SetPorterToFree(const std::string& areaID, int subID);
    // Takes one unit from a track route's own stock.
    void EndPutInTrackStorageAnim(const std::string& areaID);

    // Storage units in one load of an item (1 for logs and peeled logs, one cutting cycle for planks and
    // strips); 1 for an item the table lacks.
    static int UnitSize(int propID);
    // What a porter or forklift carries of an item: unit size times (its `max` plus the route's manager
    // capacity).
    static int Load(const PorterDetailInfo& route, const Stevedore& carrier, int propID);

    // Units announced for put-down at the pile and not yet put down.
    int PendingPutDown(const std::string& storageID) const;
    // After a load: the counts of the carriers that are putting down, from their saved states. The engine
    // zeroes the piles first.
    void RebuildPutDownCounts();
    // Whether a carrier of the route announces its load at the target before putting it down: porters,
    // forklifts and log trucks bringing goods to a pile (not to the truck yard).
    static bool AnnouncesPutDown(const PorterDetailInfo& route);

private:
    // A candidate pile during dispatch: free space of a target, stock of a source.
    struct TempStorageValue {
        const std::string* areaID = nullptr;
        int num = 0;
        int id = 0;
    };

    // The log truck leaves the pile it finished at for the next one, waits, or heads home.
    void NextLogTruckStorage(PorterDetailInfo& route, Stevedore& truck);
    // The target has room for what the carrier brings, counting what others announced.
    bool RoomToPutDown(const Stevedore& carrier) const;

    OrderedMap<std::string, int>& storagePutDownDic_;
    std::vector<std::string>& logTruckSequence_;
    std::vector<TempStorageValue> targets_, sources_;  // scratch of the dispatch pass
    std::vector<size_t> pairedTargets_;
};

}  // namespace Brenlow::UI
