/*
 * Builds the records of a new save and fills the gaps of a saved one, from the level's layout
 * areas and the config tables. A kind's New and TopUp functions usually share one path: EachOfType
 * picks the areas, a lookup in the set skips those it already holds, and a builder makes a record
 * for each of the others. Top-ups of forests, caves and trains can also alter records already
 * there. The storage and porter builders ask the save manager about other kinds too. A static
 * object at the end registers these rules with SaveInfoManager as the program loads.
 */
#include "sim/SaveDefaults.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/EventHelper.h"
#include "sim/ManagerHelper.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/TaskHelper.h"
#include "sim/TrainHelper.h"

// Fresh sets hold one default record per layout area of their kind; a top-up adds the records of layout
// areas a saved set lacks, in layout order. Every new record of the hut, forest, peeling and porter kinds
// draws its number k from the kind's counter in the preference store ("Harvest", "Forest", ...), and the
// ids of its workers, trees and porters are built from it.

namespace Brenlow::UI {

namespace {

const ConfigManager& Config() {
    // The config manager must exist before a record is built: its instance pointer is dereferenced
    // here directly.
    return *ConfigManager::I();
}

// The layout areas of one kind, in layout order.
template <class F>
void EachOfType(const std::vector<AreaInfo>& areas, AreaType type, F&& f) {
    for (const AreaInfo& area : areas)
        if (area.type == type) f(area);
}

int NextKey(AreaType type) {
    // The text ToString gives for the type is the counter's key, so changing that text would move
    // the kind to another counter.
    return PlayerHelper::GetTypeCurrentKeyID(ToString(type));
}

// A new record for every area of that kind the set lacks. `make(area, topUp)` builds it.
template <class Set, class Make>
bool AddMissing(Set& set, const std::vector<AreaInfo>& areas, AreaType type, bool topUp, Make&& make) {
    bool added = false;
    EachOfType(areas, type, [&](const AreaInfo& area) {
        // This check comes before `make` because building a record may draw a number from the
        // kind's counter; an area the set holds draws none. If the layout lists an areaID twice,
        // the first one wins.
        if (set.contains(area.areaID)) return;
        auto record = make(area);
        // Only a top-up looks up the manager's outfit for the area; in a fresh set the record
        // keeps the outfit it was constructed with.
        if (topUp) record.managerOutfit = ManagerHelper::GetManagerOutfitSkin(area.areaID);
        set.insert_or_assign(area.areaID, std::move(record));
        added = true;
    });
    return added;
}

// Shared by harvest and planter huts. `Detail` must have a constructor taking these arguments in
// this order, and a sortID, which is set separately.
template <class Detail>
Detail Hut(const AreaInfo& area, int quantity, int idBase) {
    const int k = NextKey(area.type);
    SaveList<Worker> workers = SaveList<Worker>::Empty();
    for (int i = 0; i < quantity; ++i) {
        Worker& w = workers.emplace_back();
        w.areaID = area.areaID;
        // With idBase 100000, k = 4 and three workers the ids are 104000, 104001 and 104002. Ids
        // of two huts stay apart as long as a hut has at most 1000 workers.
        w.ID = idBase + 1000 * k + i;
    }
    Detail hut(area.areaID, area.level, std::move(workers), area.region, area.startRegion, area.endRegion);
    hut.sortID = area.sortID;
    return hut;
}

HarvestDetailInfo NewHarvest(const AreaInfo& area) {
    const HarvestConfig* row = Config().GetHarvestConfig(area.level);
    // A level without a config row still gives a hut, but one with no workers.
    return Hut<HarvestDetailInfo>(area, row ? row->quantity : 0, 100000);
}

PlanterDetailInfo NewPlanter(const AreaInfo& area) {
    const PlanterConfig* row = Config().GetPlanterConfig(area.level);
    // The other base keeps planter ids apart from harvest ids although each kind counts k on its
    // own: k = 4 gives 204000 here and 104000 for a harvest hut. This holds while k stays below
    // 100.
    return Hut<PlanterDetailInfo>(area, row ? row->quantity : 0, 200000);
}

int TreeHp(const TreeConfig* row) {
    // A tree kind without a config row gets 0 hp, and through PlantNew a maxHp of 0 as well.
    return row ? row->hp : 0;
}

// Resets a tree to full health, planted at `now`. It leaves type and key alone: AddedForest and
// AddTreeSpots rely on that to keep the layout's values, and NewForest sets the type itself
// afterwards.
void PlantNew(Tree& tree, const std::string& areaID, int hp, int64_t now, int ID) {
    tree.hp = hp;
    tree.maxHp = hp;
    tree.plantTime = now;
    tree.workerID = -1;
    tree.areaID = areaID;
    tree.ID = ID;
}

ForestDetailInfo ForestRecord(const AreaInfo& area, SaveList<Tree> trees) {
    // Must be read before `trees` is moved into the record below. A forest takes the kind of its
    // first tree as its ID; without trees it takes the area's id.
    const int ID = trees.empty() ? area.id : trees[0].type;
    ForestDetailInfo forest(area.areaID, area.level, area.region, area.startRegion, area.endRegion,
                            std::move(trees), ID, area.proStorageID);
    forest.sortID = area.sortID;
    return forest;
}

// A forest of a new save: the tutorial's first trees are weak while its first step is pending.
ForestDetailInfo NewForest(const AreaInfo& area) {
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    const int hp = TreeHp(Config().GetTreeConfig(area.id));
    const int k = NextKey(AreaType::Forest);
    // A null tree list becomes an empty one, so the code below works on a real list and the forest
    // is stored with no trees.
    SaveList<Tree> trees = area.trees.IsNull() ? SaveList<Tree>::Empty() : area.trees;
    size_t weak = 0;
    int weakHp = 0;
    if (SystemDefine::HasTutorial(1)) {
        // The lower bound of 0 matters because a negative value cast to size_t would become huge
        // and make every tree weak.
        weak = static_cast<size_t>(std::max(Config().GetGlobalInt(11), 0));
        // No more weak trees than there are trees: a setting of 5 with 3 trees gives 3.
        weak = std::min(weak, trees.size());
        weakHp = Config().GetGlobalInt(12);
    }
    for (size_t i = 0; i < trees.size(); ++i) {
        // With k = 2, weak = 1 and three trees, tree 2000 gets weakHp while 2001 and 2002 get the
        // hp of the area's tree kind.
        PlantNew(trees[i], area.areaID, i < weak ? weakHp : hp, now, 1000 * k + static_cast<int>(i));
        // In a new save the whole forest is of the area's kind, whatever kinds the layout's trees
        // carry, so ForestRecord also ends up with area.id as the forest's ID.
        trees[i].type = area.id;
    }
    return ForestRecord(area, std::move(trees));
}

// A forest a saved game gains: its trees keep their own kinds.
ForestDetailInfo AddedForest(const AreaInfo& area) {
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    SaveList<Tree> trees = area.trees.IsNull() ? SaveList<Tree>::Empty() : area.trees;
    // The row of the first tree's kind, fetched ahead so that a forest of one kind needs a single
    // lookup.
    const TreeConfig* row = trees.empty() ? nullptr : Config().GetTreeConfig(trees[0].type);
    const int k = NextKey(AreaType::Forest);
    for (size_t i = 0; i < trees.size(); ++i) {
        // The row is looked up again only when the kind changes from one tree to the next, or when
        // the last lookup found none. Kinds 2, 2, 3 cost two lookups, including the one above.
        if (!row || trees[i].type != row->id) row = Config().GetTreeConfig(trees[i].type);
        PlantNew(trees[i], area.areaID, TreeHp(row), now, 1000 * k + static_cast<int>(i));
    }
    return ForestRecord(area, std::move(trees));
}

// The layout's new tree spots join a saved forest, numbered on from its first tree.
void AddTreeSpots(ForestDetailInfo& forest, const AreaInfo& area) {
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    if (forest.trees.IsNull()) forest.trees = SaveList<Tree>::Empty();
    // One row serves all the spots added in this call: the kind of the forest's first tree sets
    // their hp, or the area's id when the forest has no trees.
    const TreeConfig* row = Config().GetTreeConfig(forest.trees.empty() ? area.id : forest.trees[0].type);
    // Rounds the first tree's ID down to its thousand to recover the forest's number: 7003 gives
    // 7000. A new number is drawn only when there is no tree to read it from.
    const int base = forest.trees.empty() ? 1000 * NextKey(AreaType::Forest)
                                          : forest.trees[0].ID - forest.trees[0].ID % 1000;
    for (const Tree& spot : area.trees) {
        // Spots are matched by key, not by position. The search covers trees pushed earlier in
        // this loop too, so a key that comes twice in the layout is added once.
        const bool known = std::any_of(forest.trees.begin(), forest.trees.end(),
                                       [&](const Tree& t) { return t.key == spot.key; });
        if (known) continue;
        Tree tree = spot;
        // The list grows with each push, so the ids run on: with base 7000 and 12 saved trees the
        // new ones are 7012, 7013 and so on. This continues the numbering as long as the saved
        // trees are numbered without gaps from the base.
        PlantNew(tree, area.areaID, TreeHp(row), now, base + static_cast<int>(forest.trees.size()));
        forest.trees.push_back(std::move(tree));
    }
}

PeelingDetailInfo NewPeeling(const AreaInfo& area) {
    const PeelingConfig* row = Config().GetPeelingConfig(area.level);
    const int k = NextKey(AreaType::Peeling);
    Operator op;
    op.areaID = area.areaID;
    // One operator per machine, so the number alone tells them apart: k = 3 gives 3000.
    op.ID = 1000 * k;
    PeelingDetailInfo machine(area.areaID, area.level, area.region, area.startRegion, area.endRegion, op);
    machine.resStorageID = area.resStorageID;
    machine.proStorageID = area.proStorageID;
    // Without a row for the level the machine runs at the neutral ratio 1.0.
    machine.speedRatio = row ? row->speedRatio : 1.0;
    machine.sortID = area.sortID;
    return machine;
}

CuttingDetailInfo NewCutting(const AreaInfo& area) {
    Operator op;
    op.areaID = area.areaID;
    op.ID = 0;
    double speed = 1.0;
    // Cutting speed depends on both the machine's id and its level, so it is looked up only for an
    // id of at least 1. Otherwise, or when the row is missing, speed stays 1.0.
    if (area.id >= 1)
        if (const CuttingLevelConfig* row = Config().GetCuttingLevelConfig(area.id, area.level))
            speed = row->speedRatio;
    CuttingDetailInfo machine(area.areaID, area.level, area.region, area.startRegion, area.endRegion, area.id,
                              op);
    machine.resStorageID = area.resStorageID;
    machine.proStorageID = area.proStorageID;
    machine.speedRatio = speed;
    machine.sortID = area.sortID;
    return machine;
}

StorageDetailInfo NewStorage(SaveInfoManager& save, const AreaInfo& area, const ProgressionConfig* row) {
    int machineID = area.id;
    // A storage linked to a cutting machine takes that machine's ID for its capacity. This reads
    // the cutting set held by the save manager, so that set has to be in place before storages are
    // built; until then the area's own id is used.
    if (const std::string* cutter = save.StorageToCuttingDic().TryGet(area.areaID)) {
        const CuttingDetailInfo* machine =
            save.CuttingInfo_Save() ? save.CuttingInfo_Save()->TryGet(*cutter) : nullptr;
        if (machine && machine->ID >= 1) machineID = machine->ID;
    }
    // Without a progression row the storage is created with capacity 0.
    const int capacity = row ? PropsHelper::GetStorageMaxNum(*row, area.region, machineID) : 0;
    SaveList<StorageProp> props = SaveList<StorageProp>::Empty();
    // The storage starts with one prop entry of the area's id, holding the capacity just computed;
    // an area whose id is 0 or less starts with an empty list.
    if (area.id > 0) props.push_back(StorageProp{area.id, 0, capacity, 0, 0});
    StorageDetailInfo storage(area.areaID, area.level, area.region, area.startRegion, area.endRegion,
                              std::move(props));
    // The layout's level decides the state: level 0 starts locked, level 1 and up unlocked.
    storage.state = area.level >= 1 ? UIBuildingState::Unlock : UIBuildingState::Locked;
    return storage;
}

std::string FirstListed(const SaveInfoManager& save, UIRegionType region) {
    const std::vector<std::string>* areas = save.AreasOfRegion(region);
    // A region without a list gives an empty string. A region that has a list must have at least
    // one area in it, as front() needs an element.
    return areas ? areas->front() : std::string();
}

PorterDetailInfo NewPorter(SaveInfoManager& save, const AreaInfo& area) {
    // Stays null for a porter type outside the switch and for a level without a row. The route is
    // then still created, with no porters and a speed ratio of 1.0.
    const PorterConfig* row = nullptr;
    switch (area.porterType) {
        case UIPorterType::LogTruck:
            row = Config().GetLogTruckConfig(area.level);
            break;
        case UIPorterType::Forklift:
            row = Config().GetForkliftConfig(area.level);
            break;
        case UIPorterType::Stevedore:
            row = Config().GetCarrierConfig(area.level);
            break;
        default:
            break;
    }
    const int quantity = row ? row->quantity : 0;
    const int load = row ? row->capacity : 0;
    const double speed = row ? row->speedRatio : 1.0;
    const int k = NextKey(AreaType::Porter);
    // The born region is chosen from the route's two ends. It and the areas below are the same for
    // every porter of the route, so they are looked up once, before the loop.
    const UIRegionType bornRegion = save.GetPorterBornRegion(area.startRegion, area.endRegion);
    const std::string bornArea = save.GetPorterBornAreaID(bornRegion);
    const std::string tar = FirstListed(save, area.startRegion);
    const std::string from = FirstListed(save, area.endRegion);
    SaveList<Stevedore> porters = SaveList<Stevedore>::Empty();
    for (int i = 0; i < quantity; ++i) {
        Stevedore& s = porters.emplace_back();
        s.areaID = area.areaID;
        // Porter ids have their own base: k = 2 with two porters gives 302000 and 302001.
        s.ID = 300000 + 1000 * k + i;
        s.max = load;
        s.tarAreaID = tar;
        s.fromAreaID = from;
        s.bornAreaID = bornArea;
        // True when the porters are born at the route's end region, false when at its start.
        s.isOriginTarArea = area.endRegion == bornRegion;
    }
    PorterDetailInfo route(area.areaID, area.level, area.region, area.startRegion, area.endRegion,
                           area.porterType, 0, std::move(porters));
    route.speedRatio = speed;
    route.state = area.level >= 1 ? UIBuildingState::Unlock : UIBuildingState::Locked;
    route.id = area.id;
    route.sortID = area.sortID;
    return route;
}

// False (with an error log) for a cave without its row.
bool AddCave(MineralCaveInfoSet& set, const AreaInfo& area) {
    const MineralCaveConfig* row = MineralCaveHelper::GetMineralCaveConfig(area.id);
    // Checked before anything is appended, so a missing row leaves no half-filled cave in the set.
    // The false return also keeps the top-up from reporting a change.
    if (!row) {
        Debuger::LogError("cave " + area.areaID + ": no cave row " + std::to_string(area.id) +
                          "; not created");
        return false;
    }
    const bool can = MineralCaveHelper::CanCaveUnlock(*row, area.areaID, false);
    MineralCaveDetailInfo& cave = set.emplace_back();
    cave.areaID = area.areaID;
    cave.id = row->id;
    // A cave starts locked at level 0 whatever level the layout gives; whether it can be unlocked
    // shows only in animState below.
    cave.state = UIBuildingState::Locked;
    cave.level = 0;
    cave.sortID = area.sortID;
    cave.mineralId = row->mineralId;
    cave.mineralCapCur = 0;
    cave.mineralCapMax = 0;
    cave.workers = MineralCaveHelper::GetMinerList(*row);
    cave.region = area.region;
    cave.endRegion = area.endRegion;
    cave.animState = can ? MineralCaveAnimState::WaitUnlock : MineralCaveAnimState::Free;
    return true;
}

void AddTrain(TrainDetailInfoSet& set, const AreaInfo& area) {
    TrainDetailInfo& train = set.emplace_back();
    train.areaID = area.areaID;
    // A train starts locked even when the layout gives it a level, unlike storages and porter
    // routes, which take their state from the level.
    train.state = UIBuildingState::Locked;
    train.sortID = area.sortID;
    train.level = area.level;
    train.region = area.region;
}

// Linear search for the sets kept as lists, where an areaID is not a key. The list must be
// non-const, since both returns have to deduce the same pointer type. The pointer refers into the
// list, so use it before adding records.
template <class List>
auto* ByAreaID(List& list, const std::string& areaID) {
    for (auto& record : list)
        if (record.areaID == areaID) return &record;
    return static_cast<typename List::value_type*>(nullptr);
}

}  // namespace

// ---- Areas ----

AreaInfoSet SaveDefaults::NewAreaInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) {
    AreaInfoSet set;
    // A fresh set is a top-up of an empty one, so both follow the same rules.
    TopUpAreaInfo(save, set, areas);
    return set;
}

