/*
 * Checks the loaded configuration tables and returns the problems found as a list of asset, row,
 * field and message, instead of stopping at the first. ConfigCheck::Run builds a Checker that goes
 * through the tables one by one. A typical table check tests the run of levels or the repeated
 * ids, walks the rules declared beside the fields, then tests what spans several fields, rows or
 * tables. The problems all go through Add into the checker's one list, which Run moves out at the
 * end, so a Checker serves a single run.
 */
#include "config/ConfigCheck.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <sstream>

#include "config/ConfigDefine.h"
#include "config/ConfigManager.h"
#include "core/BigNum.h"
#include "core/Debuger.h"
#include "engine/json/Json.h"

namespace Brenlow::UI {

namespace {

// Ids and values that the game's code names directly.
constexpr int PlankMachine = 230001;
constexpr int StripMachine = 230002;
constexpr int PeeledProp = 101002;
constexpr int PlankProp = 101003;
constexpr int StripProp = 101004;
constexpr int FirstTree = 201001;
constexpr int TutorialBubbleEvent = 610015;
// The first-run gold, and the lumberjack level the tutorial has the player reach before any tree falls.
constexpr int FirstRunGold = 10;
constexpr int TutorialLumberjackLevel = 5;
// The message in CheckOrders spells this group out as 2, so a change here needs one there.
constexpr int OrderGroupDrawn = 2;
// CheckGacha lets a pool row give items of these two types only. For a fragment item, the item's
// id is also the id of its manager.
constexpr int TicketItemType = 7;
constexpr int FragmentItemType = 8;
const std::set<int> OreProps(std::begin(Rule::Ores), std::end(Rule::Ores));
const std::set<int> CurrencyProps(std::begin(Rule::Currencies), std::end(Rule::Currencies));
// Goods an expansion takes from the storages.
constexpr int ExpansionGoods[] = {PeeledProp, PlankProp, StripProp};
// Maps a cave's id to the mineral its row must name: CheckCaves reports cave 400001 unless its
// mineralId is 100005.
const std::map<int, int> CaveMinerals = {{400001, 100005}, {400002, 100006}};
const std::vector<int> GachaBoxes = {180001, 180002, 180003};
// The shop's free first box, whose draw gives the manager the tutorial shows next.
constexpr int FreeBox = 180001;
// The event kind decides how CheckEvents reads eventInfos. A kind in this set is a bubble, one in
// the next set is a global event, and one in neither is reported as unknown.
const std::set<std::string> BubbleKinds = {"rest", "sleep", "stuck", "thirsty", "whistle", "daydream"};
const std::set<std::string> GlobalKinds = {"richsponsor", "bossbuyall", "instantgrow"};
// Buff types whose value must be an integer. CheckBuffs does not parse the value of the other
// types.
const std::set<std::string> NumberEffects = {"cash", "speed", "worker", "capacity", "machine"};
const std::set<int> BubbleTargetKinds = {1, 2, 4, 8, 9};
// Global values the code reads, by the form it parses them in.
const std::vector<int> IntGlobals = {2, 3, 6, 9, 11, 12, 14, 15, 16, 17, 20, 24, 28};
// These go through ParseDecimal, which takes plain notation only: "1.5" passes, "1e3" does not.
const std::vector<int> DecimalGlobals = {1, 13, 18, 22, 23, 27};
// These stay digit strings and are not parsed as int. The first-run gold, key 10, is one of them,
// and CheckTutorialLumberjacks reads it as a BigNum.
const std::vector<int> BigGlobals = {7, 8, 10, 21, 29};

// Takes an index from 0 and shows a position from 1, so index 2 becomes "row 3".
std::string RowLabel(size_t index, const char* key, long long value) {
    return "row " + std::to_string(index + 1) + " (" + key + " " + std::to_string(value) + ")";
}

// Unlike RowLabel, this keeps the index counted from 0: the second element of infos is "infos[1]".
std::string Indexed(const std::string& field, size_t index) {
    return field + "[" + std::to_string(index) + "]";
}

// Goes through std::begin and std::end, so it takes a plain array such as ExpansionGoods as well
// as a container.
template <class List, class T>
bool Contains(const List& list, const T& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// One broken field rule: the field's path in its row ("infos[1].cutSpeed") and what is wrong.
struct BrokenField {
    std::string field;
    std::string message;
};

// Applies the rules written beside the fields of one row (ConfigRule.h), into nested records and lists
// of records.
class FieldWalk {
public:
    // The context and the list are held by reference and must outlive the walk. The prefix is
    // either empty or ends in a dot, so a field name can be put straight after it.
    FieldWalk(const RuleContext& context, std::string prefix, std::vector<BrokenField>& broken)
        : context(context), prefix(std::move(prefix)), broken(broken) {}

    // A row's JsonFields calls this once per listed field, with the field's rules after it. The
    // rules run from left to right and each reports for itself, so a field that breaks two rules
    // gives two entries.
    template <class F, class... Rules>
    void operator()(const char* name, F& field, const Rules&... rules) {
        (Apply(name, field, rules), ...);
        // A nested record is walked with a longer prefix, so cutSpeed in the second element of
        // infos is reported as "infos[1].cutSpeed". The inner walks push into the same list, so
        // nothing has to be merged afterwards. A list of plain numbers or strings is not entered;
        // only the rules on the list itself see it.
        if constexpr (Engine::Json::HasFields<F>::value) {
            FieldWalk inner(context, prefix + name + ".", broken);
            field.JsonFields(inner);
        } else if constexpr (Engine::Json::IsVector<F>::value) {
            if constexpr (Engine::Json::HasFields<typename F::value_type>::value) {
                for (size_t k = 0; k < field.size(); ++k) {
                    FieldWalk inner(context, Indexed(prefix + name, k) + ".", broken);
                    field[k].JsonFields(inner);
                }
            }
        }
    }

private:
    // A rule answers with a message, and an empty one means that the field holds.
    template <class F, class R>
    void Apply(const char* name, const F& field, const R& rule) {
        std::string message = rule(field, context);
        if (!message.empty()) broken.push_back({prefix + name, std::move(message)});
    }

    const RuleContext& context;
    std::string prefix;
    std::vector<BrokenField>& broken;
};

class Checker {
public:
    // The text key test travels in the rule context, so the rules that need it get it without the
    // tables knowing of it. The config is kept by reference and must outlive the checker.
    Checker(const ConfigManager& config, const ConfigCheck::TextKeyTest& hasTextKey)
        : c(config), rules{hasTextKey} {}

    // Each check reads the config and appends problems; none reads what another one found. The
    // order here therefore sets only the order of the report. Some checks return quietly on a bad
    // value because the check of the table that owns it reports it, so dropping a call can also
    // hide what others rely on it to say.
    std::vector<ConfigProblem> Run() {
        CheckGlobals();
        CheckProgression();
        CheckHarvest();
        CheckPlanter();
        CheckTrees();
        CheckForest();
        CheckPeeling();
        CheckCutting();
        CheckOrders();
        CheckReception();
        CheckCharacters();
        CheckPorters(ConfigDefine::Forklift_LocalPath, c.Forklift_Configs);
        CheckPorters(ConfigDefine::Carrier_LocalPath, c.Carrier_Configs);
        CheckPorters(ConfigDefine::LogTruck_LocalPath, c.LogTruck_Configs);
        CheckTasks();
        CheckEvents();
        CheckEventRandom();
        CheckManagers();
        CheckSkins();
        CheckOrderMultiple(ConfigDefine::OrderMultipleOneTimeConfig_LocalPath,
                           c.OrderMultipleOneTime_Configs);
        CheckOrderMultiple(ConfigDefine::OrderMultipleLoopConfig_LocalPath, c.OrderMultipleLoop_Configs);
        CheckItems();
        CheckGacha();
        CheckCaves();
        CheckMiners();
        CheckTrainOrders();
        CheckTrainRandom();
        CheckMachines();
        CheckProducts();
        // A plain return would copy a member, so the move is spelled out. It leaves the checker's
        // own list spent.
        return std::move(problems);
    }

private:
    const ConfigManager& c;
    const RuleContext rules;
    std::vector<ConfigProblem> problems;

    // An empty row means that the problem lies with the table as a whole, such as a missing id. An
    // empty field as well means that no single field is to blame.
    void Add(const std::string& asset, const std::string& row, const std::string& field,
             const std::string& message) {
        problems.push_back({asset, row, field, message});
    }

    // The rules beside the fields of one row.
    template <class T>
    void Fields(const char* asset, const std::string& row, const T& record) {
        // The walk knows only paths within the row, so the broken fields are gathered here first
        // and given their asset and row afterwards. The empty prefix makes the paths start at the
        // row itself.
        std::vector<BrokenField> broken;
        FieldWalk walk(rules, "", broken);
        const_cast<T&>(record).JsonFields(walk);  // the walk only reads the fields
        for (BrokenField& b : broken) Add(asset, row, b.field, b.message);
    }

    // --- field rules -------------------------------------------------------------------------------------

    // A rule of ConfigRule.h applied where it depends on other fields; false when broken.
    template <class F, class R>
    bool Apply(const char* asset, const std::string& row, const std::string& field, const F& value,
               const R& rule) {
        // Uses the same context as the walk, so a rule judges a value alike whether it stands
        // beside the field or is applied here for one kind of row only.
        std::string message = rule(value, rules);
        if (message.empty()) return true;
        Add(asset, row, field, message);
        return false;
    }
    // Writes to out only when the whole text is an integer. Callers therefore chain their range
    // test behind this call with &&, so that a text such as "12a" gives one problem and the number
    // is looked at only once it is real.
    bool Int(const char* asset, const std::string& row, const std::string& field, const std::string& text,
             int* out = nullptr) {
        int value = 0;
        if (!ConfigCheck::ParseInt(text, value)) {
            Add(asset, row, field, "\"" + text + "\" is not an integer");
            return false;
        }
        if (out) *out = value;
        return true;
    }
    // IdRows accepts a table without rows, so id tables that must have some call this first.
    // CheckLevels reports an empty table by itself.
    void NotEmpty(const char* asset, size_t size, size_t least = 1) {
        if (size < least)
            Add(asset, "", "",
                "needs at least " + std::to_string(least) + " row(s), has " + std::to_string(size));
    }

    // Level rows rise by one from level 1.
    template <class T>
    void CheckLevels(const char* asset, const std::string& prefix, const std::vector<T>& rows,
                     bool mayBeEmpty = false) {
        // An empty prefix means that the rows are a table of their own, and each gets its own row
        // label. Otherwise the prefix is the label of the row that holds them in its infos list,
        // and the position goes into the field path, as in "infos[2].level".
        if (rows.empty()) {
            if (!mayBeEmpty) Add(asset, prefix, prefix.empty() ? "" : "infos", "has no level rows");
            return;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            // The level follows from the position: index 0 must hold level 1. With levels 1, 2, 4,
            // 5, index 2 expects 3 and finds 4.
            const int expected = static_cast<int>(i) + 1;
            if (rows[i].level != expected) {
                const std::string row = prefix.empty() ? RowLabel(i, "level", rows[i].level) : prefix;
                const std::string field = prefix.empty() ? "level" : Indexed("infos", i) + ".level";
                Add(asset, row, field,
                    "levels must start at 1 and rise by 1: expected " + std::to_string(expected) +
                        ", found " + std::to_string(rows[i].level));
                // One gap shifts the rows behind it too: in 1, 2, 4, 5 the 5 would be reported as
                // well, where 4 is expected. Only the first break is worth a message.
                return;
            }
        }
    }

    template <class T>
    void UniqueIds(const char* asset, const std::vector<T>& rows) {
        // Maps an id to the first row that has it. emplace leaves an existing entry alone, so if
        // rows 2, 5 and 7 share an id, both 5 and 7 are reported as repeating row 2.
        std::map<int, size_t> seen;
        for (size_t i = 0; i < rows.size(); ++i) {
            auto [it, added] = seen.emplace(rows[i].id, i);
            if (!added)
                Add(asset, RowLabel(i, "id", rows[i].id), "id",
                    "repeats the id of row " + std::to_string(it->second + 1));
        }
    }

    // A level table: its run of levels, then the field rules and check(row, label) on each row,
    // labelled "row 3 (level 3)".
    template <class T, class Check>
    void LevelRows(const char* asset, const std::vector<T>& rows, Check check) {
        // A break in the run of levels does not end the check. The rows are still walked, each
        // labelled with the level it claims, which may differ from its position.
        CheckLevels(asset, "", rows);
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string row = RowLabel(i, "level", rows[i].level);
            Fields(asset, row, rows[i]);
            check(rows[i], row);
        }
    }
    template <class T>
    void LevelRows(const char* asset, const std::vector<T>& rows) {
        LevelRows(asset, rows, [](const T&, const std::string&) {});
    }

    // An id table: its repeated ids, then the field rules and check(row, label) on each row, labelled
    // "row 3 (id 201003)".
    template <class T, class Check>
    void IdRows(const char* asset, const std::vector<T>& rows, Check check) {
        // Rows with a repeated id are still checked one by one. The position in the label tells
        // them apart.
        UniqueIds(asset, rows);
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string row = RowLabel(i, "id", rows[i].id);
            Fields(asset, row, rows[i]);
            check(rows[i], row);
        }
    }
    template <class T>
    void IdRows(const char* asset, const std::vector<T>& rows) {
        IdRows(asset, rows, [](const T&, const std::string&) {});
    }

