/*
 * Prices and carries out the level-ups of harvest and planter crews, porter routes, peeling and
 * cutting machines, workshop machine slots and managers. Query fills a quote without changing the
 * save; Execute takes a fresh quote, lets CanExecute judge it, has Charge take the payment, and
 * then one branch per kind changes the saved record, writes it and tells the rest of the game. The
 * area kinds share a Step, which ties a record to its present and next table row. Nothing gives a
 * payment back once Charge has run, so a new ground for refusal belongs in Query or CanExecute,
 * ahead of it.
 */
#include "sim/LevelUpAction.h"

#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "config/ConfigManager.h"
#include "config/CuttingConfig.h"
#include "config/CuttingLevelConfig.h"
#include "config/HarvestConfig.h"
#include "config/MachineConfig.h"
#include "config/ManagerConfig.h"
#include "config/PeelingConfig.h"
#include "config/PlanterConfig.h"
#include "config/PorterConfig.h"
#include "config/ProgressionConfig.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/io/Random.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "platform/AdjustHelper.h"
#include "platform/DKHelper.h"
#include "platform/TimeUtility.h"
#include "save/ManagerDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "save/SaveInfoType.h"
#include "save/SaveSets.h"
#include "save/UIBuildingState.h"
#include "sim/ManagerHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/TaskHelper.h"

namespace Brenlow::UI {

namespace {

using NativeBridge::AdjustHelper;
using NativeBridge::DKHelper;

// Adjust tokens of the builds of the three workshops' machines, and of their first level-ups by machine and
// new level.
const std::map<int, const char*> MachineBuildTokens = {{300001, AdjustHelper::Machine_Toy_Unlock_1},
                                                       {300002, AdjustHelper::Machine_Furniture_Unlock_1},
                                                       {300003, AdjustHelper::Machine_Musical_Unlock_1}};
// Only levels 2 and 3 have entries, so a machine that reaches level 4 finds none and no token is
// sent.
const std::map<std::pair<int, int>, const char*> MachineLevelTokens = {
    {{300001, 2}, AdjustHelper::Machine_Toy_Unlock_2},
    {{300001, 3}, AdjustHelper::Machine_Toy_Unlock_3},
    {{300002, 2}, AdjustHelper::Machine_Furniture_Unlock_2},
    {{300002, 3}, AdjustHelper::Machine_Furniture_Unlock_3},
    {{300003, 2}, AdjustHelper::Machine_Musical_Unlock_2},
    {{300003, 3}, AdjustHelper::Machine_Musical_Unlock_3},
};

// A digits field of a table row; 0 when it is not a number.
int IntOrZero(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // The whole text must be the number: "12" gives 12, while "12a", " 12" and a value too large
    // for an int all give 0. A leading minus is accepted, as from_chars does.
    auto [at, ec] = std::from_chars(text.data(), end, value);
    return text.empty() || ec != std::errc() || at != end ? 0 : value;
}

// An area record with the rows of its level and of the next one (clamped like the table lookups).
template <class Info, class Config>
struct Step {
    Info* info = nullptr;
    const Config* current = nullptr;
    const Config* next = nullptr;

