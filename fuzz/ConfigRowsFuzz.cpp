// Configuration tables as the start-up reads them, then checked: the first byte picks a table, the rest
// is its text, which replaces that table in a copy of the shipped ones. Reading answers rows or an error
// naming the table; the check answers its problems, each naming table and field; nothing crashes.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "config/ConfigCheck.h"
#include "config/ConfigDefine.h"
#include "config/ConfigManager.h"
#include "core/ResUtilityJson.h"

namespace {

using namespace Brenlow::UI;

// The tables are read on the first call and kept for the whole run. Callers get a const reference
// and must copy before changing anything, or one input would alter the tables that the next one
// starts from.
const ConfigManager& Shipped() {
    static const ConfigManager shipped = [] {
        ConfigManager config;
        Fuzz::Check(config.ReadConfig(), "the shipped tables do not read", config.LastError());
        return config;
    }();
    return shipped;
}

// Both the row type and the member to overwrite are template arguments, so every instantiation has
// the same plain signature and fits the function pointer in Table. Tables that share a row type,
// such as the three of PorterConfig, differ only in the member.
template <class T, std::vector<T> ConfigManager::*Table>
void Replace(const char* asset, std::string_view text) {
    std::string error;
    auto rows = ResUtility::ParseResourcesCfg<std::vector<T>>(asset, std::string(text), &error);
    if (!rows) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: for the asset "a/b", the error "a/b: bad row" passes and "bad row in a/b" fails.
        Fuzz::Check(error.rfind(asset, 0) == 0, "a reading error does not name its table", error);
        return;
    }
    // A fresh copy for each input: the other tables hold their shipped rows while the check runs,
    // and the replaced one is dropped on return.
    ConfigManager config = Shipped();
    config.*Table = std::move(*rows);
    // Text keys of odd length count as unknown, so both answers of the lookup are taken.
    const auto known = [](const std::string& key) { return key.size() % 2 == 0; };
    // Rows that parse may still hold any values, so problems are an expected result here; only a
    // problem with an empty asset or message counts as a failure.
    const std::vector<ConfigProblem> problems = ConfigCheck::Run(config, known);
    for (const ConfigProblem& p : problems)
        Fuzz::Check(!p.asset.empty() && !p.message.empty(), "a problem does not say where and what",
                    p.ToString());
    // The lookups are built only from tables that the check passed without a problem, so this also
    // tries whether the check lets through rows that the two builders cannot take.
    if (problems.empty()) {
        config.SetPropIDtoNumDic();
        config.SetProductToMachineDic();
    }
}

// The asset name is kept beside the function because the replacement needs it twice, for the
// parser and for the test of the error's prefix.
struct Table {
    const char* asset;
    void (*replace)(const char*, std::string_view);
};

