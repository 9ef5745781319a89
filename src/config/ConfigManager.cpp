/*
 * Loads the configuration tables into member vectors and answers lookups by level, id or key.
 * Initialize reads the tables, runs ConfigCheck over the stored rows and then derives two lookup
 * maps; a failed step ends it with false and a text in lastError. Getters return pointers into the
 * stored tables, so a pointer must not be kept across another load. Lookups differ on a miss: some
 * fall back to the first or last row, others return null, and callers depend on which one they
 * use.
 */
#include "config/ConfigManager.h"

#include <charconv>
#include <cstdlib>

#include "config/ConfigCheck.h"
#include "config/ConfigDefine.h"
#include "config/GlobalConfig.h"
#include "core/Debuger.h"
#include "core/ResUtilityJson.h"
#include "engine/io/Log.h"

namespace Brenlow::UI {

namespace {

// Finds the row of a level and otherwise clamps, so the result is null only for an empty table.
// With levels 1 to 50, level 0 gives row 1 and level 60 gives row 50.
template <class T>
const T* ByLevel(const std::vector<T>& rows, int level) {
    if (rows.empty()) return nullptr;
    // The first row stands for the lowest level, which holds as long as the table starts at level
    // 1.
    if (level < 1) return &rows.front();
    for (const T& row : rows)
        if (row.level == level) return &row;
    // Reached for a level past the end, but also for a gap: with levels 1, 2 and 5, asking for 3
    // gives the row of 5, not of 2.
    return &rows.back();
}

// Linear scan in table order; the first row wins if an id repeats, and an unknown id gives null.
// Getters that want a substitute row add it themselves.
template <class T>
const T* ById(const std::vector<T>& rows, int id) {
    for (const T& row : rows)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

// The order matters: the check reads the rows through this object, so they must be stored first,
// and the derived maps are built only from rows that passed. After a failed check the new rows
// stay in the members while the derived maps keep their earlier content.
bool ConfigManager::Initialize() {
    lastError.clear();
    if (!ReadConfig()) return false;
    std::vector<ConfigProblem> problems = ConfigCheck::Run(*this);
    if (!problems.empty()) {
        // ReadConfig has just set the flag to true, so a failed check has to take it back.
        iniOver = false;
        for (const ConfigProblem& problem : problems) Engine::Log::Error(problem.ToString());
        // The log receives each problem, lastError only the first plus a count: three problems
        // give the first text followed by " (and 2 more)".
        lastError = problems.front().ToString();
        if (problems.size() > 1) lastError += " (and " + std::to_string(problems.size() - 1) + " more)";
        return false;
    }
    SetPropIDtoNumDic();
    SetProductToMachineDic();
    return true;
}

// A failure partway leaves a mix: tables read before it already hold new rows, later ones keep
// what they had.
bool ConfigManager::ReadConfig() {
    iniOver = false;
    // The order is the start-up order of the tables; the first failure stops the sequence.
    bool ok = ReadGlobalConfig() && ReadProgressionConfig() && ReadHarvestConfig() && ReadPlanterConfig() &&
              ReadTreeConfig() && ReadForestConfig() && ReadPeelingConfig() && ReadCuttingConfig() &&
              ReadOrderRandomConfig() && ReadReceptionConfig() && ReadCharacterConfig() &&
              ReadForkliftConfig() && ReadCarrierConfig() && ReadLogTruckConfig() && ReadTaskConfig() &&
              ReadEventRandomConfig() && ReadEventConfig() && ReadManagerConfig() &&
              ReadManagerSkinConfig() && ReadOrderMultipleConfig() && ReadPropConfig() &&
              ReadManagerGachaGroupConfig() && ReadManagerGachaPoolConfig() && ReadCavesConfig() &&
              ReadMinerConfig() && ReadMineralTrainOrderConfig() && ReadMineralTrainRandomConfig() &&
              ReadMachineConfig() && ReadProductConfig();
    iniOver = ok;
    return ok;
}

// Reads into a temporary and replaces the target only on success, so a failed read leaves the
// earlier rows in place.
template <class T>
bool ConfigManager::ReadTable(const char* asset, std::vector<T>& into) {
    std::string error;
    auto rows = ResUtility::ReadResourcesCfg<std::vector<T>>(asset, &error);
    if (!rows) {
        lastError = error;  // already logged by the reader
        return false;
    }
    // Replaces the whole vector, which invalidates row pointers handed out earlier.
    into = std::move(*rows);
    return true;
}

// Always returns false, so a reader can log, record and leave in one statement. Logging comes
// before the move, because the message has unspecified content afterwards.
bool ConfigManager::Fail(std::string message) {
    Engine::Log::Error(message);
    lastError = std::move(message);
    return false;
}

// Turns the rows into a map from key to text. Values stay text here; GetGlobalInt and
// GetGlobalFloat parse them on each request.
bool ConfigManager::ReadGlobalConfig() {
    std::vector<GlobalConfig> rows;
    if (!ReadTable(ConfigDefine::GlobalConfig_LocalPath, rows)) return false;
    std::map<int, std::string> values;
    // Remembers the index where each key first appeared, only for the message below. Keys 5, 7, 5
    // fail at index 2 and report row 3 as a repeat of row 1.
    std::map<int, size_t> firstRow;
    for (size_t i = 0; i < rows.size(); ++i) {
        // emplace leaves an existing entry alone, so on a repeat `it` still points at the earlier
        // row.
        auto [it, added] = firstRow.emplace(rows[i].key, i);
        if (!added) {
            return Fail(std::string(ConfigDefine::GlobalConfig_LocalPath) + " row " + std::to_string(i + 1) +
                        " (key " + std::to_string(rows[i].key) +
                        "): key: repeats the global value id of row " + std::to_string(it->second + 1));
        }
        values.emplace(rows[i].key, rows[i].configValue);
    }
    // Assigned only after the last row passed, so a repeated key leaves the previous global values
    // untouched.
    GlobalValue = std::move(values);
    return true;
}

// The single-table readers from here on differ only in asset name and target; the element type of
// the target vector selects the record type that ReadTable parses.
bool ConfigManager::ReadProgressionConfig() {
    return ReadTable(ConfigDefine::Progression_LocalPath, Progression_Configs);
}
bool ConfigManager::ReadHarvestConfig() {
    return ReadTable(ConfigDefine::HarvestConfig_LocalPath, Harvest_Configs);
}
bool ConfigManager::ReadPlanterConfig() {
    return ReadTable(ConfigDefine::Planter_LocalPath, Planter_Configs);
}
bool ConfigManager::ReadTreeConfig() {
    return ReadTable(ConfigDefine::TreeConfig_LocalPath, Tree_Configs);
}
bool ConfigManager::ReadForestConfig() {
    return ReadTable(ConfigDefine::ForestConfig_LocalPath, Forest_Configs);
}
bool ConfigManager::ReadPeelingConfig() {
    return ReadTable(ConfigDefine::PeelingConfig_LocalPath, Peeling_Configs);
}
bool ConfigManager::ReadCuttingConfig() {
    return ReadTable(ConfigDefine::Cutting_LocalPath, Cutting_Configs);
}
bool ConfigManager::ReadOrderRandomConfig() {
    return ReadTable(ConfigDefine::OrderRandomConfig_LocalPath, OrderRandom_Configs);
}
bool ConfigManager::ReadReceptionConfig() {
    return ReadTable(ConfigDefine::ReceptionConfig_LocalPath, Reception_Configs);
}
bool ConfigManager::ReadCharacterConfig() {
    return ReadTable(ConfigDefine::CharacterConfig_LocalPath, Character_Configs);
}
// Forklift, carrier and log truck rows share one record type, so the compiler would not notice a
// name paired with the wrong member.
bool ConfigManager::ReadForkliftConfig() {
    return ReadTable(ConfigDefine::Forklift_LocalPath, Forklift_Configs);
}
bool ConfigManager::ReadCarrierConfig() {
    return ReadTable(ConfigDefine::Carrier_LocalPath, Carrier_Configs);
}
bool ConfigManager::ReadLogTruckConfig() {
    return ReadTable(ConfigDefine::LogTruck_LocalPath, LogTruck_Configs);
}
bool ConfigManager::ReadTaskConfig() {
    return ReadTable(ConfigDefine::TaskConfig_LocalPath, Task_Configs);
}
bool ConfigManager::ReadEventRandomConfig() {
    return ReadTable(ConfigDefine::EventRandomConfig_LocalPath, EventRandom_Configs);
}
bool ConfigManager::ReadEventConfig() {
    return ReadTable(ConfigDefine::EventConfig_LocalPath, Event_Configs);
}
bool ConfigManager::ReadManagerConfig() {
    return ReadTable(ConfigDefine::ManagerConfig_LocalPath, Manager_Configs);
}
bool ConfigManager::ReadManagerSkinConfig() {
    return ReadTable(ConfigDefine::ManagerSkinConfig_LocalPath, ManagerSkin_Configs);
}
// If the second table fails, the first has already been replaced.
bool ConfigManager::ReadOrderMultipleConfig() {
    return ReadTable(ConfigDefine::OrderMultipleOneTimeConfig_LocalPath, OrderMultipleOneTime_Configs) &&
           ReadTable(ConfigDefine::OrderMultipleLoopConfig_LocalPath, OrderMultipleLoop_Configs);
}
bool ConfigManager::ReadPropConfig() {
    return ReadTable(ConfigDefine::PropConfig_LocalPath, Prop_Configs);
}
bool ConfigManager::ReadManagerGachaGroupConfig() {
    return ReadTable(ConfigDefine::ManagerGachaGroupConfig_LocalPath, ManagerGachaGroup_Configs);
}
bool ConfigManager::ReadManagerGachaPoolConfig() {
    return ReadTable(ConfigDefine::ManagerGachaPoolConfig_LocalPath, ManagerGachaPool_Configs);
}
bool ConfigManager::ReadCavesConfig() {
    return ReadTable(ConfigDefine::CavesConfig_LocalPath, MineralCaves_Configs);
}
bool ConfigManager::ReadMinerConfig() {
    return ReadTable(ConfigDefine::MinerConfig_LocalPath, Miner_Configs);
}
bool ConfigManager::ReadMineralTrainOrderConfig() {
    return ReadTable(ConfigDefine::TrainOrdersConfig_LocalPath, MineralTrainOrder_Configs);
}
bool ConfigManager::ReadMineralTrainRandomConfig() {
    return ReadTable(ConfigDefine::TrainRandomConfig_LocalPath, MineralTrainRandom_Configs);
}
bool ConfigManager::ReadMachineConfig() {
    return ReadTable(ConfigDefine::MachineConfig_LocalPath, Machine_Configs);
}
bool ConfigManager::ReadProductConfig() {
    return ReadTable(ConfigDefine::ProductConfig_LocalPath, Product_Configs);
}

// Builds the map aside and swaps it in at the end. Two ids count as one unit each, the other two
// take the brenlowValue of a cutting row.
void ConfigManager::SetPropIDtoNumDic() {
    std::map<int, int> units;
    units[101001] = 1;
    units[101002] = 1;
    // Planks and strips travel in the output of one cutting cycle. The data check guarantees both machines.
    if (const CuttingConfig* planks = GetCuttingConfig(230001)) units[101003] = planks->brenlowValue;
    // If the row were absent, GetCuttingConfig would log it and the id would have no entry, rather
    // than a zero.
    if (const CuttingConfig* strips = GetCuttingConfig(230002)) units[101004] = strips->brenlowValue;
    PropIDtoNumDic = std::move(units);
}

// Inverts the machine table, from product to the machine that makes it, by walking the levels of
// each machine.
void ConfigManager::SetProductToMachineDic() {
    std::map<int, int> products;
    for (const MachineConfig& machine : Machine_Configs) {
        for (const MachineLevelConfig& level : machine.infos) {
            auto [it, added] = products.emplace(level.productId, machine.id);
            // Levels of one machine may repeat a product, so only a different machine is a
            // conflict. It is logged, and the machine earlier in the table keeps the product.
            if (!added && it->second != machine.id) {
                Engine::Log::Error("Machine " + std::to_string(machine.id) + ": product " +
                                   std::to_string(level.productId) + " already belongs to machine " +
                                   std::to_string(it->second));
            }
        }
    }
    ProductToMachineDic = std::move(products);
}

// The level getters from here through GetTrackConfig clamp through ByLevel, so a level beyond the
// table still yields its last row.
const ProgressionConfig* ConfigManager::GetProgressionConfig(int level) const {
    return ByLevel(Progression_Configs, level);
}
const HarvestConfig* ConfigManager::GetHarvestConfig(int level) const {
    return ByLevel(Harvest_Configs, level);
}
const PlanterConfig* ConfigManager::GetPlanterConfig(int level) const {
    return ByLevel(Planter_Configs, level);
}
const ForestConfig* ConfigManager::GetForestConfig(int level) const {
    return ByLevel(Forest_Configs, level);
}
const PeelingConfig* ConfigManager::GetPeelingConfig(int level) const {
    return ByLevel(Peeling_Configs, level);
}
const ReceptionConfig* ConfigManager::GetReceptionConfig(int level) const {
    return ByLevel(Reception_Configs, level);
}
const PorterConfig* ConfigManager::GetForkliftConfig(int level) const {
    return ByLevel(Forklift_Configs, level);
}
const PorterConfig* ConfigManager::GetCarrierConfig(int level) const {
    return ByLevel(Carrier_Configs, level);
}
const PorterConfig* ConfigManager::GetLogTruckConfig(int level) const {
    return ByLevel(LogTruck_Configs, level);
}
const PorterConfig* ConfigManager::GetTrackConfig(int level) const {
    return ByLevel(Track_Configs, level);
}

// Exact match, unlike GetProgressionConfig: a level past the last row gives null, which lets a
// caller detect that no such level exists.
const ProgressionConfig* ConfigManager::GetProgressionByLevel(int level) const {
    for (const ProgressionConfig& row : Progression_Configs)
        if (row.level == level) return &row;
    return nullptr;
}

// An unknown id falls back to the last row; null means the table is empty.
const TreeConfig* ConfigManager::GetTreeConfig(int id) const {
    if (const TreeConfig* row = ById(Tree_Configs, id)) return row;
    return Tree_Configs.empty() ? nullptr : &Tree_Configs.back();
}

// A miss is logged and still returns null, so callers must test the result.
const CuttingConfig* ConfigManager::GetCuttingConfig(int id) const {
    const CuttingConfig* row = ById(Cutting_Configs, id);
    if (!row) Debuger::LogError("未获取到对应切割机id:" + std::to_string(id) + "的配置文件");
    return row;
}

// The two keys miss differently: an unknown machine gives null, an unknown level clamps within
// that machine's rows.
const CuttingLevelConfig* ConfigManager::GetCuttingLevelConfig(int id, int level) const {
    const CuttingConfig* machine = GetCuttingConfig(id);
    return machine ? ByLevel(machine->infos, level) : nullptr;
}

// Falls back to the first row, where GetTreeConfig uses the last.
const OrderRandomConfig* ConfigManager::GetOrderRandomConfig(int id) const {
    if (const OrderRandomConfig* row = ById(OrderRandom_Configs, id)) return row;
    return OrderRandom_Configs.empty() ? nullptr : &OrderRandom_Configs.front();
}

const CharacterConfig* ConfigManager::GetCharacterConfigByID(int id) const {
    return ById(Character_Configs, id);
}
const TaskConfig* ConfigManager::GetTaskConfig(int id) const {
    return ById(Task_Configs, id);
}
const EventConfig* ConfigManager::GetEventConfig(int id) const {
    return ById(Event_Configs, id);
}
const EventRandomConfig* ConfigManager::GetEventRandomConfig(int id) const {
    return ById(EventRandom_Configs, id);
}

// The successor is the next row in table order, not the next higher id. With ids 10, 30, 20, the
// task after 10 is 30, and 20 has none.
const TaskConfig* ConfigManager::GetNextTaskConfig(int id) const {
    for (size_t i = 0; i < Task_Configs.size(); ++i) {
        if (Task_Configs[i].id == id) return i + 1 < Task_Configs.size() ? &Task_Configs[i + 1] : nullptr;
    }
    // For an id that is not in the table, takes the first row with a larger id: in the same
    // example 15 leads to 30.
    for (const TaskConfig& row : Task_Configs)
        if (row.id > id) return &row;
    return nullptr;
}

// Collects the rows of one group, lowering a group above the highest to the highest. With limits
// 1, 1, 2, 4, group 9 returns the row of 4, while group 3 returns an empty list.
std::vector<const OrderRandomConfig*> ConfigManager::GetTargetOrderConfigs(int orderGourp) const {
    std::vector<const OrderRandomConfig*> rows;
    if (OrderRandom_Configs.empty()) return rows;
    // The last row carries the highest group only because the rows are sorted; unsorted rows would
    // also make the loop's break drop matches.
    const int last = OrderRandom_Configs.back().progressionLimit;
    if (orderGourp > last) orderGourp = last;
    for (const OrderRandomConfig& row : OrderRandom_Configs) {
        if (row.progressionLimit > orderGourp) break;  // rows are sorted by group
        if (row.progressionLimit == orderGourp) rows.push_back(&row);
    }
    return rows;
}

// Only the lower end is clamped; a level above those in the table gives an empty list.
std::vector<const CharacterConfig*> ConfigManager::GetCharacterConfigListByLevel(int level) const {
    if (level < 1) level = 1;
    return GetCharacterConfigListByLevelArray(level, level);
}

// Both bounds are inclusive, rows keep table order, and a minimum above the maximum matches
// nothing.
std::vector<const CharacterConfig*> ConfigManager::GetCharacterConfigListByLevelArray(int minLevel,
                                                                                      int maxLevel) const {
    std::vector<const CharacterConfig*> rows;
    for (const CharacterConfig& row : Character_Configs)
        if (row.level >= minLevel && row.level <= maxLevel) rows.push_back(&row);
    return rows;
}

const MachineConfig* ConfigManager::GetMachineConfig(int id) const {
    return ById(Machine_Configs, id);
}
const ProductConfig* ConfigManager::GetProductConfig(int id) const {
    return ById(Product_Configs, id);
}

// Needs an exact level, so null can mean an unknown machine or an unknown level;
// GetCuttingLevelConfig would clamp the level instead.
const MachineLevelConfig* ConfigManager::GetMachineLevelConfig(int id, int level) const {
    const MachineConfig* machine = GetMachineConfig(id);
    if (!machine) return nullptr;
    for (const MachineLevelConfig& row : machine->infos)
        if (row.level == level) return &row;
    return nullptr;
}

// Points at the text inside the map, so it is valid until the global values are loaded again.
const std::string* ConfigManager::GetGlobalValue(int id) const {
    auto it = GlobalValue.find(id);
    return it == GlobalValue.end() ? nullptr : &it->second;
}

// The whole text has to be an integer: "12" gives 12, while "1.5" or a missing key logs an error
// and gives the fallback.
int ConfigManager::GetGlobalInt(int id, int fallback) const {
    const std::string* text = GetGlobalValue(id);
    int value = 0;
    if (text && ConfigCheck::ParseInt(*text, value)) return value;
    Engine::Log::Error("GlobalConfig key " + std::to_string(id) + ": " +
                       (text ? "not an integer: " + *text : "missing"));
    return fallback;
}

// Works like GetGlobalInt but accepts decimals such as "1.5"; the value is parsed as a double and
// then narrowed to float.
float ConfigManager::GetGlobalFloat(int id, float fallback) const {
    const std::string* text = GetGlobalValue(id);
    double value = 0;
    if (text && ConfigCheck::ParseDecimal(*text, value)) return static_cast<float>(value);
    Engine::Log::Error("GlobalConfig key " + std::to_string(id) + ": " +
                       (text ? "not a number: " + *text : "missing"));
    return fallback;
}

}  // namespace Brenlow::UI

// Instantiates the singleton's members in this source file. It stands outside the namespace, hence
// the qualified name, and a program may hold only one such definition.
template class Singleton<Brenlow::UI::ConfigManager>;