bool SaveDefaults::TopUpAreaInfo(SaveInfoManager&, AreaInfoSet& set, const std::vector<AreaInfo>& areas) {
    bool added = false;
    for (const AreaInfo& area : areas) {
        // Runs over areas of every kind, not just one, and leaves records the set already holds as
        // they are.
        if (set.contains(area.areaID)) continue;
        BaseAreaInfo info;
        info.areaID = area.areaID;
        info.type = area.type;
        set.insert_or_assign(area.areaID, std::move(info));
        added = true;
    }
    return added;
}

// ---- Huts ----

HarvestInfoSet SaveDefaults::NewHarvestInfo(SaveInfoManager&, const std::vector<AreaInfo>& areas) {
    HarvestInfoSet set;
    AddMissing(set, areas, AreaType::Harvest, false, NewHarvest);
    return set;
}

bool SaveDefaults::TopUpHarvestInfo(SaveInfoManager&, HarvestInfoSet& set,
                                    const std::vector<AreaInfo>& areas) {
    return AddMissing(set, areas, AreaType::Harvest, true, NewHarvest);
}

PlanterInfoSet SaveDefaults::NewPlanterInfo(SaveInfoManager&, const std::vector<AreaInfo>& areas) {
    PlanterInfoSet set;
    AddMissing(set, areas, AreaType::Planter, false, NewPlanter);
    return set;
}

