/*
 * Loads the kinds of save data at start-up, keeps them in memory, answers lookups on them and
 * writes them back. Initialize checks the layout, then runs one reader per kind; a reader loads
 * the file or makes a new set, repairs or completes it, and marks it for writing if needed.
 * WriteSaveInfo marks a kind in pending_, and LateUpdate or SaveAll turns the marked sets into
 * text and commits them together with the preferences. Kinds whose write fails are marked again.
 * The tables by region, type and pile are derived from the sets, so the readers rebuild them after
 * loading.
 */
#include "save/SaveInfoManager.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/LogUtil.h"
#include "core/StringFormat.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "engine/io/WallClock.h"
#include "save/LayoutCheck.h"
#include "save/PathUtilsEx.h"
#include "save/SaveFile.h"
#include "save/SavedValueCheck.h"

namespace Brenlow::UI {

namespace {

// Only the presence of this preference counts: once it exists, CheckPorterBornAreaID does nothing
// more.
constexpr const char* kCheckPorterBornAreaIDKey = "CheckPorterBornAreaID";

template <class Map>
auto* FirstOf(Map* set) {
    // A null set and an empty one both give null, so callers test one pointer. The first record is
    // the first in the set's own iteration order.
    return set && !set->empty() ? &set->front().second : nullptr;
}

// With a non-empty id the record of that id, otherwise the first record.
template <class Map>
auto* ByAreaID(Map* set, const std::string& areaID) {
    // The cast gives the null a pointer type, as auto* cannot be deduced from a bare nullptr and
    // both returns must agree. The expression inside decltype is never evaluated, so the null set
    // is not touched.
    if (!set) return static_cast<decltype(&set->front().second)>(nullptr);
    return areaID.empty() ? FirstOf(set) : set->TryGet(areaID);
}

// Linear search; the result points into the list itself, so a write through it changes the saved
// record. With a repeated ID the earliest entry wins.
template <class T>
T* WithID(SaveList<T>& items, int ID) {
    for (T& w : items)
        if (w.ID == ID) return &w;
    return nullptr;
}

// The first hut of the set whose workers include the worker of this id, with that worker; both null when
// no hut has it.
template <class Set>
auto HutOfWorker(Set* set, int ID) {
    using Hut = std::remove_reference_t<decltype(set->front().second)>;
    if (set)
        for (auto& [id, hut] : *set)
            if (Worker* worker = WithID(hut.workers, ID)) return std::pair<Hut*, Worker*>{&hut, worker};
    // The pair type is spelled out here and above because both returns must deduce to the same
    // type. A null set skips the loop and ends here too.
    return std::pair<Hut*, Worker*>{nullptr, nullptr};
}

}  // namespace

// These three regions are the ones GetPorterBornRegion accepts as a place where porters are born.
SaveInfoManager::SaveInfoManager()
    : mainStorageArea_{UIRegionType::LogStorage_1, UIRegionType::PeeledLog_1,
                       UIRegionType::ProductStorage_1} {}

// ---- Start-up load ----

void SaveInfoManager::Initialize(const UIContextData& data) {
    SaveAll();  // what the last map changed reaches its files before they are read
    // Stays false when the layout check below ends the load, so iniOver is true only after both
    // groups of readers have run.
    iniOver = false;
    // A layout the saves cannot be built from stops the load before any file is touched.
    const ConfigManager* config = ConfigManager::I();
    // The config is handed to the check only when InitializeOver() holds; otherwise the check gets
    // null and has to do without it.
    const std::vector<LayoutProblem> problems =
        LayoutCheck::Run(data.areaInfos, config && config->InitializeOver() ? config : nullptr);
    if (!problems.empty()) {
        // Logs all problems before giving up, so one run shows the whole list. The sets already in
        // memory are left as they were.
        for (const LayoutProblem& p : problems) Engine::Log::Error(p.ToString());
        return;
    }
    // The directories are prepared before the leftovers in them are cleared and before any reader
    // looks for its file.
    PathUtilsEx::InitDir();
    // What a killed writer left half made; the files themselves are whole (each write is a replace).
    if (const int n = Engine::FileSystem::RemoveTemporaries(PathUtilsEx::FilesDir()))
        Engine::Log::Warning("Removed " + std::to_string(n) +
                             " unfinished save file writes of a stopped run");
    // The layout kinds come first. ReadSaveInfo ends with a hook that is given the whole manager,
    // and by then these sets are in place.
    ReadAndSaveGameInitData(data);
    ReadSaveInfo();
    iniOver = true;
}

// Loads the kinds that are built from or completed with the layout, plus the managers. The order
// matters towards the end: the region table needs the sets read before it, and the porters need
// the region table.
void SaveInfoManager::ReadAndSaveGameInitData(const UIContextData& data) {
    const std::vector<AreaInfo>& areas = data.areaInfos;
    ReadAreaInfo(areas, true);
    ReadManagerDetailInfo();
    ReadHarvestInfo(areas, true);
    ReadPlanterInfo(areas, true);
    ReadForestInfo(areas, true);
    ReadPeelingInfo(areas, true);
    ReadCuttingInfo(areas, true);
    ReadStorageInfo(areas, true);
    ReadReceptionInfo(areas, true);
    ReadMineralCaveDetailInfo(areas);
    ReadTrainDetailInfo(areas);
    // Has to stand between the readers above and ReadPorterInfo. It empties the region table and
    // fills it from eight loaded sets; ReadPorterInfo then adds the routes and may draw birth
    // areas from it.
    CreateRegionToAreaDic();
    ReadPorterInfo(areas, true);
    if (LogUtil::_isDebug) Debuger::Log("路径 " + PathUtilsEx::SavedDir(), 1);
}

// Loads the kinds that do not depend on the layout. The hook at the end runs last so that it finds
// each of them already loaded.
void SaveInfoManager::ReadSaveInfo() {
    ReadAutoOrderInfo();
    ReadMakingOrderInfo();
    ReadWaitingOrderInfo();
    ReadSettingInfo();
    ReadCompleteOrderInfo();
    ReadTaskInfo();
    ReadEventDetailInfo();
    ReadManualDetailInfo();
    Defaults().AfterReadSaveInfo(*this);
}

// Without defaults_ set, one shared plain ISaveDefaults object answers instead, so the readers can
// call the result without a null check.
ISaveDefaults& SaveInfoManager::Defaults() {
    static ISaveDefaults none;
    return defaults_ ? *defaults_ : none;
}

// The two parts are joined with nothing in between, so the path separator has to come from one of
// them.
std::string SaveInfoManager::GetSavePath(SaveInfoType type) {
    return PathUtilsEx::SavedDir() + SaveInfoKinds::FileName(type);
}

// Kind numbers run from 1 to Count. A file put away by SetAside carries a longer name and does not
// count, so a save with nothing but such files reads as having none.
bool SaveInfoManager::AnySaveFile() {
    for (int k = 1; k <= SaveInfoKinds::Count; ++k)
        if (Engine::FileSystem::FileExists(GetSavePath(static_cast<SaveInfoType>(k)))) return true;
    return false;
}

// Brings one kind from disk into its slot. The result is FromFile with the slot filled, or Fresh
// with the slot empty, and Prepare then has to make a new set. A file that cannot be used goes
// through SetAside before Fresh is returned, because the new set will be written to the same path.
template <class Set>
SaveInfoManager::Loaded SaveInfoManager::LoadKind(SaveInfoType type, std::unique_ptr<Set>& into) {
    RecordLoads::Replaced();  // every reference into the old set reads as none from here on
    // The old set is dropped before reading, so a failed load cannot leave the previous set in the
    // slot.
    into.reset();
    const std::string path = GetSavePath(type);
    std::optional<std::string> text = Engine::FileSystem::ReadAllText(path);
    // A file that simply does not exist passes both tests below and is no error: this is how a new
    // save begins.
    if (!text) {
        // A folder in the file's place is set aside too: no write could ever replace it.
        if (Engine::FileSystem::DirectoryExists(path))
            SetAside(type, "it is a folder, not a file");
        else if (Engine::FileSystem::FileExists(path))
            SetAside(type, "the file cannot be read");
        return Loaded::Fresh;
    }
    // An empty file is what a failed write leaves behind, never a set: kept for repair like any other.
    if (text->empty()) {
        SetAside(type, "the file is empty");
        return Loaded::Fresh;
    }

    // The text is read into a local pointer and reaches the slot only on success, so a set read
    // halfway is never visible to the rest of the class. Reading into a pointer also lets the text
    // null come back as an empty pointer, which is handled below.
    std::unique_ptr<Set> set;
    const SaveFile::Loaded loaded = SaveFile::Read(*text, set);
    if (loaded.outcome != SaveFile::Outcome::Read) {
        // A newer build's file is kept as it is: this build would write it back without what it cannot read.
        SetAside(type, loaded.reason, loaded.outcome == SaveFile::Outcome::Newer ? "newer" : "damaged");
        return Loaded::Fresh;
    }
    if (!set) {
        // Written from an absent set: nothing to keep, the kind starts as new.
        Engine::Log::Warning("Save file " + path + " holds null; " + SaveInfoKinds::SetName(type) +
                             " starts as new");
        return Loaded::Fresh;
    }
    into = std::move(set);
    return Loaded::FromFile;
}

// The common path of the readers: load the kind, or make it if there is nothing to load, or else
// let topUp complete or repair what was loaded. Just one of the two callbacks runs. Afterwards the
// slot holds a set, which is why readers may dereference it at once.
template <class Set, class New, class TopUp>
SaveInfoManager::Prepared SaveInfoManager::Prepare(SaveInfoType type, std::unique_ptr<Set>& slot, New make,
                                                   TopUp topUp) {
    if (LoadKind(type, slot) == Loaded::Fresh) {
        slot = std::make_unique<Set>(make());
        // A new set is both fresh and changed. A loaded one is never fresh, and is changed only if
        // topUp says so.
        return {true, true};
    }
    return {false, topUp(*slot)};
}

// Moves an unusable file out of the way so that the new set cannot overwrite it. It tries a
// rename, then a copy, and if both fail it blocks writes of this kind. The result tells whether
// the old content was kept under another name.
bool SaveInfoManager::SetAside(SaveInfoType type, const std::string& reason, const char* why) {
    const std::string path = GetSavePath(type);
    const std::string stem = path + "." + why + "-" + std::to_string(Engine::WallClock::UtcNowSeconds());
    // The name is the path, the reason word and the time in seconds, such as ".damaged-100" after
    // the path. If that is taken, "-2" is added, then "-3", until a free name is found.
    std::string aside = stem;
    for (int n = 2; Engine::FileSystem::FileExists(aside) || Engine::FileSystem::DirectoryExists(aside); ++n)
        aside = stem + "-" + std::to_string(n);

    // After a rename the path is free. After the copy below, the old file still stands there until
    // the next write of this kind replaces it.
    bool kept = Engine::FileSystem::Rename(path, aside);
    if (!kept) {
        // Keep a copy instead, so the new save does not replace the only one.
        if (std::optional<std::string> text = Engine::FileSystem::ReadAllText(path))
            kept = Engine::FileSystem::WriteAllText(aside, *text);
    }
    if (kept) {
        Engine::Log::Error("Save file " + path + " cannot be loaded: " + reason + ". It is kept as " + aside +
                           " and " + SaveInfoKinds::SetName(type) + " starts as new.");
        return true;
    }
    // TakeTexts looks at this flag and leaves the kind out, so the only copy of the old content
    // stays on disk.
    holdWrites_[static_cast<size_t>(type)] = true;
    Engine::Log::Error("Save file " + path + " cannot be loaded: " + reason +
                       ". It cannot be set aside either, so " + SaveInfoKinds::SetName(type) +
                       " starts as new and is not saved during this run.");
    return false;
}

// ---- Writing ----

bool SaveInfoManager::SerializeSet(SaveInfoType type, std::string& out) const {
    // Generic, because each slot points to a different set type. A null slot is logged and still
    // written as null, which LoadKind reads back as a kind that starts as new.
    auto emit = [&](const auto& slot) {
        if (!slot) Engine::Log::Error(std::string(SaveInfoKinds::SetName(type)) + " was null");
        SaveFile::Append(out, slot);  // an absent set as null
        return true;
    };
    // There is no default case, so a compiler that checks switches over enums can point out a kind
    // without a case here.
    switch (type) {
        case SaveInfoType::Area:
            return emit(areaInfo_);
        case SaveInfoType::Harveset:
            return emit(harvestInfo_);
        case SaveInfoType::Planter:
            return emit(planterInfo_);
        case SaveInfoType::Forest:
            return emit(forestInfo_);
        case SaveInfoType::Peeling:
            return emit(peelingInfo_);
        case SaveInfoType::Machine:
            return emit(machineInfo_);
        case SaveInfoType::Setting:
            return emit(settingInfo_);
        case SaveInfoType::MakingOrder:
            return emit(makingOrderInfo_);
        case SaveInfoType::WaitingOrder:
            return emit(waitingOrderInfo_);
        case SaveInfoType::CompleteOrder:
            return emit(completeOrderInfo_);
        case SaveInfoType::Porter:
            return emit(porterInfo_);
        case SaveInfoType::Cutting:
            return emit(cuttingInfo_);
        case SaveInfoType::Storage:
            return emit(storageInfo_);
        case SaveInfoType::Reception:
            return emit(receptionInfo_);
        case SaveInfoType::Task:
            return emit(taskInfo_);
        case SaveInfoType::SpecialEvent:
            return emit(eventDetailInfo_);
        case SaveInfoType::AutoOrder:
            return emit(autoOrderInfo_);
        case SaveInfoType::Manager:
            return emit(managerInfo_);
        case SaveInfoType::Manual:
            return emit(manualDetailInfo_);
        case SaveInfoType::MineralCave:
            return emit(mineralCaveInfo_);
        case SaveInfoType::Train:
            return emit(trainDetailInfo_);
        case SaveInfoType::Invaild:
            break;
    }
    // Reached for Invaild or a value outside the enum. Nothing was appended, and TakeTexts counts
    // the kind as failed.
    return false;
}

// With a delay set, this only marks the kind, and true means accepted, not written. Without a
// delay the file is written before the call returns, and the result tells whether that worked.
bool SaveInfoManager::WriteSaveInfo(SaveInfoType saveType) {
    if (writeDelay_ > 0.0f && SaveInfoKinds::IsKind(saveType)) {
        // Only the first mark starts the timer; later ones do not push it back. With a delay of 2
        // seconds and marks at 0 and 1.5, both kinds are due at 2, so steady changes cannot
        // postpone a write for ever.
        if (!pending_.any()) writeTimer_ = writeDelay_;
        pending_.set(static_cast<size_t>(saveType));
        // The preferences wait for these files: both stores commit at one moment.
        Engine::PlayerPrefs::HoldCommits(true);
        return true;
    }
    // Tested before a bit is set, since the kind's number is used as an index into the bit set.
    if (!SaveInfoKinds::IsKind(saveType)) return false;
    Kinds one;
    one.set(static_cast<size_t>(saveType));
    return WriteKinds(one);
}

// Writes what is marked and returns when it is done. The result is true when nothing was marked or
// when each marked kind was written.
bool SaveInfoManager::SaveAll() {
    // Waits for the background write first. Kinds that failed there are marked again by Written
    // and so go along with the write below.
    TakeBackgroundWrite(true);
    return !pending_.any() || WriteKinds(pending_);
}

void SaveInfoManager::WriteDelay(float seconds) {
    // Zero and negative values both mean no delay, and whatever is still marked is then written at
    // once. A timer already running keeps its remaining time; a new positive delay counts from its
    // next start.
    writeDelay_ = seconds > 0.0f ? seconds : 0.0f;
    if (writeDelay_ == 0.0f) SaveAll();
}

void SaveInfoManager::LateUpdate() {
    // Collects a finished background write without waiting, even when nothing is marked, so its
    // failures are noticed and the preferences are released.
    TakeBackgroundWrite(false);
    if (!pending_.any()) return;
    // Counts unscaled time, so the wait does not depend on the game's time scale.
    writeTimer_ -= Engine::Time::unscaledDeltaTime();
    if (writeTimer_ > 0.0f) return;
    // Without a delay a kind can still be marked here, after a write that failed. If a background
    // write is under way, the timer stays at or below zero, so the next one begins in the frame
    // that finds the first finished.
    if (!background_ || writeDelay_ == 0.0f)
        SaveAll();
    else if (!inFlight_.any())  // else these follow the files still on their way, once they are written
        BeginBackgroundWrite();
}

// Texts are made here, on the calling side, so later changes to the sets do not affect the files
// being written. A kind changed meanwhile is marked again and goes with the next write.
void SaveInfoManager::BeginBackgroundWrite() {
    std::vector<Engine::PlayerPrefs::FileText> files;
    std::vector<size_t> kindOf;
    TakeTexts(pending_, files, kindOf);
    if (!files.empty()) {
        // When the commit is refused, its texts are given up and only the marks are restored. The
        // next flush makes new texts and so saves the newer values.
        if (!Engine::PlayerPrefs::BeginCommitWithFiles(std::move(files))) {
            // Another write of the store is not taken yet: these wait for the next flush.
            for (size_t k : kindOf) pending_.set(k);
            writeTimer_ = writeDelay_;
            return;
        }
        // kindOf is kept because the results come back by position: entry i of the result belongs
        // to entry i of this list.
        inFlightKinds_ = std::move(kindOf);
        for (size_t k : inFlightKinds_) inFlight_.set(k);
    }
    // With nothing marked any more the preferences may commit by themselves again; a change marked
    // later holds them back anew.
    Engine::PlayerPrefs::HoldCommits(pending_.any());
}

// Takes the result of the background write, if there is one. With wait set it asks FinishCommit to
// wait for the end; otherwise an unfinished write stays in flight and is asked about again later.
void SaveInfoManager::TakeBackgroundWrite(bool wait) {
    if (!inFlight_.any()) return;
    const std::optional<std::vector<bool>> done = Engine::PlayerPrefs::FinishCommit(wait);
    if (!done) return;
    // The in-flight state is cleared before Written runs, so a failed kind is then marked as
    // pending only and not as both.
    inFlight_.reset();
    const std::vector<size_t> kindOf = std::move(inFlightKinds_);
    inFlightKinds_.clear();
    Written(kindOf, *done);
}

// The place where marked kinds are written at the end; the destructor does not write them.
void SaveInfoManager::OnDestroy() {
    SaveAll();
}

SaveInfoManager::~SaveInfoManager() {
    // Collects the write under way so that its result is known before the object goes. Kinds that
    // failed in it are marked again and so show up in the error below.
    TakeBackgroundWrite(true);
    RecordLoads::Replaced();
    // Without a save system nothing writes the files any more: the preferences go on alone.
    if (pending_.any()) Engine::Log::Error("Save files not written when the save system ended");
    Engine::PlayerPrefs::HoldCommits(false);
}

// Turns the given kinds into file texts and removes their marks. The two output lists grow
// together, so files[i] is the text of kind kindOf[i]. A kind that yields no text or is blocked is
// left out of both and makes the result false.
bool SaveInfoManager::TakeTexts(Kinds kinds, std::vector<Engine::PlayerPrefs::FileText>& files,
                                std::vector<size_t>& kindOf) {
    bool ok = true;
    for (size_t k = 1; k <= SaveInfoKinds::Count; ++k) {
        if (!kinds.test(k)) continue;
        const auto type = static_cast<SaveInfoType>(k);
        // The mark goes away for skipped kinds as well, so a blocked kind is not tried again until
        // something marks it. kinds is a copy, so clearing pending_ does not disturb the loop when
        // the caller passed pending_ itself.
        pending_.reset(k);
        std::string text;
        if (!SerializeSet(type, text) || text.empty()) {
            ok = false;
            continue;
        }
        // Set by SetAside when the old file could be neither moved nor copied; writing now would
        // destroy it.
        if (holdWrites_[k]) {
            Engine::Log::Error(std::string(SaveInfoKinds::SetName(type)) +
                               " is not saved: its unreadable file is still in the way");
            ok = false;
            continue;
        }
        files.push_back({GetSavePath(type), std::move(text)});
        kindOf.push_back(k);
    }
    return ok;
}

// Deals with the result of both the direct and the background write. Kinds not written are marked
// again, the timer restarts for the next try, and the error is logged only when a run of failures
// begins.
bool SaveInfoManager::Written(const std::vector<size_t>& kindOf, const std::vector<bool>& done) {
    bool ok = true;
    std::string failed;
    for (size_t i = 0; i < kindOf.size(); ++i) {
        // A result list shorter than the kinds counts as failure for the rest: with three kinds
        // and two results, the third is marked again.
        if (i < done.size() && done[i]) continue;
        ok = false;
        pending_.set(kindOf[i]);
        failed += (failed.empty() ? "" : ", ") + GetSavePath(static_cast<SaveInfoType>(kindOf[i]));
    }
    if (pending_.any() && !ok) {
        writeTimer_ = writeDelay_;
        // Once when it begins, not at every try: the files say why in the lines before.
        if (!writesFailing_)
            Engine::Log::Error("Progress is not being saved: " + failed + " in " + PathUtilsEx::FilesDir() +
                               " could not be written; save files not written stay marked and are tried "
                               "again");
        writesFailing_ = true;
    } else if (writesFailing_ && ok && !kindOf.empty()) {
        // Every kind that failed was marked again and went with this write.
        writesFailing_ = false;
        // Needs at least one file in this write; an empty one proves nothing about whether writing
        // works again.
        Engine::Log::Info("Progress is saved again: every save file is written");
    }
    // The preferences are held back as long as a kind is marked, so they do not get ahead of the
    // files they belong to.
    Engine::PlayerPrefs::HoldCommits(pending_.any());
    return ok;
}

bool SaveInfoManager::WriteKinds(Kinds kinds) {
    std::vector<Engine::PlayerPrefs::FileText> files;
    std::vector<size_t> kindOf;
    bool ok = TakeTexts(kinds, files, kindOf);
    // One commit for the preferences and these files; a file not written stays pending and is tried again.
    const std::vector<bool> done = Engine::PlayerPrefs::CommitWithFiles(files);
    // Written is called first, so its marks and log lines are made even when TakeTexts already
    // failed. The result is true only if each kind gave a text and each file was written.
    return Written(kindOf, done) && ok;
}

// The change goes through WriteSaveInfo, so with a delay set the new language is in memory at once
// and reaches the file later.
void SaveInfoManager::ChangeLanguaue(int language) {
    if (settingInfo_) settingInfo_->language = language;
    WriteSaveInfo(SaveInfoType::Setting);
}

// ---- Readers of the kinds that depend on the layout ----

void SaveInfoManager::ReadAreaInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave) {
    // The pattern of the layout readers: the first callback builds the set when there is no usable
    // file, the second adds what the layout has and the loaded set lacks. autoSave decides whether
    // the result is marked for writing.
    const Prepared r = Prepare(
        SaveInfoType::Area, areaInfo_, [&] { return Defaults().NewAreaInfo(*this, gameInfo); },
        [&](AreaInfoSet& set) { return Defaults().TopUpAreaInfo(*this, set, gameInfo); });
    if (autoSave && r.changed) WriteSaveInfo(SaveInfoType::Area);
    // Runs even when nothing changed, because loading replaced the whole set and the table must
    // match the new one.
    RebuildAreaTypeDic();
}

