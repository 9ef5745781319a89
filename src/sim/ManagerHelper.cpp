/*
 * Keeps the owned managers, their fragments, levels and skins, and carries their bonuses over to
 * the areas they run. Most changes of a manager follow one path: the manager record is changed and
 * saved, an event is published, and ChangeAreaManagerAddition recomputes the area's bonuses from
 * the level and skin tables. That step also adds the extra workers or porters a bonus grants and
 * passes on a machine skin. Fragments gained through ChangeManagerFragment can start the path by
 * hiring the manager. Pointers handed out by the lookups lead into the save or config lists
 * themselves, so they must not be kept across changes to those lists.
 */
#include "sim/ManagerHelper.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/ConfigCheck.h"
#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/PropChangeEvent.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/ManagerAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "platform/DKHelper.h"
#include "platform/ReportValues.h"
#include "save/SaveInfoManager.h"
#include "sim/LevelUpAction.h"
#include "sim/ManagerGacha.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

namespace {

using Brenlow::NativeBridge::DKHelper;

// A number read from a manager row; a text that is not an integer is logged and reads as 0.
int Int(const std::string& text, const char* what) {
    return ConfigCheck::IntOrZero(text, "manager tables", what);
}

const BaseAreaInfo* AreaEntry(const std::string& areaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    AreaInfoSet* areas = save ? save->AreaInfo_Save() : nullptr;
    return areas ? areas->TryGet(areaID) : nullptr;
}

// The sum of the buffs of that kind (only the first one with firstOnly).
int BuffSum(const std::vector<TypeValue>& buffs, ManagerEffectType kind, bool firstOnly = false) {
    // Buffs name their kind as text in the tables, so the kind is compared through its ToString
    // name; a table entry spelled differently counts for nothing.
    const std::string name = ToString(kind);
    int sum = 0;
    for (const TypeValue& buff : buffs) {
        if (buff.type != name) continue;
        sum += Int(buff.value, "buff value");
        if (firstOnly) break;
    }
    return sum;
}

const TypeValue* FirstBuff(const ManagerSkinConfig* skin, ManagerEffectType kind) {
    if (!skin) return nullptr;
    const std::string name = ToString(kind);
    for (const TypeValue& buff : skin->buffs)
        if (buff.type == name) return &buff;
    return nullptr;
}

void PublishManager(int id, ManagerState state, int skinID = 0, const std::string& areaID = "",
                    int speed = 0) {
    auto context = std::make_shared<ManagerAnimContext>();
    context->ID = id;
    context->skinID = skinID;
    context->type = ManagerType::NormalManager;
    context->state = state;
    context->speedAddition = speed;
    context->areaID = areaID;
    AnimStartEvent::Trigger(UIAnimType::Manager, context);
}

void WriteManagers() {
    if (SaveInfoManager* save = SaveInfoManager::I()) save->WriteSaveInfo(SaveInfoType::Manager);
}

std::string FirstOfRegion(UIRegionType region) {
    const std::vector<std::string>* areas = SaveInfoManager::I()->AreasOfRegion(region);
    return areas ? areas->front() : std::string();
}

// Base of the ids of an area's members: that of its first member, or a new block of the kind's counter
// when the list is empty.
int MemberIdBase(int firstID, bool empty, AreaType kind, const std::string& areaID) {
    // Integer arithmetic strips the last three digits: a first member 101003 gives base 101000.
    // For an empty harvest area the counter decides instead, so a counter of 4 gives 104000.
    if (!empty) return firstID - firstID % 1000;
    const int kindBase = kind == AreaType::Harvest ? 100000 : kind == AreaType::Planter ? 200000 : 300000;
    const int block = kindBase + 1000 * PlayerHelper::GetTypeCurrentKeyID(ToString(kind));
    Debuger::LogFormat(1, "管理员 区域{0}没有成员可参照, 新成员从编号{1}开始", areaID, block);
    return block;
}

int HutQuantity(AreaType kind, int level) {
    const ConfigManager* config = ConfigManager::I();
    if (kind == AreaType::Harvest) {
        const HarvestConfig* row = config->GetHarvestConfig(level);
        return row ? row->quantity : 0;
    }
    // Kinds other than Harvest read the planter table, so this fits the two hut kinds only.
    const PlanterConfig* row = config->GetPlanterConfig(level);
    return row ? row->quantity : 0;
}

// New workers of a hut up to `target`; the ones added, in order.
template <class Hut>
std::vector<Worker*> AddWorkers(Hut& hut, AreaType kind, int target) {
    // The pointers returned lead into hut.workers itself and hold only while its elements stay
    // where they are.
    std::vector<Worker*> added;
    const int missing = target - static_cast<int>(hut.workers.size());
    if (missing <= 0) return added;
    // The base is fixed before the loop, so an empty hut takes one id block for the whole batch
    // and not one per worker.
    const int base =
        MemberIdBase(hut.workers.empty() ? 0 : hut.workers.front().ID, hut.workers.empty(), kind, hut.areaID);
    for (int i = 0; i < missing; ++i) {
        // Ids continue from the current size: with base 101000, three workers and a target of
        // five, the new ones get 101003 and 101004.
        const int n = static_cast<int>(hut.workers.size());
        Worker& w = hut.workers.emplace_back();
        w.ID = base + n;
        w.areaID = hut.areaID;
        added.push_back(&w);
    }
    return added;
}

std::vector<Stevedore*> AddPorters(PorterDetailInfo& route, int target) {
    std::vector<Stevedore*> added;
    const int missing = target - static_cast<int>(route.stevedores.size());
    if (missing <= 0) return added;
    SaveInfoManager* save = SaveInfoManager::I();
    // The first porter is the pattern; a route without one starts at its born pile with its level's load.
    Stevedore pattern;
    if (!route.stevedores.empty()) {
        // A copy, not a reference, because the list grows in the loop below.
        pattern = route.stevedores.front();
    } else {
        const UIRegionType bornRegion = save->GetPorterBornRegion(route.startRegion, route.endRegion);
        const PorterConfig* row = LevelUpAction::PorterRow(route.type, route.level);
        pattern.max = row ? row->capacity : 0;
        pattern.bornAreaID = save->GetPorterBornAreaID(bornRegion);
        // Tells whether the born pile lies in the route's end region.
        pattern.isOriginTarArea = route.endRegion == bornRegion;
    }
    const int base = MemberIdBase(pattern.ID, route.stevedores.empty(), AreaType::Porter, route.areaID);
    // All porters added here share the same two ends: the target is the first area of the start
    // region, the source the first area of the end region.
    const std::string tar = FirstOfRegion(route.startRegion);
    const std::string from = FirstOfRegion(route.endRegion);
    for (int i = 0; i < missing; ++i) {
        const int n = static_cast<int>(route.stevedores.size());
        Stevedore& s = route.stevedores.emplace_back();
        s.ID = base + n;
        s.areaID = route.areaID;
        s.state = UIStevedoreState::Free;
        s.max = pattern.max;
        s.bornAreaID = pattern.bornAreaID;
        s.isOriginTarArea = pattern.isOriginTarArea;
        s.tarAreaID = tar;
        s.fromAreaID = from;
        added.push_back(&s);
    }
    return added;
}

void PublishNewWorker(Worker* worker, ForestAnimType type, const std::string& hutID) {
    Tree* tree = ManagerHelper::GetFreeTree();
    if (!tree) {
        // Nothing to walk to: the worker waits free at its hut until the forest rules give it a tree.
        Debuger::LogFormat(1, "管理员 新增工人{0}没有空闲的树 区域id{1}", worker->ID, hutID);
        return;
    }
    auto context = std::make_shared<ForestAnimContext>();
    context->type = type;
    context->worker = worker;
    context->tree = tree;
    // The event carries the tree's area; the hut's id serves only for the log above.
    context->areaID = tree->areaID;
    AnimStartEvent::Trigger(UIAnimType::Forest, context);
}

}  // namespace

