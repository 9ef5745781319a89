/*
 * Reads the game's configuration tables and checks that the shipped ones break no rule, and that a
 * spoiled one is reported with its table, row and field. The fixture class reads the shipped
 * tables once and shares them; a case copies them, spoils the copy by re-reading one table from a
 * fixture folder or by changing a value in memory, and compares the texts Problems returns. The
 * shared set is not changed by any test, so their order does not matter. Failures come in two
 * stages, first while a reader parses a table, then when ConfigCheck looks at tables that were
 * read. The start-up test at the end runs both through Initialize, on a temporary copy of the
 * tables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "config/ConfigCheck.h"
#include "config/ConfigManager.h"
#include "engine/assets/Resources.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using namespace Brenlow::UI;
namespace fs = std::filesystem;

// Points the built-in resources at another asset root for the life of the object.
class AssetRoot {
public:
    // The member initialiser runs before the body, so the old root is stored before SetRoot
    // replaces it.
    explicit AssetRoot(const std::string& root) : previous(Engine::Resources::Root()) {
        Engine::Resources::SetRoot(root);
    }
    // Runs on every way out of the scope, an early return from an ASSERT included, so one case
    // cannot leave its root behind for the next. Nested objects unwind in reverse order and end at
    // the outermost root.
    ~AssetRoot() { Engine::Resources::SetRoot(previous); }

private:
    // An own copy of the text, so it still holds the old root after SetRoot has changed the
    // current one.
    std::string previous;
};

// Gives a folder that serves as a whole asset root, not a file: "zero_attack" becomes the test
// data path plus "/config/zero_attack", and its tables lie below that in "Configs".
std::string Fixture(const std::string& name) {
    return std::string(BRENLOW_TEST_DATA) + "/config/" + name;
}

// Turns each problem into its text and keeps the order in which the check reports them. Tests that
// compare the whole list depend on that order as well as on the wording. Only the test about text
// keys passes its own keys.
std::vector<std::string> Problems(const ConfigManager& config, const ConfigCheck::TextKeyTest& keys = {}) {
    std::vector<std::string> out;
    for (const ConfigProblem& problem : ConfigCheck::Run(config, keys)) out.push_back(problem.ToString());
    return out;
}

// The shipped tables, read once; each case replaces one table with a small broken fixture.
class ConfigData : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The object exists before it is read, so
    // LastError can be printed when the read fails, and TearDownTestSuite frees it in either case.
    static void SetUpTestSuite() {
        shipped = new ConfigManager();
        ASSERT_TRUE(shipped->ReadConfig()) << shipped->LastError();
    }
    // Frees the one shared set after the last test. The pointer is cleared so that it does not
    // dangle until a repeated run of the suite sets it again.
    static void TearDownTestSuite() {
        delete shipped;
        shipped = nullptr;
    }
    // A copy of the shipped tables with `asset` read from the fixture folder `name`.
    static ConfigManager WithFixture(const std::string& name, const std::string& asset,
                                     bool* read = nullptr) {
        // Finds the reader by asset name, which is not always the name of the method: "GachaStep1"
        // is read by ReadManagerGachaGroupConfig. Looking up a name that is not listed throws
        // std::out_of_range, so a fixture for another table needs an entry here first.
        static const std::map<std::string, bool (ConfigManager::*)()> readers = {
            {"GlobalConfig", &ConfigManager::ReadGlobalConfig},
            {"Harvest", &ConfigManager::ReadHarvestConfig},
            {"Planter", &ConfigManager::ReadPlanterConfig},
            {"Tree", &ConfigManager::ReadTreeConfig},
            {"Peeling", &ConfigManager::ReadPeelingConfig},
            {"Cutting", &ConfigManager::ReadCuttingConfig},
            {"BrenlowOrderRandom", &ConfigManager::ReadOrderRandomConfig},
            {"Event", &ConfigManager::ReadEventConfig},
            {"EventRandom", &ConfigManager::ReadEventRandomConfig},
            {"ManagerSkin", &ConfigManager::ReadManagerSkinConfig},
            {"GachaStep1", &ConfigManager::ReadManagerGachaGroupConfig},
            {"GachaStep2", &ConfigManager::ReadManagerGachaPoolConfig},
            {"Caves", &ConfigManager::ReadCavesConfig},
            {"TrainRandom", &ConfigManager::ReadMineralTrainRandomConfig},
            {"Progression", &ConfigManager::ReadProgressionConfig},
        };
        // Starting from all the shipped tables leaves just one of them replaced, so rules that
        // compare two tables still find the rows of the other one.
        ConfigManager config = *shipped;
        // Must stand before the reader is called, since the reader takes its asset from the
        // current root. The shipped root is back once this function returns, before the caller
        // runs any check.
        AssetRoot root(Fixture(name));
        // The member pointer is applied to the copy, so the shared tables keep their content
        // whatever the reader does.
        const bool ok = (config.*readers.at(asset))();
        // With `read` given, the caller expects a failure and judges the result itself. Without it
        // the fixture must be readable, and a failed read is reported here, where it would
        // otherwise look like a missing problem text.
        if (read)
            *read = ok;
        else
            EXPECT_TRUE(ok) << config.LastError();
        return config;
    }
    // Owned by SetUpTestSuite and TearDownTestSuite. Tests copy what it points to before changing
    // anything.
    static inline ConfigManager* shipped = nullptr;
};

// This is also the base of the other tests: a case that expects an empty or an exact list of
// problems works only while the untouched tables give none.
TEST_F(ConfigData, ShippedTablesPassEveryRule) {
    EXPECT_THAT(Problems(*shipped), ::testing::IsEmpty());
    ConfigManager config = *shipped;
    // Fills the lookup from prop to value that the next lines read. Props 101001 and 101002 count
    // 1 each, while 101003 and 101004 take the brenlowValue of cutting machines 230001 and 230002,
    // so a change in the Cutting table has to show up here too.
    config.SetPropIDtoNumDic();
    EXPECT_EQ(config.PropIDtoNumDic.at(101001), 1);
    EXPECT_EQ(config.PropIDtoNumDic.at(101002), 1);
    EXPECT_EQ(config.PropIDtoNumDic.at(101003), config.GetCuttingConfig(230001)->brenlowValue);
    EXPECT_EQ(config.PropIDtoNumDic.at(101004), config.GetCuttingConfig(230002)->brenlowValue);
    // The furniture tables load after the others, and their lookups answer.
    ASSERT_NE(config.GetMachineConfig(300001), nullptr);
    // The assertion before this ends the test when machine 300001 is absent, so the pointer is not
    // null here. The machine also needs at least one entry in infos, as front() on an empty list
    // is undefined.
    EXPECT_NE(config.GetProductConfig(config.GetMachineConfig(300001)->infos.front().productId), nullptr);
}

// Each of these tables is refused by its reader, before any rule is looked at. The same text has
// to arrive in two places, LastError and the error log.
TEST_F(ConfigData, ReadingFailuresNameTheAssetRowAndField) {
    struct Case {
        const char* fixture;
        const char* asset;
        // Just the beginning of the message: after "not valid JSON: " comes further text that the
        // cases do not pin down.
        const char* error;
    } cases[] = {
        {"malformed_row", "Harvest", "Harvest row 2 (level 2): attackDamage: expected an integer"},
        {"not_json", "Tree", "Tree row 1 (id 201001): not valid JSON: "},
        // Numbers the reader cannot hold are reading failures of their row, not a crash.
        {"number_overflow", "Harvest", "Harvest row 2 (level 2): attackSpeed: not valid JSON: "},
        {"integer_out_of_range", "Harvest", "Harvest row 2 (level 2): attackDamage: integer out of range"},
        {"duplicate_global", "GlobalConfig",
         "GlobalConfig row 25 (key 7): key: repeats the global value id of row 5"},
        {"missing_asset", "Event", "Event not found"},
    };
    for (const Case& k : cases) {
        // A new capture for each case, so a message logged by an earlier one cannot satisfy the
        // check of a later one.
        TestSupport::LogCapture log;
        // Starts as true, the opposite of what is expected, so a false can only have come from the
        // reader.
        bool read = true;
        ConfigManager config = WithFixture(k.fixture, k.asset, &read);
        EXPECT_FALSE(read) << k.fixture;
        EXPECT_THAT(config.LastError(), ::testing::StartsWith(k.error)) << k.fixture;
        EXPECT_TRUE(log.Has(Engine::LogType::Error, k.error)) << k.fixture;
    }
    // A failed reader leaves the table it would have replaced as it was.
    bool read = true;
    // The repeated id is found at row 25, after rows that are fine by themselves. The whole map is
    // compared with the shipped one, so an entry added, lost or altered by the broken table would
    // show.
    ConfigManager config = WithFixture("duplicate_global", "GlobalConfig", &read);
    EXPECT_EQ(config.GlobalValue, shipped->GlobalValue);
}

// Unlike the reading failures, these fixtures parse without trouble, which WithFixture itself
// expects here. What is wrong is a value or its relation to another row or table, such as a price
// of 50 pieces against a storage that holds 40 at level 1.
TEST_F(ConfigData, EachRuleIsCaughtWithItsMessage) {
    struct Case {
        const char* fixture;
        const char* asset;
        // The complete text of the problem, not just its beginning.
        const char* problem;
    } cases[] = {
        {"missing_global", "GlobalConfig", "GlobalConfig key 29: configValue: global value 29 is missing"},
        {"bad_big_number", "Harvest", "Harvest row 2 (level 2): goldValue: \"12K\" is not a digit string"},
        {"levels_not_from_one", "Planter",
         "Planter row 1 (level 2): level: levels must start at 1 and rise by 1: expected 1, found 2"},
        {"zero_speed", "Peeling", "Peeling row 2 (level 2): speedRatio: must be above 0, is 0"},
        {"zero_attack", "Harvest", "Harvest row 3 (level 3): attackDamage: must be above 0, is 0"},
        {"zero_brenlow", "Cutting", "Cutting row 1 (id 230001): brenlowValue: must be above 0, is 0"},
        {"zero_cut_speed", "Cutting", "Cutting row 2 (id 230002): infos[1].cutSpeed: must be above 0, is 0"},
        {"missing_cutting_machine", "Cutting", "Cutting: id: cutting machine 230002 is missing"},
        {"order_group_unweighted", "BrenlowOrderRandom",
         "BrenlowOrderRandom: weight: order group 2, which orders are drawn from, has no row of weight 1 or "
         "more"},
        {"unsorted_orders", "BrenlowOrderRandom",
         "BrenlowOrderRandom row 4 (id 700004): progressionLimit: rows must be sorted by progressionLimit, "
         "ascending"},
        {"gacha_box_unweighted", "GachaStep1",
         "GachaStep1: gachaId: box 180002 has no outcome of weight 1 or more"},
        {"train_caves_gap", "TrainRandom", "TrainRandom: cavesLimit: no row for 1 unlocked cave(s)"},
        {"missing_skin", "ManagerSkin",
         "Manager row 1 (id 510001): skins[0]: skin 520001 is not in ManagerSkin"},
        {"missing_event", "EventRandom",
         "EventRandom row 2 (id 2): infos[0].eventId: event 619999 is not in Event"},
        {"missing_item", "GachaStep2", "GachaStep2 row 1 (id 1): itemId: item 999 is not in Item"},
        {"missing_miner", "Caves", "Caves row 1 (id 400001): minerGroup[1]: miner 419999 is not in Miner"},
        {"missing_tutorial_event", "Event", "Event: id: the tutorial bubble event 610015 is missing"},
        {"goods_do_not_fit", "Progression",
         "Progression row 2 (level 2): upgradePrice[1].value: 50 pieces do not fit the 40 of a storage at "
         "level 1"},
    };
    for (const Case& k : cases) {
        ConfigManager config = WithFixture(k.fixture, k.asset);
        // The expected problem may stand among others, since one broken value can break several
        // rules. The conversion to std::string makes the match compare the text and not a pointer.
        EXPECT_THAT(Problems(config), ::testing::Contains(std::string(k.problem))) << k.fixture;
    }
}

// Values the game gives no meaning: rows without an id, empty tables, negative weights, and times, rates
// and amounts of zero or less. Each is refused with its table, row and field.
TEST_F(ConfigData, ValuesWithoutMeaningAreRefused) {
    // Each case spoils a value in memory, so it needs no fixture folder and bypasses the readers
    // and what they refuse.
    struct Case {
        std::function<void(ConfigManager&)> breakIt;
        // May be a part of the message, as it is matched as a substring.
        const char* problem;
    };
    // Rows in the messages count from 1 and the vectors from 0, so a change to
    // OrderRandom_Configs[1] is reported as row 2. Nested lists keep their index: infos[0] in the
    // code is infos[0] in the message. An id that the case overwrites appears with its new value,
    // as in "row 2 (id 0)".
    const Case cases[] = {
        {[](ConfigManager& c) { c.OrderRandom_Configs[1].id = 0; },
         "BrenlowOrderRandom row 2 (id 0): id: the row has no id"},
        {[](ConfigManager& c) { c.Character_Configs[1].id = 0; },
         "Character row 2 (id 0): id: the row has no id"},
        {[](ConfigManager& c) { c.ManagerGachaGroup_Configs[1].id = 0; },
         "GachaStep1 row 2 (id 0): id: the row has no id"},
        {[](ConfigManager& c) { c.ManagerGachaPool_Configs[1].id = -4; },
         "GachaStep2 row 2 (id -4): id: must be above 0, is -4"},
        {[](ConfigManager& c) { c.Prop_Configs[1].id = 0; }, "Item row 2 (id 0): id: the row has no id"},
        {[](ConfigManager& c) { c.Task_Configs[1].id = 0; }, "Task row 2 (id 0): id: the row has no id"},
        {[](ConfigManager& c) { c.MineralTrainRandom_Configs[1].id = 0; },
         "TrainRandom row 2 (id 0): id: the row has no id"},
        {[](ConfigManager& c) { c.Forest_Configs.clear(); }, "Forest: needs at least 1 row(s), has 0"},
        {[](ConfigManager& c) { c.Machine_Configs.clear(); }, "Machine: needs at least 1 row(s), has 0"},
        {[](ConfigManager& c) { c.OrderMultipleOneTime_Configs.clear(); },
         "SeqRecruitOneTime: needs at least 1 row(s), has 0"},
        {[](ConfigManager& c) { c.OrderRandom_Configs[0].weight = -1; },
         "BrenlowOrderRandom row 1 (id 700001): weight: must be at least 0, is -1"},
        {[](ConfigManager& c) { c.ManagerGachaGroup_Configs[0].weight = -2; },
         "GachaStep1 row 1 (id 1): weight: must be at least 0, is -2"},
        {[](ConfigManager& c) { c.ManagerGachaPool_Configs[0].weight = -3; },
         "GachaStep2 row 1 (id 1): weight: must be at least 0, is -3"},
        {[](ConfigManager& c) { c.ManagerGachaPool_Configs[0].itemValue = "0"; },
         "GachaStep2 row 1 (id 1): itemValue: must be at least 1, is 0"},
        {[](ConfigManager& c) { c.EventRandom_Configs[0].infos[0].weight = -1; },
         "EventRandom row 1 (id 1): infos[0].weight: must be at least 0, is -1"},
        {[](ConfigManager& c) { c.Product_Configs[0].costTime = 0; },
         "Product row 1 (id 320011): costTime: must be above 0, is 0"},
        {[](ConfigManager& c) { c.Product_Configs[0].lumberValue = -5; },
         "Product row 1 (id 320011): lumberValue: must be above 0, is -5"},
        {[](ConfigManager& c) { c.MineralTrainRandom_Configs[0].stayTime = 0; },
         "TrainRandom row 1 (id 850001): stayTime: must not be 0"},
        {[](ConfigManager& c) { c.OrderRandom_Configs[0].waitTime = -30; },
         "BrenlowOrderRandom row 1 (id 700001): waitTime: must be above 0, is -30"},
        {[](ConfigManager& c) { c.Harvest_Configs[2].attackSpeed = 0; },
         "Harvest row 3 (level 3): attackSpeed: must be above 0, is 0"},
        {[](ConfigManager& c) { c.Tree_Configs[0].woodRatio = -0.5; },
         "Tree row 1 (id 201001): woodRatio: must be above 0, is -0.5"},
        {[](ConfigManager& c) { c.Tree_Configs[0].growTime = 0; },
         "Tree row 1 (id 201001): growTime: must be above 0, is 0"},
        {[](ConfigManager& c) { c.Forest_Configs[1].total = 0; },
         "Forest row 2 (level 2): total: must be above 0, is 0"},
        {[](ConfigManager& c) { c.Forest_Configs[1].growRatio = 0; },
         "Forest row 2 (level 2): growRatio: must be above 0, is 0"},
        {[](ConfigManager& c) { c.Reception_Configs[0].desk = 0; },
         "Reception row 1 (level 1): desk: must be above 0, is 0"},
        // What the cave and train windows draw: every miner a place on the stage and one of its four
        // looks, fill bars of some size.
        {[](ConfigManager& c) { c.MineralCaves_Configs[0].minerGroup.push_back(410001); },
         "Caves row 1 (id 400001): minerGroup: 5 miners, more than the 4 places of the cave window's stage"},
        {[](ConfigManager& c) { c.Miner_Configs[2].resChara = "miner_5"; },
         "Miner row 3 (id 410003): resChara: \"miner_5\" must end in its look, 1 to 4"},
        {[](ConfigManager& c) { c.Miner_Configs[0].resChara = ""; },
         "Miner row 1 (id 410001): resChara: \"\" must end in its look, 1 to 4"},
        {[](ConfigManager& c) { c.MineralCaves_Configs[1].infos[0].mineralCap = "0"; },
         "Caves row 2 (id 400002): infos[0].mineralCap: must be at least 1, is 0"},
        {[](ConfigManager& c) { c.MineralTrainOrder_Configs[0].needsInfos[0].value = 0; },
         "TrainOrders row 1 (id 800001): needsInfos[0].value: must be at least 1, is 0"},
        // Prices only in what can be charged.
        {[](ConfigManager& c) { c.Progression_Configs[1].upgradePrice[1].key = "101001"; },
         "Progression row 2 (level 2): upgradePrice[1].key: prop 101001 cannot be charged: a price is in "
         "gold, "
         "diamonds, fame, tickets, peeled logs, planks or strips"},
        {[](ConfigManager& c) {
             // The event is found by its type and not by its place in the table, so the expected
             // text leaves out the row and starts at the prop. The allowed list is shorter than
             // that of the Progression prices above: it has no peeled logs, planks or strips.
             for (EventConfig& e : c.Event_Configs)
                 if (e.eventType == "richsponsor") e.eventInfos[1] = "101003";
         },
         "prop 101003 cannot be charged: a price is in gold, diamonds, fame or tickets"},
    };
    for (const Case& k : cases) {
        // A fresh copy for each case, so the changes do not add up and a reported problem belongs
        // to this case alone.
        ConfigManager config = *shipped;
        k.breakIt(config);
        EXPECT_THAT(Problems(config), ::testing::Contains(::testing::HasSubstr(k.problem))) << k.problem;
    }
    // A negative stay of a train order means for ever: kept.
    ConfigManager config = *shipped;
    // The same field is refused at 0 in the cases above, so its rule shuts out zero and not
    // everything below one.
    config.MineralTrainRandom_Configs[0].stayTime = -1;
    EXPECT_THAT(Problems(config), ::testing::IsEmpty());
}

// A price type is one its window can charge, or the purchase would be free: the level windows charge gold,
// the skin rows gold, diamonds or tickets, the cave and miner rows any currency. Each other value is
// refused with its table, row and member.
TEST_F(ConfigData, PriceTypesAreOnlyThoseTheirWindowsCharge) {
    // Iron is here as the value next to the allowed ones: a cave row takes fame, 100003, but not
    // 100005.
    constexpr int Gold = 100001, Diamonds = 100002, Fame = 100003, Tickets = 100004, Iron = 100005;
    // These three texts are the common part of the messages. A case puts the table and row before
    // it and the refused number after it, so a diamond price in Harvest row 3 reads "Harvest row 3
    // (level 3): priceType: must be gold (level-ups are paid in gold), is 100002".
    const std::string level = "priceType: must be gold (level-ups are paid in gold), is ";
    const std::string skin = "priceType: must be gold, diamonds or tickets, is ";
    const std::string currency = "priceType: must be gold, diamonds, fame or tickets, is ";
    struct Case {
        // Takes the type as an argument, so one setter can be tried with allowed and refused types
        // alike.
        std::function<void(ConfigManager&, int)> set;
        int type;
        std::string problem;  // "" when the type is one the window charges
    };
    // The four named setters are used by more than one case, the others are written in place. Each
    // changes one fixed row, and the expected texts name that row, so index and text must be
    // changed together.
    const auto harvest = [](ConfigManager& c, int t) { c.Harvest_Configs[2].priceType = t; };
    const auto cutting = [](ConfigManager& c, int t) { c.Cutting_Configs[1].infos[0].priceType = t; };
    const auto skinRow = [](ConfigManager& c, int t) { c.ManagerSkin_Configs[0].priceType = t; };
    const auto cave = [](ConfigManager& c, int t) { c.MineralCaves_Configs[0].infos[1].priceType = t; };
    const Case cases[] = {
        {harvest, Gold, ""},
        {harvest, Diamonds, "Harvest row 3 (level 3): " + level + "100002"},
        {harvest, 0, "Harvest row 3 (level 3): " + level + "0"},
        {[](ConfigManager& c, int t) { c.Planter_Configs[1].priceType = t; }, Tickets,
         "Planter row 2 (level 2): " + level + "100004"},
        {[](ConfigManager& c, int t) { c.Peeling_Configs[0].priceType = t; }, Fame,
         "Peeling row 1 (level 1): " + level + "100003"},
        {[](ConfigManager& c, int t) { c.Carrier_Configs[1].priceType = t; }, Diamonds,
         "Carrier row 2 (level 2): " + level + "100002"},
        {[](ConfigManager& c, int t) { c.Forklift_Configs[1].priceType = t; }, -1,
         "Forklift row 2 (level 2): " + level + "-1"},
        {[](ConfigManager& c, int t) { c.LogTruck_Configs[1].priceType = t; }, Diamonds,
         "LogTruck row 2 (level 2): " + level + "100002"},
        {cutting, Gold, ""},
        {cutting, Diamonds, "Cutting row 2 (id 230002): infos[0]." + level + "100002"},
        {skinRow, Gold, ""},
        {skinRow, Diamonds, ""},
        {skinRow, Tickets, ""},
        {skinRow, Fame, "ManagerSkin row 1 (id 520001): " + skin + "100003"},
        {skinRow, 0, "ManagerSkin row 1 (id 520001): " + skin + "0"},
        {cave, Fame, ""},
        {cave, Iron, "Caves row 1 (id 400001): infos[1]." + currency + "100005"},
        {[](ConfigManager& c, int t) { c.Miner_Configs[0].infos[1].priceType = t; }, 0,
         "Miner row 1 (id 410001): infos[1]." + currency + "0"},
    };
    for (const Case& k : cases) {
        // Names the case in a failure. An allowed type has no problem text to show, so its number
        // is printed instead.
        SCOPED_TRACE(k.problem.empty() ? "charged: " + std::to_string(k.type) : k.problem);
        ConfigManager config = *shipped;
        k.set(config, k.type);
        // An allowed type must leave the whole list empty, so the check may not complain about the
        // changed price in any other rule either.
        if (k.problem.empty())
            EXPECT_THAT(Problems(config), ::testing::IsEmpty());
        else
            EXPECT_THAT(Problems(config), ::testing::Contains(k.problem));
    }
}

// Levels, stages, draws and times no table may hold: each value the game gives no meaning and that a
// window's stage, a level lookup or a draw would stumble on is refused beside its field, at both ends of
// what it may not be.
TEST_F(ConfigData, LevelsStagesAndDrawsWithoutMeaningAreRefusedBesideTheirField) {
    // The value is passed in, so each case runs once for every value of the inner loop.
    struct Case {
        std::function<void(ConfigManager&, int)> breakIt;
        const char* problem;  // "{v}" stands for the value
    };
    const Case cases[] = {
        {[](ConfigManager& c, int v) { c.Harvest_Configs[0].stage = v; },
         "Harvest row 1 (level 1): stage: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.Harvest_Configs[0].minLevel = v; },
         "Harvest row 1 (level 1): minLevel: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.Planter_Configs[1].stage = v; },
         "Planter row 2 (level 2): stage: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.Planter_Configs[0].minLevel = v; },
         "Planter row 1 (level 1): minLevel: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.Peeling_Configs[0].stage = v; },
         "Peeling row 1 (level 1): stage: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.Peeling_Configs[0].minLevel = v; },
         "Peeling row 1 (level 1): minLevel: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.Carrier_Configs[0].stage = v; },
         "Carrier row 1 (level 1): stage: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.Forklift_Configs[0].minLevel = v; },
         "Forklift row 1 (level 1): minLevel: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.LogTruck_Configs[0].stage = v; },
         "LogTruck row 1 (level 1): stage: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.LogTruck_Configs[0].minLevel = v; },
         "LogTruck row 1 (level 1): minLevel: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.Cutting_Configs[0].infos[0].stage = v; },
         "Cutting row 1 (id 230001): infos[0].stage: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.Cutting_Configs[1].infos[0].minLevel = v; },
         "Cutting row 2 (id 230002): infos[0].minLevel: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.OrderRandom_Configs[0].orderLevel = v; },
         "BrenlowOrderRandom row 1 (id 700001): orderLevel: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.Character_Configs[0].level = v; },
         "Character row 1 (id 500001): level: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.ManagerGachaGroup_Configs[0].gachaId = v; },
         "GachaStep1 row 1 (id 1): gachaId: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.ManagerGachaPool_Configs[0].gachaGroup = v; },
         "GachaStep2 row 1 (id 1): gachaGroup: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.MineralTrainRandom_Configs[0].orderSeq = v; },
         "TrainRandom row 1 (id 850001): orderSeq: must be at least 1, is {v}"},
        {[](ConfigManager& c, int v) { c.Reception_Configs[0].cooldown = v; },
         "Reception row 1 (level 1): cooldown: must be above 0, is {v}"},
    };
    for (const Case& k : cases) {
        // Zero is the first value that both "at least 1" and "above 0" shut out, and -1 shows that
        // the rule does not just test for zero.
        for (int v : {0, -1}) {
            ConfigManager config = *shipped;
            k.breakIt(config, v);
            std::string problem = k.problem;
            // Puts the value in place of the marker, whose length is the 3: "is {v}" becomes "is
            // 0" and then "is -1". A text without the marker would make find return npos and
            // replace throw, so every case in the list needs one.
            problem.replace(problem.find("{v}"), 3, std::to_string(v));
            EXPECT_THAT(Problems(config), ::testing::Contains(problem)) << problem;
        }
    }
    // A machine cannot be built in less than no time; no time at all builds it at once.
    ConfigManager machine = *shipped;
    // The lowest allowed value, 0, is among the kept ones below, so both sides of this limit are
    // covered.
    machine.Machine_Configs[0].buildTime = -1;
    EXPECT_THAT(Problems(machine),
                ::testing::Contains("Machine row 1 (id 300001): buildTime: must be at least 0, is -1"));

    // What the values mean where the game gives 0 or -1 one: never drawn, never double, built at once,
    // no task level, staying for ever.
    const std::function<void(ConfigManager&)> kept[] = {
        [](ConfigManager& c) { c.OrderRandom_Configs[0].weight = 0; },
        [](ConfigManager& c) { c.ManagerGachaGroup_Configs[0].weight = 0; },
        [](ConfigManager& c) { c.ManagerGachaPool_Configs[0].weight = 0; },
        [](ConfigManager& c) { c.EventRandom_Configs[0].infos[0].weight = 0; },
        [](ConfigManager& c) { c.OrderMultipleLoop_Configs[0].sequence = 0; },
        [](ConfigManager& c) { c.Cutting_Configs[0].buildTime = 0; },
        [](ConfigManager& c) { c.Machine_Configs[0].buildTime = 0; },
        [](ConfigManager& c) { c.Peeling_Configs[0].buildTime = 0; },
        [](ConfigManager& c) { c.MineralTrainRandom_Configs[0].stayTime = -1; },
    };
    // Each change is made alone on a fresh copy. A weight of 0 passes because other rows can still
    // be drawn: a box or an order group with no row of weight 1 or more is a problem of its own,
    // as the fixtures for those rules show.
    for (const auto& keep : kept) {
        ConfigManager config = *shipped;
        keep(config);
        EXPECT_THAT(Problems(config), ::testing::IsEmpty());
    }
}

// No tree falls in the tutorial until the lumberjacks reach level 5, so the first run's gold must pay
// the level-ups 2 to 5 (30 + 35 + 42 + 49 = 156 in the shipped table) and level 1 must allow level 5.
TEST_F(ConfigData, TheFirstRunGoldPaysTheTutorialsLumberjackLevels) {
    // 155 is one short of the 156 that the level-ups to level 5 cost together, so this is the
    // nearest amount that must be refused.
    const std::string unpaid =
        "GlobalConfig key 10: configValue: the first run's 155 gold does not pay the lumberjacks' level-ups "
        "to level 5 (156), which the tutorial asks for before any tree falls";
    // Belongs to the level limit and is separate from the gold: it is expected even when the gold
    // is enough.
    const std::string capped =
        "Progression row 1 (level 1): lvLimitHarvest: the tutorial levels the lumberjacks to 5 on the first "
        "level";
    struct Case {
        const char* gold;
        int limit;
        // The full list expected, not a selection; empty means the tables pass.
        std::vector<std::string> problems;
    } cases[] = {
        {"155", 15, {unpaid}},
        {"156", 15, {}},  // exactly the price
        {"156", 4, {capped}},
    };
    for (const Case& k : cases) {
        ConfigManager config = *shipped;
        // Global value 10 is the first run's gold and is kept as text, like the other values of
        // this map.
        config.GlobalValue[10] = k.gold;
        // The first progression row is level 1. A limit of 4 is one below the level the tutorial
        // needs, while 15 leaves room.
        config.Progression_Configs[0].lvLimitHarvest = k.limit;
        // Compares the whole list, so each change must raise its own problem and no other: 155
        // gold gives the unpaid text, 156 gives nothing, and 156 with limit 4 gives the capped
        // text alone.
        EXPECT_EQ(Problems(config), k.problems) << k.gold << " gold, limit " << k.limit;
    }
}

// The tutorial's manager step shows the manager the shop's free first box hired, so each card that box
// can draw hires its manager, and each of its outcomes draws a card.
TEST_F(ConfigData, TheFreeBoxHiresTheManagerItDraws) {
    struct Case {
        const char* what;
        std::function<void(ConfigManager&)> change;
        std::vector<std::string> problems;
    };
    // Builds a change that sets how many cards the level 1 entry of manager 510001 takes. The
    // inner lambda captures `cards` by value, because the parameter is gone when the change runs;
    // the text it points to is a literal and lives on.
    auto hireTakes = [](const char* cards) {
        return [cards](ConfigManager& c) {
            for (ManagerConfig& m : c.Manager_Configs)
                if (m.id == 510001)
                    for (ManagerLevelConfig& l : m.infos)
                        if (l.level == 1) l.cardValue = cards;
        };
    };
    const Case cases[] = {
        {"the shipped tables", [](ConfigManager&) {}, {}},
        {"a hire of two cards",
         hireTakes("2"),
         {"GachaStep2 row 1 (id 1): itemValue: 1 card(s) of manager 510001 from the free box do not hire it "
          "(its hire takes 2)"}},
        // The normal box's cards may fall short: only the free box must hire.
        {"a normal box's short card",
         [](ConfigManager& c) {
             // The hire of manager 510014 is raised to 5 cards and no problem is expected, so the
             // rule may not be widened to all managers without changing this case.
             for (ManagerConfig& m : c.Manager_Configs)
                 if (m.id == 510014)
                     for (ManagerLevelConfig& l : m.infos)
                         if (l.level == 1) l.cardValue = "5";
         },
         {}},
        {"an outcome of tickets alone",
         [](ConfigManager& c) {
             // Leaves outcome 3 of box 180001 with group 21 alone. The rule looks at each outcome
             // by itself, so it must complain even though the box's other outcomes are unchanged.
             for (ManagerGachaGroupConfig& r : c.ManagerGachaGroup_Configs)
                 if (r.gachaId == 180001 && r.id == 3) r.gachaGroups = {21};
         },
         {"GachaStep1 row 3 (id 3): gachaGroups: an outcome of the free box 180001 draws no manager card"}},
    };
    for (const Case& k : cases) {
        ConfigManager config = *shipped;
        k.change(config);
        // An exact comparison, so a change that also set off another rule would fail here.
        EXPECT_EQ(Problems(config), k.problems) << k.what;
    }
}

TEST_F(ConfigData, TextKeysAreCheckedAgainstTheLanguageTablesWhenGiven) {
    // Stands in for the language tables: it knows every key except two, one used by a cutting
    // machine and one by a manager.
    auto known = [](const std::string& key) {
        return key != "cutting_name_230002" && key != "ManagerDesc_510004";
    };
    // Exactly these two problems, in this order, the Cutting table before the Manager table. Any
    // other problem, or a key asked for in another form, would make the list differ.
    EXPECT_THAT(Problems(*shipped, known),
                ::testing::ElementsAre("Cutting row 2 (id 230002): nameKey: text key \"cutting_name_230002\" "
                                       "is not in the language tables",
                                       "Manager row 4 (id 510004): descKey: text key \"ManagerDesc_510004\" "
                                       "is not in the language tables"));
}

// The whole start-up path: a table that breaks a rule stops it with that rule's message.
TEST(ConfigStartUp, StopsAtTheFirstProblemAndStaysUninitialised) {
    // Works on a copy in a temporary folder because it overwrites one table and later deletes
    // another. Declared before the root object, it is destroyed after it, so the root is switched
    // back while the folder still exists.
    TestSupport::TempFolder folder;
    // Has to come before the root is switched, as Root() still names the shipped assets here.
    // Without options fs::copy takes the files directly inside the folder and does not go into
    // subfolders.
    fs::copy(fs::path(Engine::Resources::Root()) / "Configs", fs::path(folder.Path()) / "Configs");
    // Lays the broken table over the good one. Without overwrite_existing the copy would throw at
    // the file already there, and with that option alone a folder is not copied at all, so
    // recursive is needed too.
    fs::copy(Fixture("zero_attack") + "/Configs", fs::path(folder.Path()) / "Configs",
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    AssetRoot root(folder.Path());
    TestSupport::LogCapture log;
    ConfigManager config;
    EXPECT_FALSE(config.Initialize());
    EXPECT_FALSE(config.InitializeOver());
    // The first rule broken is the one kept as the error, word for word as ConfigCheck reports it.
    EXPECT_EQ(config.LastError(), "Harvest row 3 (level 3): attackDamage: must be above 0, is 0");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, config.LastError()));
    // The lookup stays empty, so start-up ended before the step that fills it.
    EXPECT_TRUE(config.PropIDtoNumDic.empty());

    // With the asset gone the sequence stops at its reader.
    fs::remove(fs::path(folder.Path()) / "Configs" / "Task.json");
    // The same object is started a second time after its failure. The broken Harvest table is
    // still in the folder, yet the error is now the missing asset, which shows that all tables are
    // read before any rule is checked.
    EXPECT_FALSE(config.Initialize());
    EXPECT_EQ(config.LastError(), "Task not found");
    EXPECT_FALSE(config.InitializeOver());
}

}  // namespace
