#pragma once

namespace Brenlow::UI {

// Region of the map an area belongs to. The values are stored in the save files.
enum class UIRegionType {
    None = 0,
    Harvest_1 = 1,
    Planter_1 = 2,
    Foreast_1 = 3,
    ForeastPro_1 = 4,  // log piles beside the forest
    LogStorage_1 = 5,  // main log storage
    Peeling_1 = 6,
    PeelingRes_1 = 7,  // peeling input piles
    PeelingPro_1 = 8,  // peeling output piles
    PeeledLog_1 = 9,   // main peeled-log storage
    Cutting_1 = 10,
    CuttingRes_1 = 11,      // cutting input piles
    CuttingPro_1 = 12,      // cutting output piles
    ProductStorage_1 = 13,  // final product storage
    NommalPorter = 14,
    TradePorter = 15,
    Truck = 16,
    MineralCave = 17,
    MineralTrain = 18,
};

}  // namespace Brenlow::UI