    // Scans from the front, so when an id repeats the first row is the one found. The result
    // points into the config's own vector and is null when no row has the id, which callers must
    // test before they read from it.
    template <class T>
    static const T* Find(const std::vector<T>& rows, int id) {
        for (const T& row : rows)
            if (row.id == id) return &row;
        return nullptr;
    }

    // The fields every level row of a window shares.
    template <class T>
    void CheckPricedLevel(const char* asset, const std::string& row, const std::string& prefix, const T& r) {
        // The span includes both ends: a stage 1..10 holds levels 1 and 10 but not 11. A reversed
        // span such as 10..5 is caught too, since no level can satisfy both halves. The problem is
        // filed under minLevel even when maxLevel is the one that is off.
        if (r.minLevel > r.level || r.level > r.maxLevel)
            Add(asset, row, prefix + "minLevel",
                "the stage " + std::to_string(r.minLevel) + ".." + std::to_string(r.maxLevel) +
                    " does not hold the level");
    }

    // A price is charged only in a currency (PropsHelper::PayPrice).
    void PriceProp(const char* asset, const std::string& row, const std::string& field, int prop) {
        // Callers parse the prop first and skip this call when that fails, so a text that is no
        // number is not reported a second time as a bad currency.
        if (!CurrencyProps.count(prop))
            Add(asset, row, field,
                "prop " + std::to_string(prop) +
                    " cannot be charged: a price is in gold, diamonds, fame or tickets");
    }

