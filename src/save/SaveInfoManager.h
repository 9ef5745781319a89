#pragma once

// The saved state of the game: 21 sets of records, one file per kind (SaveInfoType), loaded once per map
// load against the level's layout and rewritten kind by kind whenever a caller changed a record.
//
//   SaveInfoManager* save = SaveInfoManager::I();
//   save->Initialize(context);                        // reads, creates and tops up every kind
//   HarvestDetailInfo* hut = save->GetHarvestAreaInfo("harvest_01");
//   hut->level++;
//   save->WriteSaveInfo(SaveInfoType::Harveset);      // replaces that kind's whole file, atomically
//
// The files are "saved" + the kind's file name, directly in the "VantorSaved" folder, each in the form of
// SaveFile (which holds the format version). A file that cannot be loaded, or that a newer build wrote, is
// logged, set aside beside itself under a new name and its kind starts as new; the other kinds load as
// usual. Records are shared by reference: callers keep pointers into the sets, which stay
// valid until the record is removed or its set replaced (every Initialize replaces them all).

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/BigNum.h"
#include "core/OrderedMap.h"
#include "core/RecordRef.h"
#include "core/Singleton.h"
#include "engine/io/PlayerPrefs.h"
#include "save/AreaInfo.h"
#include "save/AreaType.h"
#include "save/ISaveDefaults.h"
#include "save/SaveInfoType.h"
#include "save/SaveSets.h"
#include "save/UIContextData.h"
#include "save/UIRegionType.h"

namespace Brenlow::UI {

class SaveInfoManager : public Singleton<SaveInfoManager> {
public:
    SaveInfoManager();

    // The start-up load of a map: the kinds that depend on the layout, then the others.
    void Initialize(const UIContextData& data);
    void ReadAndSaveGameInitData(const UIContextData& data);
    void ReadSaveInfo();
    bool InitializeOver() const { return iniOver; }

    // Rewrites one kind's whole file from memory: an absent set is logged ("<set> was null") and written
    // as null; a value outside 1 to 21 writes nothing. False when nothing was written. While a write delay
    // is set, the kind is only marked and true returned: its file is written with the next flush.
    bool WriteSaveInfo(SaveInfoType saveType);
    // Writes the marked kinds now, with the preferences' changes in the same commit; false when a write
    // failed (each failure is logged, and the kind stays marked to be tried again).
    bool SaveAll();
    bool HasPendingWrites() const { return pending_.any(); }
    // Whether progress is not being saved: a write failed and the files have not all been written since
    // (a folder that cannot be written, a full disk). Told once in the log when it begins and when it ends.
    bool SavesFailing() const { return writesFailing_; }
    // Whether the files of the last flush are still being written in the background.
    bool WritesInFlight() const { return inFlight_.any(); }
    // Waits until they are written (or have failed) and takes their outcome, as a later frame would; what
    // is marked meanwhile stays marked. Nothing when none are in flight.
    void FinishWrites() { TakeBackgroundWrite(true); }

    // How long the writes of one changing moment are gathered. Play changes a few records many times a
    // second, and every file write is a durable replace that syncs to disk: the game gathers each second's
    // writes and makes them once, at the end of the frame in which the second is up (and at every pause,
    // quit and map load). Zero, the start value, writes at once.
    static constexpr float GameWriteDelay = 1.0f;
    void WriteDelay(float seconds);
    float WriteDelay() const { return writeDelay_; }
    // Counts the delay down with the frame's unscaled time; when it is up, the marked kinds are written.
    void LateUpdate() override;
    // Whether the flush at the end of the delay writes in the background: the files' texts are taken in
    // that frame and written, synced and committed on a thread of their own, so a slow disk never holds a
    // frame up. Their outcome is taken in a later frame (a file not written is marked again); the next
    // flush waits until then, and SaveAll (every pause, quit and map load) waits for it. Off, the start
    // value: the flush writes in its frame.
    void WriteInBackground(bool on) { background_ = on; }
    void OnDestroy() override;
    ~SaveInfoManager() override;
    // Stores the language id in the settings record and rewrites the settings file.
    void ChangeLanguaue(int language);
    // The rules' new-save defaults and top-ups (save/ISaveDefaults.h), handed over as the program loads and
    // kept for the process. Without them a fresh set is empty and a read set is kept as read.
    static void UseDefaults(ISaveDefaults* defaults) { defaults_ = defaults; }
    // The kind's file; the save folder itself for a value outside 1 to 21.
    static std::string GetSavePath(SaveInfoType type);
    // Whether the save folder holds a file of any kind.
    static bool AnySaveFile();