    // A record whose table has no row counts as not found, just like an unknown area, so code past
    // this check may dereference all three pointers.
    bool Found() const { return info && current && next; }
};

// Looks up the record by area and asks `rows` for two levels of it. `rows` gets the record as well
// as the level because some tables depend on it: the cutting table on the machine's ID, the porter
// table on the route's type. Without the save set or the area, both rows stay null and Found is
// false.
template <class Info, class Config, class Rows>
Step<Info, Config> StepOf(OrderedMap<std::string, Info>* set, const std::string& areaID, Rows rows) {
    Step<Info, Config> step;
    step.info = set ? set->TryGet(areaID) : nullptr;
    if (!step.info) return step;
    step.current = rows(*step.info, step.info->level);
    step.next = rows(*step.info, step.info->level + 1);
    return step;
}

// The save manager must exist before any quote or level-up is asked for; the callers below use the
// reference directly.
SaveInfoManager& Save() {
    return *SaveInfoManager::I();
}

auto HarvestStep(const std::string& areaID) {
    return StepOf<HarvestDetailInfo, HarvestConfig>(
        Save().HarvestInfo_Save(), areaID,
        [](const HarvestDetailInfo&, int level) { return ConfigManager::I()->GetHarvestConfig(level); });
}

auto PlanterStep(const std::string& areaID) {
    return StepOf<PlanterDetailInfo, PlanterConfig>(
        Save().PlanterInfo_Save(), areaID,
        [](const PlanterDetailInfo&, int level) { return ConfigManager::I()->GetPlanterConfig(level); });
}

// Porter routes of kinds without level rows (tracks, none) have no level-up.
const PorterConfig* PorterRow(const PorterDetailInfo& route, int level) {
    // The public lookup does the work, so the quote and any outside caller read the same table for
    // a route type.
    return LevelUpAction::PorterRow(route.type, level);
}

auto PorterStep(const std::string& areaID) {
    return StepOf<PorterDetailInfo, PorterConfig>(Save().PorterInfo_Save(), areaID, PorterRow);
}

auto PeelingStep(const std::string& areaID) {
    return StepOf<PeelingDetailInfo, PeelingConfig>(
        Save().PeelingInfo_Save(), areaID,
        [](const PeelingDetailInfo&, int level) { return ConfigManager::I()->GetPeelingConfig(level); });
}

auto CuttingStep(const std::string& areaID) {
    return StepOf<CuttingDetailInfo, CuttingLevelConfig>(
        Save().CuttingInfo_Save(), areaID, [](const CuttingDetailInfo& machine, int level) {
            return ConfigManager::I()->GetCuttingLevelConfig(machine.ID, level);
        });
}

// Each route type has its own limit in the progression row. The 0 for other types would stop them
// at any level, but they have no porter rows, so their quote ends as not found before the limit is
// asked.
int PorterLimit(const PorterDetailInfo& route, const ProgressionConfig& progression) {
    switch (route.type) {
        case UIPorterType::Stevedore:
            return progression.lvLimitCarrier;
        case UIPorterType::Forklift:
            return progression.limitForklift;
        case UIPorterType::LogTruck:
            return progression.lvLimitLogtruck;
        default:
            return 0;
    }
}

// The diamonds that make up the gold short of the price, and whether those held cover them.
void GoldShortfall(LevelUpQuote& quote, const BigNum& gold) {
    quote.shortfall = LevelUpShortfall::Gold;
    // Reached only when the gold held is below the price, so the difference is positive: a price
    // of 500 with 380 held turns 120 gold into diamonds.
    quote.diamondShortfall = PropsHelper::GetDiamondForPriceSpread(quote.price - gold);
    // Written as "not less than", so holding exactly the diamonds needed is enough.
    quote.canTopUp = !(PropsHelper::GetDiamondNum() < quote.diamondShortfall);
}

// The gold-priced levels: the table's end (for a machine, only once built), the progression row's limit,
// a free first build, and the gold held against the next row's price.
template <class Info, class Config>
LevelUpQuote GoldQuote(const Step<Info, Config>& step, int (*limit)(const Info&, const ProgressionConfig&),
                       bool machine, bool freeBuild) {
    LevelUpQuote quote;
    if (!step.Found()) return quote;
    quote.found = true;
    quote.level = step.info->level;
    // Past the last row the lookup returns that row again, so equal levels mean the table has
    // ended. An unbuilt machine is the exception: at level 0 the lookups for 0 and 1 can both give
    // row 1, which would look like the end although the first build is still to come.
    const bool tableEnd = step.current->level == step.next->level && (!machine || quote.level > 0);
    const ProgressionConfig* progression =
        ConfigManager::I()->GetProgressionConfig(PlayerHelper::GetProgressionLevel());
    // The limit is the highest level that can be reached: with a limit of 10, level 9 may still go
    // up and level 10 may not. Without a progression row only the table's end stops the level-up.
    quote.topLevel = tableEnd || (progression && quote.level >= limit(*step.info, *progression));
    quote.freeBuild = freeBuild;
    // The price is filled in before the top-level return and also for a free build, so the quote
    // carries the next row's price in those cases too; Charge is what skips it when the build is
    // free.
    quote.price = BigNum(std::string_view(step.next->priceValue));
    if (quote.topLevel) return quote;
    const BigNum gold = PropsHelper::GetGoldNum();
    quote.canPay = freeBuild || !(gold < quote.price);
    if (!quote.canPay) GoldShortfall(quote, gold);
    return quote;
}

MachineDetailInfo* SlotOf(const std::string& areaID) {
    MachineInfoSet* machines = Save().MachineInfo_Save();
    return machines ? machines->TryGet(areaID) : nullptr;
}

// An empty slot is built with the chosen machine's first row; a built one takes its machine's next row.
bool IsSlotBuild(const MachineDetailInfo& slot, int machineID) {
    return slot.level < 1 && machineID > 0;
}

LevelUpQuote MachineQuote(const std::string& areaID, int machineID) {
    LevelUpQuote quote;
    const MachineDetailInfo* detail = SlotOf(areaID);
    if (!detail) return quote;
    const bool build = IsSlotBuild(*detail, machineID);
    // A build is priced from the machine the player chose, since the slot does not hold it yet; a
    // level-up uses the machine stored in the slot and ignores `machineID`.
    const MachineConfig* config = ConfigManager::I()->GetMachineConfig(build ? machineID : detail->id);
    if (!config) return quote;
    quote.found = true;
    quote.level = detail->level;
    const MachineLevelConfig* next = build && !config->infos.empty() ? &config->infos.front() : nullptr;
    // The rows are matched by exact level, with no clamping, so a missing row is itself the sign
    // of the top level: a slot at level 5 in a table ending at 5 looks for 6 and finds nothing.
    // The progression limits play no part for slots.
    if (!build)
        for (const MachineLevelConfig& row : config->infos)
            if (row.level == detail->level + 1) next = &row;
    quote.topLevel = !next;
    if (!next) return quote;
    quote.price = BigNum(next->priceValue);
    const BigNum gold = PropsHelper::GetGoldNum();
    quote.canPay = !(gold < quote.price);
    if (!quote.canPay) GoldShortfall(quote, gold);
    return quote;
}

LevelUpQuote ManagerQuote(int id) {
    LevelUpQuote quote;
    const ManagerDetailInfo* info = ManagerHelper::GetManager(id);
    const ManagerConfig* config = ManagerHelper::GetManagerConfig(id);
    if (!info || !config) return quote;
    const int variant = ManagerHelper::GetAreaSubID(*config);
    const ManagerLevelConfig* current = ManagerHelper::GetManagerLevelConfig(*config, info->Level, variant);
    const ManagerLevelConfig* next = ManagerHelper::GetManagerLevelConfig(*config, info->Level + 1, variant);
    // Set before the rows are checked, so a manager without level rows still reports the level,
    // with the quote left as not found.
    quote.level = info->Level;
    if (!current || !next) return quote;
    quote.found = true;
    quote.topLevel = current->level >= next->level;
    // A cost field that is not a number reads as 0 and asks for nothing of that currency.
    quote.tickets = IntOrZero(next->tokenValue);
    quote.cards = IntOrZero(next->cardValue);
    if (quote.topLevel) return quote;
    // Tickets are checked first, so a player short of both is told about the tickets; cards are
    // named only once the tickets suffice.
    if (ManagerHelper::GetManagerTicketNum() < quote.tickets)
        quote.shortfall = LevelUpShortfall::Tickets;
    else if (ManagerHelper::GetManagerFragment(id) < quote.cards)
        quote.shortfall = LevelUpShortfall::Cards;
    quote.canPay = quote.shortfall == LevelUpShortfall::None;
    return quote;
}

// Takes what the quote says, without checking again; it must run only after CanExecute accepted
// the same quote. Gold kinds have three ways through: free, gold alone, or diamonds with the
// remaining gold. Managers pay in tickets and cards.
void Charge(const LevelUpTarget& target, const LevelUpQuote& quote) {
    if (target.kind != LevelUpKind::Manager) {
        if (quote.freeBuild) return;
        // Tested before the top-up, so a player who allowed diamonds but has enough gold pays in
        // gold only.
        if (quote.canPay) {
            PropsHelper::RemoveGoldNum(quote.price);
            return;
        }
        // Topped up: the diamonds of the shortfall and all the gold held, which is short of the price.
        PropsHelper::RemoveDiamondNum(quote.diamondShortfall);
        PropsHelper::RemoveGoldNum(PropsHelper::GetGoldNum());
        // This int serves the report alone; the charge above used the BigNum. Parsing stops at the
        // first character that is not a digit, and the value stays 0 when the number does not fit
        // an int.
        int diamonds = 0;
        const std::string text = quote.diamondShortfall.ToValueStr();
        std::from_chars(text.data(), text.data() + text.size(), diamonds);
        DKHelper::SendResUseReport(DKHelper::R_ID_diamond, DKHelper::R_Key_coins, diamonds, "");
        return;
    }
    ManagerHelper::ChangeManagerTicketNum(-quote.tickets, false);
    ManagerHelper::ChangeManagerFragment(target.id, -quote.cards);
    const std::string id = std::to_string(target.id);
    DKHelper::SendResUseReport(DKHelper::R_ID_manager_car, DKHelper::R_Key_manager_up, quote.cards, id);
    DKHelper::SendResUseReport(DKHelper::R_ID_exchange_card, DKHelper::R_Key_manager_up, quote.tickets, id);
}

// The common tail of an area's level-up: the area event, the level-up task and the upgrade report.
void Announce(const std::string& areaID, int level, int skinID, int toolID, bool changedSkin,
              bool changedTool, double speedRatio) {
    AreaEvent::LvUpTrigger(areaID, level, skinID, toolID, CommonEventType::LvUp, changedSkin, changedTool,
                           speedRatio);
    TaskHelper::ExecuteTask(TaskType::levelup, {areaID, std::to_string(level)});
    DKHelper::SendUpgradeReport(areaID, level);
}

void Saved(const std::function<void()>& onSaved) {
    // Calling an empty std::function throws, so callers that pass no callback are filtered here.
    if (onSaved) onSaved();
}

// Lumberjacks add one level, planters take the next row's; a row with more members adds them in the
// first member's thousand block, and each walks to a free tree once the level is announced.
template <class Info, class Config>
LevelUpResult ApplyCrew(const Step<Info, Config>& step, const std::string& areaID, bool copiesRowLevel,
                        SaveInfoType saveKind, ForestAnimType addType, const std::function<void()>& onSaved) {
    const Config& from = *step.current;
    const Config& to = *step.next;
    Info& info = *step.info;
    LevelUpResult result;
    if (copiesRowLevel)
        info.level = to.level;
    else
        info.level += 1;
    // The number added is the difference between the two rows, not the gap to the crew's present
    // size: from 2 to 4 adds two members however many there are. A crew with no first member to
    // take the block from still gains its level, and only the new members are left out.
    if (from.quantity < to.quantity) {
        if (info.workers.empty()) {
            Debuger::LogError(areaID + ": a crew without members cannot number new ones");
        } else {
            const int first = info.workers[0].ID;
            for (int k = from.quantity; k < to.quantity; ++k) {
                Worker member;
                // The size is read before the push, so IDs count up within the block: with a first
                // member 4000 and three in the crew, the next two get 4003 and 4004.
                member.ID = first - first % 1000 + static_cast<int>(info.workers.size());
                member.areaID = info.areaID;
                info.workers.push_back(member);
                result.members.push_back(&info.workers.back());
            }
        }
    }
    // An effect value of 0 means the row brings no new tool, and the crew keeps the one it has.
    // From 1 up, the same number sets both tool and skin.
    const bool changedTool = to.effectValue >= 1;
    if (changedTool) {
        info.toolID = to.effectValue;
        info.skinID = to.effectValue;
    }
    Save().WriteSaveInfo(saveKind);
    result.done = true;
    result.level = info.level;
    // Copied before the callback runs, so the announcement carries the values that were just
    // saved.
    const int skinID = info.skinID;
    const int toolID = info.toolID;
    Saved(onSaved);
    Announce(areaID, result.level, skinID, toolID, false, changedTool, 1.0);
    for (Worker* member : result.members) {
        Tree* tree = LevelUpAction::GetFreeCrewTree();
        if (!tree) {
            // Saved already: the scene brings the member onto the map at the next start.
            Debuger::LogWarning(areaID + ": no free tree for new member " + std::to_string(member->ID) +
                                "; it comes onto the map at the next start");
            continue;
        }
        auto context = std::make_shared<ForestAnimContext>();
        context->type = addType;
        // The area given to the scene is that of the tree's forest, not of the hut that was
        // levelled.
        context->areaID = tree->areaID;
        context->worker = member;
        context->tree = tree;
        AnimStartEvent::Trigger(UIAnimType::Forest, context);
    }
    return result;
}

// One level and the next row's speed; a row with more carriers adds them at the route's birth place, a
// row with more load raises every carrier's, and the new carriers walk to their waiting place once the
// level is announced.
LevelUpResult ApplyPorter(const Step<PorterDetailInfo, PorterConfig>& step, const std::string& areaID,
                          const std::function<void()>& onSaved) {
    const PorterConfig& from = *step.current;
    const PorterConfig& to = *step.next;
    PorterDetailInfo& info = *step.info;
    SaveInfoManager& save = Save();
    LevelUpResult result;
    info.level += 1;
    info.speedRatio = to.speedRatio;
    if (from.quantity < to.quantity) {
        if (info.stevedores.empty()) {
            Debuger::LogError(areaID + ": a porter route without carriers cannot number new ones");
        } else {
            const int first = info.stevedores[0].ID;
            // Birth region and area depend only on the route's two ends, so they are worked out
            // once for all new carriers. An end region without areas leaves `fromArea` empty.
            const UIRegionType region = save.GetPorterBornRegion(info.startRegion, info.endRegion);
            const std::string born = save.GetPorterBornAreaID(region);
            const std::vector<std::string>* endAreas = save.RegionToAreaDic().TryGet(info.endRegion);
            const std::string fromArea = endAreas && !endAreas->empty() ? endAreas->front() : std::string();
            for (int k = from.quantity; k < to.quantity; ++k) {
                Stevedore carrier;
                carrier.areaID = info.areaID;
                carrier.ID = first - first % 1000 + static_cast<int>(info.stevedores.size());
                // The old row's load is only a start: the capacity step below runs after the new
                // carriers have joined, so a row going from 5 to 8 brings old and new ones alike
                // to 8.
                carrier.max = from.capacity;
                carrier.state = UIStevedoreState::Free;
                carrier.tarAreaID = born;
                carrier.bornAreaID = born;
                carrier.fromAreaID = fromArea;
                carrier.isOriginTarArea = region == info.endRegion;
                info.stevedores.push_back(carrier);
                result.carriers.push_back(&info.stevedores.back());
            }
        }
    }
    // Loads are only ever raised here; a next row with an equal or smaller capacity leaves the
    // route and its carriers as they are.
    if (from.capacity < to.capacity) {
        info.max = to.capacity;
        for (Stevedore& carrier : info.stevedores) carrier.max = to.capacity;
    }
    const bool changedSkin = to.effectValue >= 1;
    if (changedSkin) info.skinID = to.effectValue;
    save.WriteSaveInfo(SaveInfoType::Porter);
    result.done = true;
    result.level = info.level;
    Saved(onSaved);
    Announce(areaID, info.level, info.skinID, 0, changedSkin, false, info.speedRatio);
    for (Stevedore* carrier : result.carriers) {
        auto context = std::make_shared<PorterAnimContext>();
        context->areaID = carrier->areaID;
        context->type = PorterAnimType::WalkToWaitPlace;
        context->stevedore = carrier;
        context->detailInfo = &info;
        context->isOriginTarArea = carrier->isOriginTarArea;
        AnimStartEvent::Trigger(UIAnimType::Porter, context);
        Debuger::Log(StringFormat::Format("搬运 新增一个搬运工 区域id{0} ID:{1}", areaID, carrier->ID), 1);
    }
    return result;
}

// A machine takes the next row's level and speed; its first level is a construction, announced as a
// build and counted toward no task.
template <class Info, class Config>
LevelUpResult ApplyMachine(const Step<Info, Config>& step, const std::string& areaID, SaveInfoType saveKind,
                           int buildTime, const std::function<void()>& onBuildStarted,
                           const std::function<void()>& onSaved) {
    const Config& to = *step.next;
    Info& info = *step.info;
    LevelUpResult result;
    info.level = to.level;
    info.speedRatio = to.speedRatio;
    const bool changedSkin = to.effectValue >= 1;
    if (changedSkin) info.skinID = to.effectValue;
    result.done = true;
    result.level = info.level;
    // Level 1 is the construction. The record gets both the end time and the whole duration:
    // started at 1000 with a build time of 60, it ends at 1060 with a total of 60.
    if (to.level < 2) {
        info.state = UIBuildingState::Build;
        info.buildOverTime = TimeUtility::GetCurrentTimestamp() + buildTime;
        info.buildTotalTime = buildTime;
        Save().WriteSaveInfo(saveKind);
        AreaEvent::BuildTrigger(areaID, info.level, info.buildOverTime, buildTime, info.skinID);
        // Runs after the save and the build event, so the callback already sees the machine in its
        // Build state.
        if (onBuildStarted) onBuildStarted();
        DKHelper::SendUpgradeReport(areaID, info.level);
        result.built = true;
        return result;
    }
    Save().WriteSaveInfo(saveKind);
    Saved(onSaved);
    Announce(areaID, info.level, info.skinID, 0, changedSkin, false, info.speedRatio);
    return result;
}

// A workshop's machine slot: one level, its Adjust token for the first level-ups, the machine file. An
// empty slot takes the chosen machine at level 1 with its build time, and the build's token.
LevelUpResult ApplyMachineSlot(const std::string& areaID, int machineID,
                               const std::function<void()>& onSaved) {
    // The slot is dereferenced unchecked because a quote that was found has already proved it
    // exists. The same holds for the machine's config in the build branch.
    MachineDetailInfo& detail = *SlotOf(areaID);
    LevelUpResult result;
    result.done = true;
    if (IsSlotBuild(detail, machineID)) {
        const MachineConfig& config = *ConfigManager::I()->GetMachineConfig(machineID);
        detail.id = machineID;
        detail.level = 1;
        detail.buildOverTime = TimeUtility::GetCurrentTimestamp() + config.buildTime;
        Save().WriteSaveInfo(SaveInfoType::Machine);
        Saved(onSaved);
        if (auto it = MachineBuildTokens.find(machineID); it != MachineBuildTokens.end())
            AdjustHelper::SendReport(it->second);
        result.built = true;
        result.level = detail.level;
        return result;
    }
    // Matches the row the quote priced, which was the one at the present level plus one.
    detail.level += 1;
    if (auto it = MachineLevelTokens.find({detail.id, detail.level}); it != MachineLevelTokens.end())
        AdjustHelper::SendReport(it->second);
    Save().WriteSaveInfo(SaveInfoType::Machine);
    Saved(onSaved);
    result.level = detail.level;
    return result;
}

}  // namespace

LevelUpQuote LevelUpAction::Query(const LevelUpTarget& target) {
    const std::string& id = target.areaID;
    switch (target.kind) {
        case LevelUpKind::Harvest:
            return GoldQuote(
                HarvestStep(id),
                +[](const HarvestDetailInfo&, const ProgressionConfig& p) { return p.lvLimitHarvest; }, false,
                false);
        case LevelUpKind::Planter:
            // The planters share the lumberjacks' limit.
            return GoldQuote(
                PlanterStep(id),
                +[](const PlanterDetailInfo&, const ProgressionConfig& p) { return p.lvLimitHarvest; }, false,
                false);
        case LevelUpKind::Porter:
            return GoldQuote(PorterStep(id), PorterLimit, false, false);
        case LevelUpKind::Peeling:
            return GoldQuote(
                PeelingStep(id),
                +[](const PeelingDetailInfo&, const ProgressionConfig& p) { return p.lvLimitPeeling; }, true,
                Save().GetPeelingUnlockNum() < 1);
        // The free first build is counted per cutting machine ID, so each kind of machine can have
        // its own, whereas peeling uses one count for all its areas. The step is kept in a
        // variable because its record is needed for that ID, and may be null.
        case LevelUpKind::Cutting: {
            const auto step = CuttingStep(id);
            return GoldQuote(
                step, +[](const CuttingDetailInfo&, const ProgressionConfig& p) { return p.lvLimitCutting; },
                true, step.info && Save().GetCuttingUnlockNum(step.info->ID) < 1);
        }
        case LevelUpKind::Machine:
            return MachineQuote(id, target.id);
        case LevelUpKind::Manager:
            return ManagerQuote(target.id);
    }
    return {};
}

bool LevelUpAction::CanExecute(const LevelUpQuote& quote, LevelUpPayment payment) {
    if (!quote.found || quote.topLevel) return false;
    // Allowing diamonds does not force their use; it only widens what is accepted when the gold
    // falls short.
    return quote.canPay || (payment == LevelUpPayment::TopUpWithDiamonds && quote.canTopUp);
}

LevelUpResult LevelUpAction::Execute(const LevelUpTarget& target, LevelUpPayment payment,
                                     const std::function<void()>& onSaved) {
    // Quoted anew rather than taken from the caller, so gold spent or a level gained since a
    // window showed its price is taken into account. A refusal returns an empty result with
    // nothing charged.
    const LevelUpQuote quote = Query(target);
    if (!CanExecute(quote, payment)) return {};
    Charge(target, quote);
    const std::string& id = target.areaID;
    switch (target.kind) {
        case LevelUpKind::Harvest:
            return ApplyCrew(HarvestStep(id), id, false, SaveInfoType::Harveset, ForestAnimType::AddHarvest,
                             onSaved);
        case LevelUpKind::Planter:
            return ApplyCrew(PlanterStep(id), id, true, SaveInfoType::Planter, ForestAnimType::AddPlanter,
                             onSaved);
        case LevelUpKind::Porter:
            return ApplyPorter(PorterStep(id), id, onSaved);
        case LevelUpKind::Peeling: {
            // The next row can be read without a check, since the accepted quote required Found
            // for this area.
            const auto step = PeelingStep(id);
            return ApplyMachine(step, id, SaveInfoType::Peeling, step.next->buildTime, {}, onSaved);
        }
        case LevelUpKind::Cutting: {
            const auto step = CuttingStep(id);
            // The build time comes from the machine's general config, not its level rows; without
            // that config the construction lasts 0 and ends at the moment it starts.
            const CuttingConfig* kind = ConfigManager::I()->GetCuttingConfig(step.info->ID);
            return ApplyMachine(
                step, id, SaveInfoType::Cutting, kind ? kind->buildTime : 0,
                [] {
                    if (ProfitManager* profit = ProfitManager::I()) profit->RefreshProductList();
                },
                onSaved);
        }
        case LevelUpKind::Machine:
            return ApplyMachineSlot(id, target.id, onSaved);
        case LevelUpKind::Manager: {
            ManagerHelper::LvUpManager(target.id, 1);
            Saved(onSaved);
            LevelUpResult result;
            result.done = true;
            // Derived from the quote, which was read before the manager was raised: a manager
            // quoted at level 4 is reported as 5.
            result.level = quote.level + 1;
            return result;
        }
    }
    return {};
}

const PorterConfig* LevelUpAction::PorterRow(UIPorterType type, int level) {
    ConfigManager* config = ConfigManager::I();
    switch (type) {
        case UIPorterType::Stevedore:
            return config->GetCarrierConfig(level);
        case UIPorterType::Forklift:
            return config->GetForkliftConfig(level);
        case UIPorterType::LogTruck:
            return config->GetLogTruckConfig(level);
        default:
            return nullptr;
    }
}

// Collects trees that no worker holds and picks one at random. The pointer leads into the saved
// forests, so a change made through it changes the save. Null when there is no forest set or no
// free tree, and callers must check for it.
Tree* LevelUpAction::GetFreeCrewTree() {
    constexpr size_t Enough = 4;
    ForestInfoSet* forests = Save().ForestInfo_Save();
    if (!forests) return nullptr;
    std::vector<Tree*> candidates;
    for (auto& [id, forest] : *forests) {
        for (Tree& tree : forest.trees)
            if (tree.workerID < 1) candidates.push_back(&tree);
        // Checked between forests, so a forest is always taken whole: with 3 free trees in the
        // first and 5 in the second, the choice is among 8 and a third forest is not looked at.
        // Forests early in the order are therefore preferred.
        if (candidates.size() >= Enough) break;
    }
    if (candidates.empty()) return nullptr;
    return candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace Brenlow::UI
