/*
 * Reads the scene objects of a map into two results: a registry of objects by key and a list of
 * area records for the level's forests, machines, piles, caves and porters. InitMap waits for the
 * templates, then InitMapView walks the map and hands each newly keyed object to an
 * AreaListBuilder. Records follow the walk order, so the order of siblings in the map decides
 * theirs. Porter records come from a table of routes, not from the map, and are appended after the
 * walk. The worker and porter registries take no part in the walk; they fill through AddWorker and
 * AddPorterWorker.
 */
#include "scene/GamePresenter.h"

#include <array>
#include <string_view>

#include "config/GameKey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "scene/BaseMachine.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/GamePrefabs.h"
#include "scene/MineArea.h"
#include "scene/Tree.h"
#include "scene/Worker.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"

namespace Brenlow::Game {

using UI::AreaInfo;
using UI::AreaType;
using R = UI::UIRegionType;

namespace {

constexpr int kLogs = UI::PropsHelper::PROPID_LOG;
constexpr int kPeeledLogs = UI::PropsHelper::PROPID_PEELEDLOG;
constexpr int kPlanks = UI::PropsHelper::PROPID_WOOD_PLANK;
constexpr int kStrips = UI::PropsHelper::PROPID_WOOD_STRIP;
constexpr int kTreeKind = 201001;  // the first tree kind

// The start and end regions are a machine's input and output piles or the two ends of a porter's
// route; they stay None where an area has no such region. Fields not set here keep the defaults of
// AreaInfo.
AreaInfo Area(const std::string& id, AreaType type, int level, R region, R start = R::None, R end = R::None) {
    AreaInfo a;
    a.areaID = id;
    a.type = type;
    a.level = level;
    a.region = region;
    a.startRegion = start;
    a.endRegion = end;
    return a;
}

// In a pile record the id is the prop it holds, whereas in cave and cutting records it is a config
// id. The transport area passes 0.
AreaInfo Pile(const std::string& id, int level, R region, int prop) {
    AreaInfo a = Area(id, AreaType::Storage, level, region);
    a.id = prop;
    return a;
}

// Indexes past the object's key list are logged and give an empty key. With a single key, n = 0
// returns it and n = 1 takes the error path.
std::string StorageKey(const BaseRes* res, size_t n) {
    const auto& keys = res->saveAreakey();
    if (n < keys.size()) return keys[n];
    Engine::Log::Error("GamePresenter: " + res->key() + " has no storage key " + std::to_string(n));
    return {};
}

// The default branch makes a tree in any state not named here start as ready to cut.
UI::UITreeState PlacedState(TreeState state) {
    switch (state) {
        case TreeState::Seedling:
            return UI::UITreeState::Planting;
        case TreeState::Medium:
            return UI::UITreeState::Growing;
        case TreeState::Chopped:
            return UI::UITreeState::Space;
        default:
            return UI::UITreeState::CouldCut;
    }
}

// One row makes one porter record. The same index may return at a higher level with another
// vehicle: index 0 is a Stevedore at level 1 and a LogTruck at level 3, on the same route and
// under the same id. The rows use indexes 0 to 5, so porterIDs needs at least six entries.
struct PorterRoute {
    int level;
    size_t index;  // into GameKey::porterIDs
    UI::UIPorterType porterType;
    R region, start, end;
    int sortID;
};

constexpr std::array<PorterRoute, 10> kPorterRoutes = {{
    {1, 0, UI::UIPorterType::Stevedore, R::NommalPorter, R::ForeastPro_1, R::LogStorage_1, 1},
    {1, 1, UI::UIPorterType::Stevedore, R::NommalPorter, R::LogStorage_1, R::PeelingRes_1, 2},
    {1, 2, UI::UIPorterType::Stevedore, R::NommalPorter, R::PeelingPro_1, R::PeeledLog_1, 3},
    {2, 3, UI::UIPorterType::Stevedore, R::NommalPorter, R::PeeledLog_1, R::CuttingRes_1, 4},
    {2, 4, UI::UIPorterType::Stevedore, R::NommalPorter, R::CuttingPro_1, R::ProductStorage_1, 5},
    {2, 5, UI::UIPorterType::Forklift, R::TradePorter, R::ProductStorage_1, R::Truck, 4},
    {3, 0, UI::UIPorterType::LogTruck, R::NommalPorter, R::ForeastPro_1, R::LogStorage_1, 1},
    {4, 2, UI::UIPorterType::Forklift, R::NommalPorter, R::PeelingPro_1, R::PeeledLog_1, 1},
    {4, 3, UI::UIPorterType::Forklift, R::NommalPorter, R::PeeledLog_1, R::CuttingRes_1, 2},
    {4, 4, UI::UIPorterType::Forklift, R::NommalPorter, R::CuttingPro_1, R::ProductStorage_1, 3},
}};

// The records of one map object, appended to the list in walk order.
class AreaListBuilder {
public:
    explicit AreaListBuilder(std::vector<AreaInfo>& areas) : areas_(areas) {}