void SaveInfoManager::ReadHarvestInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave) {
    const Prepared r = Prepare(
        SaveInfoType::Harveset, harvestInfo_, [&] { return Defaults().NewHarvestInfo(*this, gameInfo); },
        [&](HarvestInfoSet& set) { return Defaults().TopUpHarvestInfo(*this, set, gameInfo); });
    if (autoSave && r.changed) WriteSaveInfo(SaveInfoType::Harveset);
}

void SaveInfoManager::ReadPlanterInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave) {
    const Prepared r = Prepare(
        SaveInfoType::Planter, planterInfo_, [&] { return Defaults().NewPlanterInfo(*this, gameInfo); },
        [&](PlanterInfoSet& set) { return Defaults().TopUpPlanterInfo(*this, set, gameInfo); });
    if (autoSave && r.changed) WriteSaveInfo(SaveInfoType::Planter);
}

void SaveInfoManager::ReadForestInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave) {
    const Prepared r = Prepare(
        SaveInfoType::Forest, forestInfo_, [&] { return Defaults().NewForestInfo(*this, gameInfo); },
        [&](ForestInfoSet& set) { return Defaults().TopUpForestInfo(*this, set, gameInfo); });
    if (autoSave && r.changed) WriteSaveInfo(SaveInfoType::Forest);
}

