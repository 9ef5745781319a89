#pragma once

#include <array>

#include "save/UIContextData.h"

namespace TestSupport {

// A small layout of progression levels 1 and 2 for production tests: one forest of eight trees ("Key_0"
// to "Key_7") with its log pile, the lumberjack and planter huts, the log storage, one peeling machine and
// both cutting machines (planks and strips) with their piles, the peeled-log and product storages, the
// truck yard, the reception, and the porter routes 01 to 06 of those levels (porters on foot, and the
// forklift of the trade route). Every area is built.
//
// BuildLevel3() is the map of progression level 3 grown from it: the route from the forest to the log
// storage is driven by a log truck (level 3 removes the route on foot, and the new map brings it back
// under the same id), and the iron cave (still locked) sends its carts to the mineral train (locked too).
//
//   LoadLayout(ProductionLayout::Build());
struct ProductionLayout {
    static constexpr const char* Forest = "f1002";
    static constexpr const char* LogPile = "tree_logArea_01";
    static constexpr const char* Harvest = "workerHostel_01";
    static constexpr const char* Planter = "plantHostel_01";
    static constexpr const char* LogStorage = "s2002";
    static constexpr const char* Peeling = "woodPeel_01";
    static constexpr const char* PeelingIn = "s2003";
    static constexpr const char* PeelingOut = "s2004";
    static constexpr const char* PeeledLogStorage = "s2005";
    static constexpr const char* CuttingPlank = "cut_h_01";
    static constexpr const char* PlankIn = "s2006";
    static constexpr const char* PlankOut = "s2007";
    static constexpr const char* CuttingStrip = "cut_v_01";
    static constexpr const char* StripIn = "s2008";
    static constexpr const char* StripOut = "s2009";
    static constexpr const char* PlankStorage = "s2010";
    static constexpr const char* StripStorage = "s2011";
    static constexpr const char* TruckYard = "s2012";
    static constexpr const char* Reception = "reception_01";
    static constexpr const char* Cave = "caveArea_01";  // level 3: the iron cave
    static constexpr const char* Train = "mineralTrain";
    // Logs to the log storage, logs to the peeler, peeled logs out, peeled logs to the cutters, products
    // out, and the trade route to the truck yard.
    static constexpr std::array<const char*, 6> Porters = {"porterArea_01", "porterArea_02", "porterArea_03",
                                                           "porterArea_04", "porterArea_05", "porterArea_06"};

    static Brenlow::UI::UIContextData Build();
    static Brenlow::UI::UIContextData BuildLevel3();
};

}  // namespace TestSupport