    // Trees and transport areas are picked by tag before the switch: GetResType gives Forest for a
    // tree, which has no case below, and finds no kind for "TransportArea". Kinds without a case
    // add no record.
    void Add(BaseVarRes* res) {
        const std::string tag = res->GetResName();
        const std::string& key = res->key();
        if (tag == "Tree") return AddTree(static_cast<Tree*>(res));
        if (tag == "TransportArea") return areas_.push_back(Pile(key, 1, R::Truck, 0));
        switch (GamePresenter::GetResType(res)) {
            case AreaType::Harvest:
                areas_.push_back(
                    Area(key, AreaType::Harvest, res->GetLevel(), R::Harvest_1, R::None, R::Foreast_1));
                break;
            case AreaType::Planter:
                areas_.push_back(
                    Area(key, AreaType::Planter, res->GetLevel(), R::Planter_1, R::None, R::Foreast_1));
                break;
            case AreaType::Peeling:
                AddMachine(res, AreaType::Peeling, R::Peeling_1, R::PeelingRes_1, R::PeelingPro_1, kLogs,
                           kPeeledLogs);
                break;
            case AreaType::Cutting:
                // CutWorker is of the Cutting kind too, so the tag check keeps workers out of the
                // machine records. The H machine turns peeled logs into planks, the V machine into
                // strips.
                if (tag == "CuttingMachineH" || tag == "CuttingMachineV")
                    AddMachine(res, AreaType::Cutting, R::Cutting_1, R::CuttingRes_1, R::CuttingPro_1,
                               kPeeledLogs, tag == "CuttingMachineH" ? kPlanks : kStrips);
                break;
            case AreaType::Reception:
            case AreaType::Marketint:
                areas_.push_back(Area(key, GamePresenter::GetResType(res), res->GetLevel(), R::None));
                break;
            case AreaType::Storage:
                // A single BaseSaveArea shares the Storage kind but gets no record. The piles of
                // forests and machines are made from their owners' storage keys instead.
                if (tag == "BaseSaveAreaGroup") AddFinallySaveArea(static_cast<BaseSaveAreaGroup*>(res));
                break;
            case AreaType::MineralCave:
                // The config and sort ids exist only on a MineArea, so an object that merely
                // carries the tag is logged and left out.
                if (auto* mine = dynamic_cast<MineArea*>(res)) {
                    AreaInfo a =
                        Area(key, AreaType::MineralCave, 0, R::MineralCave, R::None, R::MineralTrain);
                    a.id = mine->GetConfigId();
                    a.sortID = mine->GetSortId();
                    areas_.push_back(a);
                } else {
                    Engine::Log::Error("GamePresenter: " + key + " is tagged a cave but is none");
                }
                break;
            case AreaType::Train: {
                AreaInfo a = Area(key, AreaType::Train, 1, R::MineralTrain);
                a.sortID = 1;
                areas_.push_back(a);
                break;
            }
            default:
                break;
        }
    }

private:
    // The first tree of a group creates the forest record and its log pile; later ones only add a
    // spot. Three trees of one group thus give two records and three spots. The pile's key is
    // taken from that first tree, and the storage keys of the others are not read.
    void AddTree(Tree* tree) {
        const std::string& group = tree->treeGroupId();
        auto it = forests_.find(group);
        if (it == forests_.end()) {
            AreaInfo forest = Area(group, AreaType::Forest, 1, R::Foreast_1, R::None, R::ForeastPro_1);
            forest.proStorageID = StorageKey(tree, 0);
            forest.id = kTreeKind;
            forest.trees = UI::SaveList<UI::Tree>::Empty();
            // The size is taken before the push, so it is the index the forest record is about to
            // get: with four records in the list, the forest lands at 4 and its pile at 5.
            // Swapping these steps would attach the trees to the wrong record.
            it = forests_.emplace(group, areas_.size()).first;
            areas_.push_back(forest);
            areas_.push_back(Pile(StorageKey(tree, 0), 1, R::ForeastPro_1, kLogs));
        }
        UI::Tree spot;
        spot.areaID = group;
        spot.key = tree->key();
        spot.workerID = -1;
        spot.state = PlacedState(tree->treeState());
        areas_[it->second].trees.push_back(spot);
    }