void SaveInfoManager::ReadPeelingInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave) {
    const Prepared r = Prepare(
        SaveInfoType::Peeling, peelingInfo_, [&] { return Defaults().NewPeelingInfo(*this, gameInfo); },
        [&](PeelingInfoSet& set) { return Defaults().TopUpPeelingInfo(*this, set, gameInfo); });
    if (autoSave && r.changed) WriteSaveInfo(SaveInfoType::Peeling);
}

void SaveInfoManager::ReadCuttingInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave) {
    const Prepared r = Prepare(
        SaveInfoType::Cutting, cuttingInfo_, [&] { return Defaults().NewCuttingInfo(*this, gameInfo); },
        [&](CuttingInfoSet& set) { return Defaults().TopUpCuttingInfo(*this, set, gameInfo); });
    // The table is taken from the completed set, so machines just added by the top-up are in it.
    RebuildStorageToCuttingDic();
    if (autoSave && r.changed) WriteSaveInfo(SaveInfoType::Cutting);
}

void SaveInfoManager::ReadStorageInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave) {
    // Piles added to a saved set reach the file with the next storage write.
    const Prepared r = Prepare(
        SaveInfoType::Storage, storageInfo_, [&] { return Defaults().NewStorageInfo(*this, gameInfo); },
        [&](StorageInfoSet& set) { return Defaults().TopUpStorageInfo(*this, set, gameInfo); });
    // A new set is not checked, only one read from a file. True means the check altered values,
    // and the corrected set is then written.
    const bool clamped =
        !r.fresh && SavedValueCheck::Storages(*storageInfo_, GetSavePath(SaveInfoType::Storage));
    if (autoSave && (r.fresh || clamped)) WriteSaveInfo(SaveInfoType::Storage);
}