int ManagerHelper::GetManagerFragment(int id) {
    // The key must equal the one ChangeManagerFragment writes. A negative stored count reads as 0,
    // so a debt is not carried into the next change.
    return std::max(0, Engine::PlayerPrefs::GetInt("PropFlagHead" + std::to_string(id), 0));
}

int ManagerHelper::GetManagerTicketNum() {
    return std::max(0, PropsHelper::GetProp(PropsHelper::PROPID_MANAGER_TICKET, 0));
}

int ManagerHelper::ChangeManagerTicketNum(int num, bool force) {
    const int value = PropsHelper::ChangeProp(PropsHelper::PROPID_MANAGER_TICKET, num, force);
    // Sent whatever ChangeProp made of the request, so listeners should read the count again
    // rather than assume that it moved.
    PropChangeEvent::Trigger(PropChangeType::ManagerTicket);
    return value;
}

NullableString ManagerHelper::GetManagerOutfitSkin(const std::string& areaID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const ManagerInfoSet* managers = save ? save->ManagerInfo_Save() : nullptr;
    if (!managers) return nullptr;
    const ManagerDetailInfo* manager = nullptr;
    for (const ManagerDetailInfo& m : *managers)
        if (m.TarArea == areaID) {
            manager = &m;
            break;
        }
    // A skin id of 0 or less means that no skin is worn.
    if (!manager || manager->InUseSkinID <= 0) return nullptr;
    const ConfigManager* config = ConfigManager::I();
    if (!config) return nullptr;
    for (const ManagerSkinConfig& skin : config->ManagerSkin_Configs) {
        if (skin.id != manager->InUseSkinID) continue;
        for (const TypeValue& buff : skin.buffs)
            if (buff.type == "outfit") return NullableString(buff.value);
        // The worn skin's row has been found here, so one without an outfit buff ends the search.
        return nullptr;
    }
    return nullptr;
}