    // Readers, one per kind, in the order Initialize calls them. `autoSave` permits writing.
    void ReadAreaInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave);
    void ReadManagerDetailInfo();
    void ReadHarvestInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave);
    void ReadPlanterInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave);
    void ReadForestInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave);
    void ReadPeelingInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave);
    void ReadCuttingInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave);
    void ReadStorageInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave);
    void ReadReceptionInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave);
    void ReadMineralCaveDetailInfo(const std::vector<AreaInfo>& gameInfo);
    void ReadTrainDetailInfo(const std::vector<AreaInfo>& gameInfo);
    void ReadPorterInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave);
    void ReadAutoOrderInfo();
    void ReadMakingOrderInfo();
    void ReadWaitingOrderInfo();
    void ReadSettingInfo();
    void ReadCompleteOrderInfo();
    void ReadTaskInfo();
    void ReadEventDetailInfo();
    void ReadManualDetailInfo();

    // Region table: every area id under its record's region (forests, huts, storages, cutting and peeling
    // machines, caves, trains; porter routes are added by ReadPorterInfo; reception desks are not listed).
    void CreateRegionToAreaDic();

    // Where a route's porters start: its start region when that is a main storage, else its end region when
    // that is one, else None.
    UIRegionType GetPorterBornRegion(UIRegionType startRegion, UIRegionType endRegion) const;
    // One of the areas listed under the region, drawn at random; "" when none is listed.
    std::string GetPorterBornAreaID(UIRegionType region) const;
    // Once per install: draws every porter's start pile afresh and rewrites the porter file.
    void CheckPorterBornAreaID();

    // Lookups; none is a null pointer. An area id lookup with an empty id gives the first record.
    ReceptionDetailInfo* GetReceptionAreaInfo();
    HarvestDetailInfo* GetHarvestAreaInfo(const std::string& areaID);
    PlanterDetailInfo* GetPlanterAreaInfo(const std::string& areaID);
    ForestDetailInfo* GetForestAreaInfo(const std::string& areaID);
    // The hut employing the worker of this id, with that worker, found in one pass.
    std::pair<HarvestDetailInfo*, Worker*> GetHarvestAreaAndWorkerByID(int ID);
    std::pair<PlanterDetailInfo*, Worker*> GetPlanterAreaAndWorkerByID(int ID);
    HarvestDetailInfo* GetHarvestAreaInfoByWorkerID(int ID);
    HarvestDetailInfo* GetHarvestByWorkerID(int ID) { return GetHarvestAreaInfoByWorkerID(ID); }
    PlanterDetailInfo* GetPlanterByWorkerID(int ID);
    Worker* GetWorkerByID(const std::string& areaID, int ID);
    Worker* GetHarvestWorkerByID(int ID);
    Worker* GetPlanterWorkerByID(int ID);
    Tree* GetTreeByID(const std::string& areaID, int ID);
    Tree* GetTreeByID(int ID);
    bool HasPriorityOrder() const;
    OrderInfo* GetPriorityOrder();
    // No machine is ever acting: always none.
    std::optional<std::vector<MachineDetailInfo*>> GetActingMachineList(int id) const;
    int GetCuttingUnlockNum(int id) const;
    int GetPeelingUnlockNum() const;
    PorterDetailInfo* GetPorterByStartRegion(UIRegionType startRegion);
    std::string GetLogTruckAreaID() const;
    TaskInfo* GetTaskInfoByID(int id);
    EventDetailInfo* GetEventDetialInfo(const std::string& id);
    // Unit price of a cut product: the gold value of the level row of the cutting kind that makes it (the
    // last such kind of the cutting table), at the highest level of that kind's machines (at least 1),
    // divided by the units one cycle makes. Zero, with an error log, when the tables have no such row.
    BigNum GetCuttingPropPrice(int propId) const;

    // The sets; null while absent (before loading, and for the machine kind, which is never read).
    // A setter replaces the whole set.
    AreaInfoSet* AreaInfo_Save() { return areaInfo_.get(); }
    void AreaInfo_Save(std::optional<AreaInfoSet> set) { Replace(areaInfo_, std::move(set)); }
    HarvestInfoSet* HarvestInfo_Save() { return harvestInfo_.get(); }
    void HarvestInfo_Save(std::optional<HarvestInfoSet> set) { Replace(harvestInfo_, std::move(set)); }
    PlanterInfoSet* PlanterInfo_Save() { return planterInfo_.get(); }
    void PlanterInfo_Save(std::optional<PlanterInfoSet> set) { Replace(planterInfo_, std::move(set)); }
    ForestInfoSet* ForestInfo_Save() { return forestInfo_.get(); }
    void ForestInfo_Save(std::optional<ForestInfoSet> set) { Replace(forestInfo_, std::move(set)); }
    PeelingInfoSet* PeelingInfo_Save() { return peelingInfo_.get(); }
    void PeelingInfo_Save(std::optional<PeelingInfoSet> set) { Replace(peelingInfo_, std::move(set)); }
    MachineInfoSet* MachineInfo_Save() { return machineInfo_.get(); }
    void MachineInfo_Save(std::optional<MachineInfoSet> set) { Replace(machineInfo_, std::move(set)); }
    SettingInfo* SettingInfo_Save() { return settingInfo_.get(); }
    void SettingInfo_Save(std::optional<SettingInfo> set) { Replace(settingInfo_, std::move(set)); }
    OrderInfoSet* MakingOrderInfo_Save() { return makingOrderInfo_.get(); }
    void MakingOrderInfo_Save(std::optional<OrderInfoSet> set) { Replace(makingOrderInfo_, std::move(set)); }
    OrderInfoSet* WaitingOrderInfo_Save() { return waitingOrderInfo_.get(); }
    void WaitingOrderInfo_Save(std::optional<OrderInfoSet> set) {
        Replace(waitingOrderInfo_, std::move(set));
    }
    OrderInfoSet* CompleteOrderInfo_Save() { return completeOrderInfo_.get(); }
    void CompleteOrderInfo_Save(std::optional<OrderInfoSet> set) {
        Replace(completeOrderInfo_, std::move(set));
    }
    PorterInfoSet* PorterInfo_Save() { return porterInfo_.get(); }
    void PorterInfo_Save(std::optional<PorterInfoSet> set) { Replace(porterInfo_, std::move(set)); }
    CuttingInfoSet* CuttingInfo_Save() { return cuttingInfo_.get(); }
    void CuttingInfo_Save(std::optional<CuttingInfoSet> set) { Replace(cuttingInfo_, std::move(set)); }
    StorageInfoSet* StorageInfo_Save() { return storageInfo_.get(); }
    void StorageInfo_Save(std::optional<StorageInfoSet> set) { Replace(storageInfo_, std::move(set)); }
    ReceptionInfoSet* ReceptionInfo_Save() { return receptionInfo_.get(); }
    void ReceptionInfo_Save(std::optional<ReceptionInfoSet> set) { Replace(receptionInfo_, std::move(set)); }
    TaskDetailInfo* TaskInfo_Save() { return taskInfo_.get(); }
    void TaskInfo_Save(std::optional<TaskDetailInfo> set) { Replace(taskInfo_, std::move(set)); }
    EventDetailInfoSet* EventDetailInfo_Save() { return eventDetailInfo_.get(); }
    void EventDetailInfo_Save(std::optional<EventDetailInfoSet> set) {
        Replace(eventDetailInfo_, std::move(set));
    }
    AutoOrderInfoSet* AutoOrderInfo_Save() { return autoOrderInfo_.get(); }
    void AutoOrderInfo_Save(std::optional<AutoOrderInfoSet> set) { Replace(autoOrderInfo_, std::move(set)); }
    ManagerInfoSet* ManagerInfo_Save() { return managerInfo_.get(); }
    void ManagerInfo_Save(std::optional<ManagerInfoSet> set) { Replace(managerInfo_, std::move(set)); }
    ManualDetailInfo* ManualDetailInfo_Save() { return manualDetailInfo_.get(); }
    void ManualDetailInfo_Save(std::optional<ManualDetailInfo> set) {
        Replace(manualDetailInfo_, std::move(set));
    }
    MineralCaveInfoSet* MineralCaveInfo_Save() { return mineralCaveInfo_.get(); }
    void MineralCaveInfo_Save(std::optional<MineralCaveInfoSet> set) {
        Replace(mineralCaveInfo_, std::move(set));
    }
    TrainDetailInfoSet* TrainDetailInfo_Save() { return trainDetailInfo_.get(); }
    void TrainDetailInfo_Save(std::optional<TrainDetailInfoSet> set) {
        Replace(trainDetailInfo_, std::move(set));
    }

    // Tables derived from the sets during Initialize.
    OrderedMap<AreaType, std::vector<std::string>>& AreaTypeDic() { return areaTypeDic_; }
    void AreaTypeDic(OrderedMap<AreaType, std::vector<std::string>> value) {
        areaTypeDic_ = std::move(value);
    }
    OrderedMap<std::string, std::string>& StorageToCuttingDic() { return storageToCuttingDic_; }
    void StorageToCuttingDic(OrderedMap<std::string, std::string> value) {
        storageToCuttingDic_ = std::move(value);
    }
    OrderedMap<UIRegionType, std::vector<std::string>>& RegionToAreaDic() { return regionToAreaDic_; }
    void RegionToAreaDic(OrderedMap<UIRegionType, std::vector<std::string>> value) {
        regionToAreaDic_ = std::move(value);
    }
    const std::string& ReceptionAreaID() const { return receptionAreaID_; }
    void ReceptionAreaID(std::string value) { receptionAreaID_ = std::move(value); }
    // The main storage regions: LogStorage_1, PeeledLog_1, ProductStorage_1.
    const std::vector<UIRegionType>& MainStorageArea() const { return mainStorageArea_; }

    // The area ids listed under a region ("first area id listed for its start region"); null when none.
    const std::vector<std::string>* AreasOfRegion(UIRegionType region) const;