void SaveInfoManager::ReadReceptionInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave) {
    const Prepared r = Prepare(
        SaveInfoType::Reception, receptionInfo_, [&] { return Defaults().NewReceptionInfo(*this, gameInfo); },
        [&](ReceptionInfoSet& set) { return Defaults().TopUpReceptionInfo(*this, set, gameInfo); });
    // Refreshed after each load, as the desk's id may differ in the set just read.
    RebuildReceptionAreaID();
    if (autoSave && r.changed) WriteSaveInfo(SaveInfoType::Reception);
}

void SaveInfoManager::ReadMineralCaveDetailInfo(const std::vector<AreaInfo>& gameInfo) {
    const Prepared r = Prepare(
        SaveInfoType::MineralCave, mineralCaveInfo_,
        [&] { return Defaults().NewMineralCaveInfo(*this, gameInfo); },
        [&](MineralCaveInfoSet& set) { return Defaults().TopUpMineralCaveInfo(*this, set, gameInfo); });
    // Only a new set is marked here; records added by the top-up go out with the next write of
    // this kind.
    if (r.fresh) WriteSaveInfo(SaveInfoType::MineralCave);
    Defaults().AfterReadMineralCaveInfo(*this);
}

void SaveInfoManager::ReadTrainDetailInfo(const std::vector<AreaInfo>& gameInfo) {
    const Prepared r = Prepare(
        SaveInfoType::Train, trainDetailInfo_, [&] { return Defaults().NewTrainDetailInfo(*this, gameInfo); },
        [&](TrainDetailInfoSet& set) { return Defaults().TopUpTrainDetailInfo(*this, set, gameInfo); });
    // Unlike the caves above, a set that was only topped up is marked as well.
    if (r.changed) WriteSaveInfo(SaveInfoType::Train);
}

