#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/CharacterConfig.h"
#include "config/CuttingConfig.h"
#include "config/EventConfig.h"
#include "config/EventRandomConfig.h"
#include "config/ForestConfig.h"
#include "config/HarvestConfig.h"
#include "config/MachineConfig.h"
#include "config/ManagerConfig.h"
#include "config/ManagerGachaGroupConfig.h"
#include "config/ManagerGachaPoolConfig.h"
#include "config/ManagerSkinConfig.h"
#include "config/MinerConfig.h"
#include "config/MineralCaveConfig.h"
#include "config/MineralTrainOrderConfig.h"
#include "config/MineralTrainRandomConfig.h"
#include "config/OrderMultipleConfig.h"
#include "config/OrderRandomConfig.h"
#include "config/PeelingConfig.h"
#include "config/PlanterConfig.h"
#include "config/PorterConfig.h"
#include "config/ProductConfig.h"
#include "config/ProgressionConfig.h"
#include "config/PropConfig.h"
#include "config/ReceptionConfig.h"
#include "config/TaskConfig.h"
#include "config/TreeConfig.h"
#include "core/Singleton.h"

namespace Brenlow::UI {

// The game's balance data: every configuration table, read once at start-up from the assets under
// "Configs/", and the lookups the rest of the game makes on them. Rows keep the order of their asset;
// lookups return a pointer into the table, or nullptr for "no row".
//
//   if (!ConfigManager::I()->Initialize()) stop(ConfigManager::I()->LastError());
//   const HarvestConfig* row = ConfigManager::I()->GetHarvestConfig(hut.level);
//
// A plain instance (no scene object) serves tests and tools the same way.
class ConfigManager : public Singleton<ConfigManager> {
public:
    // Reads every table, checks them, and builds the derived tables. On failure the game must not start:
    // false, with the first problem (asset, row, field) in LastError() and every problem in the log.
    bool Initialize();
    // The readers in start-up order, then the machine and product tables. Stops at the first failure.
    bool ReadConfig();
    bool InitializeOver() const { return iniOver; }
    const std::string& LastError() const { return lastError; }

    bool ReadGlobalConfig();
    bool ReadProgressionConfig();
    bool ReadHarvestConfig();
    bool ReadPlanterConfig();
    bool ReadTreeConfig();
    bool ReadForestConfig();
    bool ReadPeelingConfig();
    bool ReadCuttingConfig();
    bool ReadOrderRandomConfig();
    bool ReadReceptionConfig();
    bool ReadCharacterConfig();
    bool ReadForkliftConfig();
    bool ReadCarrierConfig();
    bool ReadLogTruckConfig();
    bool ReadTaskConfig();
    bool ReadEventRandomConfig();
    bool ReadEventConfig();
    bool ReadManagerConfig();
    bool ReadManagerSkinConfig();
    bool ReadOrderMultipleConfig();
    bool ReadPropConfig();
    bool ReadManagerGachaGroupConfig();
    bool ReadManagerGachaPoolConfig();
    bool ReadCavesConfig();
    bool ReadMinerConfig();
    bool ReadMineralTrainOrderConfig();
    bool ReadMineralTrainRandomConfig();
    bool ReadMachineConfig();
    bool ReadProductConfig();
    // No asset: the track table stays empty.
    bool ReadTrackConfig() { return true; }

    // Units of storage in one carried piece, by goods prop id.
    void SetPropIDtoNumDic();
    void SetToolClass() { SetPropIDtoNumDic(); }
    // Product id -> machine id, from the machine table; a repeated product keeps its first machine.
    void SetProductToMachineDic();

    // Level lookups: the first row of that level; the first row below level 1, the last row past the table.
    const ProgressionConfig* GetProgressionConfig(int level) const;
    const HarvestConfig* GetHarvestConfig(int level) const;
    const PlanterConfig* GetPlanterConfig(int level) const;
    const ForestConfig* GetForestConfig(int level) const;
    const PeelingConfig* GetPeelingConfig(int level) const;
    const ReceptionConfig* GetReceptionConfig(int level) const;
    const PorterConfig* GetForkliftConfig(int level) const;
    const PorterConfig* GetCarrierConfig(int level) const;
    const PorterConfig* GetLogTruckConfig(int level) const;
    const PorterConfig* GetTrackConfig(int level) const;
    // The first row of exactly that level, or none.
    const ProgressionConfig* GetProgressionByLevel(int level) const;