bool SaveDefaults::TopUpPlanterInfo(SaveInfoManager&, PlanterInfoSet& set,
                                    const std::vector<AreaInfo>& areas) {
    return AddMissing(set, areas, AreaType::Planter, true, NewPlanter);
}

// ---- Forests ----

ForestInfoSet SaveDefaults::NewForestInfo(SaveInfoManager&, const std::vector<AreaInfo>& areas) {
    ForestInfoSet set;
    EachOfType(areas, AreaType::Forest, [&](const AreaInfo& area) {
        if (!set.contains(area.areaID)) set.insert_or_assign(area.areaID, NewForest(area));
    });
    return set;
}

bool SaveDefaults::TopUpForestInfo(SaveInfoManager&, ForestInfoSet& set, const std::vector<AreaInfo>& areas) {
    bool changed = false;
    EachOfType(areas, AreaType::Forest, [&](const AreaInfo& area) {
        if (ForestDetailInfo* forest = set.TryGet(area.areaID)) {
            // Only the counts are compared: with 12 saved trees and 12 spots the forest is left
            // alone, with 15 spots AddTreeSpots looks for the missing ones.
            if (forest->trees.size() == area.trees.size()) return;
            AddTreeSpots(*forest, area);
        } else {
            // A forest gained later goes through AddedForest, not NewForest, so it keeps the
            // layout's tree kinds and has no weak tutorial trees.
            set.insert_or_assign(area.areaID, AddedForest(area));
        }
        changed = true;
    });
    return changed;
}