ManagerDetailInfo* ManagerHelper::GetManager(int id) {
    SaveInfoManager* save = SaveInfoManager::I();
    ManagerInfoSet* managers = save ? save->ManagerInfo_Save() : nullptr;
    if (!managers) return nullptr;
    for (ManagerDetailInfo& m : *managers)
        if (m.ID == id) return &m;
    // A missing save and an unowned manager both give null, so callers cannot tell the two apart.
    return nullptr;
}

bool ManagerHelper::HasManager(int id) {
    return GetManager(id) != nullptr;
}

bool ManagerHelper::HasManager(const std::string& areaID) {
    ManagerDetailInfo* info = nullptr;
    return HasManager(areaID, info);
}

bool ManagerHelper::HasManager(const std::string& areaID, ManagerDetailInfo*& info) {
    // Cleared first, so the caller's pointer is null whenever the answer is false.
    info = nullptr;
    SaveInfoManager* save = SaveInfoManager::I();
    ManagerInfoSet* managers = save ? save->ManagerInfo_Save() : nullptr;
    if (!managers) return false;
    for (ManagerDetailInfo& m : *managers) {
        // The first manager in list order that is assigned to the area wins.
        if (m.TarArea == areaID) {
            info = &m;
            return true;
        }
    }
    return false;
}

const ManagerConfig* ManagerHelper::GetManagerConfig(int id) {
    const ConfigManager* config = ConfigManager::I();
    if (!config) return nullptr;
    for (const ManagerConfig& row : config->Manager_Configs)
        if (row.id == id) return &row;
    return nullptr;
}

const ManagerSkinConfig* ManagerHelper::GetManagerSkinConfig(int skinID) {
    const ConfigManager* config = ConfigManager::I();
    if (!config) return nullptr;
    for (const ManagerSkinConfig& row : config->ManagerSkin_Configs)
        if (row.id == skinID) return &row;
    return nullptr;
}

