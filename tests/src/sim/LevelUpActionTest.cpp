#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "EventsWorld.h"
#include "config/ConfigManager.h"
#include "config/MachineConfig.h"
#include "config/PeelingConfig.h"
#include "config/PorterConfig.h"
#include "config/ProgressionConfig.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "platform/TimeUtility.h"
#include "save/ManagerDetailInfo.h"
#include "sim/LevelUpAction.h"
#include "sim/ManagerHelper.h"
#include "sim/PropsHelper.h"

namespace EventsTests {
namespace {

using L = StandardLayout;
using TestSupport::Heard;
using TestSupport::Published;

constexpr const char* MachineSlot = "machine_01";  // a toy workshop's first slot, machine 300001
constexpr const char* EmptySlot = "machine_02";    // a slot nothing is built in yet
constexpr int HutManager = 510001;                 // serves the lumberjack hut

class LevelUpActionTest : public EventsWorld {
protected:
    void SetUp() override {
        EventsWorld::SetUp();
        AddMachineSlot();
    }
    void AddMachineSlot() {
        MachineInfoSet slots;
        slots.insert_or_assign(MachineSlot, MachineDetailInfo(MachineSlot, 1, 300001));
        slots.insert_or_assign(EmptySlot, MachineDetailInfo(EmptySlot, 0, 0));
        save().MachineInfo_Save(std::move(slots));
    }
    // A fresh world for the next case of a table, at progression level 2.
    void Reset() {
        RebuildWorld();
        AddMachineSlot();
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, 2);
    }