    // An id no row has gives the last tree row.
    const TreeConfig* GetTreeConfig(int id) const;
    // An id no row has logs an error and gives none.
    const CuttingConfig* GetCuttingConfig(int id) const;
    // Within the machine's levels: level < 1 the first row, a level past the list the last row.
    const CuttingLevelConfig* GetCuttingLevelConfig(int id, int level) const;
    // An id no row has gives the first row.
    const OrderRandomConfig* GetOrderRandomConfig(int id) const;
    const CharacterConfig* GetCharacterConfigByID(int id) const;
    const TaskConfig* GetTaskConfig(int id) const;
    const EventConfig* GetEventConfig(int id) const;
    const EventRandomConfig* GetEventRandomConfig(int id) const;
    // The task after `id` in table order; for an id no row has, the first row with a greater id.
    const TaskConfig* GetNextTaskConfig(int id) const;
    // The templates of an order group; a group above every row's group reads as the last group.
    std::vector<const OrderRandomConfig*> GetTargetOrderConfigs(int orderGourp) const;
    std::vector<const CharacterConfig*> GetCharacterConfigListByLevel(int level) const;
    std::vector<const CharacterConfig*> GetCharacterConfigListByLevelArray(int minLevel, int maxLevel) const;
    const MachineConfig* GetMachineConfig(int id) const;
    const MachineLevelConfig* GetMachineLevelConfig(int id, int level) const;
    const ProductConfig* GetProductConfig(int id) const;

    // Global values: the text of an id, or none. The typed forms log an error and give `fallback` when
    // the id is missing or its text does not parse.
    const std::string* GetGlobalValue(int id) const;
    int GetGlobalInt(int id, int fallback = 0) const;
    float GetGlobalFloat(int id, float fallback = 0.0f) const;

    // Tables. They are replaced by their readers and read-only for everybody else.
    std::map<int, std::string> GlobalValue;
    std::vector<ProgressionConfig> Progression_Configs;
    std::vector<HarvestConfig> Harvest_Configs;
    std::vector<PlanterConfig> Planter_Configs;
    std::vector<TreeConfig> Tree_Configs;
    std::vector<ForestConfig> Forest_Configs;
    std::vector<PorterConfig> Track_Configs;
    std::vector<PeelingConfig> Peeling_Configs;
    std::vector<CuttingConfig> Cutting_Configs;
    std::vector<PorterConfig> Forklift_Configs;
    std::vector<PorterConfig> Carrier_Configs;
    std::vector<PorterConfig> LogTruck_Configs;
    std::vector<MachineConfig> Machine_Configs;
    std::vector<ProductConfig> Product_Configs;
    std::vector<OrderRandomConfig> OrderRandom_Configs;
    std::vector<ReceptionConfig> Reception_Configs;
    std::vector<CharacterConfig> Character_Configs;
    std::vector<TaskConfig> Task_Configs;
    std::vector<EventRandomConfig> EventRandom_Configs;
    std::vector<EventConfig> Event_Configs;
    std::vector<ManagerConfig> Manager_Configs;
    std::vector<ManagerSkinConfig> ManagerSkin_Configs;
    std::vector<OrderMultipleConfig> OrderMultipleOneTime_Configs;
    std::vector<OrderMultipleConfig> OrderMultipleLoop_Configs;
    std::vector<PropConfig> Prop_Configs;
    std::vector<ManagerGachaGroupConfig> ManagerGachaGroup_Configs;
    std::vector<ManagerGachaPoolConfig> ManagerGachaPool_Configs;
    std::vector<MineralCaveConfig> MineralCaves_Configs;
    std::vector<MinerConfig> Miner_Configs;
    std::vector<MineralTrainRandomConfig> MineralTrainRandom_Configs;
    std::vector<MineralTrainOrderConfig> MineralTrainOrder_Configs;
    std::map<int, int> ProductToMachineDic;
    std::map<int, int> PropIDtoNumDic;

private:
    template <class T>
    bool ReadTable(const char* asset, std::vector<T>& into);
    bool Fail(std::string message);

    bool iniOver = false;  // every reader of the start-up sequence has run and the check passed
    std::string lastError;
};

}  // namespace Brenlow::UI

extern template class Singleton<Brenlow::UI::ConfigManager>;