void SaveInfoManager::ReadPorterInfo(const std::vector<AreaInfo>& gameInfo, bool autoSave) {
    const Prepared r = Prepare(
        SaveInfoType::Porter, porterInfo_, [&] { return Defaults().NewPorterInfo(*this, gameInfo); },
        [&](PorterInfoSet& set) { return Defaults().TopUpPorterInfo(*this, set, gameInfo); });
    // Adds the routes to the region table beside the other areas. CreateRegionToAreaDic must have
    // run just before: this only appends, so the same ids would otherwise be listed twice.
    for (const auto& [id, route] : *porterInfo_) regionToAreaDic_[route.region].push_back(route.areaID);
    if (autoSave && r.fresh) WriteSaveInfo(SaveInfoType::Porter);
    // Comes after the table is complete, because the birth areas are drawn from it.
    CheckPorterBornAreaID();
    // Walks every route and stevedore and builds text for each, so it runs only when both debug
    // switches are on.
    if (LogUtil::_isDebug && Debuger::EnableDebug()) LogPorterStates();
}

void SaveInfoManager::LogPorterStates() const {
    for (const auto& [id, route] : *porterInfo_) {
        for (const Stevedore& porter : route.stevedores) {
            Debuger::Log(StringFormat::Format("搬运工状态输出 porter:{0} stevedore:{1} stevedoreState:{2}",
                                              route.areaID.str(), porter.ID, ToString(porter.state)),
                         1);
            Debuger::Log("搬运工状态输出 tarAreaID:" + porter.tarAreaID + " fromAreaID:" + porter.fromAreaID +
                             " bornAreaID:" + porter.bornAreaID,
                         1);
        }
    }
}