// Finds the row for a level and area sub id. With a last row of level 50, a request for 51 reads
// row 50 and a request for 0 reads row 1, so callers may ask for the level after the top one. The
// sub id must match exactly; there is no fallback to another one.
const ManagerLevelConfig* ManagerHelper::GetManagerLevelConfig(const ManagerConfig& config, int level,
                                                               int areaSubId) {
    // The clamp below reads the last row, which an empty list does not have.
    if (config.infos.empty()) return nullptr;
    // Clamped to the last row's level (the last in the list, not the largest).
    level = std::min(std::max(level, 1), config.infos.back().level);
    for (const ManagerLevelConfig& row : config.infos)
        if (row.level == level && row.areaSubId == areaSubId) return &row;
    return nullptr;
}

int ManagerHelper::GetAreaSubID(const ManagerConfig& config) {
    // Only managers with areaSwitch 2 or more have rows that depend on their area. For these the
    // route's type is the sub id, and 0 stands in when the area is no porter route or has no
    // record.
    if (config.areaSwitch < 2) return 0;
    const BaseAreaInfo* area = AreaEntry(config.areaKey);
    if (!area || area->type != AreaType::Porter) return 0;
    PorterInfoSet* routes = SaveInfoManager::I()->PorterInfo_Save();
    const PorterDetailInfo* route = routes ? routes->TryGet(config.areaKey) : nullptr;
    return route ? static_cast<int>(route->type) : 0;
}

// Adds up the matching buffs of the level row and of the worn skin: 10 from the level and 5 from
// the skin give 15. An unowned manager or one without a row gives 0.
int ManagerHelper::GetManagerAddition(int id, ManagerEffectType tarType) {
    const ManagerDetailInfo* manager = GetManager(id);
    const ManagerConfig* config = manager ? GetManagerConfig(id) : nullptr;
    if (!config) return 0;
    int sum = 0;
    if (const ManagerLevelConfig* row = GetManagerLevelConfig(*config, manager->Level, GetAreaSubID(*config)))
        sum += BuffSum(row->buffs, tarType);
    if (manager->InUseSkinID >= 1)
        if (const ManagerSkinConfig* skin = GetManagerSkinConfig(manager->InUseSkinID))
            sum += BuffSum(skin->buffs, tarType);
    return sum;
}

// Turns the cash buffs into a factor. Unlike GetManagerAddition it takes just the first cash buff
// of the level row and the first of the skin: 20 and 5 give 0.25 + 1, so 1.25. An area without a
// manager gets 1, which leaves a product unchanged.
float ManagerHelper::GetManagerCashEffect(const std::string& areaID) {
    ManagerDetailInfo* manager = nullptr;
    if (!HasManager(areaID, manager)) return 1.0f;
    int cash = 0;
    if (const ManagerConfig* config = GetManagerConfig(manager->ID))
        if (const ManagerLevelConfig* row =
                GetManagerLevelConfig(*config, manager->Level, GetAreaSubID(*config)))
            cash += BuffSum(row->buffs, ManagerEffectType::cash, true);
    if (manager->InUseSkinID >= 1)
        if (const TypeValue* buff =
                FirstBuff(GetManagerSkinConfig(manager->InUseSkinID), ManagerEffectType::cash))
            cash += Int(buff->value, "buff value");
    return static_cast<float>(cash) / 100.0f + 1.0f;
}

BigNum ManagerHelper::GetManagerUnlockPrice() {
    const std::string* text = ConfigManager::I()->GetGlobalValue(29);
    if (!text) {
        Debuger::LogError("managers: global value 29 (hall price) is missing");
        // A missing entry makes the price zero, so the error log is the only sign that the table
        // is incomplete.
        return BigNum(0, 0);
    }
    return BigNum(*text);
}