    // --- tables --------------------------------------------------------------------------------------------

    void CheckGlobals() {
        const char* asset = ConfigDefine::GlobalConfig_LocalPath;
        // Reports a missing key once and returns null, which lets the loops below skip the test of
        // its form.
        auto text = [&](int id) -> const std::string* {
            const std::string* value = c.GetGlobalValue(id);
            if (!value)
                Add(asset, "key " + std::to_string(id), "configValue",
                    "global value " + std::to_string(id) + " is missing");
            return value;
        };
        for (int id : IntGlobals)
            if (const std::string* v = text(id)) Int(asset, "key " + std::to_string(id), "configValue", *v);
        for (int id : DecimalGlobals) {
            double value = 0;
            // The null test has to come first: a missing value was already reported by the lookup,
            // and there is no text to parse.
            if (const std::string* v = text(id); v && !ConfigCheck::ParseDecimal(*v, value))
                Add(asset, "key " + std::to_string(id), "configValue",
                    "\"" + *v + "\" is not a decimal number");
        }
        for (int id : BigGlobals)
            if (const std::string* v = text(id))
                Apply(asset, "key " + std::to_string(id), "configValue", *v, Rule::Digits);
    }

    void CheckProgression() {
        const char* asset = ConfigDefine::Progression_LocalPath;
        CheckLevels(asset, "", c.Progression_Configs);
        // Walked by index and not through LevelRows, because the storage test further down
        // compares a row with the one before it.
        for (size_t i = 0; i < c.Progression_Configs.size(); ++i) {
            const ProgressionConfig& r = c.Progression_Configs[i];
            const std::string row = RowLabel(i, "level", r.level);
            Fields(asset, row, r);
            // Only the value of a "porter" condition is parsed here. Conditions with other keys
            // are left to the rules beside the fields.
            for (size_t k = 0; k < r.upgradeCondition.size(); ++k)
                if (r.upgradeCondition[k].key == "porter")
                    Int(asset, row, Indexed("upgradeCondition", k) + ".value", r.upgradeCondition[k].value);
            for (size_t k = 0; k < r.upgradePrice.size(); ++k) {
                int prop = 0;
                // The currency test runs only on a key that parsed, so a key that is no number
                // gives one problem, not two. The value is tested after this in either case.
                if (Int(asset, row, Indexed("upgradePrice", k) + ".key", r.upgradePrice[k].key, &prop) &&
                    !CurrencyProps.count(prop) && !Contains(ExpansionGoods, prop))
                    Add(asset, row, Indexed("upgradePrice", k) + ".key",
                        "prop " + r.upgradePrice[k].key +
                            " cannot be charged: a price is in gold, diamonds, fame, tickets, peeled logs, "
                            "planks or strips");
                Apply(asset, row, Indexed("upgradePrice", k) + ".value", r.upgradePrice[k].value,
                      Rule::Digits);
            }
            // Goods asked for a level are gathered in the storages of the level before: they must fit.
            if (i == 0) continue;
            // Index 0 has left the loop body by now, so i - 1 cannot wrap around.
            const ProgressionConfig& before = c.Progression_Configs[i - 1];
            for (size_t k = 0; k < r.upgradePrice.size(); ++k) {
                int prop = 0, amount = 0;
                // A key that does not parse was already reported by the loop above, so this one
                // passes over it quietly.
                if (!ConfigCheck::ParseInt(r.upgradePrice[k].key, prop) ||
                    !ConfigCheck::ParseInt(r.upgradePrice[k].value, amount))
                    continue;
                // The -1 marks a prop that no storage limits, such as gold, and switches the test
                // off; a limit of 0 is a real one. With 50 as the peeled log limit of the level
                // before, a price of 50 logs fits and 51 is reported.
                const int cap = prop == PeeledProp  ? before.capLimitPeeling
                                : prop == PlankProp ? before.capLimitBrenlow1
                                : prop == StripProp ? before.capLimitBrenlow2
                                                    : -1;
                if (cap >= 0 && amount > cap)
                    Add(asset, row, Indexed("upgradePrice", k) + ".value",
                        std::to_string(amount) + " pieces do not fit the " + std::to_string(cap) +
                            " of a storage at level " + std::to_string(before.level));
            }
        }
    }

    void CheckHarvest() {
        const char* asset = ConfigDefine::HarvestConfig_LocalPath;
        LevelRows(asset, c.Harvest_Configs, [&](const HarvestConfig& r, const std::string& row) {
            CheckPricedLevel(asset, row, "", r);
        });
        CheckTutorialLumberjacks();
    }

