/*
 * Assembles save data for a factory as one flat list of areas that refer to each other by region
 * and storage id, not by pointer. Props change along the line: 101001 in the log piles, 101002
 * after peeling, 101003 and 101004 after the two saws, with routes joining the regions in between.
 * BuildLevel3 starts from the result of Build, so a change to the basic floor reaches both
 * layouts.
 */
#include "support/ProductionLayout.h"

#include "support/LayoutAreas.h"

namespace TestSupport {

using namespace Brenlow::UI;

namespace {

using R = UIRegionType;
using L = LayoutAreas;

// Region alone cannot tell the two saws apart, since both use Cutting_1, CuttingRes_1 and
// CuttingPro_1, so a machine also carries the ids of its own input and output piles. The caller
// must add those piles separately under the same ids: kind 230001 goes with PlankIn and PlankOut,
// 230002 with StripIn and StripOut.
AreaInfo Machine(const char* id, AreaType type, R region, R res, R pro, int kind, const char* in,
                 const char* out, int sortID) {
    AreaInfo a = L::Area(id, type, 1, region, res, pro);
    a.id = kind;
    a.resStorageID = in;
    a.proStorageID = out;
    a.sortID = sortID;
    return a;
}

// A route joins regions, not single piles: the one ending at CuttingRes_1 covers both PlankIn and
// StripIn.
AreaInfo Route(const char* id, R region, R from, R to, UIPorterType porterType, int sortID) {
    AreaInfo a = L::Area(id, AreaType::Porter, 1, region, from, to);
    a.porterType = porterType;
    a.sortID = sortID;
    return a;
}

AreaInfo Pile(const char* id, R region, int propID) {
    return L::Pile(id, 1, region, propID);
}

}  // namespace

UIContextData ProductionLayout::Build() {
    UIContextData data;
    std::vector<AreaInfo>& l = data.areaInfos;
    AreaInfo forest = L::Area(Forest, AreaType::Forest, 1, R::Foreast_1, R::None, R::ForeastPro_1);
    forest.proStorageID = LogPile;
    forest.id = 201001;
    forest.trees = SaveList<Tree>::Empty();
    for (int i = 0; i < 8; ++i) {
        Tree& tree = forest.trees.emplace_back();
        tree.key = "Key_" + std::to_string(i);
        tree.type = 201001;
    }
    // The list stores a copy, so the forest must be complete, trees included, before this line.
    l.push_back(forest);
    l.push_back(Pile(LogPile, R::ForeastPro_1, 101001));
    l.push_back(L::Area(Harvest, AreaType::Harvest, 1, R::Harvest_1, R::None, R::Foreast_1));
    l.push_back(L::Area(Planter, AreaType::Planter, 1, R::Planter_1, R::None, R::Foreast_1));
    l.push_back(Pile(LogStorage, R::LogStorage_1, 101001));
    l.push_back(Machine(Peeling, AreaType::Peeling, R::Peeling_1, R::PeelingRes_1, R::PeelingPro_1, 0,
                        PeelingIn, PeelingOut, 1));
    l.push_back(Pile(PeelingIn, R::PeelingRes_1, 101001));
    l.push_back(Pile(PeelingOut, R::PeelingPro_1, 101002));
    l.push_back(Pile(PeeledLogStorage, R::PeeledLog_1, 101002));
    l.push_back(Machine(CuttingPlank, AreaType::Cutting, R::Cutting_1, R::CuttingRes_1, R::CuttingPro_1,
                        230001, PlankIn, PlankOut, 1));
    l.push_back(Pile(PlankIn, R::CuttingRes_1, 101002));
    l.push_back(Pile(PlankOut, R::CuttingPro_1, 101003));
    l.push_back(Machine(CuttingStrip, AreaType::Cutting, R::Cutting_1, R::CuttingRes_1, R::CuttingPro_1,
                        230002, StripIn, StripOut, 2));
    l.push_back(Pile(StripIn, R::CuttingRes_1, 101002));
    l.push_back(Pile(StripOut, R::CuttingPro_1, 101004));
    l.push_back(Pile(PlankStorage, R::ProductStorage_1, 101003));
    l.push_back(Pile(StripStorage, R::ProductStorage_1, 101004));
    // This pile gets 0 where the others name a product. The route that ends at it starts from
    // ProductStorage_1, which holds both planks and strips.
    l.push_back(Pile(TruckYard, R::Truck, 0));
    l.push_back(L::Area(Reception, AreaType::Reception, 1, R::None));
    // The porter routes of levels 1 and 2, after the map's objects.
    l.push_back(
        Route(Porters[0], R::NommalPorter, R::ForeastPro_1, R::LogStorage_1, UIPorterType::Stevedore, 1));
    l.push_back(
        Route(Porters[1], R::NommalPorter, R::LogStorage_1, R::PeelingRes_1, UIPorterType::Stevedore, 2));
    l.push_back(
        Route(Porters[2], R::NommalPorter, R::PeelingPro_1, R::PeeledLog_1, UIPorterType::Stevedore, 3));
    l.push_back(
        Route(Porters[3], R::NommalPorter, R::PeeledLog_1, R::CuttingRes_1, UIPorterType::Stevedore, 4));
    l.push_back(
        Route(Porters[4], R::NommalPorter, R::CuttingPro_1, R::ProductStorage_1, UIPorterType::Stevedore, 5));
    l.push_back(Route(Porters[5], R::TradePorter, R::ProductStorage_1, R::Truck, UIPorterType::Forklift, 4));
    return data;
}

UIContextData ProductionLayout::BuildLevel3() {
    UIContextData data = Build();
    std::vector<AreaInfo>& l = data.areaInfos;
    // Finds the route by id, so its place in the list does not matter. The loop is over before the
    // two areas are appended, as growing the vector could invalidate its iterators.
    for (AreaInfo& a : l)
        if (a.areaID == Porters[0]) a.porterType = UIPorterType::LogTruck;
    l.push_back(L::Cave(Cave, 400001));
    l.push_back(L::Train(Train));
    return data;
}

}  // namespace TestSupport
