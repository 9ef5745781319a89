/*
 * Verifies that the layout check accepts the standard layout and names the right area and rule
 * when one thing is broken. Each broken case starts from a freshly built standard layout, applies
 * a single change and expects exactly one problem text. Problems turns the results of
 * LayoutCheck::Run into strings, so the wording is part of what is tested. The configuration is
 * loaded once and shared by the tests, which only read it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "config/ConfigManager.h"
#include "save/LayoutCheck.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::StandardLayout;

// The configuration is read on the first call and kept until the process ends, as the pointer is
// never deleted. A failed read is reported in whichever test calls first, and the object is
// returned all the same.
const ConfigManager& Shipped() {
    static ConfigManager* config = [] {
        auto* c = new ConfigManager();
        EXPECT_TRUE(c->ReadConfig()) << c->LastError();
        return c;
    }();
    return *config;
}

// Throws on an unknown id, so a misspelt id stops the test instead of leaving the layout unbroken.
// The reference points into the vector and does not outlive a change in its size.
AreaInfo& Find(std::vector<AreaInfo>& areas, const std::string& id) {
    for (AreaInfo& a : areas)
        if (a.areaID == id) return a;
    throw std::runtime_error("no area " + id);
}

// Keeps the order in which Run reports, and accepts a null configuration, which it passes straight
// on.
std::vector<std::string> Problems(const std::vector<AreaInfo>& areas, const ConfigManager* config) {
    std::vector<std::string> out;
    for (const LayoutProblem& p : LayoutCheck::Run(areas, config)) out.push_back(p.ToString());
    return out;
}

TEST(LayoutCheck, TheStandardLayoutKeepsEveryRule) {
    const std::vector<AreaInfo> areas = StandardLayout::Build().areaInfos;
    ASSERT_EQ(areas.size(), 41u);
    EXPECT_THAT(Problems(areas, &Shipped()), ::testing::IsEmpty());
    EXPECT_THAT(Problems(areas, nullptr), ::testing::IsEmpty());
}

// One way to spoil the layout. breakIt edits the test's own copy, so cases do not affect each
// other, and it must break one rule only, since a second problem would fail the test.
struct Broken {
    const char* name;
    std::function<void(std::vector<AreaInfo>&)> breakIt;
    const char* problem;  // the one expected
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const Broken& c, std::ostream* os) {
    *os << c.name;
}

class LayoutCheckBroken : public ::testing::TestWithParam<Broken> {};

TEST_P(LayoutCheckBroken, NamesTheAreaAndTheRule) {
    std::vector<AreaInfo> areas = StandardLayout::Build().areaInfos;
    GetParam().breakIt(areas);
    // ElementsAre with a single entry also fixes the count. Removing every hut, for example, must
    // be reported once, for f1002, although f1003 is a forest too.
    EXPECT_THAT(Problems(areas, &Shipped()), ::testing::ElementsAre(GetParam().problem));
}

// An area without an id is named by its position, as in "#38". A shared pile is blamed on the area
// that claims it second, and that can be the same machine: cut_h_02 takes s20062 as input first,
// so naming it as output as well clashes with itself. Null and empty pile ids are both treated as
// missing. The lambda at the end turns each case name into part of the test name, so names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, LayoutCheckBroken,
    ::testing::Values(
        Broken{"DuplicateID", [](auto& a) { a.push_back(Find(a, "s2010")); },
               "Layout area \"s2010\": its id is used by an earlier area"},
        Broken{"MissingID", [](auto& a) { Find(a, "reception_01").areaID = ""; },
               "Layout area #38 (no id): an area needs an id"},
        Broken{"ForestWithoutTrees", [](auto& a) { Find(a, "f1003").trees = SaveList<Tree>::Empty(); },
               "Layout area \"f1003\": a forest needs at least one tree spot"},
        Broken{"ForestWithNullTrees", [](auto& a) { Find(a, "f1003").trees = SaveList<Tree>(); },
               "Layout area \"f1003\": a forest needs at least one tree spot"},
        Broken{
            "ForestsWithoutALumberjackHut",
            [](auto& a) { std::erase_if(a, [](const AreaInfo& x) { return x.type == AreaType::Harvest; }); },
            "Layout area \"f1002\": a forest needs a lumberjack hut in the layout"},
        Broken{"ForestWithoutLogPile", [](auto& a) { Find(a, "f1002").proStorageID = nullptr; },
               "Layout area \"f1002\": a forest needs its log pile"},
        Broken{"ForestLogPileNotAStorage", [](auto& a) { Find(a, "f1002").proStorageID = "workerHostel_01"; },
               "Layout area \"f1002\": its log pile \"workerHostel_01\" is not a storage area of the layout"},
        Broken{"MachineWithoutInput", [](auto& a) { Find(a, "woodPeel_02").resStorageID = ""; },
               "Layout area \"woodPeel_02\": a machine needs its own input pile"},
        Broken{"CutterWithoutOutput", [](auto& a) { Find(a, "cut_v_01").proStorageID = nullptr; },
               "Layout area \"cut_v_01\": a machine needs its own output pile"},
        Broken{
            "SharedInputPile", [](auto& a) { Find(a, "woodPeel_02").resStorageID = "s2003"; },
            "Layout area \"woodPeel_02\": its input pile \"s2003\" is already a pile of \"woodPeel_01\"; a "
            "machine needs piles of its own"},
        Broken{"SharedOutputPile", [](auto& a) { Find(a, "cut_h_02").proStorageID = "s2007"; },
               "Layout area \"cut_h_02\": its output pile \"s2007\" is already a pile of \"cut_h_01\"; a "
               "machine "
               "needs piles of its own"},
        Broken{"InputIsItsOwnOutput", [](auto& a) { Find(a, "cut_h_02").proStorageID = "s20062"; },
               "Layout area \"cut_h_02\": its output pile \"s20062\" is already a pile of \"cut_h_02\"; a "
               "machine "
               "needs piles of its own"},
        Broken{"MachinePileMissing", [](auto& a) { Find(a, "cut_h_02").resStorageID = "s9999"; },
               "Layout area \"cut_h_02\": its input pile \"s9999\" is not a storage area of the layout"},
        Broken{"RouteToAnEmptyRegion",
               [](auto& a) { Find(a, "porterArea_03").endRegion = UIRegionType::NommalPorter; },
               "Layout area \"porterArea_03\": no area of the layout lies in its end region 14"},
        Broken{"RouteFromAnEmptyRegion",
               [](auto& a) { Find(a, "porterArea_01").startRegion = UIRegionType::None; },
               "Layout area \"porterArea_01\": no area of the layout lies in its start region 0"},
        Broken{"CaveWithoutRow", [](auto& a) { Find(a, "caveArea_02").id = 499999; },
               "Layout area \"caveArea_02\": no cave row has its id 499999"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LayoutCheck, RoutesWithoutPortersNeedNoRegions) {
    std::vector<AreaInfo> areas = StandardLayout::Build().areaInfos;
    AreaInfo& track = Find(areas, "porterArea_03");
    // The porter type is what lifts the rule. Region NommalPorter holds no area, and using it as
    // the end of this same route is an error in the RouteToAnEmptyRegion case, yet here both ends
    // may lie in it.
    track.porterType = UIPorterType::Track;
    track.startRegion = UIRegionType::NommalPorter;
    track.endRegion = UIRegionType::NommalPorter;
    EXPECT_THAT(Problems(areas, &Shipped()), ::testing::IsEmpty());
}

}  // namespace