    static void SetGold(const BigNum& gold) {
        PropsHelper::SetProp_BigNum(PropsHelper::PROPID_GOLD, gold, true);
    }
    static void SetDiamonds(const BigNum& diamonds) {
        PropsHelper::SetProp_BigNum(PropsHelper::PROPID_DIAMOND, diamonds, true);
    }
    static void SetManagerPurse(int tickets, int cards) {
        ManagerHelper::ChangeManagerTicketNum(tickets, true);
        Engine::PlayerPrefs::SetInt("PropFlagHead" + std::to_string(HutManager), cards);
    }
    static const ManagerLevelConfig& ManagerRow(int level) {
        const ManagerConfig& config = *ManagerHelper::GetManagerConfig(HutManager);
        return *ManagerHelper::GetManagerLevelConfig(config, level, ManagerHelper::GetAreaSubID(config));
    }
    static bool Written(SaveInfoType kind) {
        return Engine::FileSystem::FileExists(SaveInfoManager::GetSavePath(kind));
    }
    static void Unwrite(SaveInfoType kind) { Engine::FileSystem::Delete(SaveInfoManager::GetSavePath(kind)); }
    MachineDetailInfo& Slot() { return *save().MachineInfo_Save()->TryGet(MachineSlot); }
};

// One case of the table: the target at a level below its limit, what it costs, and what the level brings.
struct Case {
    const char* what;
    LevelUpTarget target;
    std::function<void()> setUp;   // brings the record to its level
    std::function<int()> level;    // the record's level
    std::function<size_t()> crew;  // members or carriers of the record
    SaveInfoType file;
    int from;
    int to;
    const char* price;  // the gold price of the next row as its table writes it ("0": none)
    size_t added;
    // The area event expected: LvUp, Building for a construction, none for a slot or a manager.
    std::optional<CommonEventType> announced;
    bool freeBuild = false;
    // A construction: a machine's (its window closes without a redraw) or a workshop slot's (redrawn).
    bool built = false;
    int redraws = 1;
};

// Every level window's kind and the manager console: the query prices the next level and tells whether
// it can be paid (and the diamonds a gold shortfall would take) without changing anything; an execute that
// cannot pay changes nothing; one that can charges once, applies the next row, adds the crew members or
// carriers of the row, writes the kind's file, lets the caller redraw once saved and only then announces.
TEST_F(LevelUpActionTest, QueryPricesAndExecuteChargesAppliesSavesAndAnnounces) {
    using K = LevelUpKind;
    auto area = [](K kind, const char* id) { return LevelUpTarget::Area(kind, id); };
    auto hutAt = [this](int level) { return [this, level]() { Hut().level = level; }; };
    auto routeAt = [this](int i, int level) { return [this, i, level]() { Route(i).level = level; }; };
    auto hut = [this]() { return Hut().level; };
    auto hutCrew = [this]() { return Hut().workers.size(); };
    auto route = [this](int i) { return [this, i]() { return Route(i).level; }; };
    auto routeCrew = [this](int i) { return [this, i]() { return Route(i).stevedores.size(); }; };
    auto none = []() { return size_t{0}; };
    const Case cases[] = {
        {"lumberjacks: a row with one more member", area(K::Harvest, L::Harvest), hutAt(4), hut, hutCrew,
         SaveInfoType::Harveset, 4, 5, "49", 1, CommonEventType::LvUp},
        {"lumberjacks: a row with a new tool", area(K::Harvest, L::Harvest), hutAt(19), hut, hutCrew,
         SaveInfoType::Harveset, 19, 20, "590", 0, CommonEventType::LvUp},
        {"planters: the next row's level, one more member", area(K::Planter, L::Planter),
         [this]() { PlanterHut().level = 7; }, [this]() { return PlanterHut().level; },
         [this]() { return PlanterHut().workers.size(); }, SaveInfoType::Planter, 7, 8, "67", 1,
         CommonEventType::LvUp},
        {"carriers: one more carrier", area(K::Porter, L::Porters[1]), routeAt(1, 4), route(1), routeCrew(1),
         SaveInfoType::Porter, 4, 5, "60", 1, CommonEventType::LvUp},
        {"forklifts: a larger load", area(K::Porter, L::Porters[2]), routeAt(2, 5), route(2), routeCrew(2),
         SaveInfoType::Porter, 5, 6, "4150", 0, CommonEventType::LvUp},
        {"peeling: a new skin", area(K::Peeling, L::Peeling1),
         [this]() { SetMachineLevel(Peeler(L::Peeling1), 24); },
         [this]() { return Peeler(L::Peeling1).level; }, none, SaveInfoType::Peeling, 24, 25, "992", 0,
         CommonEventType::LvUp},
        {"peeling: the first machine is built for nothing", area(K::Peeling, L::Peeling2), []() {},
         [this]() { return Peeler(L::Peeling2).level; }, none, SaveInfoType::Peeling, 0, 1, "15000", 0,
         CommonEventType::Building, true, true, 0},
        {"cutting: a new skin", area(K::Cutting, L::CuttingPlank1),
         [this]() { SetMachineLevel(Cutter(L::CuttingPlank1), 24); },
         [this]() { return Cutter(L::CuttingPlank1).level; }, none, SaveInfoType::Cutting, 24, 25, "7440", 0,
         CommonEventType::LvUp},
        {"cutting: a second machine of the kind is bought", area(K::Cutting, L::CuttingStrip2),
         [this]() { SetMachineLevel(Cutter(L::CuttingStrip1), 3); },
         [this]() { return Cutter(L::CuttingStrip2).level; }, none, SaveInfoType::Cutting, 0, 1, "2500000", 0,
         CommonEventType::Building, false, true, 0},
        {"workshop slot", area(K::Machine, MachineSlot), []() {}, [this]() { return Slot().level; }, none,
         SaveInfoType::Machine, 1, 2, "200000", 0, std::nullopt},
        {"workshop slot: an empty one built with a machine", LevelUpTarget::SlotBuild(EmptySlot, 300002),
         []() {}, [this]() { return save().MachineInfo_Save()->TryGet(EmptySlot)->level; }, none,
         SaveInfoType::Machine, 0, 1, "500000", 0, std::nullopt, false, true, 1},
        {"manager", LevelUpTarget::Manager(HutManager),
         []() { ASSERT_TRUE(ManagerHelper::AddManager(HutManager, false)); },
         []() {
             const ManagerDetailInfo* m = ManagerHelper::GetManager(HutManager);
             return m ? m->Level : 0;
         },
         none, SaveInfoType::Manager, 1, 2, "0", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        c.setUp();
        ASSERT_EQ(c.level(), c.from);
        const bool manager = c.target.kind == K::Manager;
        const int tickets = manager ? std::stoi(ManagerRow(c.to).tokenValue) : 0;
        const int cards = manager ? std::stoi(ManagerRow(c.to).cardValue) : 0;
        const size_t crew = c.crew();
        const BigNum held(1000);

        // Short: half the gold for an area, one ticket and then one card for a manager.
        const BigNum price{std::string_view(c.price)};
        if (manager)
            SetManagerPurse(tickets - 1, cards);
        else if (!c.freeBuild)
            SetGold(price * 0.5);
        const BigNum goldShort = PropsHelper::GetGoldNum();
        Unwrite(c.file);
        {
            Heard<AreaEvent> areaEvents;
            Heard<AnimStartEvent> requests;
            const LevelUpQuote quote = LevelUpAction::Query(c.target);
            EXPECT_TRUE(quote.found);
            EXPECT_FALSE(quote.topLevel);
            EXPECT_EQ(quote.level, c.from);
            EXPECT_EQ(quote.freeBuild, c.freeBuild);
            EXPECT_EQ(quote.tickets, tickets);
            EXPECT_EQ(quote.cards, cards);
            EXPECT_EQ(quote.price, price);
            if (c.freeBuild) {
                EXPECT_TRUE(quote.canPay);  // with no gold at all
                EXPECT_EQ(quote.shortfall, LevelUpShortfall::None);
                EXPECT_GT(quote.price, BigNum(0));  // shown, never charged
            } else {
                EXPECT_FALSE(quote.canPay);
                EXPECT_EQ(quote.shortfall, manager ? LevelUpShortfall::Tickets : LevelUpShortfall::Gold);
                EXPECT_EQ(quote.diamondShortfall,
                          manager ? BigNum(0) : PropsHelper::GetDiamondForPriceSpread(price - goldShort));
                // No diamonds either: no top-up.
                EXPECT_FALSE(quote.canTopUp);
                bool redrawn = false;
                for (LevelUpPayment payment : {LevelUpPayment::Charge, LevelUpPayment::TopUpWithDiamonds})
                    EXPECT_FALSE(LevelUpAction::Execute(c.target, payment, [&] { redrawn = true; }).done);
                EXPECT_FALSE(redrawn);
            }
            if (manager) {
                SetManagerPurse(tickets, cards - 1);
                EXPECT_EQ(LevelUpAction::Query(c.target).shortfall, LevelUpShortfall::Cards);
                EXPECT_FALSE(LevelUpAction::Execute(c.target).done);
                EXPECT_EQ(ManagerHelper::GetManagerTicketNum(), tickets);
                EXPECT_EQ(ManagerHelper::GetManagerFragment(HutManager), cards - 1);
            }
            EXPECT_EQ(c.level(), c.from);
            EXPECT_EQ(c.crew(), crew);
            EXPECT_EQ(PropsHelper::GetGoldNum(), goldShort);
            EXPECT_FALSE(Written(c.file));
            EXPECT_TRUE(areaEvents.all.empty());
            EXPECT_TRUE(requests.all.empty());
        }

        // Enough: charged once, the row applied, saved, redrawn, announced.
        if (manager) SetManagerPurse(tickets + 2, cards + 3);
        SetGold(c.freeBuild || manager ? held : price + held);
        Heard<AreaEvent> areaEvents;
        Heard<AnimStartEvent> requests;
        ASSERT_TRUE(LevelUpAction::Query(c.target).canPay);
        int redraws = 0;
        const LevelUpResult result = LevelUpAction::Execute(c.target, LevelUpPayment::Charge, [&] {
            ++redraws;
            EXPECT_EQ(c.level(), c.to);
            EXPECT_TRUE(Written(c.file));
            EXPECT_TRUE(areaEvents.all.empty()) << "announced before the caller redrew";
        });
        ASSERT_TRUE(result.done);
        EXPECT_EQ(result.level, c.to);
        EXPECT_EQ(c.level(), c.to);
        EXPECT_EQ(LevelUpAction::Query(c.target).level, c.to);
        EXPECT_EQ(PropsHelper::GetGoldNum(), held);
        if (manager) {
            EXPECT_EQ(ManagerHelper::GetManagerTicketNum(), 2);
            EXPECT_EQ(ManagerHelper::GetManagerFragment(HutManager), 3);
        }
        EXPECT_EQ(c.crew(), crew + c.added);
        EXPECT_EQ(result.members.size() + result.carriers.size(), c.added);
        EXPECT_TRUE(Written(c.file));
        EXPECT_EQ(result.built, c.built);
        EXPECT_EQ(redraws, c.redraws);
        if (c.announced) {
            ASSERT_EQ(areaEvents.all.size(), 1u);
            const AreaEvent& e = areaEvents.all[0];
            EXPECT_EQ(e.type, *c.announced);
            EXPECT_EQ(e.areaID, c.target.areaID);
            EXPECT_EQ(e.level, c.to);
        } else {
            EXPECT_TRUE(areaEvents.all.empty());
        }
        EXPECT_EQ(Published<ForestAnimContext>(requests).size(), result.members.size());
        EXPECT_EQ(Published<PorterAnimContext>(requests).size(), result.carriers.size());
    }
}

// What each kind's row changes on its record, and what the area event tells the scene.
TEST_F(LevelUpActionTest, TheNextRowIsAppliedAsEachKindNeeds) {
    SetGold(BigNum(100000000));
    // Lumberjacks at a new tool: tool and skin, the event's changedTool.
    Hut().level = 19;
    Heard<AreaEvent> heard;
    Heard<AnimStartEvent> requests;
    ASSERT_TRUE(LevelUpAction::Execute(LevelUpTarget::Area(LevelUpKind::Harvest, L::Harvest)).done);
    const int tool = config().GetHarvestConfig(20)->effectValue;
    ASSERT_GE(tool, 1);
    EXPECT_EQ(Hut().toolID, tool);
    EXPECT_EQ(Hut().skinID, tool);
    ASSERT_EQ(heard.all.size(), 1u);
    EXPECT_TRUE(heard.all[0].changedTool);
    EXPECT_FALSE(heard.all[0].changedSkin);
    EXPECT_EQ(heard.all[0].toolID, tool);
    EXPECT_DOUBLE_EQ(heard.all[0].speedRatio, 1.0);

    // New lumberjacks continue the first member's thousand block and walk to a free tree.
    Hut().level = 4;
    ASSERT_TRUE(LevelUpAction::Execute(LevelUpTarget::Area(LevelUpKind::Harvest, L::Harvest)).done);
    EXPECT_EQ(Hut().workers.back().ID, 101002);
    const auto walks = Published<ForestAnimContext>(requests);
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(walks[0].type, ForestAnimType::AddHarvest);
    EXPECT_EQ(walks[0].worker, &Hut().workers.back());
    ASSERT_NE(walks[0].tree, nullptr);
    EXPECT_EQ(walks[0].areaID, walks[0].tree->areaID);

    // Forklifts with a larger load: the route's and every carrier's, and the row's speed.
    Route(2).level = 5;
    ASSERT_TRUE(LevelUpAction::Execute(LevelUpTarget::Area(LevelUpKind::Porter, L::Porters[2])).done);
    const PorterConfig& forklift = *config().GetForkliftConfig(6);
    EXPECT_EQ(Route(2).max, forklift.capacity);
    for (const Stevedore& s : Route(2).stevedores) EXPECT_EQ(s.max, forklift.capacity);
    EXPECT_DOUBLE_EQ(Route(2).speedRatio, forklift.speedRatio);
    EXPECT_DOUBLE_EQ(heard.all.back().speedRatio, forklift.speedRatio);

    // A new carrier: numbered after the others, born where the route's carriers are, walking to wait.
    Route(1).level = 4;
    const LevelUpResult carriers =
        LevelUpAction::Execute(LevelUpTarget::Area(LevelUpKind::Porter, L::Porters[1]));
    ASSERT_EQ(carriers.carriers.size(), 1u);
    EXPECT_EQ(carriers.carriers[0]->ID, Route(1).stevedores[0].ID + 2);
    EXPECT_EQ(carriers.carriers[0]->state, UIStevedoreState::Free);
    const auto porters = Published<PorterAnimContext>(requests);
    ASSERT_EQ(porters.size(), 1u);
    EXPECT_EQ(porters[0].type, PorterAnimType::WalkToWaitPlace);
    EXPECT_EQ(porters[0].stevedore, carriers.carriers[0]);

    // A peeling machine at a new skin: the skin and the row's speed, the event's changedSkin.
    SetMachineLevel(Peeler(L::Peeling1), 24);
    ASSERT_TRUE(LevelUpAction::Execute(LevelUpTarget::Area(LevelUpKind::Peeling, L::Peeling1)).done);
    const PeelingConfig& peeling = *config().GetPeelingConfig(25);
    EXPECT_EQ(Peeler(L::Peeling1).skinID, peeling.effectValue);
    EXPECT_DOUBLE_EQ(Peeler(L::Peeling1).speedRatio, peeling.speedRatio);
    EXPECT_TRUE(heard.all.back().changedSkin);
    EXPECT_EQ(heard.all.back().skinID, peeling.effectValue);

    // A construction: the build's end and length, announced as a build.
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    ASSERT_TRUE(LevelUpAction::Execute(LevelUpTarget::Area(LevelUpKind::Cutting, L::CuttingStrip1)).built);
    const int buildTime = config().GetCuttingConfig(Cutter(L::CuttingStrip1).ID)->buildTime;
    EXPECT_EQ(Cutter(L::CuttingStrip1).state, UIBuildingState::Build);
    EXPECT_EQ(Cutter(L::CuttingStrip1).buildTotalTime, buildTime);
    EXPECT_EQ(Cutter(L::CuttingStrip1).buildOverTime, now + buildTime);
    EXPECT_EQ(heard.all.back().type, CommonEventType::Building);
    EXPECT_EQ(heard.all.back().buildOverTime, now + buildTime);

    // An empty workshop slot takes the chosen machine, building for its build time.
    ASSERT_TRUE(LevelUpAction::Execute(LevelUpTarget::SlotBuild(EmptySlot, 300002)).built);
    const MachineDetailInfo& slot = *save().MachineInfo_Save()->TryGet(EmptySlot);
    EXPECT_EQ(slot.id, 300002);
    EXPECT_EQ(slot.buildOverTime, now + config().GetMachineConfig(300002)->buildTime);
    // A built slot levels up its own machine, whatever machine a caller names.
    const LevelUpQuote own = LevelUpAction::Query(LevelUpTarget::SlotBuild(MachineSlot, 300003));
    EXPECT_EQ(own.price, BigNum(config().GetMachineConfig(300001)->infos[1].priceValue));
}

// At the top (the progression row's limit, the table's end, a kind without rows), nothing is offered and
// no execute changes anything, paid in gold or topped up with diamonds.
TEST_F(LevelUpActionTest, AtTheTopNothingIsOfferedPaidOrToppedUp) {
    const ProgressionConfig& limits = *config().GetProgressionConfig(2);
    const struct {
        const char* what;
        LevelUpTarget target;
        std::function<void()> setUp;
    } tops[] = {
        {"lumberjacks at the limit", LevelUpTarget::Area(LevelUpKind::Harvest, L::Harvest),
         [&] { Hut().level = limits.lvLimitHarvest; }},
        {"planters at the lumberjacks' limit", LevelUpTarget::Area(LevelUpKind::Planter, L::Planter),
         [&] { PlanterHut().level = limits.lvLimitHarvest; }},
        {"log trucks, limit 0", LevelUpTarget::Area(LevelUpKind::Porter, L::Porters[0]), [] {}},
        {"forklifts at the limit", LevelUpTarget::Area(LevelUpKind::Porter, L::Porters[2]),
         [&] { Route(2).level = limits.limitForklift; }},
        {"peeling at the limit", LevelUpTarget::Area(LevelUpKind::Peeling, L::Peeling1),
         [&] { SetMachineLevel(Peeler(L::Peeling1), limits.lvLimitPeeling); }},
        {"cutting at the limit", LevelUpTarget::Area(LevelUpKind::Cutting, L::CuttingPlank1),
         [&] { SetMachineLevel(Cutter(L::CuttingPlank1), limits.lvLimitCutting); }},
        {"the table's end", LevelUpTarget::Area(LevelUpKind::Harvest, L::Harvest),
         [&] {
             Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, 99);
             Hut().level = config().Harvest_Configs.back().level;
         }},
        {"a workshop slot's last row", LevelUpTarget::Area(LevelUpKind::Machine, MachineSlot),
         [&] { Slot().level = 3; }},
        {"a manager's last row", LevelUpTarget::Manager(HutManager),
         [&] {
             ManagerHelper::AddManager(HutManager, false);
             ManagerHelper::GetManager(HutManager)->Level = ManagerRow(99).level;
         }},
    };
    for (const auto& c : tops) {
        SCOPED_TRACE(c.what);
        Reset();
        c.setUp();
        SetGold(BigNum(100000000));
        SetManagerPurse(1000, 1000);
        const LevelUpQuote quote = LevelUpAction::Query(c.target);
        EXPECT_TRUE(quote.found);
        EXPECT_TRUE(quote.topLevel);
        EXPECT_FALSE(quote.canPay);
        EXPECT_EQ(quote.shortfall, LevelUpShortfall::None);
        EXPECT_FALSE(quote.canTopUp);
        SetDiamonds(BigNum(1000));
        Heard<AreaEvent> heard;
        for (LevelUpPayment payment : {LevelUpPayment::Charge, LevelUpPayment::TopUpWithDiamonds})
            EXPECT_FALSE(LevelUpAction::Execute(c.target, payment).done);
        EXPECT_EQ(LevelUpAction::Query(c.target).level, quote.level);
        EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(100000000));
        EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(1000));
        EXPECT_EQ(ManagerHelper::GetManagerTicketNum(), 1000);
        EXPECT_TRUE(heard.all.empty());
    }

    // No record, no rows: nothing found, nothing done.
    for (const LevelUpTarget& missing :
         {LevelUpTarget::Area(LevelUpKind::Harvest, "nowhere"),
          LevelUpTarget::Area(LevelUpKind::Machine, "nowhere"), LevelUpTarget::Manager(HutManager + 999)}) {
        EXPECT_FALSE(LevelUpAction::Query(missing).found);
        EXPECT_FALSE(LevelUpAction::Execute(missing, LevelUpPayment::TopUpWithDiamonds).done);
    }
}