// ---- Readers of the kinds without layout ----

void SaveInfoManager::ReadManagerDetailInfo() {
    const Prepared r = Prepare(
        SaveInfoType::Manager, managerInfo_, [&] { return Defaults().NewManagerDetailInfo(*this); },
        [](ManagerInfoSet&) { return false; });
    // The second callback changes nothing and returns false, so a loaded set is never marked here.
    if (r.fresh) WriteSaveInfo(SaveInfoType::Manager);
}

void SaveInfoManager::ReadAutoOrderInfo() {
    const Prepared r = Prepare(
        SaveInfoType::AutoOrder, autoOrderInfo_, [&] { return Defaults().NewAutoOrderInfo(*this); },
        [](AutoOrderInfoSet& set) {
            // The check returns whether it altered a value, and that result becomes r.changed. A
            // file with sound values is therefore not rewritten at each start.
            return SavedValueCheck::Orders(set, GetSavePath(SaveInfoType::AutoOrder));
        });
    if (r.changed) WriteSaveInfo(SaveInfoType::AutoOrder);
}

void SaveInfoManager::ReadMakingOrderInfo() {
    const Prepared r = Prepare(
        SaveInfoType::MakingOrder, makingOrderInfo_, [&] { return Defaults().NewMakingOrderInfo(*this); },
        [](OrderInfoSet& set) {
            return SavedValueCheck::Orders(set, GetSavePath(SaveInfoType::MakingOrder));
        });
    if (r.changed) WriteSaveInfo(SaveInfoType::MakingOrder);
}

void SaveInfoManager::ReadWaitingOrderInfo() {
    const Prepared r = Prepare(
        SaveInfoType::WaitingOrder, waitingOrderInfo_, [&] { return Defaults().NewWaitingOrderInfo(*this); },
        [&](OrderInfoSet& set) {
            const bool clamped = SavedValueCheck::Orders(set, GetSavePath(SaveInfoType::WaitingOrder));
            // The trim stands on the left of || so that it runs in any case; the other way round,
            // a clamped set would skip it. Either change alone is enough to have the file written.
            return Defaults().TrimWaitingOrderInfo(*this, set) || clamped;
        });
    if (r.changed) WriteSaveInfo(SaveInfoType::WaitingOrder);
}

void SaveInfoManager::ReadSettingInfo() {
    const Prepared r = Prepare(
        SaveInfoType::Setting, settingInfo_, [&] { return Defaults().NewSettingInfo(*this); },
        [](SettingInfo&) { return false; });
    if (r.fresh) WriteSaveInfo(SaveInfoType::Setting);
}

void SaveInfoManager::ReadCompleteOrderInfo() {
    const Prepared r = Prepare(
        SaveInfoType::CompleteOrder, completeOrderInfo_,
        [&] { return Defaults().NewCompleteOrderInfo(*this); },
        [](OrderInfoSet& set) {
            return SavedValueCheck::Orders(set, GetSavePath(SaveInfoType::CompleteOrder));
        });
    // New and corrected sets are both marked, as changed is also true for a new one.
    if (r.changed) WriteSaveInfo(SaveInfoType::CompleteOrder);
}

void SaveInfoManager::ReadTaskInfo() {
    const Prepared r = Prepare(
        SaveInfoType::Task, taskInfo_, [&] { return Defaults().NewTaskInfo(*this); },
        [&](TaskDetailInfo& set) { return Defaults().TopUpTaskInfo(*this, set); });
    // Covers a new task set and one the top-up has added to.
    if (r.changed) WriteSaveInfo(SaveInfoType::Task);
}

void SaveInfoManager::ReadEventDetailInfo() {
    const Prepared r = Prepare(
        SaveInfoType::SpecialEvent, eventDetailInfo_, [&] { return Defaults().NewEventDetailInfo(*this); },
        [](EventDetailInfoSet&) { return false; });
    if (r.fresh) WriteSaveInfo(SaveInfoType::SpecialEvent);
}

void SaveInfoManager::ReadManualDetailInfo() {
    const Prepared r = Prepare(
        SaveInfoType::Manual, manualDetailInfo_, [&] { return Defaults().NewManualDetailInfo(*this); },
        [](ManualDetailInfo&) { return false; });
    if (r.fresh) WriteSaveInfo(SaveInfoType::Manual);
}

// ---- Derived tables ----

void SaveInfoManager::RebuildAreaTypeDic() {
    // Cleared before the null test, so without a set the table is empty and not out of date.
    areaTypeDic_.clear();
    if (!areaInfo_) return;
    for (const auto& [id, area] : *areaInfo_) areaTypeDic_[area.type].push_back(area.areaID);
}