    // No tree falls until the tutorial's lumberjacks reach their level, so the first run's gold alone
    // must pay the level-ups up to it, and the first progression level must allow it.
    void CheckTutorialLumberjacks() {
        // Adds up the prices of levels 2 to 5 and compares the sum with the gold of global key 10.
        // It returns quietly wherever a text is not made of digits, since BigNum is built straight
        // from the text.
        const std::string* gold = c.GetGlobalValue(FirstRunGold);
        if (!gold || !ConfigCheck::IsDigitString(*gold)) return;  // reported with the global values
        BigNum cost(0);
        // A row holds the price of reaching its level, so the sum starts at level 2. With prices
        // 10, 20, 30 and 40 for levels 2 to 5 the cost is 100; gold of exactly 100 passes and 99
        // is reported.
        for (int level = 2; level <= TutorialLumberjackLevel; ++level) {
            const HarvestConfig* row = nullptr;
            // Looks the row up by its level and not by its position, so a table whose levels are
            // out of order still gives the right price.
            for (const HarvestConfig& r : c.Harvest_Configs)
                if (r.level == level) row = &r;
            if (!row || !ConfigCheck::IsDigitString(row->priceValue)) return;  // reported with the rows
            cost = cost + BigNum(std::string_view(row->priceValue));
        }
        if (BigNum(std::string_view(*gold)) < cost)
            Add(ConfigDefine::GlobalConfig_LocalPath, "key " + std::to_string(FirstRunGold), "configValue",
                "the first run's " + *gold + " gold does not pay the lumberjacks' level-ups to level " +
                    std::to_string(TutorialLumberjackLevel) + " (" + cost.ToValueStr() +
                    "), which the tutorial asks for before any tree falls");
        // front() needs at least one row. An empty progression table is reported by CheckLevels.
        if (!c.Progression_Configs.empty() &&
            c.Progression_Configs.front().lvLimitHarvest < TutorialLumberjackLevel)
            Add(ConfigDefine::Progression_LocalPath,
                RowLabel(0, "level", c.Progression_Configs.front().level), "lvLimitHarvest",
                "the tutorial levels the lumberjacks to " + std::to_string(TutorialLumberjackLevel) +
                    " on the first level");
    }

    void CheckPlanter() {
        const char* asset = ConfigDefine::Planter_LocalPath;
        LevelRows(asset, c.Planter_Configs, [&](const PlanterConfig& r, const std::string& row) {
            CheckPricedLevel(asset, row, "", r);
        });
    }

    void CheckTrees() {
        const char* asset = ConfigDefine::TreeConfig_LocalPath;
        NotEmpty(asset, c.Tree_Configs.size());
        IdRows(asset, c.Tree_Configs);
        if (!Find(c.Tree_Configs, FirstTree))
            Add(asset, "", "id", "tree kind " + std::to_string(FirstTree) + " is missing");
    }

    void CheckForest() {
        const char* asset = ConfigDefine::ForestConfig_LocalPath;
        NotEmpty(asset, c.Forest_Configs.size());
        LevelRows(asset, c.Forest_Configs);
    }

    void CheckPeeling() {
        const char* asset = ConfigDefine::PeelingConfig_LocalPath;
        LevelRows(asset, c.Peeling_Configs, [&](const PeelingConfig& r, const std::string& row) {
            CheckPricedLevel(asset, row, "", r);
        });
    }

    void CheckCutting() {
        const char* asset = ConfigDefine::Cutting_LocalPath;
        IdRows(asset, c.Cutting_Configs, [&](const CuttingConfig& r, const std::string& row) {
            // The row's label goes in as the prefix, so a gap in the nested levels is reported
            // against the machine that owns them.
            CheckLevels(asset, row, r.infos);
            for (size_t k = 0; k < r.infos.size(); ++k)
                CheckPricedLevel(asset, row, Indexed("infos", k) + ".", r.infos[k]);
        });
        // Each machine is tied to one product: 230001 must give 101003 and 230002 must give
        // 101004. Find returns no position, so the problem is labelled with the id alone.
        for (auto [id, product] : {std::pair{PlankMachine, PlankProp}, std::pair{StripMachine, StripProp}}) {
            const CuttingConfig* machine = Find(c.Cutting_Configs, id);
            if (!machine)
                Add(asset, "", "id", "cutting machine " + std::to_string(id) + " is missing");
            else if (machine->brenlowType != product)
                Add(asset, "id " + std::to_string(id), "brenlowType", "must be " + std::to_string(product));
        }
    }

    void CheckOrders() {
        const char* asset = ConfigDefine::OrderRandomConfig_LocalPath;
        NotEmpty(asset, c.OrderRandom_Configs.size());
        UniqueIds(asset, c.OrderRandom_Configs);
        // Looped by hand and not through IdRows, because the sorting test needs the row before.
        for (size_t i = 0; i < c.OrderRandom_Configs.size(); ++i) {
            const OrderRandomConfig& r = c.OrderRandom_Configs[i];
            const std::string row = RowLabel(i, "id", r.id);
            Fields(asset, row, r);
            // Equal limits may follow each other; only a drop is reported. For limits 1, 3, 3, 2
            // that is the fourth row.
            if (i > 0 && r.progressionLimit < c.OrderRandom_Configs[i - 1].progressionLimit)
                Add(asset, row, "progressionLimit", "rows must be sorted by progressionLimit, ascending");
            // The size is tested first, so that both ends exist when they are compared. Characters
            // are looked up only for a well-formed range on a row that can be drawn, so a row of
            // weight 0 may name levels that no character has.
            if (r.charLevelRange.size() != 2 || r.charLevelRange[0] > r.charLevelRange[1]) {
                Add(asset, row, "charLevelRange", "must be [lowest, highest]");
            } else if (r.weight >= 1 &&
                       c.GetCharacterConfigListByLevelArray(r.charLevelRange[0], r.charLevelRange[1])
                           .empty()) {
                Add(asset, row, "charLevelRange", "no character has a level in the range");
            }
            // Both ends count, so [1, 1] is a valid range, while [0, 3] is reported for its
            // lowest.
            if (r.brenlowNumRange.size() != 2 || r.brenlowNumRange[0] < 1 ||
                r.brenlowNumRange[0] > r.brenlowNumRange[1])
                Add(asset, row, "brenlowNumRange", "must be [lowest, highest] with lowest at least 1");
        }
        // One row of weight 1 or more is enough. A group may have rows and still offer nothing to
        // draw if their weights are all below 1, so counting rows would not do.
        bool drawable = false;
        for (const OrderRandomConfig* r : c.GetTargetOrderConfigs(OrderGroupDrawn))
            drawable = drawable || r->weight >= 1;
        if (!drawable)
            Add(asset, "", "weight",
                "order group 2, which orders are drawn from, has no row of weight 1 or more");
    }

    void CheckReception() {
        const char* asset = ConfigDefine::ReceptionConfig_LocalPath;
        LevelRows(asset, c.Reception_Configs);
    }

    void CheckCharacters() {
        const char* asset = ConfigDefine::CharacterConfig_LocalPath;
        NotEmpty(asset, c.Character_Configs.size());
        IdRows(asset, c.Character_Configs);
        // Guests without an order (the first progression level) come from levels 0 to 9.
        if (c.GetCharacterConfigListByLevelArray(0, 9).empty())
            Add(asset, "", "level", "no character of level 0 to 9 for the guests of the first level");
    }

    // The forklift, carrier and log truck tables share a row type and one check. The asset passed
    // in is what tells their problems apart.
    void CheckPorters(const char* asset, const std::vector<PorterConfig>& rows) {
        LevelRows(asset, rows, [&](const PorterConfig& r, const std::string& row) {
            CheckPricedLevel(asset, row, "", r);
        });
    }