private:
    // The rules' defaults, or one that adds nothing while none were handed over.
    static ISaveDefaults& Defaults();
    static inline ISaveDefaults* defaults_ = nullptr;

    enum class Loaded { Fresh, FromFile };
    struct Prepared {
        bool fresh;    // the set was built new
        bool changed;  // new, or topped up with a change
    };

    template <class Set>
    static void Replace(std::unique_ptr<Set>& slot, std::optional<Set> set) {
        RecordLoads::Replaced();
        slot = set ? std::make_unique<Set>(std::move(*set)) : nullptr;
    }

    // Reads one kind's file into `into`. Fresh when the file is missing, empty or holds null, and when it
    // cannot be loaded (then it is set aside first); the caller builds the fresh set.
    template <class Set>
    Loaded LoadKind(SaveInfoType type, std::unique_ptr<Set>& into);
    // LoadKind, then the fresh set from `make` or the top-up of the loaded one by `topUp`.
    template <class Set, class New, class TopUp>
    Prepared Prepare(SaveInfoType type, std::unique_ptr<Set>& slot, New make, TopUp topUp);
    // Moves a file that is not read out of the way under a new name beside it, PATH.<why>-<time>: "damaged"
    // for one that cannot be read, "newer" for one of a newer build. False when it could not.
    bool SetAside(SaveInfoType type, const std::string& reason, const char* why = "damaged");
    bool SerializeSet(SaveInfoType type, std::string& out) const;
    using Kinds = std::bitset<SaveInfoKinds::Count + 1>;
    // Writes these kinds now, committed with the preferences in one transaction; kinds whose file could
    // not be written are pending again. False when any failed.
    bool WriteKinds(Kinds kinds);
    // The texts of these kinds to write, and the kind of each; false when one could not be taken.
    bool TakeTexts(Kinds kinds, std::vector<Engine::PlayerPrefs::FileText>& files,
                   std::vector<size_t>& kindOf);
    // After a write of those files: the kinds not written are pending again. False when any failed.
    bool Written(const std::vector<size_t>& kindOf, const std::vector<bool>& done);
    // Hands the pending kinds to a background write.
    void BeginBackgroundWrite();
    // Takes the outcome of the background write, once it is finished (`wait`: waits for it).
    void TakeBackgroundWrite(bool wait);

    void RebuildAreaTypeDic();
    void RebuildStorageToCuttingDic();
    void RebuildReceptionAreaID();
    void LogPorterStates() const;

    bool iniOver = false;
    std::vector<UIRegionType> mainStorageArea_;
    OrderedMap<AreaType, std::vector<std::string>> areaTypeDic_;
    OrderedMap<std::string, std::string> storageToCuttingDic_;
    OrderedMap<UIRegionType, std::vector<std::string>> regionToAreaDic_;
    std::string receptionAreaID_;
    // Kinds whose unreadable file could not be set aside: they are not written this run, so the file
    // survives for repair.
    std::array<bool, SaveInfoKinds::Count + 1> holdWrites_{};
    // Kinds whose write waits for the end of the write delay, and the time left of it.
    Kinds pending_;
    // Kinds handed to the background write, in its order, until its outcome is taken.
    Kinds inFlight_;
    std::vector<size_t> inFlightKinds_;
    bool background_ = false;
    float writeDelay_ = 0.0f;
    float writeTimer_ = 0.0f;
    bool writesFailing_ = false;

    std::unique_ptr<AreaInfoSet> areaInfo_;
    std::unique_ptr<HarvestInfoSet> harvestInfo_;
    std::unique_ptr<PlanterInfoSet> planterInfo_;
    std::unique_ptr<ForestInfoSet> forestInfo_;
    std::unique_ptr<PeelingInfoSet> peelingInfo_;
    std::unique_ptr<MachineInfoSet> machineInfo_;
    std::unique_ptr<SettingInfo> settingInfo_;
    std::unique_ptr<OrderInfoSet> makingOrderInfo_;
    std::unique_ptr<OrderInfoSet> waitingOrderInfo_;
    std::unique_ptr<OrderInfoSet> completeOrderInfo_;
    std::unique_ptr<PorterInfoSet> porterInfo_;
    std::unique_ptr<CuttingInfoSet> cuttingInfo_;
    std::unique_ptr<StorageInfoSet> storageInfo_;
    std::unique_ptr<ReceptionInfoSet> receptionInfo_;
    std::unique_ptr<TaskDetailInfo> taskInfo_;
    std::unique_ptr<EventDetailInfoSet> eventDetailInfo_;
    std::unique_ptr<AutoOrderInfoSet> autoOrderInfo_;
    std::unique_ptr<ManagerInfoSet> managerInfo_;
    std::unique_ptr<ManualDetailInfo> manualDetailInfo_;
    std::unique_ptr<MineralCaveInfoSet> mineralCaveInfo_;
    std::unique_ptr<TrainDetailInfoSet> trainDetailInfo_;
};

}  // namespace Brenlow::UI

extern template class Singleton<Brenlow::UI::SaveInfoManager>;