void SaveInfoManager::RebuildStorageToCuttingDic() {
    storageToCuttingDic_.clear();
    if (!cuttingInfo_) return;
    // Maps an output pile to the machine that fills it. If two machines name the same pile, the
    // later one in the set's order replaces the earlier.
    for (const auto& [id, machine] : *cuttingInfo_)
        storageToCuttingDic_.insert_or_assign(machine.proStorageID, machine.areaID.str());
}

void SaveInfoManager::RebuildReceptionAreaID() {
    // Copies the id of the first desk. With no desk loaded, receptionAreaID_ keeps the value it
    // had.
    if (const ReceptionDetailInfo* desk = FirstOf(receptionInfo_.get())) receptionAreaID_ = desk->areaID;
}

void SaveInfoManager::CreateRegionToAreaDic() {
    // Starts from an empty table, so calling this again adds no id twice. It also removes the
    // porter routes, which only ReadPorterInfo puts in.
    regionToAreaDic_ = {};
    auto add = [&](auto* set) {
        if (!set) return;
        for (const auto& entry : *set) {
            // Keyed sets yield pairs and the list kinds yield plain records. The test is made at
            // compile time, so one lambda serves both forms.
            if constexpr (requires { entry.second; })
                regionToAreaDic_[entry.second.region].push_back(entry.second.areaID);
            else
                regionToAreaDic_[entry.region].push_back(entry.areaID);
        }
    };
    // The order of these calls is the order of the ids within a region: forests come before
    // harvest huts, and so on.
    add(forestInfo_.get());
    add(harvestInfo_.get());
    add(planterInfo_.get());
    add(storageInfo_.get());
    add(cuttingInfo_.get());
    add(peelingInfo_.get());
    add(mineralCaveInfo_.get());
    add(trainDetailInfo_.get());
}

const std::vector<std::string>* SaveInfoManager::AreasOfRegion(UIRegionType region) const {
    const std::vector<std::string>* areas = regionToAreaDic_.TryGet(region);
    // An empty list is reported as null too, so a caller with a result may index into it without
    // testing the size.
    return areas && !areas->empty() ? areas : nullptr;
}

UIRegionType SaveInfoManager::GetPorterBornRegion(UIRegionType startRegion, UIRegionType endRegion) const {
    auto isMain = [&](UIRegionType r) {
        for (UIRegionType m : mainStorageArea_)
            if (m == r) return true;
        return false;
    };
    // The start is tested first and wins when both ends qualify. From LogStorage_1 to PeeledLog_1
    // the answer is LogStorage_1; if only the end is one of the three, the end is taken.
    if (isMain(startRegion)) return startRegion;
    if (isMain(endRegion)) return endRegion;
    return UIRegionType::None;
}

std::string SaveInfoManager::GetPorterBornAreaID(UIRegionType region) const {
    const std::vector<std::string>* areas = AreasOfRegion(region);
    if (!areas) return "";
    // Picks one area of the region at random. This relies on Range leaving out its upper bound:
    // with three areas the index has to be 0, 1 or 2.
    return (*areas)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(areas->size())))];
}

void SaveInfoManager::CheckPorterBornAreaID() {
    // Runs once per preference store. The key is set before the porter write below, so both can go
    // out in the same commit.
    if (Engine::PlayerPrefs::HasKey(kCheckPorterBornAreaIDKey)) return;
    Engine::PlayerPrefs::SetString(kCheckPorterBornAreaIDKey, "value");
    if (porterInfo_) {
        for (auto& [id, route] : *porterInfo_) {
            for (Stevedore& porter : route.stevedores) {
                const UIRegionType bornRegion = GetPorterBornRegion(route.startRegion, route.endRegion);
                // True when the birth region is the route's end. A route from LogStorage_1 to
                // PeeledLog_1 gives false; one from some other region to ProductStorage_1 gives
                // true.
                porter.isOriginTarArea = bornRegion == route.endRegion;
                // Drawn anew for each stevedore, so porters of one route may get different areas
                // when the region has several.
                porter.bornAreaID = GetPorterBornAreaID(bornRegion);
            }
        }
    }
    // Marked even if no stevedore was changed; the porter set and the key are then saved together.
    WriteSaveInfo(SaveInfoType::Porter);
}

// ---- Lookups ----

ReceptionDetailInfo* SaveInfoManager::GetReceptionAreaInfo() {
    return FirstOf(receptionInfo_.get());
}

HarvestDetailInfo* SaveInfoManager::GetHarvestAreaInfo(const std::string& areaID) {
    return ByAreaID(harvestInfo_.get(), areaID);
}

PlanterDetailInfo* SaveInfoManager::GetPlanterAreaInfo(const std::string& areaID) {
    return ByAreaID(planterInfo_.get(), areaID);
}

ForestDetailInfo* SaveInfoManager::GetForestAreaInfo(const std::string& areaID) {
    return ByAreaID(forestInfo_.get(), areaID);
}

std::pair<HarvestDetailInfo*, Worker*> SaveInfoManager::GetHarvestAreaAndWorkerByID(int ID) {
    // Searches the huts in set order and gives the hut together with its worker, or two nulls. The
    // two methods by worker id below take one half of this pair each.
    return HutOfWorker(harvestInfo_.get(), ID);
}

std::pair<PlanterDetailInfo*, Worker*> SaveInfoManager::GetPlanterAreaAndWorkerByID(int ID) {
    return HutOfWorker(planterInfo_.get(), ID);
}

HarvestDetailInfo* SaveInfoManager::GetHarvestAreaInfoByWorkerID(int ID) {
    return GetHarvestAreaAndWorkerByID(ID).first;
}

PlanterDetailInfo* SaveInfoManager::GetPlanterByWorkerID(int ID) {
    return GetPlanterAreaAndWorkerByID(ID).first;
}

Worker* SaveInfoManager::GetWorkerByID(const std::string& areaID, int ID) {
    // An exact lookup: an unknown areaID gives null here and does not fall back to the first hut.
    HarvestDetailInfo* hut = harvestInfo_ ? harvestInfo_->TryGet(areaID) : nullptr;
    return hut ? WithID(hut->workers, ID) : nullptr;
}