    // One machine becomes three records: itself, its input pile and its output pile, tied together
    // by the storage ids. The order of its storage keys matters: the first is the input, the
    // second the output. A WoodPeel therefore gets a pile of logs in PeelingRes_1 and one of
    // peeled logs in PeelingPro_1.
    void AddMachine(BaseVarRes* res, AreaType type, R region, R in, R out, int inProp, int outProp) {
        auto* machine = dynamic_cast<BaseMachine*>(res);
        if (!machine) {
            Engine::Log::Error("GamePresenter: " + res->key() + " is tagged a machine but is none");
            return;
        }
        AreaInfo a = Area(res->key(), type, res->GetLevel(), region, in, out);
        // Peeling machines leave the id at its default.
        if (type == AreaType::Cutting) a.id = machine->GetConfigId();
        a.sortID = machine->GetSortId();
        a.resStorageID = StorageKey(res, 0);
        a.proStorageID = StorageKey(res, 1);
        areas_.push_back(a);
        areas_.push_back(Pile(StorageKey(res, 0), res->GetLevel(), in, inProp));
        areas_.push_back(Pile(StorageKey(res, 1), res->GetLevel(), out, outProp));
    }

    // Only groups marked as final areas get a record. Planks and strips share the region
    // ProductStorage_1, so the prop id is what tells these two piles apart.
    void AddFinallySaveArea(const BaseSaveAreaGroup* group) {
        if (!group->IsFinallyArea()) return;
        switch (group->GetSaveAreaType()) {
            case SaveAreaType::LogArea:
                areas_.push_back(Pile(group->key(), 1, R::LogStorage_1, kLogs));
                break;
            case SaveAreaType::PeeledLogArea:
                areas_.push_back(Pile(group->key(), 1, R::PeeledLog_1, kPeeledLogs));
                break;
            case SaveAreaType::PlankArea:
                areas_.push_back(Pile(group->key(), 1, R::ProductStorage_1, kPlanks));
                break;
            case SaveAreaType::StripArea:
                areas_.push_back(Pile(group->key(), 1, R::ProductStorage_1, kStrips));
                break;
            default:
                break;
        }
    }

    std::vector<AreaInfo>& areas_;
    // Indexes are kept rather than pointers because appending to the vector can move its records.
    // They stay valid only while nothing is inserted or removed ahead of them.
    std::map<std::string, size_t> forests_;  // group id -> index of its forest record
};

}  // namespace

void GamePresenter::InitMap(GamePrefabs* prefabs, Engine::Transform* root,
                            Quorvel::Delegate::OnCallback<const UI::UIContextData&> onLoaded) {
    // The templates may come in after the map has gone (a map switched at once): then nothing is read.
    auto read = [this, rootRef = Engine::Ref<Engine::Transform>(root), onLoaded = std::move(onLoaded)] {
        Engine::Transform* mapRoot = rootRef.Get();
        // In this case onLoaded is not called either, and the registry keeps its former content.
        if (!mapRoot) return;
        InitMapView(mapRoot, [&](const UI::UIContextData& context, const ObjectMap& objects) {
            // The registry is replaced before the callback runs, so GetMapObject already answers
            // for the new map inside onLoaded.
            m_MapTfData = objects;
            if (onLoaded) onLoaded(context);
        });
    };
    if (prefabs)
        prefabs->InitPrefab(read);
    else
        read();
}

// Works on locals alone: the presenter's registry changes only if onRead stores the objects, as
// InitMap does. Both arguments live just for the duration of the call, so a receiver that needs
// them later must copy them.
void GamePresenter::InitMapView(
    Engine::Transform* root, const std::function<void(const UI::UIContextData&, const ObjectMap&)>& onRead) {
    UI::UIContextData context;
    ObjectMap objects;
    AreaListBuilder builder(context.areaInfos);
    ReadTransformChildBaseRes(root, [&](BaseVarRes* res) {
        // Returning before the builder runs keeps list and registry in step, since a repeated key
        // adds neither an object nor a record. An object of a kind without records is still
        // registered.
        if (!objects.emplace(res->key(), res).second) {
            Engine::Log::Error("GamePresenter: the map holds the key " + res->key() + " twice");
            return;
        }
        builder.Add(res);
    });
    AddCarryWorker(context.areaInfos, UI::PlayerHelper::GetProgressionLevel());
    onRead(context, objects);
}

// A group is only a container and is not reported itself. Children of any other object are not
// visited, so something placed beneath a machine stays unseen. A null parent reports nothing.
void GamePresenter::ReadTransformChildBaseRes(Engine::Transform* parent,
                                              const std::function<void(BaseVarRes*)>& onRes) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* child = parent->GetChild(i);
        auto* res = child->gameObject()->GetComponent<BaseRes>();
        if (!res) continue;
        const std::string tag = res->GetResName();
        if (tag == "TreeGroup" || tag == "AreaGroup") {
            ReadTransformChildBaseRes(child, onRes);
            continue;
        }
        // Objects without a key are dropped here; otherwise they would all compete for the one
        // empty key in the registry.
        if (auto* var = dynamic_cast<BaseVarRes*>(res); var && !var->key().empty()) onRes(var);
    }
}

