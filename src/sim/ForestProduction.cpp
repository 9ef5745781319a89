/*
 * Runs the forest's cycle over the saved trees: a cuttable tree is chopped, falls, leaves an empty
 * spot, is planted, grows and becomes cuttable again. Timed passes hand out workers and end the
 * waits, while CutTree, CuttingDownTree and PlantingTree carry out single steps for one tree. Each
 * step changes the tree's state, and the next step picks trees by that state. A tree and its
 * worker point at each other by id, so both sides must change together. Logs still falling are
 * counted as promises against the pile's capacity.
 */
#include "sim/ForestProduction.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "config/ConfigManager.h"
#include "config/TestHelper.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "events/AnimStartEvent.h"
#include "events/anim/ForestAnimContext.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/BubbleCheck.h"
#include "sim/IntervalTimer.h"
#include "sim/ProductionScheduler.h"
#include "sim/PropsHelper.h"
#include "sim/TaskHelper.h"

namespace Brenlow::UI {

namespace {

using Requests = std::vector<std::shared_ptr<ForestAnimContext>>;

// Dereferenced without a test, here and in Config, so both managers must exist before the forest
// runs.
SaveInfoManager& Save() {
    return *SaveInfoManager::I();
}
const ConfigManager& Config() {
    return *ConfigManager::I();
}

// The request carries plain pointers to the tree and worker inside the saved lists, not copies.
// They hold only while those lists keep their elements in place.
std::shared_ptr<ForestAnimContext> Request(ForestAnimType type, const std::string& areaID, Tree* tree,
                                           Worker* worker) {
    auto c = std::make_shared<ForestAnimContext>();
    c->type = type;
    c->areaID = areaID;
    c->tree = tree;
    c->worker = worker;
    return c;
}

void Publish(const Requests& requests) {
    for (const auto& c : requests) AnimStartEvent::Trigger(UIAnimType::Forest, c);
}

// A linear search by id. The pointer leads into the forest's own list, so changes through it
// change the save data.
Tree* TreeOf(ForestDetailInfo& forest, int treeID) {
    for (Tree& t : forest.trees)
        if (t.ID == treeID) return &t;
    return nullptr;
}

// The first prop of a pile is its logs. Null when the pile is missing or has no props, so callers
// need a fallback.
StorageProp* LogStock(const std::string& storageID) {
    StorageInfoSet* storages = Save().StorageInfo_Save();
    StorageDetailInfo* pile = storages ? storages->TryGet(storageID) : nullptr;
    return pile && !pile->props.empty() ? &pile->props[0] : nullptr;
}

// The float factor of a hut's manager bonus.
float CashFactor(const BaseDetailInfo& hut) {
    // The bonus is a percentage on top of the full pay: 25 gives 1.25, and 0 leaves the gold
    // unchanged.
    return 1.0f + static_cast<float>(hut.managerCashAddition) / 100.0f;
}

// Found through the worker id kept in the tree. Both pointers start as null and stay so when the
// lookup finds nobody.
struct Lumberjack {
    Worker* worker = nullptr;
    HarvestDetailInfo* hut = nullptr;
};

// The lumberjack busy at a tree; a tree whose lumberjack is missing is a damaged save, logged here.
Lumberjack LumberjackOf(const Tree& tree) {
    const auto [hut, worker] = Save().GetHarvestAreaAndWorkerByID(tree.workerID);
    Lumberjack l{worker, hut};
    if (!l.worker || !l.hut)
        Debuger::LogError(StringFormat::Format("森林 树id:{0}的伐木工id:{1}不存在", tree.ID, tree.workerID));
    return l;
}

}  // namespace

// Earlier plantTime comes first and the lower id breaks a tie, so the choice never depends on list
// order. For a cuttable tree that has grown here, plantTime is the moment its growth was due, so
// the longest ready is cut first.
int ForestProduction::TreeUpComparer::Compare(const Tree& x, const Tree& y) {
    if (x.plantTime != y.plantTime) return x.plantTime < y.plantTime ? -1 : 1;
    if (x.ID != y.ID) return x.ID < y.ID ? -1 : 1;
    return 0;
}

// A pile without an entry has no logs on the way and counts as 0.
int ForestProduction::PromisedLogs(const std::string& storageID) const {
    const int* promised = storagePreLoad_.TryGet(storageID);
    return promised ? *promised : 0;
}

// Keeps a copy of the last row used, so repeated hits at one level need no new lookup. The
// returned pointer leads into that copy: a call with another level overwrites it, so use the row
// before asking again. A missing level is logged and leaves the kept row as it was.
const HarvestConfig* ForestProduction::HarvestRow(int level) {
    if (!harvestConfig_ || harvestConfig_->level != level) {
        const HarvestConfig* row = Config().GetHarvestConfig(level);
        if (!row) {
            Debuger::LogError(StringFormat::Format("森林 伐木工等级{0}没有配置", level));
            return nullptr;
        }
        harvestConfig_ = *row;
    }
    return &*harvestConfig_;
}

// Logs still falling count as if they had already arrived. With 8 of 10 stored, one promise leaves
// room (9 < 10), but two do not (10 < 10 fails). A missing pile has no room.
bool ForestProduction::HasRoom(const StorageDetailInfo* pile, int promised) const {
    if (!pile || pile->props.empty()) return false;
    const StorageProp& logs = pile->props[0];
    return logs.num + promised < logs.max;
}

// The hits are a fraction and are not rounded up: 50 health at 20 damage is 2.5 hits, so a
// goldValue of 10 gives 25. The result only goes into the felling request; CuttingDownTree works
// out the gold it credits by itself.
BigNum ForestProduction::FellingCoin(const HarvestConfig& row, const Tree& tree) const {
    // A row without damage fells nothing; it shows the gold of one hit rather than dividing by zero.
    const float hits =
        row.attackDamage > 0 ? static_cast<float>(tree.maxHp) / static_cast<float>(row.attackDamage) : 1.0f;
    return BigNum(std::string_view(row.goldValue)) * hits;
}

// ---- Timers ----

namespace {

using Beat = IntervalTimer::Beat;

// The production scheduler's forest (a forest made elsewhere, as a test's, has no timers): every plain
// second free lumberjacks start on trees, planters on empty spots, waiting trees are felled, planting
// that ran out ends and grown trees come back; every accelerated second the planting counts down.
const IntervalTimer kCutTrees({Beat::Second, 0, 0}, "StartCutTreeAnim", [] {
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->StartCutTreeAnim(true);
});
const IntervalTimer kPlantTrees({Beat::Second, 1, 0}, "StartPlantTreeAnim", [] {
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->StartPlantTreeAnim(true);
});
const IntervalTimer kFellWaiting({Beat::Second, 2, 0}, "StarCuttingDownTreeAnim", [] {
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->StarCuttingDownTreeAnim(false);
});
const IntervalTimer kEndPlanting({Beat::Second, 3, 0}, "StartGrowingAnim", [] {
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->StartGrowingAnim(false);
});
const IntervalTimer kEndGrowing({Beat::Second, 4, 0}, "StartEndGrowingAnim", [] {
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->StartEndGrowingAnim(true);
});
// Only planting runs on the accelerated beat, because it is stored as seconds left. Growing is
// stored as a due time and compared with the clock, so this beat does not shorten it.
const IntervalTimer kPlantingCountdown({Beat::AcceleratedSecond, 0, 0}, "MinusPlantingTime", [] {
    if (ProductionScheduler* s = ProductionScheduler::Find()) s->MinusPlantingTime();
});

}  // namespace

// ---- Lumberjacks ----

void ForestProduction::StartCutTreeAnim(bool autoSave) {
    if (SystemDefine::HasTutorial(TutorialStep::Tul_2)) return;
    HarvestInfoSet* huts = Save().HarvestInfo_Save();
    ForestInfoSet* forests = Save().ForestInfo_Save();
    if (!huts || !forests) return;
    Requests requests;
    for (auto& [hutID, hut] : *huts) {
        for (Worker& worker : hut.workers) {
            if (worker.state != UIWorkState::Free) continue;
            // When the check reports true, this worker gets no tree, and the rest of the hut waits
            // for the next pass.
            if (BubbleCheck::Run(worker, UIWorkState::Relax, UIWorkState::Free, SaveInfoType::Harveset))
                break;
            // Forests are tried in order, and the first with a cuttable tree wins, even if a later
            // forest holds an older one.
            for (auto& [forestID, forest] : *forests) {
                Tree* first = nullptr;
                for (Tree& t : forest.trees)
                    if (t.state == UITreeState::CouldCut &&
                        (!first || TreeUpComparer::Compare(t, *first) < 0))
                        first = &t;
                if (!first) continue;
                // Taking the tree out of CouldCut at once keeps the next worker in this same pass
                // from choosing it too.
                first->state = UITreeState::Cutting;
                first->workerID = worker.ID;
                worker.state = UIWorkState::Working;
                worker.treeID = first->ID;
                requests.push_back(Request(ForestAnimType::CuttingTree, forest.areaID, first, &worker));
                Debuger::LogFormat(1, "森林 分配新的伐木工id:{0} 开始砍树id:{1}", worker.ID, first->ID);
                break;
            }
        }
    }
    // The link between tree and worker spans two files, so both are written. With autoSave false,
    // writing them is left to the caller.
    if (!requests.empty() && autoSave) {
        Save().WriteSaveInfo(SaveInfoType::Forest);
        Save().WriteSaveInfo(SaveInfoType::Harveset);
    }
    // Published after the loops, so whatever a listener does cannot disturb the iteration over
    // huts and forests.
    Publish(requests);
}

// Deals one hit and publishes what follows from it: another swing, the fall, or waiting for room
// in the pile. An unknown forest or tree is ignored.
void ForestProduction::CutTree(const std::string& areaID, int treeID) {
    ForestInfoSet* forests = Save().ForestInfo_Save();
    ForestDetailInfo* forest = forests ? forests->TryGet(areaID) : nullptr;
    Tree* tree = forest ? TreeOf(*forest, treeID) : nullptr;
    if (!tree) return;
    const Lumberjack l = LumberjackOf(*tree);
    if (!l.worker) {
        // Nobody fells it: the tree waits for the next free lumberjack.
        tree->state = UITreeState::CouldCut;
        tree->workerID = -1;
        Save().WriteSaveInfo(SaveInfoType::Forest);
        return;
    }
    if (SystemDefine::HasTutorial(TutorialStep::Tul_3)) {
        // The tutorial's lumberjack keeps chopping until the step is done; the tree takes no damage.
        if (tree->hp < 1) return;
        AnimStartEvent::Trigger(UIAnimType::Forest,
                                Request(ForestAnimType::CuttingTree, areaID, tree, l.worker));
        return;
    }
    const HarvestConfig* row = HarvestRow(l.hut->level);
    if (!row) return;
    const int damage =
        row->attackDamage * (TestHelper::UseTestHarvestPlanter ? TestHelper::TestHarvestMutiple : 1);
    // Held at zero: 5 health less 20 damage leaves 0, not -15.
    tree->hp = std::max(tree->hp - damage, 0);
    Debuger::LogFormat(2, "森林 已砍树id:{0},剩余HP:{1}", tree->ID, tree->hp);

    std::shared_ptr<ForestAnimContext> request;
    if (tree->hp > 0) {
        request = Request(ForestAnimType::CuttingTree, areaID, tree, l.worker);
    } else {
        const std::string& pileID = forest->productStorageID;
        int& promised = Promised(pileID);
        StorageInfoSet* storages = Save().StorageInfo_Save();
        // The promise reserves the log's place from the start of the fall until CuttingDownTree
        // delivers it. Without it, several falling trees could all claim the last free place.
        if (HasRoom(storages ? storages->TryGet(pileID) : nullptr, promised)) {
            promised += 1;
            Debuger::LogFormat(2, "森林 树id:{0}开始砍倒", tree->ID);
            tree->hp = 0;
            tree->state = UITreeState::CuttingDown;
            request = Request(ForestAnimType::CuttingDownTree, areaID, tree, l.worker);
            request->coin = FellingCoin(*row, *tree);
        } else {
            Debuger::LogFormat(2, "森林 储存区id:{0}对应资源已满，树{1}进入等待砍倒状态", pileID, tree->ID);
            // The tree keeps its worker id and the lumberjack stays Working, so he takes no other
            // tree until StarCuttingDownTreeAnim finds room and lets this one fall.
            tree->state = UITreeState::WaitForCutDown;
            request = Request(ForestAnimType::WaitCutting, areaID, tree, l.worker);
        }
    }
    // Written before the request goes out, so a listener that reads the state finds the one
    // already passed to the save.
    Save().WriteSaveInfo(SaveInfoType::Forest);
    AnimStartEvent::Trigger(UIAnimType::Forest, request);
}

// Second chance for trees that were chopped through while their pile was full. It writes the file
// whenever a tree starts, whatever the argument says.
void ForestProduction::StarCuttingDownTreeAnim(bool /*autoSave*/) {
    ForestInfoSet* forests = Save().ForestInfo_Save();
    StorageInfoSet* storages = Save().StorageInfo_Save();
    if (!forests) return;
    Requests requests;
    for (auto& [forestID, forest] : *forests) {
        const std::string& pileID = forest.productStorageID;
        int& promised = Promised(pileID);
        // One room test per forest: every waiting tree of a forest with room starts, and the pile's stock
        // is held at its capacity when the logs arrive.
        if (!HasRoom(storages ? storages->TryGet(pileID) : nullptr, promised)) continue;
        for (Tree& tree : forest.trees) {
            if (tree.state != UITreeState::WaitForCutDown) continue;
            const Lumberjack l = LumberjackOf(tree);
            const HarvestConfig* row = l.hut ? HarvestRow(l.hut->level) : nullptr;
            // With 9 of 10 stored and three trees waiting, the promises reach 3. The sum of 12
            // then blocks further falls until logs arrive and stock is used.
            promised += 1;
            Debuger::LogFormat(2, "森林 树id:{0}开始砍倒", tree.ID);
            tree.state = UITreeState::CuttingDown;
            tree.hp = 0;
            auto request = Request(ForestAnimType::CuttingDownTree, forest.areaID, &tree, l.worker);
            // A tree whose lumberjack is gone still falls; its request just carries no coin.
            if (row) request->coin = FellingCoin(*row, tree);
            requests.push_back(std::move(request));
        }
    }
    if (!requests.empty()) Save().WriteSaveInfo(SaveInfoType::Forest);
    Publish(requests);
}

// Finishes a fall: empties the spot, frees the lumberjack, pays the gold and puts one log in the
// pile.
void ForestProduction::CuttingDownTree(const std::string& areaID, int treeID) {
    ForestInfoSet* forests = Save().ForestInfo_Save();
    ForestDetailInfo* forest = forests ? forests->TryGet(areaID) : nullptr;
    Tree* tree = forest ? TreeOf(*forest, treeID) : nullptr;
    if (!tree) return;
    const Lumberjack l = LumberjackOf(*tree);
    const HarvestConfig* row = l.hut ? HarvestRow(l.hut->level) : nullptr;
    // Space is the state StartPlantTreeAnim looks for, so from here the spot can be planted again.
    tree->state = UITreeState::Space;
    tree->hp = 0;
    tree->workerID = -1;
    if (l.worker) {
        l.worker->state = UIWorkState::Free;
        l.worker->treeID = -1;
    }
    // A goldValue of 10 with a 25 percent bonus pays 12.5. Without a hut or row the amount is zero
    // and nothing is credited.
    const BigNum gold = row ? BigNum(std::string_view(row->goldValue)) * CashFactor(*l.hut) : BigNum(0, 0);
    const std::string pileID = forest->productStorageID;
    // The promise ends as its log goes into the stock. Left in place, the same log would count
    // twice in HasRoom.
    Promised(pileID) -= 1;
    if (row) PropsHelper::AddGoldNum(gold);
    PropsHelper::ChangeStorageResNum(pileID, 1, true, 0);
    Debuger::LogFormat(2, "森林 树id:{0}已砍倒,工人id:{1}已闲置,获得金币{2}", tree->ID,
                       l.worker ? l.worker->ID : -1, gold.ToString());
    // The make task counts the resource this pile holds, with the plain log id as fallback when
    // the pile cannot be read.
    const StorageProp* logs = LogStock(pileID);
    TaskHelper::ExecuteTask(TaskType::make, {std::to_string(logs ? logs->id : PropsHelper::PROPID_LOG), "1"});
    // Runs only after the worker is marked Free, and before the save, so a change it makes to him
    // is written too.
    if (l.worker) BubbleCheck::Run(*l.worker, UIWorkState::Relax, UIWorkState::Free, SaveInfoType::Harveset);
    Save().WriteSaveInfo(SaveInfoType::Forest);
    Save().WriteSaveInfo(SaveInfoType::Harveset);
}

// ---- Planters ----

void ForestProduction::StartPlantTreeAnim(bool autoSave) {
    if (SystemDefine::HasTutorial(TutorialStep::Tul_4)) return;
    PlanterInfoSet* huts = Save().PlanterInfo_Save();
    ForestInfoSet* forests = Save().ForestInfo_Save();
    if (!huts || !forests) return;
    Requests requests;
    for (auto& [hutID, hut] : *huts) {
        // A hut whose level has no row is passed over, because its planters would have no planting
        // time.
        const PlanterConfig* row = Config().GetPlanterConfig(hut.level);
        if (!row) continue;
        const int plantTime =
            TestHelper::UseTestHarvestPlanter ? TestHelper::TestPlanterInterval : row->plantTime;
        for (Worker& worker : hut.workers) {
            if (worker.state != UIWorkState::Free) continue;
            if (BubbleCheck::Run(worker, UIWorkState::Relax, UIWorkState::Free, SaveInfoType::Planter)) break;
            for (auto& [forestID, forest] : *forests) {
                auto spot = std::find_if(forest.trees.begin(), forest.trees.end(),
                                         [](const Tree& t) { return t.state == UITreeState::Space; });
                if (spot == forest.trees.end()) continue;
                Tree& tree = *spot;
                // WaitForPlant reserves the spot, but MinusPlantingTime skips it. The countdown
                // starts only once PlantingTree sets Planting.
                tree.state = UITreeState::WaitForPlant;
                tree.workerID = worker.ID;
                // Two uses of one duration: seedTime runs down, while plantTime keeps the total
                // for the log until growth starts.
                tree.seedTime = plantTime;
                tree.plantTime = plantTime;
                worker.state = UIWorkState::Working;
                worker.treeID = tree.ID;
                requests.push_back(Request(ForestAnimType::StartPlanting, forest.areaID, &tree, &worker));
                Debuger::LogFormat(1, "森林模块 分配新的种植工id:{0} 去种树id:{1}", worker.ID, tree.ID);
                break;
            }
        }
    }
    if (!requests.empty() && autoSave) {
        Save().WriteSaveInfo(SaveInfoType::Forest);
        Save().WriteSaveInfo(SaveInfoType::Planter);
    }
    Publish(requests);
}

// Opens the countdown for a spot reserved by StartPlantTreeAnim. An unknown forest or tree changes
// nothing, though the file is still written.
void ForestProduction::PlantingTree(const std::string& areaID, int treeID) {
    Debuger::LogFormat(2, "森林 森林id:{0}开始种树id:{1}", areaID, treeID);
    ForestInfoSet* forests = Save().ForestInfo_Save();
    if (ForestDetailInfo* forest = forests ? forests->TryGet(areaID) : nullptr)
        if (Tree* tree = TreeOf(*forest, treeID)) tree->state = UITreeState::Planting;
    Save().WriteSaveInfo(SaveInfoType::Forest);
}

void ForestProduction::MinusPlantingTime() {
    ForestInfoSet* forests = Save().ForestInfo_Save();
    if (!forests) return;
    bool counted = false;
    for (auto& [forestID, forest] : *forests) {
        for (Tree& tree : forest.trees) {
            if (tree.state != UITreeState::Planting) continue;
            // There is no floor at zero. If this beat comes more often than the plain second, 1
            // can become 0 and then -1 before StartGrowingAnim looks, which is why that test is
            // below 1 rather than equal to 0.
            tree.seedTime -= 1;
            counted = true;
            Debuger::LogFormat(1, "森林 树ID:{0}种植时间,剩余{1}秒,总共{2}秒", tree.ID, tree.seedTime,
                               tree.plantTime);
        }
    }
    // Skipped when no tree is being planted, so an idle forest does not rewrite its file every
    // beat.
    if (counted) Save().WriteSaveInfo(SaveInfoType::Forest);
}

// Ends planting for trees whose seconds ran out: pays and frees the planter, then sets the time at
// which growth is due. Each tree is saved and announced inside the loops, so listeners must not
// add or remove trees or forests.
void ForestProduction::StartGrowingAnim(bool /*autoSave*/) {
    ForestInfoSet* forests = Save().ForestInfo_Save();
    // The front row is read just below, so an empty table must stop the pass here.
    if (!forests || Config().Tree_Configs.empty()) return;
    // Every tree grows for the first tree row's time, whatever its kind.
    const int growTime = Config().Tree_Configs.front().growTime;
    for (auto& [forestID, forest] : *forests) {
        for (Tree& tree : forest.trees) {
            if (tree.state != UITreeState::Planting || tree.seedTime >= 1) continue;
            // A tree placed as a seedling has no planter: it grows without pay.
            auto [hut, planter] = tree.workerID < 0 ? std::pair<PlanterDetailInfo*, Worker*>{}
                                                    : Save().GetPlanterAreaAndWorkerByID(tree.workerID);
            const PlanterConfig* row = hut ? Config().GetPlanterConfig(hut->level) : nullptr;
            BigNum gold(0, 0);
            // Pay depends on the hut's row, while freeing the planter depends only on finding him.
            // A missing row therefore costs the gold but does not leave him stuck at Working.
            if (row) {
                gold = BigNum(std::string_view(row->goldValue)) * CashFactor(*hut);
                PropsHelper::AddGoldNum(gold);
            }
            if (planter) {
                planter->state = UIWorkState::Free;
                planter->treeID = -1;
            }
            tree.workerID = -1;
            tree.seedTime = 0;
            tree.state = UITreeState::Growing;
            // From here plantTime is a point in time, no longer a length. At clock 1000 with a
            // growTime of 60 it becomes 1060, and the tree is due once the clock reaches that
            // value.
            tree.plantTime = TimeUtility::GetCurrentTimestamp() + growTime;
            Debuger::LogFormat(1, "森林模块 树id:{0}已播种完，开始生长倒计时{1}", tree.ID, growTime);
            TaskHelper::ExecuteTask(TaskType::make, {std::to_string(tree.type), "1"});
            Save().WriteSaveInfo(SaveInfoType::Forest);
            Save().WriteSaveInfo(SaveInfoType::Planter);
            auto request = Request(ForestAnimType::StartGrowing, forest.areaID, &tree, planter);
            request->coin = gold;
            AnimStartEvent::Trigger(UIAnimType::Forest, request);
            // Checked last, after the saves and the announcement, when the planter is already
            // Free.
            if (planter)
                BubbleCheck::Run(*planter, UIWorkState::Relax, UIWorkState::Free, SaveInfoType::Planter);
        }
    }
}

namespace {

// Growing trees (only those due by `dueBy` when given) become cuttable at full health; the forest file is
// rewritten when asked and a tree changed, then each change is announced. The number of trees changed.
int EndGrowing(std::optional<int64_t> dueBy, bool autoSave) {
    // Shared by the timed pass and GrowAllNow, which differ only in the due time they pass.
    ForestInfoSet* forests = Save().ForestInfo_Save();
    if (!forests) return 0;
    Requests requests;
    for (auto& [forestID, forest] : *forests) {
        for (Tree& tree : forest.trees) {
            // A tree due exactly now is included: 1060 is not later than 1060. Without a due time
            // every growing tree qualifies.
            if (tree.state != UITreeState::Growing || (dueBy && tree.plantTime > *dueBy)) continue;
            const TreeConfig* row = Config().GetTreeConfig(tree.type);
            tree.state = UITreeState::CouldCut;
            // Both values come from the row of the tree's own type. Without a row both are 0, and
            // the first hit already finds the tree chopped through.
            tree.hp = tree.maxHp = row ? row->hp : 0;
            tree.workerID = -1;
            requests.push_back(Request(ForestAnimType::EndGrowing, tree.areaID, &tree, nullptr));
            Debuger::LogFormat(1, "森林模块 树id:{0}生长完成", tree.ID);
        }
    }
    if (!requests.empty() && autoSave) Save().WriteSaveInfo(SaveInfoType::Forest);
    Publish(requests);
    return static_cast<int>(requests.size());
}

}  // namespace

// The clock is read once, so all trees of a pass are measured against the same moment.
void ForestProduction::StartEndGrowingAnim(bool autoSave) {
    EndGrowing(TimeUtility::GetCurrentTimestamp(), autoSave);
}

// Ignores the due times and always saves. Trees still being planted are not touched, because only
// the Growing state qualifies.
int ForestProduction::GrowAllNow() {
    return EndGrowing(std::nullopt, true);
}

bool ForestProduction::ChooseSkin(ForestDetailInfo& forest, int skinID) {
    const TreeConfig* row = ConfigManager::I()->GetTreeConfig(skinID);
    // The id is compared as well, so a lookup that yields some other row does not let an unknown
    // skin through. Choosing the current skin again returns false and writes nothing.
    if (forest.skinID == skinID || !row || row->id != skinID) return false;
    forest.skinID = skinID;
    SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::Forest);
    return true;
}

// Puts the tree straight into the falling state with no health left, whatever it had before. No
// request is published here; gold, log and the emptied spot belong to CuttingDownTree.
void ForestProduction::FellAtOnce(Tree& tree) {
    tree.state = UITreeState::CuttingDown;
    tree.hp = 0;
    SaveInfoManager::I()->WriteSaveInfo(SaveInfoType::Forest);
}

}  // namespace Brenlow::UI