// ---- Machines ----

PeelingInfoSet SaveDefaults::NewPeelingInfo(SaveInfoManager&, const std::vector<AreaInfo>& areas) {
    PeelingInfoSet set;
    AddMissing(set, areas, AreaType::Peeling, false, NewPeeling);
    return set;
}

bool SaveDefaults::TopUpPeelingInfo(SaveInfoManager&, PeelingInfoSet& set,
                                    const std::vector<AreaInfo>& areas) {
    return AddMissing(set, areas, AreaType::Peeling, true, NewPeeling);
}

CuttingInfoSet SaveDefaults::NewCuttingInfo(SaveInfoManager&, const std::vector<AreaInfo>& areas) {
    CuttingInfoSet set;
    AddMissing(set, areas, AreaType::Cutting, false, NewCutting);
    return set;
}

bool SaveDefaults::TopUpCuttingInfo(SaveInfoManager&, CuttingInfoSet& set,
                                    const std::vector<AreaInfo>& areas) {
    return AddMissing(set, areas, AreaType::Cutting, true, NewCutting);
}

// ---- Storages and the reception ----

StorageInfoSet SaveDefaults::NewStorageInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) {
    StorageInfoSet set;
    TopUpStorageInfo(save, set, areas);
    return set;
}

bool SaveDefaults::TopUpStorageInfo(SaveInfoManager& save, StorageInfoSet& set,
                                    const std::vector<AreaInfo>& areas) {
    // Read once for the whole pass: storages added together get their capacity from the same
    // progression level.
    const ProgressionConfig* row = Config().GetProgressionConfig(PlayerHelper::GetProgressionLevel());
    bool added = false;
    EachOfType(areas, AreaType::Storage, [&](const AreaInfo& area) {
        if (set.contains(area.areaID)) return;
        set.insert_or_assign(area.areaID, NewStorage(save, area, row));
        added = true;
    });
    return added;
}