Worker* SaveInfoManager::GetHarvestWorkerByID(int ID) {
    return GetHarvestAreaAndWorkerByID(ID).second;
}

Worker* SaveInfoManager::GetPlanterWorkerByID(int ID) {
    return GetPlanterAreaAndWorkerByID(ID).second;
}

Tree* SaveInfoManager::GetTreeByID(const std::string& areaID, int ID) {
    ForestDetailInfo* forest = forestInfo_ ? forestInfo_->TryGet(areaID) : nullptr;
    // Searches this one forest only. The overload with just an ID goes through all of them, so the
    // answers can differ if an ID occurs in several forests.
    return forest ? WithID(forest->trees, ID) : nullptr;
}

Tree* SaveInfoManager::GetTreeByID(int ID) {
    if (!forestInfo_) return nullptr;
    for (auto& [id, forest] : *forestInfo_)
        if (Tree* tree = WithID(forest.trees, ID)) return tree;
    return nullptr;
}

bool SaveInfoManager::HasPriorityOrder() const {
    // The search changes nothing, so the cast only lets this const method share it with
    // GetPriorityOrder.
    return const_cast<SaveInfoManager*>(this)->GetPriorityOrder() != nullptr;
}

OrderInfo* SaveInfoManager::GetPriorityOrder() {
    if (!makingOrderInfo_) return nullptr;
    // Should several orders have the Priority state, the first in the set's order is returned.
    for (auto& [id, order] : *makingOrderInfo_)
        if (order.state == UIOrderState::Priority) return &order;
    return nullptr;
}

std::optional<std::vector<MachineDetailInfo*>> SaveInfoManager::GetActingMachineList(int) const {
    return std::nullopt;
}

int SaveInfoManager::GetCuttingUnlockNum(int id) const {
    // The condition adds 1 or 0 for each machine. Level 0 counts as not unlocked: machines of this
    // ID at levels 0, 1 and 3 give 2.
    int n = 0;
    if (cuttingInfo_)
        for (const auto& [key, machine] : *cuttingInfo_) n += machine.ID == id && machine.level > 0;
    return n;
}

int SaveInfoManager::GetPeelingUnlockNum() const {
    // Counts as in GetCuttingUnlockNum, but over all peeling machines whatever their ID.
    int n = 0;
    if (peelingInfo_)
        for (const auto& [key, machine] : *peelingInfo_) n += machine.level > 0;
    return n;
}

PorterDetailInfo* SaveInfoManager::GetPorterByStartRegion(UIRegionType startRegion) {
    if (!porterInfo_) return nullptr;
    // Several routes may begin in the same region; the first one in the set's order is returned.
    for (auto& [id, route] : *porterInfo_)
        if (route.startRegion == startRegion) return &route;
    return nullptr;
}

std::string SaveInfoManager::GetLogTruckAreaID() const {
    if (porterInfo_)
        for (const auto& [id, route] : *porterInfo_)
            if (route.type == UIPorterType::LogTruck) return route.areaID;
    return "";
}

TaskInfo* SaveInfoManager::GetTaskInfoByID(int id) {
    // taskInfo_ is one record with a list inside, not a set, so the pointer is tested here and the
    // list is searched.
    if (!taskInfo_) return nullptr;
    for (TaskInfo& task : taskInfo_->infos)
        if (task.id == id) return &task;
    return nullptr;
}

EventDetailInfo* SaveInfoManager::GetEventDetialInfo(const std::string& id) {
    // The events form a plain list without keys, hence the search by id.
    if (!eventDetailInfo_) return nullptr;
    for (EventDetailInfo& e : *eventDetailInfo_)
        if (e.id == id) return &e;
    return nullptr;
}

// Works out the price of one unit of a prop: the gold value of the cutting level, divided by the
// prop's brenlowValue. The level is the highest reached by the player's machines of that kind.
BigNum SaveInfoManager::GetCuttingPropPrice(int propId) const {
    const ConfigManager* config = ConfigManager::I();
    if (!config || config->Cutting_Configs.empty()) {
        Engine::Log::Error("GetCuttingPropPrice: no cutting table");
        return BigNum();
    }
    int kind = 0;
    // When no row matches the prop, the first row and kind 0 remain in use. The loop does not stop
    // at a match, so with several matching rows the last one counts.
    const CuttingConfig* row = &config->Cutting_Configs.front();
    for (const CuttingConfig& c : config->Cutting_Configs) {
        if (c.brenlowType == propId) {
            kind = c.id;
            row = &c;
        }
    }
    // Starts at 1, so a prop has a price before any machine is unlocked. Machines at levels 0, 2
    // and 3 give level 3.
    int level = 1;
    if (cuttingInfo_)
        for (const auto& [key, machine] : *cuttingInfo_)
            if (machine.ID == kind) level = std::max(level, machine.level);
    const CuttingLevelConfig* levelRow = config->GetCuttingLevelConfig(kind, level);
    // Rules out a missing level row and a divisor of zero or less before the division below.
    if (!levelRow || row->brenlowValue <= 0) {
        Engine::Log::Error("GetCuttingPropPrice: no price for prop " + std::to_string(propId) +
                           " (cutting kind " + std::to_string(kind) + ", level " + std::to_string(level) +
                           ")");
        return BigNum();
    }
    // A goldValue of 100 with a brenlowValue of 4 gives 25. The divisor is made a float, so the
    // division is not a whole-number one.
    return BigNum(levelRow->goldValue) / static_cast<float>(row->brenlowValue);
}

}  // namespace Brenlow::UI

// Generates the singleton's members for this class in this translation unit. It stands outside the
// namespace because an explicit instantiation must be placed in a namespace that encloses the
// template.
template class Singleton<Brenlow::UI::SaveInfoManager>;