// The position in this array is what an input's first byte selects. Adding, removing or moving an
// entry makes stored inputs reach other tables. Each asset must stand beside the member that holds
// its rows, since the compiler checks only the row type against the member.
const Table kTables[] = {
    {ConfigDefine::Progression_LocalPath, Replace<ProgressionConfig, &ConfigManager::Progression_Configs>},
    {ConfigDefine::HarvestConfig_LocalPath, Replace<HarvestConfig, &ConfigManager::Harvest_Configs>},
    {ConfigDefine::Planter_LocalPath, Replace<PlanterConfig, &ConfigManager::Planter_Configs>},
    {ConfigDefine::TreeConfig_LocalPath, Replace<TreeConfig, &ConfigManager::Tree_Configs>},
    {ConfigDefine::ForestConfig_LocalPath, Replace<ForestConfig, &ConfigManager::Forest_Configs>},
    {ConfigDefine::PeelingConfig_LocalPath, Replace<PeelingConfig, &ConfigManager::Peeling_Configs>},
    {ConfigDefine::Cutting_LocalPath, Replace<CuttingConfig, &ConfigManager::Cutting_Configs>},
    {ConfigDefine::OrderRandomConfig_LocalPath,
     Replace<OrderRandomConfig, &ConfigManager::OrderRandom_Configs>},
    {ConfigDefine::ReceptionConfig_LocalPath, Replace<ReceptionConfig, &ConfigManager::Reception_Configs>},
    {ConfigDefine::CharacterConfig_LocalPath, Replace<CharacterConfig, &ConfigManager::Character_Configs>},
    {ConfigDefine::Forklift_LocalPath, Replace<PorterConfig, &ConfigManager::Forklift_Configs>},
    {ConfigDefine::Carrier_LocalPath, Replace<PorterConfig, &ConfigManager::Carrier_Configs>},
    {ConfigDefine::LogTruck_LocalPath, Replace<PorterConfig, &ConfigManager::LogTruck_Configs>},
    {ConfigDefine::TaskConfig_LocalPath, Replace<TaskConfig, &ConfigManager::Task_Configs>},
    {ConfigDefine::EventRandomConfig_LocalPath,
     Replace<EventRandomConfig, &ConfigManager::EventRandom_Configs>},
    {ConfigDefine::EventConfig_LocalPath, Replace<EventConfig, &ConfigManager::Event_Configs>},
    {ConfigDefine::ManagerConfig_LocalPath, Replace<ManagerConfig, &ConfigManager::Manager_Configs>},
    {ConfigDefine::ManagerSkinConfig_LocalPath,
     Replace<ManagerSkinConfig, &ConfigManager::ManagerSkin_Configs>},
    {ConfigDefine::OrderMultipleOneTimeConfig_LocalPath,
     Replace<OrderMultipleConfig, &ConfigManager::OrderMultipleOneTime_Configs>},
    {ConfigDefine::OrderMultipleLoopConfig_LocalPath,
     Replace<OrderMultipleConfig, &ConfigManager::OrderMultipleLoop_Configs>},
    {ConfigDefine::PropConfig_LocalPath, Replace<PropConfig, &ConfigManager::Prop_Configs>},
    {ConfigDefine::ManagerGachaGroupConfig_LocalPath,
     Replace<ManagerGachaGroupConfig, &ConfigManager::ManagerGachaGroup_Configs>},
    {ConfigDefine::ManagerGachaPoolConfig_LocalPath,
     Replace<ManagerGachaPoolConfig, &ConfigManager::ManagerGachaPool_Configs>},
    {ConfigDefine::CavesConfig_LocalPath, Replace<MineralCaveConfig, &ConfigManager::MineralCaves_Configs>},
    {ConfigDefine::MinerConfig_LocalPath, Replace<MinerConfig, &ConfigManager::Miner_Configs>},
    {ConfigDefine::TrainOrdersConfig_LocalPath,
     Replace<MineralTrainOrderConfig, &ConfigManager::MineralTrainOrder_Configs>},
    {ConfigDefine::TrainRandomConfig_LocalPath,
     Replace<MineralTrainRandomConfig, &ConfigManager::MineralTrainRandom_Configs>},
    {ConfigDefine::MachineConfig_LocalPath, Replace<MachineConfig, &ConfigManager::Machine_Configs>},
    {ConfigDefine::ProductConfig_LocalPath, Replace<ProductConfig, &ConfigManager::Product_Configs>},
};

}  // namespace

// Called once by libFuzzer before the first input. The runtime is started before the tables are
// read, and reading them here makes broken shipped tables fail at start-up and not under some
// unrelated input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::StartRuntime();
    Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no table to pick, and size - 1 would wrap round to a huge
    // length. A single byte is enough: it replaces the table's text with an empty one.
    if (size == 0) return 0;
    // The remainder keeps any byte within the array: with 29 entries, byte 30 picks index 1, the
    // harvest table, and 255 picks index 23.
    const Table& table = kTables[data[0] % std::size(kTables)];
    table.replace(table.asset, Fuzz::Text(data + 1, size - 1));
    return 0;
}
