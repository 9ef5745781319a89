#include "config/ConfigCheck.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <sstream>

#include "config/ConfigDefine.h"
#include "config/ConfigManager.h"
#include "core/Debuger.h"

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
constexpr int OrderGroupDrawn = 2;
constexpr int TicketItemType = 7;
constexpr int FragmentItemType = 8;
const std::set<int> OreProps = {100005, 100006};
const std::set<int> CurrencyProps = {100001, 100002, 100003, 100004};
const std::set<int> SkinCurrencies = {100001, 100002, 100004};
const std::map<int, int> CaveMinerals = {{400001, 100005}, {400002, 100006}};
const std::vector<int> GachaBoxes = {180001, 180002, 180003};
const std::set<std::string> BubbleKinds = {"rest", "sleep", "stuck", "thirsty", "whistle", "daydream"};
const std::set<std::string> GlobalKinds = {"richsponsor", "bossbuyall", "instantgrow"};
const std::set<std::string> TaskKinds = {"build", "levelup", "make", "orderdone", "orderup", "progress"};
const std::set<std::string> EffectKinds = {"Invaild",  "cash",    "speed", "worker",
                                           "capacity", "machine", "outfit"};
const std::set<std::string> NumberEffects = {"cash", "speed", "worker", "capacity", "machine"};
const std::set<int> BubbleTargetKinds = {1, 2, 4, 8, 9};
// Global values the code reads, by the form it parses them in.
const std::vector<int> IntGlobals = {2, 3, 6, 9, 11, 12, 14, 15, 16, 17, 20, 24, 28};
const std::vector<int> DecimalGlobals = {1, 13, 18, 22, 23, 27};
const std::vector<int> BigGlobals = {7, 8, 10, 21, 29};

std::string RowLabel(size_t index, const char* key, long long value) {
    return "row " + std::to_string(index + 1) + " (" + key + " " + std::to_string(value) + ")";
}

std::string Indexed(const std::string& field, size_t index) {
    return field + "[" + std::to_string(index) + "]";
}

class Checker {
public:
    Checker(const ConfigManager& config, const ConfigCheck::TextKeyTest& hasTextKey)
        : c(config), hasTextKey(hasTextKey) {}

    std::vector<ConfigProblem> Run() {
        CheckGlobals();
        CheckProgression();
        CheckHarvest();
        CheckPlanter();
        CheckTrees();
        CheckLevels(ConfigDefine::ForestConfig_LocalPath, "", c.Forest_Configs, true);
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
        CheckOrderMultiple(ConfigDefine::OrderMultipleOneTimeConfig_LocalPath, c.OrderMultipleOneTime_Configs,
                           false);
        CheckOrderMultiple(ConfigDefine::OrderMultipleLoopConfig_LocalPath, c.OrderMultipleLoop_Configs,
                           true);
        CheckItems();
        CheckGacha();
        CheckCaves();
        CheckMiners();
        CheckTrainOrders();
        CheckTrainRandom();
        CheckMachines();
        CheckProducts();
        return std::move(problems);
    }

private:
    const ConfigManager& c;
    const ConfigCheck::TextKeyTest& hasTextKey;
    std::vector<ConfigProblem> problems;

    void Add(const std::string& asset, const std::string& row, const std::string& field,
             const std::string& message) {
        problems.push_back({asset, row, field, message});
    }

    // --- field rules -------------------------------------------------------------------------------------