    void CheckTasks() {
        const char* asset = ConfigDefine::TaskConfig_LocalPath;
        NotEmpty(asset, c.Task_Configs.size(), 3);  // a new save starts with the first three
        IdRows(asset, c.Task_Configs, [&](const TaskConfig& r, const std::string& row) {
            // Leaves only this row, not the table. Without it an unknown kind would fall into the
            // last branch below and be given a second, misleading problem about its entries.
            if (!Contains(TaskConfig::Kinds, r.taskType)) return;  // a field rule names the kind
            // The positions of taskInfos that the task record parses as integers.
            std::vector<size_t> numbers;
            // A build or levelup task has numbers at positions 0 and 2 with the area's name as
            // text between them, which is why position 1 is left out here and tested on its own
            // below.
            if (r.taskType == "build" || r.taskType == "levelup")
                numbers = {0, 2};
            else if (r.taskType == "make")
                numbers = {0, 1};
            else
                numbers = {0};
            for (size_t k : numbers) {
                // Each missing position is named by itself: a build task with only two entries is
                // reported for taskInfos[2].
                if (k >= r.taskInfos.size())
                    Add(asset, row, Indexed("taskInfos", k), "is missing");
                else
                    Int(asset, row, Indexed("taskInfos", k), r.taskInfos[k]);
            }
            if ((r.taskType == "build" || r.taskType == "levelup") && r.taskInfos.size() > 1 &&
                r.taskInfos[1].empty())
                Add(asset, row, "taskInfos[1]", "names no area");
        });
    }

    void CheckEvents() {
        const char* asset = ConfigDefine::EventConfig_LocalPath;
        NotEmpty(asset, c.Event_Configs.size());
        IdRows(asset, c.Event_Configs, [&](const EventConfig& r, const std::string& row) {
            const auto& info = r.eventInfos;
            if (BubbleKinds.count(r.eventType)) {
                int kind = 0;
                // Three steps in a fixed order: the entry must exist, then parse, then be an area
                // kind with bubble targets. Each one guards the next, so at most one problem comes
                // from this entry when the list is not empty.
                if (info.empty())
                    Add(asset, row, "eventInfos", "needs the target area kind");
                else if (Int(asset, row, "eventInfos[0]", info[0], &kind) && !BubbleTargetKinds.count(kind))
                    Add(asset, row, "eventInfos[0]", "area kind " + info[0] + " has no bubble targets");
                if (r.eventType == "thirsty") {
                    // [1] price prop (below 1: video only), [2] price, [3] seconds of the effect.
                    if (info.size() != 4)
                        Add(asset, row, "eventInfos", "a thirsty event needs 4 entries");
                    else {
                        // A prop of 0 or less passes without a currency test, since then no price
                        // is charged. From 1 up it must be a currency.
                        int prop = 0;
                        if (Int(asset, row, "eventInfos[1]", info[1], &prop) && prop >= 1)
                            PriceProp(asset, row, "eventInfos[1]", prop);
                        Apply(asset, row, "eventInfos[2]", info[2], Rule::Digits);
                        int seconds = 0;
                        // Parsing comes first here too, so a text that is no number is not also
                        // reported as too short an effect.
                        if (Int(asset, row, "eventInfos[3]", info[3], &seconds) && seconds < 1)
                            Add(asset, row, "eventInfos[3]", "the effect must last at least 1 second");
                    }
                } else if (info.size() != 1) {
                    Add(asset, row, "eventInfos", "a tap resolves a bubble only with exactly 1 entry");
                }
            } else if (GlobalKinds.count(r.eventType)) {
                // [0] reward factor, [1] price prop, [2] diamond price, [3] daily video limit.
                if (info.size() != 4)
                    Add(asset, row, "eventInfos", "a global event needs 4 entries");
                else {
                    Int(asset, row, "eventInfos[0]", info[0]);
                    int prop = 0;
                    // Unlike a thirsty event, a global one has no form without a price: a prop of
                    // 0 is held against the currencies like any other number.
                    if (Int(asset, row, "eventInfos[1]", info[1], &prop))
                        PriceProp(asset, row, "eventInfos[1]", prop);
                    Apply(asset, row, "eventInfos[2]", info[2], Rule::Digits);
                    Int(asset, row, "eventInfos[3]", info[3]);
                }
                // Tested whatever the entries look like. Bubbles get no such test here.
                Apply(asset, row, "duration", r.duration, Rule::Positive);
            } else {
                Add(asset, row, "eventType", "\"" + r.eventType + "\" is not an event kind");
            }
        });
        // The code refers to this event by its id, so the table must hold it, and with a bubble
        // kind. A row that was turned into a global event would pass the checks above, which judge
        // each row by its own kind.
        const EventConfig* tutorial = Find(c.Event_Configs, TutorialBubbleEvent);
        if (!tutorial)
            Add(asset, "", "id",
                "the tutorial bubble event " + std::to_string(TutorialBubbleEvent) + " is missing");
        else if (!BubbleKinds.count(tutorial->eventType))
            Add(asset, "id " + std::to_string(TutorialBubbleEvent), "eventType",
                "the tutorial event must be a bubble");
    }

    void CheckEventRandom() {
        const char* asset = ConfigDefine::EventRandomConfig_LocalPath;
        IdRows(asset, c.EventRandom_Configs, [&](const EventRandomConfig& r, const std::string& row) {
            const bool overall = r.triggerType == "overall";
            const bool bubble = r.triggerType == "bubbleall";
            // A "bubbleall" trigger uses two values, the other types one. Entries beyond that
            // number are not parsed.
            const size_t values = bubble ? 2 : 1;
            if (r.triggerValue.size() < values)
                Add(asset, row, "triggerValue", "needs " + std::to_string(values) + " entries");
            // The smaller of the two sizes keeps the loop inside a list that is too short, which
            // has been reported just above.
            for (size_t k = 0; k < std::min(values, r.triggerValue.size()); ++k)
                Int(asset, row, Indexed("triggerValue", k), r.triggerValue[k]);
            // eventNum is held to at least 1 for the "overall" trigger alone; the other types may
            // leave it at any value their field rules allow.
            if (overall) Apply(asset, row, "eventNum", r.eventNum, Rule::AtLeast(1));
            bool drawable = false;
            for (size_t k = 0; k < r.infos.size(); ++k) {
                const EventDetail& d = r.infos[k];
                const std::string p = Indexed("infos", k);
                if (!Find(c.Event_Configs, d.eventId))
                    Add(asset, row, p + ".eventId",
                        "event " + std::to_string(d.eventId) + " is not in " +
                            ConfigDefine::EventConfig_LocalPath);
                // A condition may be left out, either by an empty list or by a blank first entry.
                // Only a text that is there must be an integer.
                if (!d.conditionValue.empty() && !d.conditionValue[0].empty())
                    Int(asset, row, p + ".conditionValue[0]", d.conditionValue[0]);
                // Collected over the whole list, because a single event of weight 1 or more makes
                // the trigger usable.
                drawable = drawable || d.weight >= 1;
            }
            if (!drawable) Add(asset, row, "infos", "no event of weight 1 or more to draw");
        });
        // Both rows are looked up by id, so "row 1" and "row 2" in the messages mean ids and not
        // positions in the table.
        const EventRandomConfig* global = Find(c.EventRandom_Configs, 1);
        const EventRandomConfig* bubbles = Find(c.EventRandom_Configs, 2);
        if (!global || global->triggerType != "overall")
            Add(asset, "", "id", "row 1 must be the \"overall\" trigger");
        if (!bubbles || bubbles->triggerType != "bubbleall")
            Add(asset, "", "id", "row 2 must be the \"bubbleall\" trigger");
    }