// Tags must match exactly. Workers share the kind of their machine, so code that needs the machine
// itself has to check the tag or type as well. Null and unlisted tags give Invaild.
UI::AreaType GamePresenter::GetResType(const BaseRes* res) {
    if (!res) return AreaType::Invaild;
    struct Kind {
        std::string_view tag;
        AreaType type;
    };
    static constexpr std::array<Kind, 20> kKinds = {{
        {"WoodPeel", AreaType::Peeling},
        {"PeelWorker", AreaType::Peeling},
        {"Furniture", AreaType::Machine},
        {"Musical", AreaType::Machine},
        {"EmptyArea", AreaType::Machine},
        {"CuttingMachineH", AreaType::Cutting},
        {"CuttingMachineV", AreaType::Cutting},
        {"CutWorker", AreaType::Cutting},
        {"LumberHostel", AreaType::Harvest},
        {"PlantHostel", AreaType::Planter},
        {"Reception", AreaType::Reception},
        {"Marketing", AreaType::Marketint},
        {"Tree", AreaType::Forest},
        {"BaseSaveArea", AreaType::Storage},
        {"BaseSaveAreaGroup", AreaType::Storage},
        {"Forklift", AreaType::Porter},
        {"TrackWorker", AreaType::Porter},
        {"LogTruck", AreaType::Porter},
        {"MineArea", AreaType::MineralCave},
        {"TrainArea", AreaType::Train},
    }};
    const std::string tag = res->GetResName();
    for (const Kind& k : kKinds)
        if (k.tag == tag) return k.type;
    return AreaType::Invaild;
}

bool GamePresenter::IsPorterAreaKey(const std::string& key) {
    for (const std::string& id : GameKey::porterIDs)
        if (id == key) return true;
    return false;
}

void GamePresenter::AddCarryWorker(std::vector<UI::AreaInfo>& areas, int progressionLevel) {
    for (const PorterRoute& r : kPorterRoutes) {
        // Levels must be equal, so rows of lower levels are not added again: level 2 gives the
        // three rows with indexes 3, 4 and 5, level 3 gives one row, and level 5 gives none.
        if (r.level != progressionLevel) continue;
        // The record starts at level 1 whatever the progression level is.
        AreaInfo a = Area(GameKey::porterIDs[r.index], AreaType::Porter, 1, r.region, r.start, r.end);
        a.porterType = r.porterType;
        a.sortID = r.sortID;
        areas.push_back(a);
    }
}

BaseVarRes* GamePresenter::GetMapObject(const std::string& key) const {
    auto it = m_MapTfData.find(key);
    return it == m_MapTfData.end() ? nullptr : it->second;
}

Worker* GamePresenter::GetWorker(const std::string& key) const {
    auto it = m_WorkerData.find(key);
    return it == m_WorkerData.end() ? nullptr : it->second;
}

// The key is written into the worker only when it is registered; a worker refused because the key
// is taken keeps its own.
void GamePresenter::AddWorker(const std::string& key, Worker* worker) {
    if (!worker || m_WorkerData.contains(key)) return;
    worker->key(key);
    m_WorkerData.emplace(key, worker);
}

BaseVarRes* GamePresenter::GetPorterWorker(const std::string& key) const {
    auto it = m_PorterWorkerData.find(key);
    return it == m_PorterWorkerData.end() ? nullptr : it->second;
}

// As with workers, the first porter under a key stays, but the porter's own key is left untouched
// here.
void GamePresenter::AddPorterWorker(const std::string& key, BaseVarRes* porter) {
    if (!porter || m_PorterWorkerData.contains(key)) return;
    m_PorterWorkerData.emplace(key, porter);
}

}  // namespace Brenlow::Game