    void Digits(const char* asset, const std::string& row, const std::string& field,
                const std::string& text) {
        if (!ConfigCheck::IsDigitString(text))
            Add(asset, row, field, "\"" + text + "\" is not a digit string");
    }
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
    template <class N>
    static std::string Number(N value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }
    template <class N>
    void Positive(const char* asset, const std::string& row, const std::string& field, N value) {
        if (!(value > 0)) Add(asset, row, field, "must be above 0, is " + Number(value));
    }
    template <class N>
    void AtLeast(const char* asset, const std::string& row, const std::string& field, N value, N least) {
        if (value < least)
            Add(asset, row, field, "must be at least " + Number(least) + ", is " + Number(value));
    }
    void TextKey(const char* asset, const std::string& row, const std::string& field,
                 const std::string& key) {
        if (!hasTextKey) return;
        if (key.empty())
            Add(asset, row, field, "no text key");
        else if (!hasTextKey(key))
            Add(asset, row, field, "text key \"" + key + "\" is not in the language tables");
    }
    void NotEmpty(const char* asset, size_t size, size_t least = 1) {
        if (size < least)
            Add(asset, "", "",
                "needs at least " + std::to_string(least) + " row(s), has " + std::to_string(size));
    }

    // Level rows rise by one from level 1.
    template <class T>
    void CheckLevels(const char* asset, const std::string& prefix, const std::vector<T>& rows,
                     bool mayBeEmpty = false) {
        if (rows.empty()) {
            if (!mayBeEmpty) Add(asset, prefix, prefix.empty() ? "" : "infos", "has no level rows");
            return;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            const int expected = static_cast<int>(i) + 1;
            if (rows[i].level != expected) {
                const std::string row = prefix.empty() ? RowLabel(i, "level", rows[i].level) : prefix;
                const std::string field = prefix.empty() ? "level" : Indexed("infos", i) + ".level";
                Add(asset, row, field,
                    "levels must start at 1 and rise by 1: expected " + std::to_string(expected) +
                        ", found " + std::to_string(rows[i].level));
                return;
            }
        }
    }

    template <class T>
    void UniqueIds(const char* asset, const std::vector<T>& rows) {
        std::map<int, size_t> seen;
        for (size_t i = 0; i < rows.size(); ++i) {
            auto [it, added] = seen.emplace(rows[i].id, i);
            if (!added)
                Add(asset, RowLabel(i, "id", rows[i].id), "id",
                    "repeats the id of row " + std::to_string(it->second + 1));
        }
    }

    // A level table: its run of levels, then check(row, label) on each row, labelled "row 3 (level 3)".
    template <class T, class Check>
    void LevelRows(const char* asset, const std::vector<T>& rows, Check check) {
        CheckLevels(asset, "", rows);
        for (size_t i = 0; i < rows.size(); ++i) check(rows[i], RowLabel(i, "level", rows[i].level));
    }

    // An id table: its repeated ids, then check(row, label) on each row, labelled "row 3 (id 201003)".
    template <class T, class Check>
    void IdRows(const char* asset, const std::vector<T>& rows, Check check) {
        UniqueIds(asset, rows);
        for (size_t i = 0; i < rows.size(); ++i) check(rows[i], RowLabel(i, "id", rows[i].id));
    }

    template <class T>
    static const T* Find(const std::vector<T>& rows, int id) {
        for (const T& row : rows)
            if (row.id == id) return &row;
        return nullptr;
    }

    // The fields every level row of a window shares.
    template <class T>
    void CheckPricedLevel(const char* asset, const std::string& row, const std::string& prefix, const T& r) {
        Digits(asset, row, prefix + "priceValue", r.priceValue);
        if (r.minLevel > r.level || r.level > r.maxLevel)
            Add(asset, row, prefix + "minLevel",
                "the stage " + std::to_string(r.minLevel) + ".." + std::to_string(r.maxLevel) +
                    " does not hold the level");
    }

    // --- tables --------------------------------------------------------------------------------------------