Tree* ManagerHelper::GetFreeTree() {
    std::vector<Tree*> free;
    if (ForestInfoSet* forests = SaveInfoManager::I()->ForestInfo_Save()) {
        for (auto& entry : *forests) {
            for (Tree& tree : entry.second.trees)
                if (tree.workerID < 1) free.push_back(&tree);
            // The test comes after a whole forest, so the pool can exceed four. With 3 free trees
            // in the first forest and 5 in the second, the choice is among 8 and later forests are
            // not looked at.
            if (free.size() >= 4) break;
        }
    }
    if (free.empty()) {
        Debuger::Log("管理员 没有空闲的树", 1);
        return nullptr;
    }
    // Relies on Range leaving out its upper bound; an index equal to the size would read past the
    // list.
    return free[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(free.size())))];
}

// Changes a manager's fragment count and hires the manager once the count covers the price of
// level 1. Example: 7 held, 5 gained and a price of 10 leave 2 fragments and an owned manager. A
// payment, with a negative num, never hires.
void ManagerHelper::ChangeManagerFragment(int id, int num) {
    const std::string key = std::string(PropsHelper::PROP_FLAG_HEAD) + std::to_string(id);
    // From a read of at least 0, stored as it comes (a payment beyond the count stores a negative one).
    Engine::PlayerPrefs::SetInt(key, GetManagerFragment(id) + num);
    if (num > 0 && !HasManager(id)) {
        const ManagerConfig* config = GetManagerConfig(id);
        // Level 0 is clamped up to 1, so this is the row of the first level.
        const ManagerLevelConfig* row =
            config ? GetManagerLevelConfig(*config, 0, GetAreaSubID(*config)) : nullptr;
        if (!row) {
            Debuger::LogError("managers: manager " + std::to_string(id) + " has no level-1 row; not hired");
        } else {
            const int need = Int(row->cardValue, "cardValue");
            const int held = GetManagerFragment(id);
            if (held >= need) {
                // The price is taken off before AddManager publishes its events, so their handlers
                // already read the reduced count.
                Engine::PlayerPrefs::SetInt(key, held - need);
                AddManager(id, false);
                DKHelper::SendResUseReport(DKHelper::R_ID_manager_car, DKHelper::R_Key_manager_up, need,
                                           std::to_string(id));
            }
        }
    }
    // Sent once, after a possible hire, so listeners find both the count and the ownership
    // settled.
    PropChangeEvent::Trigger(PropChangeType::ManagerFragment);
}

// Puts a manager on the owned list at level 1 without a skin. It refuses, with a log, when the
// save is not loaded, the manager has no row, or it is owned already, so an id appears in the list
// only once through this path.
bool ManagerHelper::AddManager(int id, bool UseDiamond) {
    (void)UseDiamond;  // paying is the caller's business
    ManagerInfoSet* managers = SaveInfoManager::I()->ManagerInfo_Save();
    const ManagerConfig* config = GetManagerConfig(id);
    if (!managers || !config || HasManager(id)) {
        Debuger::LogError("managers: manager " + std::to_string(id) +
                          (!managers ? " cannot be hired before the save is loaded"
                           : !config ? " has no row; not hired"
                                     : " is owned already; not hired again"));
        return false;
    }
    ManagerDetailInfo& manager = managers->emplace_back();
    manager.ID = id;
    manager.Level = 1;
    manager.TarArea = config->areaKey;
    manager.SkinIDList = SaveList<int>::Empty();
    manager.InUseSkinID = 0;
    WriteManagers();
    PublishManager(id, ManagerState::Show);
    // Comes after the record is in the list, because the bonus step looks the manager up by id and
    // would return at once without it.
    ChangeAreaManagerAddition(id);
    return true;
}