ReceptionInfoSet SaveDefaults::NewReceptionInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) {
    ReceptionInfoSet set;
    TopUpReceptionInfo(save, set, areas);
    return set;
}

bool SaveDefaults::TopUpReceptionInfo(SaveInfoManager&, ReceptionInfoSet& set,
                                      const std::vector<AreaInfo>& areas) {
    bool added = false;
    EachOfType(areas, AreaType::Reception, [&](const AreaInfo& area) {
        if (set.contains(area.areaID)) return;
        ReceptionDetailInfo desk(area.areaID, area.level);
        desk.sortID = area.sortID;
        set.insert_or_assign(area.areaID, std::move(desk));
        added = true;
    });
    return added;
}

// ---- Caves and trains ----

MineralCaveInfoSet SaveDefaults::NewMineralCaveInfo(SaveInfoManager&, const std::vector<AreaInfo>& areas) {
    MineralCaveInfoSet set = MineralCaveInfoSet::Empty();
    EachOfType(areas, AreaType::MineralCave, [&](const AreaInfo& area) {
        // AddCave appends without looking, so the check for an existing areaID has to be made
        // here.
        if (!ByAreaID(set, area.areaID)) AddCave(set, area);
    });
    return set;
}

bool SaveDefaults::TopUpMineralCaveInfo(SaveInfoManager&, MineralCaveInfoSet& set,
                                        const std::vector<AreaInfo>& areas) {
    bool added = false;
    EachOfType(areas, AreaType::MineralCave, [&](const AreaInfo& area) {
        if (MineralCaveDetailInfo* cave = ByAreaID(set, area.areaID)) {
            cave->sortID = area.sortID;  // not a change of its own
            return;
        }
        // AddCave must stand on the left of the ||. The other way round, the first cave added
        // would short-circuit the test and the remaining ones would never be created.
        added = AddCave(set, area) || added;
    });
    return added;
}