    void CheckBuffs(const char* asset, const std::string& row, const std::string& prefix,
                    const std::vector<TypeValue>& buffs) {
        // Shared by manager levels and skins. A level passes a prefix such as "infos[0].", which
        // gives "infos[0].buffs[1].value"; a skin passes none.
        for (size_t k = 0; k < buffs.size(); ++k) {
            const std::string p = prefix + Indexed("buffs", k);
            if (NumberEffects.count(buffs[k].type)) Int(asset, row, p + ".value", buffs[k].value);
            // An "outfit" buff is the one type that needs no label text. It is no number effect
            // either, so neither test here applies to it.
            if (buffs[k].type != "outfit")
                Apply(asset, row, p + ".labelKey", buffs[k].labelKey, Rule::TextKey);
        }
    }

    void CheckManagers() {
        const char* asset = ConfigDefine::ManagerConfig_LocalPath;
        IdRows(asset, c.Manager_Configs, [&](const ManagerConfig& r, const std::string& row) {
            // The link is tested from the manager's side: a listed skin must exist and must name
            // this manager as its owner. CheckSkins covers the other side only as far as the owner
            // being in the manager table.
            for (size_t k = 0; k < r.skins.size(); ++k) {
                const ManagerSkinConfig* skin = Find(c.ManagerSkin_Configs, r.skins[k]);
                if (!skin)
                    Add(asset, row, Indexed("skins", k),
                        "skin " + std::to_string(r.skins[k]) + " is not in " +
                            ConfigDefine::ManagerSkinConfig_LocalPath);
                else if (skin->managerId != r.id)
                    Add(asset, row, Indexed("skins", k),
                        "skin " + std::to_string(r.skins[k]) + " belongs to another manager");
            }
            // Each area sub id has its own run of levels.
            std::map<int, std::vector<const ManagerLevelConfig*>> bySub;
            // Keeps the table's order within each sub id, so rows of several areas may be mixed:
            // sub 1 level 1, sub 2 level 1, sub 1 level 2 is valid. CheckLevels would reject that,
            // as it expects one run. The pointers lead into r.infos, which must stay unchanged
            // while they are in use.
            for (const ManagerLevelConfig& l : r.infos) bySub[l.areaSubId].push_back(&l);
            if (bySub.empty()) Add(asset, row, "infos", "has no level rows");
            for (auto& [sub, levels] : bySub) {
                for (size_t k = 0; k < levels.size(); ++k) {
                    if (levels[k]->level != static_cast<int>(k) + 1) {
                        Add(asset, row, "infos",
                            "levels of area sub id " + std::to_string(sub) +
                                " must start at 1 and rise by 1");
                        // One problem for each area sub id is enough, as a single gap shifts all
                        // the levels behind it.
                        break;
                    }
                }
            }
            for (size_t k = 0; k < r.infos.size(); ++k) {
                CheckBuffs(asset, row, Indexed("infos", k) + ".", r.infos[k].buffs);
            }
        });
        // The ids 510001 to 510014 must all be present. Managers with other ids are allowed beside
        // them.
        for (int id = 510001; id <= 510014; ++id)
            if (!Find(c.Manager_Configs, id))
                Add(asset, "", "id", "manager " + std::to_string(id) + " is missing");
    }

    void CheckSkins() {
        const char* asset = ConfigDefine::ManagerSkinConfig_LocalPath;
        IdRows(asset, c.ManagerSkin_Configs, [&](const ManagerSkinConfig& r, const std::string& row) {
            if (!Find(c.Manager_Configs, r.managerId))
                Add(asset, row, "managerId",
                    "manager " + std::to_string(r.managerId) + " is not in " +
                        ConfigDefine::ManagerConfig_LocalPath);
            CheckBuffs(asset, row, "", r.buffs);
            for (size_t k = 0; k < r.buffs.size(); ++k)
                if (r.buffs[k].type == "machine")
                    Add(asset, row, Indexed("buffs", k) + ".type",
                        "a skin must not carry a machine skin bonus: it adds to the level's");
        });
    }

    void CheckOrderMultiple(const char* asset, const std::vector<OrderMultipleConfig>& rows) {
        NotEmpty(asset, rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string row = RowLabel(i, "id", rows[i].id);
            Fields(asset, row, rows[i]);
            // Ids must rise strictly, which rules out repeats as well, so this table needs no
            // UniqueIds. Gaps are fine: 1, 2, 5 passes, 1, 2, 2 does not.
            if (i > 0 && rows[i].id <= rows[i - 1].id) Add(asset, row, "id", "ids must rise row by row");
        }
    }

    void CheckItems() {
        const char* asset = ConfigDefine::PropConfig_LocalPath;
        IdRows(asset, c.Prop_Configs, [&](const PropConfig& r, const std::string& row) {
            // A fragment item carries the id of its manager as its own id. CheckFreeBoxHires
            // depends on this when it looks up an item's id among the managers.
            if (r.itemType == FragmentItemType && !Find(c.Manager_Configs, r.id))
                Add(asset, row, "id",
                    "fragments of manager " + std::to_string(r.id) + ", which is not in " +
                        ConfigDefine::ManagerConfig_LocalPath);
        });
    }