bool ManagerHelper::UnlockAreaManager(const std::string& areaID) {
    const ConfigManager* config = ConfigManager::I();
    for (const ManagerConfig& row : config->Manager_Configs) {
        // The first table row of the area decides: if that manager is owned the answer is false,
        // and later rows for the same area are not tried.
        if (row.areaKey != areaID) continue;
        if (HasManager(row.id)) return false;
        AddManager(row.id, false);
        return true;
    }
    return false;
}

// Raises the level without taking any fragments; payment is left to the caller. The level has no
// upper limit here, but the row lookup clamps it, so bonuses stop growing at the last row.
void ManagerHelper::LvUpManager(int id, int levelup) {
    ManagerDetailInfo* manager = GetManager(id);
    if (!manager) return;
    manager->Level += levelup;
    WriteManagers();
    DKHelper::SendUpgradeReport(DKHelper::L_levels_up, std::to_string(id), manager->Level);
    PublishManager(id, ManagerState::LevelUp);
    ChangeAreaManagerAddition(id);
}

// Recomputes what a manager gives its area and stores it in the area's record. It must run after
// each change of level or skin, since the record keeps only the last computed values. The order
// is: find the record, set the bonuses, add members, save, then publish.
void ManagerHelper::ChangeAreaManagerAddition(int managerID) {
    const ManagerDetailInfo* manager = GetManager(managerID);
    if (!manager) return;
    const std::string area = manager->TarArea;
    const BaseAreaInfo* entry = AreaEntry(area);
    if (!entry) return;
    SaveInfoManager* save = SaveInfoManager::I();

    // The record of the area's kind; any other kind works on a scratch record that is thrown away.
    BaseDetailInfo scratch;
    // Starting at the scratch record means that the code below can write through record without
    // null checks.
    BaseDetailInfo* record = &scratch;
    HarvestDetailInfo* harvest = nullptr;
    PlanterDetailInfo* planter = nullptr;
    PorterDetailInfo* porter = nullptr;
    SaveInfoType file = SaveInfoType::Invaild;
    switch (entry->type) {
        case AreaType::Harvest:
            if ((harvest = save->HarvestInfo_Save() ? save->HarvestInfo_Save()->TryGet(area) : nullptr))
                record = harvest;
            file = SaveInfoType::Harveset;
            break;
        case AreaType::Planter:
            if ((planter = save->PlanterInfo_Save() ? save->PlanterInfo_Save()->TryGet(area) : nullptr))
                record = planter;
            file = SaveInfoType::Planter;
            break;
        case AreaType::Porter:
            if ((porter = save->PorterInfo_Save() ? save->PorterInfo_Save()->TryGet(area) : nullptr))
                record = porter;
            file = SaveInfoType::Porter;
            break;
        case AreaType::Peeling:
            if (auto* p = save->PeelingInfo_Save() ? save->PeelingInfo_Save()->TryGet(area) : nullptr)
                record = p;
            file = SaveInfoType::Peeling;
            break;
        case AreaType::Cutting:
            if (auto* c = save->CuttingInfo_Save() ? save->CuttingInfo_Save()->TryGet(area) : nullptr)
                record = c;
            file = SaveInfoType::Cutting;
            break;
        default:
            break;
    }
    // Reached for a known kind whose record was not found. Resetting file stops the write below,
    // as no saved record was changed; kinds without a case pass silently.
    if (record == &scratch && file != SaveInfoType::Invaild) {
        Debuger::LogError("managers: area " + area + " has no record; the bonuses of manager " +
                          std::to_string(managerID) + " are not stored");
        file = SaveInfoType::Invaild;
    }

    // Remembered before the overwrite, since the speed event at the end goes out only when the
    // value differs.
    const int oldSpeed = record->managerSpeedAddition;
    // The bonuses are set, not added to the old values, so running this again for an unchanged
    // manager gives the same result.
    record->managerCashAddition = GetManagerAddition(managerID, ManagerEffectType::cash);
    record->managerSpeedAddition = GetManagerAddition(managerID, ManagerEffectType::speed);
    record->managerWorker = GetManagerAddition(managerID, ManagerEffectType::worker);
    record->managerCapacity = GetManagerAddition(managerID, ManagerEffectType::capacity);

    // Extra members; none is ever removed when the bonus shrinks.
    std::vector<Worker*> newWorkers;
    std::vector<Stevedore*> newPorters;
    // The target is the bonus plus the quantity of the current level. With a quantity of 3 and a
    // bonus of 2 the target is 5, so a hut of 3 gains two members and a second call adds none.
    if (record->managerWorker >= 1) {
        if (harvest)
            newWorkers = AddWorkers(*harvest, AreaType::Harvest,
                                    record->managerWorker + HutQuantity(AreaType::Harvest, harvest->level));
        else if (planter)
            newWorkers = AddWorkers(*planter, AreaType::Planter,
                                    record->managerWorker + HutQuantity(AreaType::Planter, planter->level));
        else if (porter) {
            const PorterConfig* row = LevelUpAction::PorterRow(porter->type, porter->level);
            newPorters = AddPorters(*porter, record->managerWorker + (row ? row->quantity : 0));
        }
    }
    // Saved before the events, so bonuses and new members are in the written record before any
    // handler acts on them.
    if (file != SaveInfoType::Invaild) save->WriteSaveInfo(file);

    // New workers exist only if one of the two hut records was found, so a null harvest here means
    // a planter.
    for (Worker* w : newWorkers)
        PublishNewWorker(w, harvest ? ForestAnimType::AddHarvest : ForestAnimType::AddPlanter, area);
    for (Stevedore* s : newPorters) {
        auto context = std::make_shared<PorterAnimContext>();
        context->areaID = area;
        context->type = PorterAnimType::WalkToWaitPlace;
        context->stevedore = s;
        context->detailInfo = porter;
        context->isOriginTarArea = s->isOriginTarArea;
        Debuger::LogFormat(1, "管理员 新增一个搬运工 区域id{0} ID:{1}", area, s->ID);
        AnimStartEvent::Trigger(UIAnimType::Porter, context);
    }

    // The value of a machine buff is used as a skin id, and 0 leaves the area's skin as it is. The
    // comparison spares a write and an event when the skin is already set.
    const int machine = GetManagerAddition(managerID, ManagerEffectType::machine);
    if (machine > 0 && machine != record->skinID) ChangeAreaSkin(record->areaID, machine);
    if (record->managerSpeedAddition != oldSpeed)
        PublishManager(managerID, ManagerState::SpeedChange, 0, record->areaID, record->managerSpeedAddition);
}

