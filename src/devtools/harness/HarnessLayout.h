#pragma once

#include <array>
#include <string>

#include "save/UIContextData.h"

namespace Brenlow::UI {

// The developer harness's fixed level layout of 41 areas, which the simulation tests share: three forests
// of ten trees (keys "Key_0" to "Key_29"), a lumberjack and a planter hut, two peeling and four cutting
// machines (not yet built), six porter routes, seventeen storages, the reception, two caves and a train.
//
//   UIContextData layout = HarnessLayout::Build();
//   save->Initialize(layout);
struct HarnessLayout {
    static constexpr const char* Forest1 = "f1002";
    static constexpr const char* Forest2 = "f1003";
    static constexpr const char* Forest3 = "f1004";
    static constexpr const char* Harvest = "workerHostel_01";
    static constexpr const char* Planter = "plantHostel_01";
    static constexpr const char* Peeling1 = "woodPeel_01";
    static constexpr const char* Peeling2 = "woodPeel_02";
    static constexpr const char* CuttingPlank1 = "cut_h_01";
    static constexpr const char* CuttingPlank2 = "cut_h_02";
    static constexpr const char* CuttingStrip1 = "cut_v_01";
    static constexpr const char* CuttingStrip2 = "cut_v_02";
    static constexpr const char* Reception = "reception_01";
    static constexpr const char* LogStorage = "s2002";
    static constexpr const char* PeeledLogStorage = "s2005";
    static constexpr const char* PlankStorage = "s2010";
    static constexpr const char* StripStorage = "s2011";
    static constexpr const char* TruckYard = "s2012";
    static constexpr const char* Cave1 = "caveArea_01";
    static constexpr const char* Cave2 = "caveArea_02";
    static constexpr const char* Train = "mineralTrain";
    // Log truck, carriers, three forklift routes, the trade route.
    static constexpr std::array<const char*, 6> Porters = {"porterArea_01", "porterArea_02", "porterArea_03",
                                                           "porterArea_04", "porterArea_05", "porterArea_06"};

    // The 41 areas in map order.
    static UIContextData Build();
};

}  // namespace Brenlow::UI