    void CheckGacha() {
        // A draw takes two steps: a row of the first table names groups for a box, and the rows of
        // the second table with such a group name the items. The pool is read first, so that the
        // groups are known when the outcomes are judged.
        const char* step1 = ConfigDefine::ManagerGachaGroupConfig_LocalPath;
        const char* step2 = ConfigDefine::ManagerGachaPoolConfig_LocalPath;
        IdRows(step1, c.ManagerGachaGroup_Configs);
        IdRows(step2, c.ManagerGachaPool_Configs);
        std::map<int, bool> groupDrawable;  // group -> has a row of weight 1 or more
        for (size_t i = 0; i < c.ManagerGachaPool_Configs.size(); ++i) {
            const ManagerGachaPoolConfig& r = c.ManagerGachaPool_Configs[i];
            const std::string row = RowLabel(i, "id", r.id);
            // The index operator also creates an entry for a group whose rows all have weight 0.
            // That is what lets the loop below tell a group without rows from one that has rows
            // but nothing to draw.
            groupDrawable[r.gachaGroup] = groupDrawable[r.gachaGroup] || r.weight >= 1;
            const PropConfig* item = Find(c.Prop_Configs, r.itemId);
            if (!item)
                Add(step2, row, "itemId",
                    "item " + std::to_string(r.itemId) + " is not in " + ConfigDefine::PropConfig_LocalPath);
            else if (item->itemType != TicketItemType && item->itemType != FragmentItemType)
                Add(step2, row, "itemId",
                    "item " + std::to_string(r.itemId) + " is neither tickets nor manager fragments");
        }
        for (size_t i = 0; i < c.ManagerGachaGroup_Configs.size(); ++i) {
            const ManagerGachaGroupConfig& r = c.ManagerGachaGroup_Configs[i];
            const std::string row = RowLabel(i, "id", r.id);
            for (size_t k = 0; k < r.gachaGroups.size(); ++k) {
                // Uses find and not the index operator, which would add the unknown group to the
                // map and make it look as if it had rows.
                auto it = groupDrawable.find(r.gachaGroups[k]);
                if (it == groupDrawable.end())
                    Add(step1, row, Indexed("gachaGroups", k),
                        "group " + std::to_string(r.gachaGroups[k]) + " has no row in " + step2);
                else if (!it->second)
                    Add(step1, row, Indexed("gachaGroups", k),
                        "group " + std::to_string(r.gachaGroups[k]) + " has no row of weight 1 or more");
            }
        }
        // An outcome counts only with a weight of 1 or more, so a box whose rows are all switched
        // off by weight 0 is reported just like a box without rows.
        for (int box : GachaBoxes) {
            bool drawable = false;
            for (const ManagerGachaGroupConfig& r : c.ManagerGachaGroup_Configs)
                if (r.gachaId == box) drawable = drawable || r.weight >= 1;
            if (!drawable)
                Add(step1, "", "gachaId",
                    "box " + std::to_string(box) + " has no outcome of weight 1 or more");
        }
        CheckFreeBoxHires();
    }

    // The tutorial shows the player the manager that the shop's free first box hired: every outcome of
    // that box draws a card, and every card it can draw is enough to hire its manager.
    void CheckFreeBoxHires() {
        const char* step1 = ConfigDefine::ManagerGachaGroupConfig_LocalPath;
        const char* step2 = ConfigDefine::ManagerGachaPoolConfig_LocalPath;
        // The weight is part of the test because a row that cannot be drawn neither gives a card
        // nor has to be enough for a hire.
        auto isCard = [&](const ManagerGachaPoolConfig& r) {
            const PropConfig* item = Find(c.Prop_Configs, r.itemId);
            return r.weight >= 1 && item && item->itemType == FragmentItemType;
        };
        // The first set collects the groups the free box can reach, the second the groups with at
        // least one card to draw. The order of the loops matters: cardGroups must be complete
        // before the outcomes are judged, and groups before the pool rows are.
        std::set<int> groups, cardGroups;
        for (const ManagerGachaPoolConfig& r : c.ManagerGachaPool_Configs)
            if (isCard(r)) cardGroups.insert(r.gachaGroup);
        for (size_t i = 0; i < c.ManagerGachaGroup_Configs.size(); ++i) {
            const ManagerGachaGroupConfig& r = c.ManagerGachaGroup_Configs[i];
            // Outcomes of other boxes and those that cannot be drawn have no say in what the free
            // box gives.
            if (r.gachaId != FreeBox || r.weight < 1) continue;
            groups.insert(r.gachaGroups.begin(), r.gachaGroups.end());
            // An outcome may name several groups, and one that can draw a card is enough. It is
            // reported only if none of them can.
            if (std::none_of(r.gachaGroups.begin(), r.gachaGroups.end(),
                             [&](int g) { return cardGroups.count(g) > 0; }))
                Add(step1, RowLabel(i, "id", r.id), "gachaGroups",
                    "an outcome of the free box " + std::to_string(FreeBox) + " draws no manager card");
        }
        for (size_t i = 0; i < c.ManagerGachaPool_Configs.size(); ++i) {
            const ManagerGachaPoolConfig& r = c.ManagerGachaPool_Configs[i];
            const ManagerConfig* manager = Find(c.Manager_Configs, r.itemId);
            int cards = 0;
            if (!groups.count(r.gachaGroup) || !isCard(r) || !manager ||
                !ConfigCheck::ParseInt(r.itemValue, cards))
                continue;  // what else is wrong with the row is reported with the rows
            for (const ManagerLevelConfig& level : manager->infos) {
                int need = 0;
                // Only level 1 rows matter, since their cardValue is the price of the hire. If it
                // is 10, a pool row with 10 cards passes and one with 9 is reported.
                if (level.level != 1 || !ConfigCheck::ParseInt(level.cardValue, need) || cards >= need)
                    continue;
                Add(step2, RowLabel(i, "id", r.id), "itemValue",
                    std::to_string(cards) + " card(s) of manager " + std::to_string(r.itemId) +
                        " from the free box do not hire it (its hire takes " + level.cardValue + ")");
                // A manager can have a level 1 row for each area sub id. One problem for the pool
                // row is enough, so the search stops at the first that is not met.
                break;
            }
        }
    }

    void CheckCaves() {
        const char* asset = ConfigDefine::CavesConfig_LocalPath;
        IdRows(asset, c.MineralCaves_Configs, [&](const MineralCaveConfig& r, const std::string& row) {
            // The keys are compared as text, and only for "1" and "2" is the value parsed here.
            // Prices with other keys are left to the field rules.
            for (size_t k = 0; k < r.unlockPrice.size(); ++k)
                if (r.unlockPrice[k].key == "1" || r.unlockPrice[k].key == "2")
                    Int(asset, row, Indexed("unlockPrice", k) + ".value", r.unlockPrice[k].value);
            // The window has a fixed number of places for miners, so a longer group could not be
            // shown in full. A group of exactly MinerPlaces passes.
            if (r.minerGroup.size() > ConfigCheck::MinerPlaces)
                Add(asset, row, "minerGroup",
                    std::to_string(r.minerGroup.size()) + " miners, more than the " +
                        std::to_string(ConfigCheck::MinerPlaces) + " places of the cave window's stage");
            for (size_t k = 0; k < r.minerGroup.size(); ++k)
                if (!Find(c.Miner_Configs, r.minerGroup[k]))
                    Add(asset, row, Indexed("minerGroup", k),
                        "miner " + std::to_string(r.minerGroup[k]) + " is not in " +
                            ConfigDefine::MinerConfig_LocalPath);
            CheckLevels(asset, row, r.infos);
        });
        for (auto [id, mineral] : CaveMinerals) {
            const MineralCaveConfig* cave = Find(c.MineralCaves_Configs, id);
            if (!cave)
                Add(asset, "", "id", "cave " + std::to_string(id) + " is missing");
            else if (cave->mineralId != mineral)
                Add(asset, "id " + std::to_string(id), "mineralId", "must be " + std::to_string(mineral));
        }
    }