void ManagerHelper::AddManagerSkin(int id, int skinID) {
    ManagerDetailInfo* manager = GetManager(id);
    if (!manager) return;
    // Only ownership is recorded; the skin is put on by ChangeManagerSkin, which accepts just ids
    // found in this list.
    manager->SkinIDList.push_back(skinID);
    WriteManagers();
}

// Puts on an owned skin, or takes the current one off when skinID is below 1, which needs no
// ownership. The skin already worn and skins not owned are ignored without an event.
void ManagerHelper::ChangeManagerSkin(int id, int skinID) {
    ManagerDetailInfo* manager = GetManager(id);
    if (!manager || skinID == manager->InUseSkinID) return;
    if (skinID >= 1 && std::find(manager->SkinIDList.begin(), manager->SkinIDList.end(), skinID) ==
                           manager->SkinIDList.end())
        return;
    // Has to be read before InUseSkinID is overwritten, or the old skin's outfit could no longer
    // be found.
    const bool hadOutfit = manager->InUseSkinID >= 1 &&
                           FirstBuff(GetManagerSkinConfig(manager->InUseSkinID), ManagerEffectType::outfit);
    const TypeValue* outfit =
        skinID >= 1 ? FirstBuff(GetManagerSkinConfig(skinID), ManagerEffectType::outfit) : nullptr;
    const std::string newOutfit = outfit ? outfit->value : std::string();
    manager->InUseSkinID = skinID;
    WriteManagers();
    PublishManager(id, ManagerState::ChangeSkin, skinID);
    // A change between two skins that both lack an outfit buff leaves the area's outfit alone.
    if (hadOutfit || outfit) ChangeManagerOutfitSkin(manager->TarArea, newOutfit);
    // Skins carry buffs too, so the area's bonuses are computed again, now with the new skin in
    // use.
    ChangeAreaManagerAddition(id);
}

