/*
 * Fixes the asset name that each table reader in ConfigManager passes to ReadTable; the strings
 * are compile-time constants, so the struct needs no instance and holds no state.
 */
#pragma once

namespace Brenlow::UI {

// Names of the configuration assets under "Configs/".
struct ConfigDefine {
    // Also opens the duplicate-key message that ReadGlobalConfig builds, so changing this text
    // changes that log line too.
    static constexpr const char* GlobalConfig_LocalPath = "GlobalConfig";
    static constexpr const char* Progression_LocalPath = "Progression";
    static constexpr const char* HarvestConfig_LocalPath = "Harvest";
    static constexpr const char* Planter_LocalPath = "Planter";
    static constexpr const char* TreeConfig_LocalPath = "Tree";
    static constexpr const char* ForestConfig_LocalPath = "Forest";
    static constexpr const char* PeelingConfig_LocalPath = "Peeling";
    static constexpr const char* Cutting_LocalPath = "Cutting";
    // The identifier and the asset text differ here and in several lines below. Loading uses only
    // the text, so a renamed asset needs the right-hand side changed.
    static constexpr const char* OrderRandomConfig_LocalPath = "BrenlowOrderRandom";
    static constexpr const char* ReceptionConfig_LocalPath = "Reception";
    static constexpr const char* CharacterConfig_LocalPath = "Character";
    // Rows of this table and the next two are all served as PorterConfig, so a change to that
    // record touches all three assets.
    static constexpr const char* Forklift_LocalPath = "Forklift";
    static constexpr const char* Carrier_LocalPath = "Carrier";
    static constexpr const char* LogTruck_LocalPath = "LogTruck";
    static constexpr const char* TaskConfig_LocalPath = "Task";
    static constexpr const char* Track_LocalPath = "Track";
    static constexpr const char* EventRandomConfig_LocalPath = "EventRandom";
    static constexpr const char* EventConfig_LocalPath = "Event";
    static constexpr const char* ManagerConfig_LocalPath = "Manager";
    static constexpr const char* ManagerSkinConfig_LocalPath = "ManagerSkin";
    // ReadOrderMultipleConfig loads this table first and the loop table second, under one result.
    static constexpr const char* OrderMultipleOneTimeConfig_LocalPath = "SeqRecruitOneTime";
    static constexpr const char* OrderMultipleLoopConfig_LocalPath = "SeqRecruitLoop";
    static constexpr const char* PropConfig_LocalPath = "Item";
    // Fills the gacha group rows, while the next name fills the pool rows.
    static constexpr const char* ManagerGachaGroupConfig_LocalPath = "GachaStep1";
    static constexpr const char* ManagerGachaPoolConfig_LocalPath = "GachaStep2";
    static constexpr const char* CavesConfig_LocalPath = "Caves";
    static constexpr const char* MinerConfig_LocalPath = "Miner";
    static constexpr const char* TrainOrdersConfig_LocalPath = "TrainOrders";
    static constexpr const char* TrainRandomConfig_LocalPath = "TrainRandom";
    static constexpr const char* MachineConfig_LocalPath = "Machine";
    static constexpr const char* ProductConfig_LocalPath = "Product";
};

}  // namespace Brenlow::UI