void SaveDefaults::AfterReadMineralCaveInfo(SaveInfoManager&) {
    MineralCaveHelper::CheckCaveAnimState();
}

TrainDetailInfoSet SaveDefaults::NewTrainDetailInfo(SaveInfoManager&, const std::vector<AreaInfo>& areas) {
    TrainDetailInfoSet set = TrainDetailInfoSet::Empty();
    EachOfType(areas, AreaType::Train, [&](const AreaInfo& area) {
        if (!ByAreaID(set, area.areaID)) AddTrain(set, area);
    });
    return set;
}

bool SaveDefaults::TopUpTrainDetailInfo(SaveInfoManager&, TrainDetailInfoSet& set,
                                        const std::vector<AreaInfo>& areas) {
    bool changed = false;
    EachOfType(areas, AreaType::Train, [&](const AreaInfo& area) {
        if (TrainDetailInfo* train = ByAreaID(set, area.areaID)) {
            // An existing train counts as changed only when its sortID really differs, so an
            // unchanged layout does not report a change.
            if (train->sortID != area.sortID) {
                train->sortID = area.sortID;
                changed = true;
            }
            return;
        }
        AddTrain(set, area);
        changed = true;
    });
    return changed;
}

// ---- Porter routes ----

PorterInfoSet SaveDefaults::NewPorterInfo(SaveInfoManager& save, const std::vector<AreaInfo>& areas) {
    PorterInfoSet set;
    // The lambda brings in the save manager, which NewPorter needs for regions and born areas but
    // AddMissing does not pass on.
    AddMissing(set, areas, AreaType::Porter, false, [&](const AreaInfo& a) { return NewPorter(save, a); });
    return set;
}