    void CheckGlobals() {
        const char* asset = ConfigDefine::GlobalConfig_LocalPath;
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
            if (const std::string* v = text(id); v && !ConfigCheck::ParseDecimal(*v, value))
                Add(asset, "key " + std::to_string(id), "configValue",
                    "\"" + *v + "\" is not a decimal number");
        }
        for (int id : BigGlobals)
            if (const std::string* v = text(id))
                Digits(asset, "key " + std::to_string(id), "configValue", *v);
    }

    void CheckProgression() {
        const char* asset = ConfigDefine::Progression_LocalPath;
        CheckLevels(asset, "", c.Progression_Configs);
        for (size_t i = 0; i < c.Progression_Configs.size(); ++i) {
            const ProgressionConfig& r = c.Progression_Configs[i];
            const std::string row = RowLabel(i, "level", r.level);
            for (size_t k = 0; k < r.upgradeCondition.size(); ++k)
                if (r.upgradeCondition[k].key == "porter")
                    Int(asset, row, Indexed("upgradeCondition", k) + ".value", r.upgradeCondition[k].value);
            for (size_t k = 0; k < r.upgradePrice.size(); ++k) {
                Int(asset, row, Indexed("upgradePrice", k) + ".key", r.upgradePrice[k].key);
                Digits(asset, row, Indexed("upgradePrice", k) + ".value", r.upgradePrice[k].value);
            }
            AtLeast(asset, row, "capLimitHarvest", r.capLimitHarvest, 1);
            AtLeast(asset, row, "capLimitTrack", r.capLimitTrack, 1);
            AtLeast(asset, row, "capLimitPeeling", r.capLimitPeeling, 1);
            AtLeast(asset, row, "capLimitBrenlow1", r.capLimitBrenlow1, 1);
            AtLeast(asset, row, "capLimitBrenlow2", r.capLimitBrenlow2, 1);
            // Goods asked for a level are gathered in the storages of the level before: they must fit.
            if (i == 0) continue;
            const ProgressionConfig& before = c.Progression_Configs[i - 1];
            for (size_t k = 0; k < r.upgradePrice.size(); ++k) {
                int prop = 0, amount = 0;
                if (!ConfigCheck::ParseInt(r.upgradePrice[k].key, prop) ||
                    !ConfigCheck::ParseInt(r.upgradePrice[k].value, amount))
                    continue;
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
            Digits(asset, row, "goldValue", r.goldValue);
            Positive(asset, row, "attackDamage", r.attackDamage);
            AtLeast(asset, row, "quantity", r.quantity, 1);
        });
    }

    void CheckPlanter() {
        const char* asset = ConfigDefine::Planter_LocalPath;
        LevelRows(asset, c.Planter_Configs, [&](const PlanterConfig& r, const std::string& row) {
            CheckPricedLevel(asset, row, "", r);
            Digits(asset, row, "goldValue", r.goldValue);
            Positive(asset, row, "plantTime", r.plantTime);
            AtLeast(asset, row, "quantity", r.quantity, 1);
        });
    }

    void CheckTrees() {
        const char* asset = ConfigDefine::TreeConfig_LocalPath;
        NotEmpty(asset, c.Tree_Configs.size());
        IdRows(asset, c.Tree_Configs, [&](const TreeConfig& r, const std::string& row) {
            Positive(asset, row, "hp", r.hp);
            AtLeast(asset, row, "growTime", r.growTime, 0);
        });
        if (!Find(c.Tree_Configs, FirstTree))
            Add(asset, "", "id", "tree kind " + std::to_string(FirstTree) + " is missing");
    }

    void CheckPeeling() {
        const char* asset = ConfigDefine::PeelingConfig_LocalPath;
        LevelRows(asset, c.Peeling_Configs, [&](const PeelingConfig& r, const std::string& row) {
            CheckPricedLevel(asset, row, "", r);
            Digits(asset, row, "goldValue", r.goldValue);
            Positive(asset, row, "speedRatio", r.speedRatio);
            Positive(asset, row, "peelSpeed", r.peelSpeed);
            AtLeast(asset, row, "buildTime", r.buildTime, 0);
        });
    }

    void CheckCutting() {
        const char* asset = ConfigDefine::Cutting_LocalPath;
        IdRows(asset, c.Cutting_Configs, [&](const CuttingConfig& r, const std::string& row) {
            Positive(asset, row, "brenlowValue", r.brenlowValue);
            AtLeast(asset, row, "buildTime", r.buildTime, 0);
            TextKey(asset, row, "nameKey", r.nameKey);
            CheckLevels(asset, row, r.infos);
            for (size_t k = 0; k < r.infos.size(); ++k) {
                const CuttingLevelConfig& l = r.infos[k];
                const std::string p = Indexed("infos", k) + ".";
                CheckPricedLevel(asset, row, p, l);
                Digits(asset, row, p + "goldValue", l.goldValue);
                Positive(asset, row, p + "speedRatio", l.speedRatio);
                Positive(asset, row, p + "cutSpeed", l.cutSpeed);
            }
        });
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
        for (size_t i = 0; i < c.OrderRandom_Configs.size(); ++i) {
            const OrderRandomConfig& r = c.OrderRandom_Configs[i];
            const std::string row = RowLabel(i, "id", r.id);
            if (i > 0 && r.progressionLimit < c.OrderRandom_Configs[i - 1].progressionLimit)
                Add(asset, row, "progressionLimit", "rows must be sorted by progressionLimit, ascending");
            if (r.charLevelRange.size() != 2 || r.charLevelRange[0] > r.charLevelRange[1]) {
                Add(asset, row, "charLevelRange", "must be [lowest, highest]");
            } else if (r.weight >= 1 &&
                       c.GetCharacterConfigListByLevelArray(r.charLevelRange[0], r.charLevelRange[1])
                           .empty()) {
                Add(asset, row, "charLevelRange", "no character has a level in the range");
            }
            if (r.brenlowNumRange.size() != 2 || r.brenlowNumRange[0] < 1 ||
                r.brenlowNumRange[0] > r.brenlowNumRange[1])
                Add(asset, row, "brenlowNumRange", "must be [lowest, highest] with lowest at least 1");
            AtLeast(asset, row, "rewardFame", r.rewardFame, 0);
        }
        bool drawable = false;
        for (const OrderRandomConfig* r : c.GetTargetOrderConfigs(OrderGroupDrawn))
            drawable = drawable || r->weight >= 1;
        if (!drawable)
            Add(asset, "", "weight",
                "order group 2, which orders are drawn from, has no row of weight 1 or more");
    }

    void CheckReception() {
        const char* asset = ConfigDefine::ReceptionConfig_LocalPath;
        LevelRows(asset, c.Reception_Configs, [&](const ReceptionConfig& r, const std::string& row) {
            AtLeast(asset, row, "lineCap", r.lineCap, 1);
            AtLeast(asset, row, "guestCap", r.guestCap, 1);
            AtLeast(asset, row, "guestPer", r.guestPer, 1);
            AtLeast(asset, row, "cooldown", r.cooldown, 0);
        });
    }

    void CheckCharacters() {
        const char* asset = ConfigDefine::CharacterConfig_LocalPath;
        NotEmpty(asset, c.Character_Configs.size());
        UniqueIds(asset, c.Character_Configs);
        // Guests without an order (the first progression level) come from levels 0 to 9.
        if (c.GetCharacterConfigListByLevelArray(0, 9).empty())
            Add(asset, "", "level", "no character of level 0 to 9 for the guests of the first level");
    }

    void CheckPorters(const char* asset, const std::vector<PorterConfig>& rows) {
        LevelRows(asset, rows, [&](const PorterConfig& r, const std::string& row) {
            CheckPricedLevel(asset, row, "", r);
            Positive(asset, row, "speedRatio", r.speedRatio);
            AtLeast(asset, row, "capacity", r.capacity, 1);
            AtLeast(asset, row, "quantity", r.quantity, 1);
        });
    }

    void CheckTasks() {
        const char* asset = ConfigDefine::TaskConfig_LocalPath;
        NotEmpty(asset, c.Task_Configs.size(), 3);  // a new save starts with the first three
        IdRows(asset, c.Task_Configs, [&](const TaskConfig& r, const std::string& row) {
            TextKey(asset, row, "taskDescKey", r.taskDescKey);
            if (r.rewardType != 1 && r.rewardType != 2)
                Add(asset, row, "rewardType", "must be 1 (gold) or 2 (diamonds)");
            Digits(asset, row, "rewardValue", r.rewardValue);
            if (!TaskKinds.count(r.taskType)) {
                Add(asset, row, "taskType", "\"" + r.taskType + "\" is not a task kind");
                return;
            }
            // The positions of taskInfos that the task record parses as integers.
            std::vector<size_t> numbers;
            if (r.taskType == "build" || r.taskType == "levelup")
                numbers = {0, 2};
            else if (r.taskType == "make")
                numbers = {0, 1};
            else
                numbers = {0};
            for (size_t k : numbers) {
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
                if (info.empty())
                    Add(asset, row, "eventInfos", "needs the target area kind");
                else if (Int(asset, row, "eventInfos[0]", info[0], &kind) && !BubbleTargetKinds.count(kind))
                    Add(asset, row, "eventInfos[0]", "area kind " + info[0] + " has no bubble targets");
                if (r.eventType == "thirsty") {
                    // [1] price prop (below 1: video only), [2] price, [3] seconds of the effect.
                    if (info.size() != 4)
                        Add(asset, row, "eventInfos", "a thirsty event needs 4 entries");
                    else {
                        Int(asset, row, "eventInfos[1]", info[1]);
                        Digits(asset, row, "eventInfos[2]", info[2]);
                        int seconds = 0;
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
                    Int(asset, row, "eventInfos[1]", info[1]);
                    Digits(asset, row, "eventInfos[2]", info[2]);
                    Int(asset, row, "eventInfos[3]", info[3]);
                }
                Positive(asset, row, "duration", r.duration);
            } else {
                Add(asset, row, "eventType", "\"" + r.eventType + "\" is not an event kind");
            }
        });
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
            if (!overall && !bubble)
                Add(asset, row, "triggerType", "\"" + r.triggerType + "\" is not a trigger kind");
            const size_t values = bubble ? 2 : 1;
            if (r.triggerValue.size() < values)
                Add(asset, row, "triggerValue", "needs " + std::to_string(values) + " entries");
            for (size_t k = 0; k < std::min(values, r.triggerValue.size()); ++k)
                Int(asset, row, Indexed("triggerValue", k), r.triggerValue[k]);
            if (overall) AtLeast(asset, row, "eventNum", r.eventNum, 1);
            bool drawable = false;
            for (size_t k = 0; k < r.infos.size(); ++k) {
                const EventDetail& d = r.infos[k];
                const std::string p = Indexed("infos", k);
                if (!Find(c.Event_Configs, d.eventId))
                    Add(asset, row, p + ".eventId",
                        "event " + std::to_string(d.eventId) + " is not in " +
                            ConfigDefine::EventConfig_LocalPath);
                if (!d.conditionValue.empty() && !d.conditionValue[0].empty())
                    Int(asset, row, p + ".conditionValue[0]", d.conditionValue[0]);
                drawable = drawable || d.weight >= 1;
            }
            if (!drawable) Add(asset, row, "infos", "no event of weight 1 or more to draw");
        });
        const EventRandomConfig* global = Find(c.EventRandom_Configs, 1);
        const EventRandomConfig* bubbles = Find(c.EventRandom_Configs, 2);
        if (!global || global->triggerType != "overall")
            Add(asset, "", "id", "row 1 must be the \"overall\" trigger");
        if (!bubbles || bubbles->triggerType != "bubbleall")
            Add(asset, "", "id", "row 2 must be the \"bubbleall\" trigger");
    }

    void CheckBuffs(const char* asset, const std::string& row, const std::string& prefix,
                    const std::vector<TypeValue>& buffs) {
        for (size_t k = 0; k < buffs.size(); ++k) {
            const std::string p = prefix + Indexed("buffs", k);
            if (!EffectKinds.count(buffs[k].type))
                Add(asset, row, p + ".type", "\"" + buffs[k].type + "\" is not a bonus kind");
            else if (NumberEffects.count(buffs[k].type))
                Int(asset, row, p + ".value", buffs[k].value);
            if (buffs[k].type != "outfit") TextKey(asset, row, p + ".labelKey", buffs[k].labelKey);
        }
    }

    void CheckManagers() {
        const char* asset = ConfigDefine::ManagerConfig_LocalPath;
        IdRows(asset, c.Manager_Configs, [&](const ManagerConfig& r, const std::string& row) {
            TextKey(asset, row, "nameKey", r.nameKey);
            TextKey(asset, row, "descKey", r.descKey);
            if (r.areaKey.empty()) Add(asset, row, "areaKey", "names no area");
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
            for (const ManagerLevelConfig& l : r.infos) bySub[l.areaSubId].push_back(&l);
            if (bySub.empty()) Add(asset, row, "infos", "has no level rows");
            for (auto& [sub, levels] : bySub) {
                for (size_t k = 0; k < levels.size(); ++k) {
                    if (levels[k]->level != static_cast<int>(k) + 1) {
                        Add(asset, row, "infos",
                            "levels of area sub id " + std::to_string(sub) +
                                " must start at 1 and rise by 1");
                        break;
                    }
                }
            }
            for (size_t k = 0; k < r.infos.size(); ++k) {
                const ManagerLevelConfig& l = r.infos[k];
                const std::string p = Indexed("infos", k) + ".";
                Digits(asset, row, p + "cardValue", l.cardValue);
                Digits(asset, row, p + "tokenValue", l.tokenValue);
                CheckBuffs(asset, row, p, l.buffs);
            }
        });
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
            if (!SkinCurrencies.count(r.priceType))
                Add(asset, row, "priceType", "must be gold, diamonds or tickets");
            Digits(asset, row, "priceValue", r.priceValue);
            CheckBuffs(asset, row, "", r.buffs);
            for (size_t k = 0; k < r.buffs.size(); ++k)
                if (r.buffs[k].type == "machine")
                    Add(asset, row, Indexed("buffs", k) + ".type",
                        "a skin must not carry a machine skin bonus: it adds to the level's");
        });
    }

    void CheckOrderMultiple(const char* asset, const std::vector<OrderMultipleConfig>& rows, bool required) {
        if (required) NotEmpty(asset, rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string row = RowLabel(i, "id", rows[i].id);
            AtLeast(asset, row, "id", rows[i].id, 1);
            if (i > 0 && rows[i].id <= rows[i - 1].id) Add(asset, row, "id", "ids must rise row by row");
            if (rows[i].sequence < 0 || rows[i].sequence > 10000)
                Add(asset, row, "sequence", "must be 0 to 10000");
        }
    }

    void CheckItems() {
        const char* asset = ConfigDefine::PropConfig_LocalPath;
        IdRows(asset, c.Prop_Configs, [&](const PropConfig& r, const std::string& row) {
            if (r.itemType == FragmentItemType && !Find(c.Manager_Configs, r.id))
                Add(asset, row, "id",
                    "fragments of manager " + std::to_string(r.id) + ", which is not in " +
                        ConfigDefine::ManagerConfig_LocalPath);
        });
    }

    void CheckGacha() {
        const char* step1 = ConfigDefine::ManagerGachaGroupConfig_LocalPath;
        const char* step2 = ConfigDefine::ManagerGachaPoolConfig_LocalPath;
        UniqueIds(step1, c.ManagerGachaGroup_Configs);
        UniqueIds(step2, c.ManagerGachaPool_Configs);
        std::map<int, bool> groupDrawable;  // group -> has a row of weight 1 or more
        for (size_t i = 0; i < c.ManagerGachaPool_Configs.size(); ++i) {
            const ManagerGachaPoolConfig& r = c.ManagerGachaPool_Configs[i];
            const std::string row = RowLabel(i, "id", r.id);
            groupDrawable[r.gachaGroup] = groupDrawable[r.gachaGroup] || r.weight >= 1;
            Digits(step2, row, "itemValue", r.itemValue);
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
            if (r.gachaGroups.empty()) Add(step1, row, "gachaGroups", "draws no group");
            for (size_t k = 0; k < r.gachaGroups.size(); ++k) {
                auto it = groupDrawable.find(r.gachaGroups[k]);
                if (it == groupDrawable.end())
                    Add(step1, row, Indexed("gachaGroups", k),
                        "group " + std::to_string(r.gachaGroups[k]) + " has no row in " + step2);
                else if (!it->second)
                    Add(step1, row, Indexed("gachaGroups", k),
                        "group " + std::to_string(r.gachaGroups[k]) + " has no row of weight 1 or more");
            }
        }
        for (int box : GachaBoxes) {
            bool drawable = false;
            for (const ManagerGachaGroupConfig& r : c.ManagerGachaGroup_Configs)
                if (r.gachaId == box) drawable = drawable || r.weight >= 1;
            if (!drawable)
                Add(step1, "", "gachaId",
                    "box " + std::to_string(box) + " has no outcome of weight 1 or more");
        }
    }

    void CheckCaves() {
        const char* asset = ConfigDefine::CavesConfig_LocalPath;
        IdRows(asset, c.MineralCaves_Configs, [&](const MineralCaveConfig& r, const std::string& row) {
            TextKey(asset, row, "nameKey", r.nameKey);
            if (!OreProps.count(r.mineralId))
                Add(asset, row, "mineralId", "must be iron ore 100005 or copper ore 100006");
            for (size_t k = 0; k < r.unlockPrice.size(); ++k)
                if (r.unlockPrice[k].key == "1" || r.unlockPrice[k].key == "2")
                    Int(asset, row, Indexed("unlockPrice", k) + ".value", r.unlockPrice[k].value);
            for (size_t k = 0; k < r.minerGroup.size(); ++k)
                if (!Find(c.Miner_Configs, r.minerGroup[k]))
                    Add(asset, row, Indexed("minerGroup", k),
                        "miner " + std::to_string(r.minerGroup[k]) + " is not in " +
                            ConfigDefine::MinerConfig_LocalPath);
            CheckLevels(asset, row, r.infos);
            for (size_t k = 0; k < r.infos.size(); ++k) {
                const std::string p = Indexed("infos", k) + ".";
                Int(asset, row, p + "mineralCap", r.infos[k].mineralCap);
                Digits(asset, row, p + "mineralCap", r.infos[k].mineralCap);
                if (!CurrencyProps.count(r.infos[k].priceType))
                    Add(asset, row, p + "priceType", "must be gold, diamonds, fame or tickets");
                Digits(asset, row, p + "priceValue", r.infos[k].priceValue);
            }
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
            TextKey(asset, row, "nameKey", r.nameKey);
            CheckLevels(asset, row, r.infos);
            for (size_t k = 0; k < r.infos.size(); ++k) {
                const std::string p = Indexed("infos", k) + ".";
                Int(asset, row, p + "digAtk", r.infos[k].digAtk);
                Digits(asset, row, p + "digAtk", r.infos[k].digAtk);
                if (!CurrencyProps.count(r.infos[k].priceType))
                    Add(asset, row, p + "priceType", "must be gold, diamonds, fame or tickets");
                Digits(asset, row, p + "priceValue", r.infos[k].priceValue);
            }
        });
    }

    void CheckTrainOrders() {
        const char* asset = ConfigDefine::TrainOrdersConfig_LocalPath;
        IdRows(asset, c.MineralTrainOrder_Configs,
               [&](const MineralTrainOrderConfig& r, const std::string& row) {
                   if (r.needsInfos.empty()) Add(asset, row, "needsInfos", "asks for nothing");
                   for (size_t k = 0; k < r.needsInfos.size(); ++k) {
                       if (!OreProps.count(r.needsInfos[k].type))
                           Add(asset, row, Indexed("needsInfos", k) + ".type", "must be an ore");
                       AtLeast(asset, row, Indexed("needsInfos", k) + ".value", r.needsInfos[k].value, 1);
                   }
                   for (size_t k = 0; k < r.rewardInfos.size(); ++k) {
                       if (!CurrencyProps.count(r.rewardInfos[k].type))
                           Add(asset, row, Indexed("rewardInfos", k) + ".type",
                               "must be gold, diamonds, fame or tickets");
                       AtLeast(asset, row, Indexed("rewardInfos", k) + ".value", r.rewardInfos[k].value, 1);
                   }
               });
    }

    void CheckTrainRandom() {
        const char* asset = ConfigDefine::TrainRandomConfig_LocalPath;
        NotEmpty(asset, c.MineralTrainRandom_Configs.size());
        IdRows(asset, c.MineralTrainRandom_Configs,
               [&](const MineralTrainRandomConfig& r, const std::string& row) {
                   if (r.needsGroup.empty()) Add(asset, row, "needsGroup", "has no train order to draw");
                   for (size_t k = 0; k < r.needsGroup.size(); ++k)
                       if (!Find(c.MineralTrainOrder_Configs, r.needsGroup[k]))
                           Add(asset, row, Indexed("needsGroup", k),
                               "train order " + std::to_string(r.needsGroup[k]) + " is not in " +
                                   ConfigDefine::TrainOrdersConfig_LocalPath);
                   AtLeast(asset, row, "elapsedTime", r.elapsedTime, 0);
               });
        if (c.MineralTrainRandom_Configs.empty()) return;
        // Every number of unlocked caves from 1 up to the last row's has rows to draw from.
        const int last = c.MineralTrainRandom_Configs.back().cavesLimit;
        if (last < 1) Add(asset, "", "cavesLimit", "the last row's cavesLimit must be at least 1");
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
        std::map<int, int> products;
        IdRows(asset, c.Machine_Configs, [&](const MachineConfig& r, const std::string& row) {
            TextKey(asset, row, "nameKey", r.nameKey);
            if (r.unlockTypeKey == 1 && !Find(c.Machine_Configs, r.unlockValue))
                Add(asset, row, "unlockValue",
                    "machine " + std::to_string(r.unlockValue) + " is not in " + asset);
            CheckLevels(asset, row, r.infos);
            for (size_t k = 0; k < r.infos.size(); ++k) {
                const MachineLevelConfig& l = r.infos[k];
                const std::string p = Indexed("infos", k) + ".";
                Digits(asset, row, p + "priceValue", l.priceValue);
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
        IdRows(asset, c.Product_Configs, [&](const ProductConfig& r, const std::string& row) {
            Digits(asset, row, "pricetagValue", r.pricetagValue);
            TextKey(asset, row, "nameKey", r.nameKey);
            TextKey(asset, row, "descKey", r.descKey);
        });
    }
};

}  // namespace

std::vector<ConfigProblem> ConfigCheck::Run(const ConfigManager& config, const TextKeyTest& hasTextKey) {
    return Checker(config, hasTextKey).Run();
}

bool ConfigCheck::IsDigitString(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

bool ConfigCheck::ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end;
}

int ConfigCheck::IntOrZero(const std::string& text, const char* tables, const char* what) {
    int value = 0;
    if (ParseInt(text, value)) return value;
    Debuger::LogError(std::string(tables) + ": " + what + " \"" + text + "\" is not an integer");
    return 0;
}

bool ConfigCheck::ParseDecimal(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace Brenlow::UI