namespace {

// The machine record of a peeling or cutting area with the file it lives in; null for other kinds.
BaseDetailInfo* MachineRecord(const std::string& areaID, AreaType kind, SaveInfoType& file) {
    // The file is set as soon as the kind matches, even if the area has no record, so callers must
    // test the returned pointer and not the file.
    SaveInfoManager* save = SaveInfoManager::I();
    if (kind == AreaType::Peeling && save->PeelingInfo_Save()) {
        file = SaveInfoType::Peeling;
        return save->PeelingInfo_Save()->TryGet(areaID);
    }
    if (kind == AreaType::Cutting && save->CuttingInfo_Save()) {
        file = SaveInfoType::Cutting;
        return save->CuttingInfo_Save()->TryGet(areaID);
    }
    return nullptr;
}

}  // namespace

void ManagerHelper::ChangeAreaSkin(const std::string& areaID, int skinID) {
    const BaseAreaInfo* entry = AreaEntry(areaID);
    if (!entry) return;
    SaveInfoType file = SaveInfoType::Invaild;
    if (BaseDetailInfo* record = MachineRecord(areaID, entry->type, file)) {
        record->skinID = skinID;
        SaveInfoManager::I()->WriteSaveInfo(file);
        // The event carries the stored outfit along with the new skin, so a change of one does not
        // lose the other.
        AreaEvent::ChangeSkin(areaID, record->skinID, record->managerOutfit);
        return;
    }
    // Areas without a machine record store nothing here; the event alone carries the skin.
    AreaEvent::ChangeSkin(areaID, skinID, "");
}

void ManagerHelper::ChangeManagerOutfitSkin(const std::string& areaID, const std::string& subSkinID) {
    const BaseAreaInfo* entry = AreaEntry(areaID);
    if (!entry) return;
    SaveInfoType file = SaveInfoType::Invaild;
    if (BaseDetailInfo* record = MachineRecord(areaID, entry->type, file)) {
        // The counterpart of ChangeAreaSkin: the outfit changes while the stored skin id is kept
        // and sent with it.
        record->managerOutfit = subSkinID;
        SaveInfoManager::I()->WriteSaveInfo(file);
        AreaEvent::ChangeSkin(areaID, record->skinID, record->managerOutfit);
        return;
    }
    AreaEvent::ChangeSkin(areaID, 0, subSkinID);
}

bool ManagerHelper::GetManagerGacha(int gachaID) {
    return ManagerGacha::GetManagerGacha(gachaID);
}

void ManagerHelper::RemoveUnShowManager(std::vector<const ManagerGachaPoolConfig*>& tarList) {
    ManagerGacha::RemoveUnShowManager(tarList);
}

namespace {
// The analytics reports carry the managers' card counts, in the order of the manager table.
const bool kReportSources = [] {
    // The constant exists for its initializer, which installs this callback at program start. The
    // callback reads the config only when it is called, so the tables need not be loaded by then.
    NativeBridge::ReportValues::managerCards = [] {
        std::vector<int> cards;
        // There is one entry per table row, with 0 for managers that have no fragments, so
        // positions stay aligned with the table. Without a config the list is empty.
        if (const ConfigManager* config = ConfigManager::I())
            for (const auto& manager : config->Manager_Configs)
                cards.push_back(ManagerHelper::GetManagerFragment(manager.id));
        return cards;
    };
    return true;
}();
}  // namespace

}  // namespace Brenlow::UI
