/*
 * Checks the questions SaveInfoManager answers from loaded save data: tables derived from several
 * sets, searches by area, worker, tree or region, the porter start-pile repair and the price of a
 * cutting product. Each test gets its own manager after the save directory is set up. A test then
 * either loads the fixture files through LoadFixture or hands the manager small sets built in
 * code, so the expected values can be worked out by hand. PlayerPrefs holds the marker that
 * decides whether the repair still has to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "config/ConfigManager.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "save/PathUtilsEx.h"
#include "save/SaveInfoManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Brenlow::UI {
namespace {

using Engine::FileSystem;
using R = UIRegionType;

const std::string kFixtures = std::string(BRENLOW_TEST_DATA) + "/save";

class SaveQueriesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PathUtilsEx::InitDir();
    }

    // Loads the fixture save (the one-time porter repair already done).
    void LoadFixture() {
        const char* files[] = {"AreaInfo",          "HarvestInfo", "PlanterInfo",     "ForestInfo",
                               "PeelingInfo",       "SettingInfo", "MakingOrderInfo", "WaitingOrderInfo",
                               "CompleteOrderInfo", "PorterInfo",  "CuttingInfo",     "StorageInfo",
                               "ReceptionInfo",     "TaskInfo",    "EventInfo",       "AutoOrder",
                               "Manager",           "Manual",      "MineralCave",     "Train"};
        for (const char* f : files) {
            const std::string name = std::string("saved") + f;
            // A missing fixture makes value() throw, while a failed write only ends this helper:
            // ASSERT returns from LoadFixture, not from the test that called it.
            ASSERT_TRUE(FileSystem::WriteAllText(PathUtilsEx::FilesDir() + "/" + name,
                                                 FileSystem::ReadAllText(kFixtures + "/" + name).value()));
        }
        // The marker has to be stored before Initialize. With it present CheckPorterBornAreaID
        // changes nothing, so the porter data stays as the fixture has it.
        Engine::PlayerPrefs::SetString("CheckPorterBornAreaID", "value");
        save.Initialize({});
    }

    static PorterDetailInfo Route(const char* id, R start, R end, int porters) {
        PorterDetailInfo route;
        route.areaID = id;
        route.startRegion = start;
        route.endRegion = end;
        // Only the ID is set here. The born area and the origin flag keep their defaults, so
        // values seen after the repair come from the repair or from the test itself.
        for (int i = 0; i < porters; ++i) route.stevedores.emplace_back().ID = 300000 + i;
        return route;
    }

    SaveInfoManager save;
};

TEST_F(SaveQueriesTest, TablesDerivedFromTheLoadedSets) {
    LoadFixture();
    ASSERT_NE(save.AreaTypeDic().TryGet(AreaType::Storage), nullptr);
    // The extra parentheses around the expected list are needed: the preprocessor does not treat
    // braces as grouping and would split the macro argument at the commas.
    EXPECT_EQ(*save.AreaTypeDic().TryGet(AreaType::Storage),
              (std::vector<std::string>{"logStorage_01", "peelingRes_01", "cuttingPro_01"}));
    EXPECT_EQ(save.AreaTypeDic().front().first, AreaType::Harvest);

    // Copied into a plain vector so that the comparison covers the order of the entries as well as
    // their contents.
    std::vector<std::pair<std::string, std::string>> storageToCutting(save.StorageToCuttingDic().begin(),
                                                                      save.StorageToCuttingDic().end());
    EXPECT_EQ(storageToCutting, (std::vector<std::pair<std::string, std::string>>{
                                    {"cuttingPro_01", "cutting_01"}, {"cuttingPro_02", "cutting_02"}}));
    EXPECT_EQ(save.ReceptionAreaID(), "reception_01");

    // Forests, huts, storages, cutting and peeling machines, caves, trains, then the porter routes.
    std::vector<R> regions;
    for (const auto& [region, areas] : save.RegionToAreaDic()) regions.push_back(region);
    EXPECT_EQ(regions, (std::vector<R>{R::Foreast_1, R::Harvest_1, R::Planter_1, R::LogStorage_1,
                                       R::PeelingRes_1, R::CuttingPro_1, R::Cutting_1, R::Peeling_1,
                                       R::MineralCave, R::MineralTrain, R::NommalPorter, R::Truck}));
    EXPECT_EQ(*save.RegionToAreaDic().TryGet(R::Cutting_1),
              (std::vector<std::string>{"cutting_01", "cutting_02"}));
    EXPECT_EQ(save.RegionToAreaDic().TryGet(R::None), nullptr) << "reception desks are not listed";
    EXPECT_EQ(save.MainStorageArea(), (std::vector<R>{R::LogStorage_1, R::PeeledLog_1, R::ProductStorage_1}));
}

TEST_F(SaveQueriesTest, PorterBornRegion) {
    struct Case {
        R start, end, born;
    };
    // The cases fix which end of a route wins. A start that is a main storage region is taken
    // first, even if the end is one too, as in LogStorage_1 to ProductStorage_1. Otherwise the end
    // is taken if it is a main storage, as in ForeastPro_1 to LogStorage_1. With neither, as in
    // Harvest_1 to CuttingRes_1, the answer is None.
    const Case cases[] = {
        {R::ForeastPro_1, R::LogStorage_1, R::LogStorage_1},
        {R::PeeledLog_1, R::CuttingRes_1, R::PeeledLog_1},
        {R::LogStorage_1, R::ProductStorage_1, R::LogStorage_1},
        {R::CuttingPro_1, R::ProductStorage_1, R::ProductStorage_1},
        {R::Harvest_1, R::CuttingRes_1, R::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(save.GetPorterBornRegion(c.start, c.end), c.born)
            << static_cast<int>(c.start) << " -> " << static_cast<int>(c.end);
}

TEST_F(SaveQueriesTest, PorterBornAreaIsDrawnFromTheRegion) {
    EXPECT_EQ(save.GetPorterBornAreaID(R::None), "");
    // The region is a valid one, but nothing has been loaded yet, so it has no areas to draw from.
    EXPECT_EQ(save.GetPorterBornAreaID(R::LogStorage_1), "");
    OrderedMap<R, std::vector<std::string>> regions;
    regions[R::LogStorage_1] = {"log_a", "log_b"};
    regions[R::PeeledLog_1] = {};
    save.RegionToAreaDic(regions);
    EXPECT_EQ(save.GetPorterBornAreaID(R::PeeledLog_1), "") << "an empty list is the same as none";
    std::set<std::string> drawn;
    // The draw is random, so one call proves little. If both ids are equally likely, the chance
    // that 40 draws miss one of them is 2 in 2^40.
    for (int i = 0; i < 40; ++i) drawn.insert(save.GetPorterBornAreaID(R::LogStorage_1));
    EXPECT_EQ(drawn, (std::set<std::string>{"log_a", "log_b"}));
}

TEST_F(SaveQueriesTest, PorterStartPilesAreRepairedOncePerInstall) {
    PorterInfoSet routes;
    // The three routes cover the three outcomes: the porters of the first are born at the end of
    // their route, that of the second at its start, and that of the third nowhere, since neither
    // of its regions is a main storage.
    routes.insert_or_assign("porterArea_01", Route("porterArea_01", R::ForeastPro_1, R::LogStorage_1, 2));
    routes.insert_or_assign("porterArea_02", Route("porterArea_02", R::PeeledLog_1, R::CuttingRes_1, 1));
    routes.insert_or_assign("porterArea_03", Route("porterArea_03", R::Harvest_1, R::CuttingRes_1, 1));
    // Set to the wrong value on purpose. This route is born at its start, so the repair has to
    // clear the flag and not merely set it where it is missing.
    routes.at("porterArea_02").stevedores[0].isOriginTarArea = true;
    save.PorterInfo_Save(std::move(routes));
    OrderedMap<R, std::vector<std::string>> regions;
    regions[R::LogStorage_1] = {"logStorage_01"};
    regions[R::PeeledLog_1] = {"peeledLog_01"};
    save.RegionToAreaDic(regions);

    save.CheckPorterBornAreaID();
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("CheckPorterBornAreaID"));
    // A reference into the manager's own set, not a copy. The edit further down is made through
    // it, so the second run works on the changed porter.
    PorterInfoSet& set = *save.PorterInfo_Save();
    for (const Stevedore& s : set.at("porterArea_01").stevedores) {
        EXPECT_EQ(s.bornAreaID, "logStorage_01");
        EXPECT_TRUE(s.isOriginTarArea);
    }
    EXPECT_EQ(set.at("porterArea_02").stevedores[0].bornAreaID, "peeledLog_01");
    EXPECT_FALSE(set.at("porterArea_02").stevedores[0].isOriginTarArea);
    EXPECT_EQ(set.at("porterArea_03").stevedores[0].bornAreaID, "");
    EXPECT_FALSE(set.at("porterArea_03").stevedores[0].isOriginTarArea);
    // The repair must also reach the disk: with the marker stored it will not run again, so a
    // result kept only in memory would be lost.
    const auto written = FileSystem::ReadAllText(SaveInfoManager::GetSavePath(SaveInfoType::Porter));
    ASSERT_TRUE(written.has_value());
    EXPECT_NE(written->find(R"("bornAreaID":"peeledLog_01")"), std::string::npos);

    // The marker is there: a second run changes nothing.
    set.at("porterArea_01").stevedores[0].bornAreaID = "moved";
    save.CheckPorterBornAreaID();
    EXPECT_EQ(set.at("porterArea_01").stevedores[0].bornAreaID, "moved");
}

TEST_F(SaveQueriesTest, Lookups) {
    // Before loading, an empty id finds nothing. After loading, the same call gives the hut
    // harvest_01, so an empty id means a default area rather than an error.
    EXPECT_EQ(save.GetHarvestAreaInfo(""), nullptr);
    EXPECT_EQ(save.GetLogTruckAreaID(), "");
    EXPECT_EQ(save.GetReceptionAreaInfo(), nullptr);
    EXPECT_FALSE(save.HasPriorityOrder());

    LoadFixture();
    EXPECT_EQ(save.GetHarvestAreaInfo(""), &save.HarvestInfo_Save()->at("harvest_01"));
    EXPECT_EQ(save.GetHarvestAreaInfo("harvest_01"), &save.HarvestInfo_Save()->at("harvest_01"));
    EXPECT_EQ(save.GetHarvestAreaInfo("nowhere"), nullptr);
    EXPECT_EQ(save.GetPlanterAreaInfo("")->areaID, "planter_01");
    EXPECT_EQ(save.GetForestAreaInfo("")->areaID, "forest_01");
    EXPECT_EQ(save.GetReceptionAreaInfo()->areaID, "reception_01");

    EXPECT_EQ(save.GetHarvestAreaInfoByWorkerID(101001)->areaID, "harvest_01");
    // 201000 is a planter's worker, as the next line shows. The harvest search does not look into
    // the planters, and the planter search likewise misses 101000 below.
    EXPECT_EQ(save.GetHarvestByWorkerID(201000), nullptr);
    EXPECT_EQ(save.GetPlanterByWorkerID(201000)->areaID, "planter_01");
    EXPECT_EQ(save.GetWorkerByID("harvest_01", 101001)->eventID, "event_7");
    // The worker exists in planter_01, yet this lookup gives null for it: a planter's area id and
    // worker id do not lead to a result here.
    EXPECT_EQ(save.GetWorkerByID("planter_01", 201000), nullptr);
    EXPECT_EQ(save.GetHarvestWorkerByID(101000)->treeID, 1003);
    EXPECT_EQ(save.GetPlanterWorkerByID(201000)->treeID, 1001);
    EXPECT_EQ(save.GetPlanterWorkerByID(101000), nullptr);
    {
        const auto [hut, worker] = save.GetHarvestAreaAndWorkerByID(101001);
        EXPECT_EQ(hut, &save.HarvestInfo_Save()->at("harvest_01"));
        EXPECT_EQ(worker, save.GetWorkerByID("harvest_01", 101001));
        // Both halves of the pair are null when the worker is not found, so a caller may test
        // either one.
        const auto [noHut, noWorker] = save.GetPlanterAreaAndWorkerByID(101001);
        EXPECT_EQ(noHut, nullptr);
        EXPECT_EQ(noWorker, nullptr);
    }
    EXPECT_EQ(save.GetTreeByID("forest_01", 1003)->workerID, 101000);
    EXPECT_EQ(save.GetTreeByID(1002)->key, "tree_c");
    EXPECT_EQ(save.GetTreeByID(4242), nullptr);

    EXPECT_TRUE(save.HasPriorityOrder());
    EXPECT_EQ(save.GetPriorityOrder()->id, "order_1709820309_1");
    EXPECT_FALSE(save.GetActingMachineList(7).has_value());
    EXPECT_EQ(save.GetCuttingUnlockNum(230001), 1);
    EXPECT_EQ(save.GetCuttingUnlockNum(230002), 0);
    EXPECT_EQ(save.GetPeelingUnlockNum(), 1);
    EXPECT_EQ(save.GetPorterByStartRegion(R::ForeastPro_1)->areaID, "porterArea_01");
    EXPECT_EQ(save.GetPorterByStartRegion(R::PeeledLog_1), nullptr);
    EXPECT_EQ(save.GetLogTruckAreaID(), "porterArea_02");
    EXPECT_EQ(save.GetTaskInfoByID(2006)->tarAreaID, "cutting_01");
    EXPECT_EQ(save.GetTaskInfoByID(1), nullptr);
    EXPECT_EQ(save.GetEventDetialInfo("global_1")->eventID, 3001);
    EXPECT_EQ(save.GetEventDetialInfo("none"), nullptr);
}

TEST_F(SaveQueriesTest, CuttingPropPriceUsesTheLastKindAndItsHighestLevel) {
    auto level = [](int lv, const char* gold) {
        CuttingLevelConfig row;
        row.level = lv;
        row.goldValue = gold;
        return row;
    };
    auto kind = [](int id, int prop, int perCycle, std::vector<CuttingLevelConfig> levels) {
        CuttingConfig row;
        row.id = id;
        row.brenlowType = prop;
        row.brenlowValue = perCycle;
        row.infos = std::move(levels);
        return row;
    };
    ConfigManager::I()->Cutting_Configs = {
        // Two kinds make product 101003. The later entry in the table, 230003, is the one used,
        // although 230001 has a price for level 3 as well: 900 / 2 would give 450.
        kind(230001, 101003, 2, {level(1, "100"), level(3, "900")}),
        kind(230003, 101003, 4, {level(1, "40"), level(2, "80"), level(3, "4000")}),
        kind(230002, 101004, 5, {level(1, "50")}),
    };
    auto machine = [](int id, int lv) {
        CuttingDetailInfo m;
        m.ID = id;
        m.level = lv;
        return m;
    };
    CuttingInfoSet machines;
    // Two machines of the same kind at levels 0 and 3 show that the highest level counts, not the
    // first or last one found. The level 9 machine is of kind 230001 and must not affect the
    // price.
    machines.insert_or_assign("c1", machine(230003, 0));
    machines.insert_or_assign("c2", machine(230003, 3));
    machines.insert_or_assign("c3", machine(230001, 9));
    save.CuttingInfo_Save(machines);
    EXPECT_EQ(save.GetCuttingPropPrice(101003), BigNum(1000));  // 4000 / 4 at level 3 of the later kind

    machines.at("c2").level = 0;
    save.CuttingInfo_Save(machines);
    // Level 0 has no row in the table, so the price falls back to level 1 of 230003: 40 / 4 = 10.
    EXPECT_EQ(save.GetCuttingPropPrice(101003), BigNum(10));  // all at 0: level 1

    EXPECT_EQ(save.GetCuttingPropPrice(101004), BigNum(10));  // 50 / 5, no machine of that kind

    TestSupport::LogCapture log;
    ConfigManager::I()->Cutting_Configs.clear();
    EXPECT_EQ(save.GetCuttingPropPrice(101003), BigNum());
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "GetCuttingPropPrice"));
}

}  // namespace
}  // namespace Brenlow::UI