    void CheckMiners() {
        const char* asset = ConfigDefine::MinerConfig_LocalPath;
        IdRows(asset, c.Miner_Configs, [&](const MinerConfig& r, const std::string& row) {
            // back() must not be called on an empty string. The zero character stands in for it
            // and lies outside '1' to '4', so an empty name is reported by the same test.
            const char look = r.resChara.empty() ? '\0' : r.resChara.back();
            if (look < '1' || look > '4')
                Add(asset, row, "resChara", "\"" + r.resChara + "\" must end in its look, 1 to 4");
            CheckLevels(asset, row, r.infos);
        });
    }

    void CheckTrainOrders() {
        const char* asset = ConfigDefine::TrainOrdersConfig_LocalPath;
        IdRows(asset, c.MineralTrainOrder_Configs,
               [&](const MineralTrainOrderConfig& r, const std::string& row) {
                   for (size_t k = 0; k < r.needsInfos.size(); ++k) {
                       // Needs and rewards differ in what they accept: a train asks for ores and
                       // pays in currencies. Both amounts must be at least 1.
                       if (!OreProps.count(r.needsInfos[k].type))
                           Add(asset, row, Indexed("needsInfos", k) + ".type", "must be an ore");
                       Apply(asset, row, Indexed("needsInfos", k) + ".value", r.needsInfos[k].value,
                             Rule::AtLeast(1));
                   }
                   for (size_t k = 0; k < r.rewardInfos.size(); ++k) {
                       if (!CurrencyProps.count(r.rewardInfos[k].type))
                           Add(asset, row, Indexed("rewardInfos", k) + ".type",
                               "must be gold, diamonds, fame or tickets");
                       Apply(asset, row, Indexed("rewardInfos", k) + ".value", r.rewardInfos[k].value,
                             Rule::AtLeast(1));
                   }
               });
    }

    void CheckTrainRandom() {
        const char* asset = ConfigDefine::TrainRandomConfig_LocalPath;
        NotEmpty(asset, c.MineralTrainRandom_Configs.size());
        IdRows(asset, c.MineralTrainRandom_Configs,
               [&](const MineralTrainRandomConfig& r, const std::string& row) {
                   for (size_t k = 0; k < r.needsGroup.size(); ++k)
                       if (!Find(c.MineralTrainOrder_Configs, r.needsGroup[k]))
                           Add(asset, row, Indexed("needsGroup", k),
                               "train order " + std::to_string(r.needsGroup[k]) + " is not in " +
                                   ConfigDefine::TrainOrdersConfig_LocalPath);
               });
        if (c.MineralTrainRandom_Configs.empty()) return;
        // Every number of unlocked caves from 1 up to the last row's has rows to draw from.
        const int last = c.MineralTrainRandom_Configs.back().cavesLimit;
        // With a limit below 1 the loop below would not run at all and the table would pass
        // unnoticed, so this case has its own message.
        if (last < 1) Add(asset, "", "cavesLimit", "the last row's cavesLimit must be at least 1");
        // Looks for an exact match at each step: limits 1, 1, 3 leave 2 caves without a row and
        // are reported once for it. The order of the rows before the last does not matter here.
        for (int caves = 1; caves <= last; ++caves) {
            bool found = false;
            for (const MineralTrainRandomConfig& r : c.MineralTrainRandom_Configs)
                found = found || r.cavesLimit == caves;
            if (!found)
                Add(asset, "", "cavesLimit", "no row for " + std::to_string(caves) + " unlocked cave(s)");
        }
    }

    void CheckMachines() {
        const char* asset = ConfigDefine::MachineConfig_LocalPath;
        NotEmpty(asset, c.Machine_Configs.size());
        // Maps a product to the machine that claimed it first. It lives outside the row check so
        // that it carries over from one machine to the next.
        std::map<int, int> products;
        IdRows(asset, c.Machine_Configs, [&](const MachineConfig& r, const std::string& row) {
            // Only with an unlockTypeKey of 1 is unlockValue the id of another machine. For other
            // keys it is not looked up.
            if (r.unlockTypeKey == 1 && !Find(c.Machine_Configs, r.unlockValue))
                Add(asset, row, "unlockValue",
                    "machine " + std::to_string(r.unlockValue) + " is not in " + asset);
            CheckLevels(asset, row, r.infos);
            for (size_t k = 0; k < r.infos.size(); ++k) {
                const MachineLevelConfig& l = r.infos[k];
                const std::string p = Indexed("infos", k) + ".";
                // A product that is not in its table is reported for that alone and is not entered
                // in the map. A known one may appear once over all levels of all machines, so a
                // repeat within the same machine is reported too.
                if (!Find(c.Product_Configs, l.productId))
                    Add(asset, row, p + "productId",
                        "product " + std::to_string(l.productId) + " is not in " +
                            ConfigDefine::ProductConfig_LocalPath);
                else if (auto [it, added] = products.emplace(l.productId, r.id); !added)
                    Add(asset, row, p + "productId",
                        "product " + std::to_string(l.productId) + " already belongs to machine " +
                            std::to_string(it->second));
            }
        });
    }

    void CheckProducts() {
        const char* asset = ConfigDefine::ProductConfig_LocalPath;
        IdRows(asset, c.Product_Configs);
    }
};

}  // namespace

// The checker keeps references to the config and uses them only during this call, so nothing of it
// outlives the returned list.
std::vector<ConfigProblem> ConfigCheck::Run(const ConfigManager& config, const TextKeyTest& hasTextKey) {
    return Checker(config, hasTextKey).Run();
}

// Takes digits only, with no sign, space or decimal point, and sets no limit on the length, so a
// text that passes may still be too large for an int. The empty text needs its own test, since
// all_of is true for an empty range.
bool ConfigCheck::IsDigitString(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// from_chars stops at the first character that does not fit, so only ptr == end shows that the
// whole text was used. "-5" passes; "+5", " 5", "12a" and a number beyond int's range fail. On
// "12a" value has already been set to 12, so callers must not read it after a false.
bool ConfigCheck::ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Returns a literal 0 on failure and not value, which may hold the leading digits of a text such
// as "12a". The bad text is logged with the table's name, and the caller goes on with 0.
int ConfigCheck::IntOrZero(const std::string& text, const char* tables, const char* what) {
    int value = 0;
    if (ParseInt(text, value)) return value;
    Debuger::LogError(std::string(tables) + ": " + what + " \"" + text + "\" is not an integer");
    return 0;
}

// The fixed format leaves out exponents: for "1e3" the parse stops at the e, ptr falls short of
// end and the text is refused. As in ParseInt, value may have been changed even when the answer is
// false.
bool ConfigCheck::ParseDecimal(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace Brenlow::UI
