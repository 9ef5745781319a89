/*
 * Builds the fixed list of areas that makes up the harness's level. The small builders fill in
 * what LayoutAreas leaves open, and Build strings the areas together. Areas refer to each other in
 * two ways: forests and machines name their piles by id, while porter routes name regions.
 */
#include "devtools/harness/HarnessLayout.h"

#include "devtools/harness/LayoutAreas.h"

namespace Brenlow::UI {

namespace {

using R = UIRegionType;
using L = LayoutAreas;

// Makes a forest with ten trees whose keys count on from firstKey: 10 gives Key_10 to Key_19.
// Callers must space firstKey by at least ten, or two forests would share tree keys.
AreaInfo Forest(const char* id, const char* logPile, int firstKey) {
    AreaInfo a = L::Area(id, AreaType::Forest, 1, R::Foreast_1, R::None, R::ForeastPro_1);
    a.proStorageID = logPile;
    a.id = 201001;
    a.trees = SaveList<Tree>::Empty();
    // Raising this count means moving the firstKey values in Build as well; the forest panels of
    // HarnessScene also create ten tree cells each.
    for (int i = 0; i < 10; ++i) {
        Tree tree;
        tree.key = "Key_" + std::to_string(firstKey + i);
        a.trees.push_back(tree);
    }
    return a;
}

// Makes a machine tied to two piles: in is where its material waits and out is where its goods
// land. Both ids must match piles added in Build.
AreaInfo Machine(const char* id, AreaType type, R region, R res, R pro, int kind, const char* in,
                 const char* out) {
    AreaInfo a = L::Area(id, type, 0, region, res, pro);
    a.id = kind;
    a.resStorageID = in;
    a.proStorageID = out;
    return a;
}

// Sets a route between two regions, not two piles, so one route covers each pile of its region:
// route 2 ends at PeelingRes_1, which holds both s2003 and s20032.
AreaInfo Route(const char* id, R region, R from, R to, UIPorterType porterType, int routeID) {
    AreaInfo a = L::Area(id, AreaType::Porter, 1, region, from, to);
    a.porterType = porterType;
    a.id = routeID;
    return a;
}

}  // namespace

UIContextData HarnessLayout::Build() {
    UIContextData data;
    std::vector<AreaInfo>& l = data.areaInfos;
    l.push_back(Forest(Forest1, "tree_logArea_01", 0));
    l.push_back(Forest(Forest2, "tree_logArea_02", 10));
    l.push_back(Forest(Forest3, "tree_logArea_03", 20));
    l.push_back(L::Area(Harvest, AreaType::Harvest, 1, R::Harvest_1, R::None, R::Foreast_1));
    l.push_back(L::Area(Planter, AreaType::Planter, 1, R::Planter_1, R::None, R::Foreast_1));
    // Both peeling machines share the same regions and differ only in their ids and piles.
    l.push_back(Machine(Peeling1, AreaType::Peeling, R::Peeling_1, R::PeelingRes_1, R::PeelingPro_1, 0,
                        "s2003", "s2004"));
    l.push_back(Machine(Peeling2, AreaType::Peeling, R::Peeling_1, R::PeelingRes_1, R::PeelingPro_1, 0,
                        "s20032", "s20042"));
    // The kind separates the two pairs of cutting machines: 230001 has output piles of 101003, and
    // 230002 has output piles of 101004.
    l.push_back(Machine(CuttingPlank1, AreaType::Cutting, R::Cutting_1, R::CuttingRes_1, R::CuttingPro_1,
                        230001, "s2006", "s2007"));
    l.push_back(Machine(CuttingPlank2, AreaType::Cutting, R::Cutting_1, R::CuttingRes_1, R::CuttingPro_1,
                        230001, "s20062", "s20072"));
    l.push_back(Machine(CuttingStrip1, AreaType::Cutting, R::Cutting_1, R::CuttingRes_1, R::CuttingPro_1,
                        230002, "s2008", "s2009"));
    l.push_back(Machine(CuttingStrip2, AreaType::Cutting, R::Cutting_1, R::CuttingRes_1, R::CuttingPro_1,
                        230002, "s20082", "s20092"));
    // The six routes form one chain, with the machines closing the gaps: forest piles to log
    // storage to peeling input, peeling output to peeled logs to cutting input, cutting output to
    // product storage to truck.
    l.push_back(
        Route(Porters[0], R::NommalPorter, R::ForeastPro_1, R::LogStorage_1, UIPorterType::LogTruck, 1));
    l.push_back(
        Route(Porters[1], R::NommalPorter, R::LogStorage_1, R::PeelingRes_1, UIPorterType::Stevedore, 2));
    l.push_back(
        Route(Porters[2], R::NommalPorter, R::PeelingPro_1, R::PeeledLog_1, UIPorterType::Forklift, 3));
    l.push_back(
        Route(Porters[3], R::NommalPorter, R::PeeledLog_1, R::CuttingRes_1, UIPorterType::Forklift, 4));
    l.push_back(
        Route(Porters[4], R::NommalPorter, R::CuttingPro_1, R::ProductStorage_1, UIPorterType::Forklift, 5));
    l.push_back(Route(Porters[5], R::TradePorter, R::ProductStorage_1, R::Truck, UIPorterType::Forklift, 6));
    // These ids repeat the strings given to the forests and machines above; change both places
    // together. The item id must fit the step of the chain: 101001 before peeling, 101002 after
    // it.
    l.push_back(L::Pile("tree_logArea_01", 1, R::ForeastPro_1, 101001));
    l.push_back(L::Pile("tree_logArea_02", 1, R::ForeastPro_1, 101001));
    l.push_back(L::Pile("tree_logArea_03", 1, R::ForeastPro_1, 101001));
    l.push_back(L::Pile(LogStorage, 1, R::LogStorage_1, 101001));
    l.push_back(L::Pile("s2003", 0, R::PeelingRes_1, 101001));
    l.push_back(L::Pile("s20032", 0, R::PeelingRes_1, 101001));
    l.push_back(L::Pile("s2004", 0, R::PeelingPro_1, 101002));
    l.push_back(L::Pile("s20042", 0, R::PeelingPro_1, 101002));
    l.push_back(L::Pile(PeeledLogStorage, 1, R::PeeledLog_1, 101002));
    l.push_back(L::Pile("s2006", 0, R::CuttingRes_1, 101002));
    l.push_back(L::Pile("s20062", 0, R::CuttingRes_1, 101002));
    l.push_back(L::Pile("s2007", 0, R::CuttingPro_1, 101003));
    l.push_back(L::Pile("s20072", 0, R::CuttingPro_1, 101003));
    l.push_back(L::Pile("s2008", 0, R::CuttingRes_1, 101002));
    l.push_back(L::Pile("s20082", 0, R::CuttingRes_1, 101002));
    l.push_back(L::Pile("s2009", 0, R::CuttingPro_1, 101004));
    l.push_back(L::Pile("s20092", 0, R::CuttingPro_1, 101004));
    l.push_back(L::Pile(PlankStorage, 1, R::ProductStorage_1, 101003));
    l.push_back(L::Pile(StripStorage, 1, R::ProductStorage_1, 101004));
    // The truck yard is the one pile created with item 0 and not with one of the goods.
    l.push_back(L::Pile(TruckYard, 1, R::Truck, 0));
    l.push_back(L::Area(Reception, AreaType::Reception, 1, R::None));
    l.push_back(L::Cave(Cave1, 400001));
    l.push_back(L::Cave(Cave2, 400002));
    l.push_back(L::Train(Train));
    return data;
}

}  // namespace Brenlow::UI