// The pay-with-diamonds dialog's confirm: the action itself charges the diamonds of the gold short of the
// price (as its query reckons them at the confirm, so gold earned or spent while the dialog was up counts)
// and all the gold held; with the gold there it charges the gold alone, and it refuses diamonds that fall
// short and a manager's level (tickets and cards are never topped up). A refusal changes nothing.
TEST_F(LevelUpActionTest, ATopUpChargesTheGoldHeldAndTheShortfallsDiamondsItself) {
    const BigNum price{std::string_view(config().GetHarvestConfig(2)->priceValue)};
    const LevelUpTarget hut = LevelUpTarget::Area(LevelUpKind::Harvest, L::Harvest);
    const struct {
        const char* what;
        LevelUpTarget target;
        double atQuery;    // the gold held when the dialog opens, as a part of the price
        double atConfirm;  // and at its confirm (gold earned or spent while it was up)
        int spare;         // diamonds held beyond those the shortfall at the confirm asks; -1: one short
        bool done;
    } cases[] = {
        {"half the gold", hut, 0.5, 0.5, 4, true},
        {"no gold at all", hut, 0.0, 0.0, 0, true},
        {"gold earned while the dialog was up", hut, 0.2, 0.7, 2, true},
        {"gold spent while the dialog was up", hut, 0.6, 0.1, 2, true},
        {"the gold came in meanwhile: gold alone", hut, 0.5, 1.5, 7, true},
        {"one diamond short", hut, 0.5, 0.5, -1, false},
        {"a manager's tickets", LevelUpTarget::Manager(HutManager), 0.0, 0.0, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        const bool manager = c.target.kind == LevelUpKind::Manager;
        if (manager) {
            ASSERT_TRUE(ManagerHelper::AddManager(HutManager, false));
            SetManagerPurse(0, 0);
        }
        SetGold(price * c.atQuery);
        SetDiamonds(BigNum(0));
        const LevelUpQuote shown = LevelUpAction::Query(c.target);
        ASSERT_FALSE(shown.canPay);
        EXPECT_FALSE(shown.canTopUp);  // no diamonds yet
        SetGold(price * c.atConfirm);
        const bool goldOnly = c.atConfirm >= 1.0;
        const BigNum goldAtConfirm = PropsHelper::GetGoldNum();
        const BigNum asked =
            goldOnly || manager ? BigNum(0) : PropsHelper::GetDiamondForPriceSpread(price - goldAtConfirm);
        const BigNum diamonds = c.spare < 0 ? asked - BigNum(1) : asked + BigNum(c.spare);
        SetDiamonds(diamonds);
        const LevelUpQuote atConfirm = LevelUpAction::Query(c.target);
        EXPECT_EQ(LevelUpAction::CanExecute(atConfirm, LevelUpPayment::TopUpWithDiamonds), c.done);
        EXPECT_EQ(LevelUpAction::CanExecute(atConfirm, LevelUpPayment::Charge), goldOnly);
        if (!goldOnly && !manager) {
            EXPECT_EQ(atConfirm.diamondShortfall, asked);
        }
        Heard<AreaEvent> heard;
        const LevelUpResult result = LevelUpAction::Execute(c.target, LevelUpPayment::TopUpWithDiamonds);
        EXPECT_EQ(result.done, c.done);
        if (!c.done) {
            EXPECT_EQ(PropsHelper::GetGoldNum(), goldAtConfirm);
            EXPECT_EQ(PropsHelper::GetDiamondNum(), diamonds);
            EXPECT_TRUE(heard.all.empty());
            if (!manager) {
                EXPECT_EQ(Hut().level, 1);
            }
            continue;
        }
        EXPECT_EQ(Hut().level, 2);
        EXPECT_EQ(PropsHelper::GetGoldNum(), goldOnly ? goldAtConfirm - price : BigNum(0));
        EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(c.spare));
        EXPECT_EQ(heard.all.size(), 1u);
    }
}

}  // namespace
}  // namespace EventsTests
