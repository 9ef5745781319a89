/*
 * Builds small config tables in memory and pins what each ConfigManager lookup gives for a key
 * that is present, absent, repeated or out of range. Most tests start from their own SmallTables()
 * result, so a test may edit its rows without disturbing the others. The remaining tests fill a
 * bare ConfigManager by hand or leave it empty. The two dictionary tests call the matching Set
 * method before they read the map, and where errors matter a LogCapture is opened ahead of the
 * calls that log them.
 */
#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "support/LogCapture.h"

namespace {

using namespace Brenlow::UI;

ProgressionConfig Progression(int level) {
    ProgressionConfig row;
    row.level = level;
    return row;
}

// The group goes into progressionLimit, the field that decides which rows GetTargetOrderConfigs
// returns.
OrderRandomConfig Order(int id, int group) {
    OrderRandomConfig row;
    row.id = id;
    row.progressionLimit = group;
    return row;
}

CuttingLevelConfig CutLevel(int level) {
    CuttingLevelConfig row;
    row.level = level;
    return row;
}

// Small tables whose rows tell themselves apart by id or level.
ConfigManager SmallTables() {
    ConfigManager c;
    c.Progression_Configs = {Progression(1), Progression(2), Progression(3)};
    c.Harvest_Configs.resize(3);
    for (int i = 0; i < 3; ++i) c.Harvest_Configs[i].level = i + 1;
    // A repeated level: lookups take the first row of it.
    c.Harvest_Configs.push_back(c.Harvest_Configs[1]);
    // The copied row has level 2 like its source, so the table runs 1, 2, 3, 2 and only this
    // quantity tells the two apart.
    c.Harvest_Configs.back().quantity = 99;
    c.Tree_Configs.resize(3);
    // Gives 201001 to 201003; the last of these is what a lookup of an absent tree id is expected
    // to return.
    for (int i = 0; i < 3; ++i) c.Tree_Configs[i].id = 201001 + i;
    // The tens digit of each id repeats its group, so a row from the wrong group is visible in a
    // failed comparison.
    c.OrderRandom_Configs = {Order(11, 1), Order(21, 2), Order(22, 2), Order(31, 3), Order(32, 3)};
    CuttingConfig planks;
    planks.id = 230001;
    planks.brenlowValue = 4;
    planks.infos = {CutLevel(1), CutLevel(2), CutLevel(3)};
    CuttingConfig strips;
    strips.id = 230002;
    strips.brenlowValue = 6;
    strips.infos = {CutLevel(1)};
    c.Cutting_Configs = {planks, strips};
    // The gaps at 900003, 900004 and 900006 let NextTask ask for ids that lie between two rows.
    for (int id : {900001, 900002, 900005, 900007}) {
        TaskConfig task;
        task.id = id;
        c.Task_Configs.push_back(task);
    }
    // Naming std::pair on the first element fixes the list's element type, so the others can be
    // bare braces. Level 1 has two characters and levels 3 and 4 have none.
    for (auto [id, level] : {std::pair{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 5}}) {
        CharacterConfig ch;
        ch.id = id;
        ch.level = level;
        c.Character_Configs.push_back(ch);
    }
    return c;
}

TEST(ConfigLookup, LevelLookupsClampBelowOneAndPastTheTable) {
    ConfigManager c = SmallTables();
    struct Case {
        int level;
        int expected;  // level of the row found
    } cases[] = {{-5, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {1000, 3}};
    for (const Case& k : cases) {
        // An ASSERT, because the next line dereferences the result and must not run on null.
        ASSERT_NE(c.GetProgressionConfig(k.level), nullptr) << k.level;
        EXPECT_EQ(c.GetProgressionConfig(k.level)->level, k.expected) << k.level;
    }
    // The first row of a repeated level; the last row of the table past it, even when that repeats a level.
    EXPECT_EQ(c.GetHarvestConfig(0), &c.Harvest_Configs[0]);
    // Addresses are compared because two rows have level 2; comparing levels would accept either
    // of them.
    EXPECT_EQ(c.GetHarvestConfig(2), &c.Harvest_Configs[1]);
    EXPECT_EQ(c.GetHarvestConfig(7)->quantity, 99);
    // The exact lookup has no clamping.
    EXPECT_EQ(c.GetProgressionByLevel(0), nullptr);
    // The same level 4 gives the level 3 row through GetProgressionConfig, so the two lookups are
    // not interchangeable.
    EXPECT_EQ(c.GetProgressionByLevel(4), nullptr);
    EXPECT_EQ(c.GetProgressionByLevel(2)->level, 2);
}

// Clamping and falling back on a first or last row both need at least one row. With none, even the
// lookups that otherwise find something for an unknown key return null, so callers have to handle
// it.
TEST(ConfigLookup, EmptyTablesGiveNoRow) {
    ConfigManager c;
    EXPECT_EQ(c.GetPlanterConfig(1), nullptr);
    EXPECT_EQ(c.GetTrackConfig(3), nullptr);  // the track table is never filled
    EXPECT_EQ(c.GetTreeConfig(201001), nullptr);
    EXPECT_EQ(c.GetOrderRandomConfig(1), nullptr);
    EXPECT_TRUE(c.GetTargetOrderConfigs(2).empty());
    EXPECT_EQ(c.GetNextTaskConfig(1), nullptr);
}

// An absent id is handled differently from table to table: trees give the last row, orders the
// first, tasks null. A caller cannot detect an unknown tree or order id by testing for null; it
// has to compare the id of the row it gets.
TEST(ConfigLookup, IdLookupsAndTheirExceptions) {
    ConfigManager c = SmallTables();
    EXPECT_EQ(c.GetTreeConfig(201002)->id, 201002);
    EXPECT_EQ(c.GetTreeConfig(1)->id, 201003) << "an absent tree id gives the last row";
    EXPECT_EQ(c.GetOrderRandomConfig(22)->id, 22);
    EXPECT_EQ(c.GetOrderRandomConfig(99)->id, 11) << "an absent order id gives the first row";
    EXPECT_EQ(c.GetTaskConfig(900005)->id, 900005);
    EXPECT_EQ(c.GetTaskConfig(900003), nullptr);
    EXPECT_EQ(c.GetEventConfig(610015), nullptr);
    // Character 4 has level 2, so reading the argument as a level could not pass here.
    EXPECT_EQ(c.GetCharacterConfigByID(4)->level, 2);
}

TEST(ConfigLookup, CuttingLookupsClampWithinTheMachineAndLogAnAbsentMachine) {
    ConfigManager c = SmallTables();
    struct Case {
        int id, level, expected;
    } cases[] = {{230001, 0, 1}, {230001, -3, 1}, {230001, 2, 2}, {230001, 9, 3}, {230002, 5, 1}};
    // The upper bound is the machine's own number of levels: level 9 gives 3 on machine 230001,
    // while level 5 gives 1 on 230002, which has a single row.
    for (const Case& k : cases) {
        const CuttingLevelConfig* row = c.GetCuttingLevelConfig(k.id, k.level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->level, k.expected) << k.id << " level " << k.level;
    }
    TestSupport::LogCapture log;
    EXPECT_EQ(c.GetCuttingConfig(230003), nullptr);
    EXPECT_EQ(c.GetCuttingLevelConfig(230003, 1), nullptr);
    // The total covers both failed lookups above, so a change that logs more or less in either of
    // them shows up here.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "未获取到对应切割机id:230003的配置文件"));
    // A machine without levels gives no level row rather than a row out of nowhere.
    c.Cutting_Configs[1].infos.clear();
    EXPECT_EQ(c.GetCuttingLevelConfig(230002, 1), nullptr);
}

// The next task is the one with the nearest greater id, and the id asked for needs no row of its
// own: 900003 gives 900005, and 1 gives the first task. At or past the last id there is none.
TEST(ConfigLookup, NextTask) {
    ConfigManager c = SmallTables();
    struct Case {
        int id;
        int expected;  // 0: none
    } cases[] = {{900001, 900002}, {900002, 900005}, {900007, 0}, {900003, 900005},
                 {900006, 900007}, {999999, 0},      {1, 900001}};
    for (const Case& k : cases) {
        const TaskConfig* next = c.GetNextTaskConfig(k.id);
        // Null is turned into 0, which is no task's id here, so a missing task can be compared
        // like a found one.
        EXPECT_EQ(next ? next->id : 0, k.expected) << k.id;
    }
}

TEST(ConfigLookup, OrderGroups) {
    ConfigManager c = SmallTables();
    // Collects ids in the order the lookup returns them, so the comparisons below check table
    // order as well as membership.
    auto ids = [&](int group) {
        std::vector<int> out;
        for (const OrderRandomConfig* row : c.GetTargetOrderConfigs(group)) out.push_back(row->id);
        return out;
    };
    EXPECT_EQ(ids(1), (std::vector<int>{11}));
    EXPECT_EQ(ids(2), (std::vector<int>{21, 22}));
    EXPECT_EQ(ids(3), (std::vector<int>{31, 32}));
    EXPECT_EQ(ids(7), (std::vector<int>{31, 32})) << "a group above every row reads as the last group";
    // Only the upper side clamps. Group 0 and below give an empty list, unlike the level lookups,
    // which clamp at both ends.
    EXPECT_TRUE(ids(0).empty());
    EXPECT_TRUE(ids(-4).empty());
}

TEST(ConfigLookup, CharactersByLevel) {
    ConfigManager c = SmallTables();
    auto ids = [](const std::vector<const CharacterConfig*>& rows) {
        std::vector<int> out;
        for (const CharacterConfig* row : rows) out.push_back(row->id);
        return out;
    };
    EXPECT_EQ(ids(c.GetCharacterConfigListByLevel(0)), (std::vector<int>{2, 3}))
        << "level 0 reads as level 1";
    EXPECT_EQ(ids(c.GetCharacterConfigListByLevel(2)), (std::vector<int>{4}));
    // Both ends of the range count, and 0 is taken literally here: character 1, at level 0, is in
    // the result although the single-level lookup above turns 0 into 1.
    EXPECT_EQ(ids(c.GetCharacterConfigListByLevelArray(0, 2)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(c.GetCharacterConfigListByLevelArray(6, 9).empty());
}

// The first two props count 1 each, while 101003 and 101004 take the brenlowValue of the two
// cutting machines, 4 and 6. Comparing the whole map also rejects extra keys.
TEST(ConfigLookup, UnitsPerCarriedPieceFollowTheCuttingMachines) {
    ConfigManager c = SmallTables();
    c.SetPropIDtoNumDic();
    EXPECT_EQ(c.PropIDtoNumDic, (std::map<int, int>{{101001, 1}, {101002, 1}, {101003, 4}, {101004, 6}}));
}

TEST(ConfigLookup, MachinesAndProducts) {
    ConfigManager c;
    MachineConfig saw;
    saw.id = 300001;
    for (int level = 1; level <= 3; ++level) {
        MachineLevelConfig row;
        row.level = level;
        row.productId = 320010 + level;
        saw.infos.push_back(row);
    }
    MachineConfig lathe = saw;
    lathe.id = 300002;
    // The copy brought the saw's three rows along. Cutting it to one and giving that row its own
    // product keeps the two machines from claiming the same product.
    lathe.infos.resize(1);
    lathe.infos[0].productId = 320021;
    c.Machine_Configs = {saw, lathe};
    ProductConfig chair;
    chair.id = 320011;
    c.Product_Configs = {chair};

    EXPECT_EQ(c.GetMachineConfig(300002)->id, 300002);
    EXPECT_EQ(c.GetMachineConfig(300009), nullptr);
    EXPECT_EQ(c.GetMachineLevelConfig(300001, 3)->productId, 320013);
    EXPECT_EQ(c.GetMachineLevelConfig(300001, 4), nullptr) << "no clamping on machine levels";
    EXPECT_EQ(c.GetProductConfig(320011)->id, 320011);
    EXPECT_EQ(c.GetProductConfig(320012), nullptr);

    // The map is built from the machines' level rows, not from the product table: 320012 and
    // 320013 get entries although only 320011 has a product row.
    c.SetProductToMachineDic();
    EXPECT_EQ(c.ProductToMachineDic,
              (std::map<int, int>{{320011, 300001}, {320012, 300001}, {320013, 300001}, {320021, 300002}}));
    // A product claimed twice keeps its first machine and says so.
    c.Machine_Configs[1].infos[0].productId = 320012;
    TestSupport::LogCapture log;
    c.SetProductToMachineDic();
    EXPECT_EQ(c.ProductToMachineDic.at(320012), 300001);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "product 320012 already belongs to machine 300001"));
}

// Values are stored as text and converted by the typed getters. When the text does not convert or
// the key is missing, the caller's default comes back and an error names the key.
TEST(ConfigLookup, TypedGlobalValues) {
    ConfigManager c;
    c.GlobalValue = {{1, "2.5"}, {2, "180"}, {3, "x"}};
    EXPECT_EQ(*c.GetGlobalValue(2), "180");
    EXPECT_EQ(c.GetGlobalValue(4), nullptr);
    EXPECT_FLOAT_EQ(c.GetGlobalFloat(1), 2.5f);
    EXPECT_EQ(c.GetGlobalInt(2), 180);
    TestSupport::LogCapture log;
    EXPECT_EQ(c.GetGlobalInt(3, -1), -1);
    EXPECT_EQ(c.GetGlobalInt(4, 7), 7);
    // The default 0.0f is ignored because key 1 holds a readable number.
    EXPECT_EQ(c.GetGlobalFloat(1, 0.0f), 2.5f);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "GlobalConfig key 3: not an integer: x"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "GlobalConfig key 4: missing"));
}

}  // namespace