bool SaveDefaults::TopUpPorterInfo(SaveInfoManager& save, PorterInfoSet& set,
                                   const std::vector<AreaInfo>& areas) {
    return AddMissing(set, areas, AreaType::Porter, true,
                      [&](const AreaInfo& a) { return NewPorter(save, a); });
}

// ---- Kinds without layout ----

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
    if (set.size() <= 3) return false;
    size_t drop = set.size() - 3;
    // Erases from the front, so the last three stay: of five orders the first two go. Each erase
    // returns the next element, which keeps the iterator valid.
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
    const std::vector<TaskConfig>& rows = Config().Task_Configs;
    // Takes the first three rows of the task table, or fewer when the table is shorter.
    for (size_t i = 0; i < 3 && i < rows.size(); ++i) {
        TaskHelper::AppendTask(tasks, rows[i]);
        // Holds the position of the last row taken, so 2 after three tasks. With an empty table it
        // keeps its initial value.
        tasks.index = static_cast<int>(i);
    }
    return tasks;
}

bool SaveDefaults::TopUpTaskInfo(SaveInfoManager&, TaskDetailInfo& set) {
    // A null list is replaced before its size is read; this alone does not count as a change.
    if (set.infos.IsNull()) set.infos = SaveList<TaskInfo>::Empty();
    const int level = PlayerHelper::GetProgressionLevel();
    bool added = false;
    // Stops when the list is full or AddNextTask finds nothing to add. A true answer has to mean
    // that the list grew, otherwise the loop would not end.
    while (static_cast<int>(set.infos.size()) < TaskHelper::TASK_MAX && TaskHelper::AddNextTask(set, level))
        added = true;
    return added;
}

EventDetailInfoSet SaveDefaults::NewEventDetailInfo(SaveInfoManager&) {
    return EventDetailInfoSet::Empty();
}
ManualDetailInfo SaveDefaults::NewManualDetailInfo(SaveInfoManager&) {
    return {};
}

void SaveDefaults::AfterReadSaveInfo(SaveInfoManager&) {
    MineralCaveHelper::ResetCaveState();
    TrainHelper::ResetTrainState();
    EventHelper::ReleaseActorsOfGoneEvents();
}

namespace {
// The save manager reads with the rules' defaults; the save floor does not include the rules.
const bool kSaveDefaults = [] {
    // Being static, the object outlives this lambda, so the pointer handed over stays valid while
    // the program runs. The bool exists only to make the lambda run during static initialisation.
    static SaveDefaults rules;
    SaveInfoManager::UseDefaults(&rules);
    return true;
}();
}  // namespace

}  // namespace Brenlow::UI
