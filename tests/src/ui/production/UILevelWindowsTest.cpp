/*
 * Drives the level windows of the production areas (lumberjacks, planters, porters, peeling and
 * cutting machines) as a player would, through taps and holds on a standard layout. A test usually
 * prepares the save, the gold and sometimes config rows, opens the window from its area, presses a
 * button and then compares the save, the gold, the window's texts and the published events.
 * Because the cases of a loop share one save and one UI, they set back the values they depend on,
 * close their windows and wait for the slide to end before the next case starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AreaWindowFixture.h"
#include "config/ConfigManager.h"
#include "core/BigNum.h"
#include "engine/io/FileSystem.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "events/window/CommonTipWindowContextData.h"
#include "platform/TimeUtility.h"
#include "support/LogCapture.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/production/UICuttingWindow.h"
#include "ui/production/UIHarvestWindow.h"
#include "ui/production/UIPeelingWindow.h"
#include "ui/production/UIPlanterWindow.h"
#include "ui/production/UIPorterWindow.h"

using namespace Brenlow::UI;
using TestSupport::Heard;
using TestSupport::Published;
using L = TestSupport::StandardLayout;

namespace {

// Level-up sits inside DownBG and the build button beside it, so the tests can tell a standing
// machine's controls from an unbuilt one's by which of the two is active.
constexpr const char* LvUpBtn = "Container/DownRoot/DownBG/LvUpBtn";
constexpr const char* UnlockBtn = "Container/DownRoot/UnlockBtn";

// The helpers return references into the live save, so a test can set a state before opening a
// window and read the result of a tap through the same reference. The areas must exist in the
// standard layout, since the lookups are dereferenced at once.
class LevelWindows : public AreaWindowTest::AreaWindowFixture {
protected:
    // The price in a level's row is what the step up to that level costs: going from 1 to 4 costs
    // the prices of 2, 3 and 4.
    long long HarvestPrice(int level) { return std::stoll(config().GetHarvestConfig(level)->priceValue); }
    HarvestDetailInfo& Hut() { return *save().HarvestInfo_Save()->TryGet(L::Harvest); }
    PorterDetailInfo& Route(int i) { return *save().PorterInfo_Save()->TryGet(L::Porters[i]); }
    // Counts the tip windows requested so far, closed ones included, so callers take the number
    // before an action and compare the difference.
    int Prompts() const {
        int n = 0;
        for (const auto& r : ui().RequestedWindows()) n += r.id == WindowID::WindowID_CommonTip;
        return n;
    }
};

// Each level window opens from its area's tap, slides in from below, keeps the HUD's top bar only, lays
// out in every language and gives the HUD back when it has slid away.
TEST_F(LevelWindows, EachOpensFromItsAreaAndLaysOutInEveryLanguage) {
    // The HUD has to be loaded before the first area is tapped, because its alpha values are
    // compared while a level window is open. Loading may take some frames; after ten the null
    // check below ends the test.
    UIOutManager::I()->ShowMenu();
    for (int i = 0; i < 10 && ui().IsLoading(); ++i) kit->Step();
    UIMenuWindow* hud = ui().GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu);
    ASSERT_NE(hud, nullptr);
    SetGold(1000);
    save().PeelingInfo_Save()->TryGet(L::Peeling1)->level = 3;
    // The sort number is what the porter titles show: 2 gives "No.2 Porter" and 3 gives "No.3
    // Forklift".
    Route(1).sortID = 2;
    Route(2).sortID = 3;
    // An unbuilt machine is saved at level 0 but is titled LV1, the level its build would give.
    // Machine titles have spaces around the dot, crew titles have none.
    const struct {
        AreaType type;
        const char* areaID;
        WindowID id;
        const char* shot;
        const char* title;
    } cases[] = {
        {AreaType::Harvest, L::Harvest, WindowID::WindowID_Harvest, "UIHarvestWindow", "LV1\u00b7Lumberjack"},
        {AreaType::Planter, L::Planter, WindowID::WindowID_Planter, "UIPlanterWindow", "LV1\u00b7Planter"},
        {AreaType::Porter, L::Porters[1], WindowID::WindowID_Porter, "UIPorterWindow",
         "LV1\u00b7No.2 Porter"},
        {AreaType::Porter, L::Porters[2], WindowID::WindowID_Porter, "UIPorterWindow_forklift",
         "LV1\u00b7No.3 Forklift"},
        {AreaType::Peeling, L::Peeling1, WindowID::WindowID_Peeling, "UIPeelingWindow",
         "LV3 \u00b7 Peeling Machine"},
        {AreaType::Peeling, L::Peeling2, WindowID::WindowID_Peeling, "UIPeelingWindow_unbuilt",
         "LV1 \u00b7 Peeling Machine"},
        {AreaType::Cutting, L::CuttingStrip1, WindowID::WindowID_Cutting, "UICuttingWindow_unbuilt",
         "LV1 \u00b7 Batten Cutter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shot);
        auto* w = TapArea<UILevelWindowBase>(c.type, c.areaID, c.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_TitleText->text(), c.title);
        // A resting place of y = 0 means that the slide in from below has finished.
        EXPECT_NEAR(w->m_Container->anchoredPosition().y, 0.0f, 0.01f);
        EXPECT_FLOAT_EQ(hud->m_LeftRootCG->alpha(), 0.0f);
        EXPECT_FLOAT_EQ(hud->m_DownRootCG->alpha(), 0.0f);
        EXPECT_FLOAT_EQ(hud->m_TopRootCG->alpha(), 1.0f);
        ExpectLayoutInEveryLanguage(*w, c.shot, [w] { w->RefreshShow(); });
        ASSERT_TRUE(Tap(*w, "Container/Close"));
        kit->Wait(0.3f);
        EXPECT_FALSE(ui().IsWindowShown(c.id));
        EXPECT_FLOAT_EQ(hud->m_LeftRootCG->alpha(), 1.0f);
    }
}

// Held, the level-up button levels up for gold every 0.15 s until the gold runs out (one prompt for the
// shortfall, then the press stops) or the level limit of the progression row is reached.
TEST_F(LevelWindows, HoldingLevelsUpEveryFifteenHundredthsUntilGoldOrLevelRunsOut) {
    const int limit = config().GetProgressionConfig(1)->lvLimitHarvest;
    // The gold needed from level 1 to the limit, starting with the price of level 2, as level 1 is
    // where each case begins.
    long long toLimit = 0;
    for (int level = 2; level <= limit; ++level) toLimit += HarvestPrice(level);
    const long long forThree = HarvestPrice(2) + HarvestPrice(3) + HarvestPrice(4);
    // In 1.5 s about ten firings would fit, but the gold pays for three and is 1 short of the
    // fourth, so level 4 stays and a single prompt appears. In 0.2 s the button fires on the press
    // and again at 0.15 s, giving level 3. The last hold leaves room for about twenty firings, so
    // it must be lengthened if the level limit of the first progression row grows beyond that.
    const struct {
        const char* name;
        long long gold;
        float hold;
        int level;
        long long left;
        int prompts;
    } cases[] = {
        {"three levels, then short", forThree + HarvestPrice(5) - 1, 1.5f, 4, HarvestPrice(5) - 1, 1},
        {"0.2 s: two firings", forThree * 10, 0.2f, 3, forThree * 10 - HarvestPrice(2) - HarvestPrice(3), 0},
        {"to the level limit", toLimit + 7, 3.0f, limit, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The save carries over from the previous case, which left the hut at a higher level.
        Hut().level = 1;
        SetGold(c.gold);
        // With no diamonds held the shortfall prompt has the Default style; the next test holds 50
        // and gets the Diamond style.
        PropsHelper::SetProp_BigNum(PropsHelper::PROPID_DIAMOND, BigNum(0), true);
        const int promptsBefore = Prompts();
        auto* w = TapArea<UIHarvestWindow>(AreaType::Harvest, L::Harvest, WindowID::WindowID_Harvest);
        ASSERT_NE(w, nullptr);
        Hold(*w, LvUpBtn, c.hold);
        EXPECT_EQ(Hut().level, c.level);
        EXPECT_EQ(w->GetCurrentLv(), c.level);
        EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(std::to_string(c.left)));
        EXPECT_EQ(Prompts() - promptsBefore, c.prompts);
        EXPECT_FALSE(w->GetPressingLvBtn()->IsPressing());
        // The second number comes from the level's own config row, while the badge and button
        // below switch at the limit of the progression row.
        EXPECT_EQ(w->m_CMProgress->m_ProgressText->text(),
                  "LV" + std::to_string(c.level) + "/LV" +
                      std::to_string(config().GetHarvestConfig(c.level)->maxLevel));
        EXPECT_EQ(Active(*w, "Container/DownRoot/MaxLevelBtn"), c.level == limit);
        EXPECT_EQ(Active(*w, "Container/DownRoot/DownBG"), c.level != limit);
        if (c.prompts) {
            auto tip = LastRecord<CommonTipWindowContextData>();
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->commonTipStyle, CommonTipStyle::Default);  // no diamonds: the shop's offer
            // The prompt lies over the level window and has to be gone before that one is closed
            // and the next case taps the area.
            ui().CloseWindow(WindowID::WindowID_CommonTip);
            kit->Wait(0.5f);
        }
        ui().CloseWindow(WindowID::WindowID_Harvest);
        kit->Wait(0.3f);
    }
    // The written file holds the level reached.
    ASSERT_TRUE(save().SaveAll());
    // The last case ends at the limit, so that is the level the saved file must contain.
    const std::string file =
        Engine::FileSystem::ReadAllText(SaveInfoManager::GetSavePath(SaveInfoType::Harveset)).value_or("");
    EXPECT_THAT(file, ::testing::HasSubstr("\"level\":" + std::to_string(limit)));
}

// A shortfall offers diamonds: confirming has the action pay them and the gold held, and level up. In the
// tutorial the lumberjack window offers nothing, the planter window still does.
TEST_F(LevelWindows, AShortfallOffersDiamondsExceptToTheLumberjacksInTheTutorial) {
    // The two offered cases use different areas, each still at level 1, which is why the title is
    // expected to begin with LV2 after the confirm. Another offered case on the same area would
    // start from level 2.
    const struct {
        AreaType type;
        const char* areaID;
        WindowID id;
        bool tutorial;
        bool offered;
    } cases[] = {
        {AreaType::Harvest, L::Harvest, WindowID::WindowID_Harvest, false, true},
        {AreaType::Harvest, L::Harvest, WindowID::WindowID_Harvest, true, false},
        {AreaType::Planter, L::Planter, WindowID::WindowID_Planter, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.id)) + (c.tutorial ? " in the tutorial" : ""));
        SetGold(10);
        PropsHelper::SetProp_BigNum(PropsHelper::PROPID_DIAMOND, BigNum(50), true);
        GameManager::I()->IsInTutorial = c.tutorial;
        auto* w = TapArea<UILevelWindowBase>(c.type, c.areaID, c.id);
        ASSERT_NE(w, nullptr);
        const int prompts = Prompts();
        ASSERT_TRUE(Tap(*w, LvUpBtn));
        ASSERT_EQ(Prompts() - prompts, c.offered ? 1 : 0);
        if (c.offered) {
            auto tip = LastRecord<CommonTipWindowContextData>();
            ASSERT_NE(tip, nullptr);
            ASSERT_EQ(tip->commonTipStyle, CommonTipStyle::Diamond);
            // The button shows the diamonds for the missing part of the price, with the 10 gold
            // held taken off.
            const BigNum diamonds = PropsHelper::GetDiamondForPriceSpread(w->Price() - BigNum(10));
            EXPECT_EQ(tip->buttonText, diamonds.ToString());
            // Spent meanwhile: the confirm asks the action, which charges the gold left and the diamonds
            // its query asks for the shortfall then.
            SetGold(4);
            // Worked out before the confirm, because the level-up changes what Price() returns.
            // With 4 gold instead of 10 the shortfall is 6 larger than when the prompt was made,
            // so the number on its button may no longer be the amount paid.
            const BigNum charged = PropsHelper::GetDiamondForPriceSpread(w->Price() - BigNum(4));
            tip->confirmAction();
            EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(0));
            EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(50) - charged);
            EXPECT_EQ(w->m_TitleText->text().substr(0, 3), "LV2");
            ui().CloseWindow(WindowID::WindowID_CommonTip);
            kit->Wait(0.5f);
        }
        // The flag lives in the game manager, not in the window, so it has to be cleared before
        // the next case.
        GameManager::I()->IsInTutorial = false;
        ui().CloseWindow(c.id);
        kit->Wait(0.3f);
    }
}

// A level whose row adds a member numbers it in the first member's thousand block and sends it to a free
// tree; with no free tree it is saved and waits for the next start.
TEST_F(LevelWindows, NewCrewMembersWalkToAFreeTree) {
    // Finds the last level before the crew grows: with quantities 1, 1, 2 for levels 1 to 3 it
    // stops at 2, and the tap to level 3 adds the member. The table must contain such a step, as
    // nothing else ends the loop.
    int growth = 1;
    while (config().GetHarvestConfig(growth + 1)->quantity == config().GetHarvestConfig(growth)->quantity)
        ++growth;
    for (bool treesFree : {true, false}) {
        SCOPED_TRACE(treesFree ? "free trees" : "every tree taken");
        HarvestDetailInfo& hut = Hut();
        // The second pass goes back to the same level, but the member added by the first pass
        // stays, so the crew size is read again here.
        hut.level = growth;
        const int first = hut.workers[0].ID;
        const size_t members = hut.workers.size();
        // A worker number of -1 leaves a tree free and 1 marks it as taken; setting every forest
        // alike means that no tree elsewhere can be picked in the second pass.
        for (auto& [id, forest] : *save().ForestInfo_Save())
            for (Tree& t : forest.trees) t.workerID = treesFree ? -1 : 1;
        SetGold(1'000'000);
        auto* w = TapArea<UIHarvestWindow>(AreaType::Harvest, L::Harvest, WindowID::WindowID_Harvest);
        ASSERT_NE(w, nullptr);
        // Created once the window is open, so what they collect comes from the tap and not from
        // the opening.
        Heard<AnimStartEvent> requests;
        Heard<AreaEvent> events;
        TestSupport::LogCapture log;
        ASSERT_TRUE(Tap(*w, LvUpBtn));
        ASSERT_EQ(hut.workers.size(), members + 1);
        // With a first ID of 2001 and three members, 2001 - 1 + 3 gives 2003: the block's base
        // plus the crew size before the tap.
        EXPECT_EQ(hut.workers.back().ID, first - first % 1000 + static_cast<int>(members));
        EXPECT_EQ(hut.workers.back().areaID, L::Harvest);
        EXPECT_EQ(hut.workers.back().state, UIWorkState::Free);
        ASSERT_FALSE(events.all.empty());
        EXPECT_EQ(events.all.back().type, CommonEventType::LvUp);
        EXPECT_EQ(events.all.back().level, growth + 1);
        const auto added = Published<ForestAnimContext>(requests);
        if (treesFree) {
            ASSERT_EQ(added.size(), 1u);
            EXPECT_EQ(added[0].type, ForestAnimType::AddHarvest);
            EXPECT_EQ(added[0].worker->ID, hut.workers.back().ID);
            EXPECT_LT(added[0].tree->workerID, 1);
            EXPECT_EQ(added[0].areaID, added[0].tree->areaID);
        } else {
            // The member is still added to the save without a free tree; what is left out is the
            // request to walk, and a warning is logged in its place.
            EXPECT_TRUE(added.empty());
            EXPECT_TRUE(log.Has(Engine::LogType::Warning, "no free tree"));
        }
        ui().CloseWindow(WindowID::WindowID_Harvest);
        kit->Wait(0.3f);
    }
}

// New carriers: born in the route's main storage region (start first, then end), numbered in the first
// carrier's thousand block, sent to their waiting place.
TEST_F(LevelWindows, NewCarriersAreBornByTheRegionRules) {
    using R = UIRegionType;
    int growth = 1;
    while (config().GetCarrierConfig(growth + 1)->quantity == config().GetCarrierConfig(growth)->quantity)
        ++growth;
    // LogStorage and PeeledLog act as main storage here, the other regions do not. The start
    // region is looked at first; origin is true when the carrier is born at the end region
    // instead, and stays false when neither fits.
    const struct {
        const char* name;
        R start, end;
        R born;  // None: no born area
        bool origin;
    } cases[] = {
        {"main start", R::LogStorage_1, R::PeelingRes_1, R::LogStorage_1, false},
        {"main end only", R::PeelingRes_1, R::PeeledLog_1, R::PeeledLog_1, true},
        {"neither", R::PeelingRes_1, R::CuttingRes_1, R::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PorterDetailInfo& route = Route(1);
        // Level and regions are set anew for each case, while the carriers added by earlier cases
        // remain on the route, so the count below is read again.
        route.level = growth;
        route.startRegion = c.start;
        route.endRegion = c.end;
        const int first = route.stevedores[0].ID;
        const size_t carriers = route.stevedores.size();
        SetGold(1'000'000);
        auto* w = TapArea<UIPorterWindow>(AreaType::Porter, L::Porters[1], WindowID::WindowID_Porter);
        ASSERT_NE(w, nullptr);
        Heard<AnimStartEvent> requests;
        ASSERT_TRUE(Tap(*w, LvUpBtn));
        ASSERT_EQ(route.stevedores.size(), carriers + 1);
        const Stevedore& added = route.stevedores.back();
        EXPECT_EQ(added.ID, first - first % 1000 + static_cast<int>(carriers));
        EXPECT_EQ(added.isOriginTarArea, c.origin);
        // A new carrier's target is the place where it is born; both are empty when neither region
        // is main storage.
        EXPECT_EQ(added.bornAreaID, added.tarAreaID);
        const std::vector<std::string>* bornAreas = save().AreasOfRegion(c.born);
        if (c.born == R::None || !bornAreas)
            EXPECT_EQ(added.bornAreaID, "");
        else
            EXPECT_THAT(*bornAreas, ::testing::Contains(std::string(added.bornAreaID)));
        // The area a carrier comes from is the first one of the end region, whichever region it
        // was born in, or empty if that region has no areas.
        const std::vector<std::string>* endAreas = save().AreasOfRegion(c.end);
        EXPECT_EQ(added.fromAreaID, endAreas ? endAreas->front() : std::string());
        EXPECT_EQ(added.max, config().GetCarrierConfig(growth)->capacity);
        const auto sent = Published<PorterAnimContext>(requests);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, PorterAnimType::WalkToWaitPlace);
        EXPECT_EQ(sent[0].stevedore->ID, added.ID);
        EXPECT_EQ(sent[0].isOriginTarArea, c.origin);
        ui().CloseWindow(WindowID::WindowID_Porter);
        kit->Wait(0.3f);
    }
}

// A level that raises a vehicle's capacity gives it to the route and to every carrier; the capacity line
// adds the manager's share.
TEST_F(LevelWindows, ACapacityRaiseAppliesToEveryCarrier) {
    // Finds the last level before the capacity grows, so that a single tap brings the raise. As
    // with the crew tables, the loop relies on the table having one.
    int raise = 1;
    while (config().GetForkliftConfig(raise + 1)->capacity == config().GetForkliftConfig(raise)->capacity)
        ++raise;
    const int capacity = config().GetForkliftConfig(raise + 1)->capacity;
    // Lifts the forklift limit of the first progression row so that the tap below is not stopped
    // by it; the level found above must stay under 50.
    config().Progression_Configs[0].limitForklift = 50;
    PorterDetailInfo& route = Route(2);
    route.level = raise;
    // The manager's share appears in the window's text but is not stored in the maximum: a
    // capacity of 6 would show as 8 while the route and its carriers hold 6.
    route.managerCapacity = 2;
    // A second carrier is needed to show that the raise reaches the whole route and not just its
    // first member.
    route.stevedores.push_back(route.stevedores[0]);
    SetGold(1'000'000);
    auto* w = TapArea<UIPorterWindow>(AreaType::Porter, L::Porters[2], WindowID::WindowID_Porter);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_CapcityText->text(), std::to_string(config().GetForkliftConfig(raise)->capacity + 2));
    ASSERT_TRUE(Tap(*w, LvUpBtn));
    EXPECT_EQ(route.max, capacity);
    for (const Stevedore& s : route.stevedores) EXPECT_EQ(s.max, capacity);
    EXPECT_EQ(w->m_CapcityText->text(), std::to_string(capacity + 2));
    EXPECT_EQ(w->m_SpeedText->text(), config().GetForkliftConfig(raise + 1)->speed);
}

// The first machine of a family (peeling) or kind (cutting) is built for nothing: the build starts with
// its end time and the window closes. The second is charged.
TEST_F(LevelWindows, TheFirstMachineIsFreeTheSecondCharged) {
    config().Progression_Configs[0].lvLimitCutting = 25;  // cutters come with the second level
    SetGold(100'000);
    Heard<AreaEvent> events;

    auto* first = TapArea<UIPeelingWindow>(AreaType::Peeling, L::Peeling1, WindowID::WindowID_Peeling);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Active(*first, UnlockBtn));
    EXPECT_TRUE(Active(*first, std::string(UnlockBtn) + "/Free"));
    EXPECT_FALSE(Active(*first, std::string(UnlockBtn) + "/Price"));
    EXPECT_FALSE(Active(*first, "Container/DownRoot/DownBG"));
    ASSERT_TRUE(Tap(*first, UnlockBtn));
    // Read straight after the tap, before any wait, because the end time is compared to the exact
    // second.
    const int64_t now = TimeUtility::GetCurrentTimestamp();
    PeelingDetailInfo& built = *save().PeelingInfo_Save()->TryGet(L::Peeling1);
    // The level becomes 1 when the build starts, not when it ends; the state is what tells a
    // machine under construction from a finished one.
    EXPECT_EQ(built.level, 1);
    EXPECT_EQ(built.state, UIBuildingState::Build);
    EXPECT_EQ(built.buildOverTime, now + config().GetPeelingConfig(1)->buildTime);
    EXPECT_EQ(built.buildTotalTime, config().GetPeelingConfig(1)->buildTime);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(100'000));
    ASSERT_FALSE(events.all.empty());
    EXPECT_EQ(events.all.back().type, CommonEventType::Building);
    kit->Wait(0.3f);
    // No close button was tapped: starting the build closes the window by itself.
    EXPECT_FALSE(ui().IsWindowShown(WindowID::WindowID_Peeling));

    auto* second = TapArea<UIPeelingWindow>(AreaType::Peeling, L::Peeling2, WindowID::WindowID_Peeling);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(Active(*second, std::string(UnlockBtn) + "/Free"));
    // The second machine costs the price in the row of level 1, the same row that the first one
    // got for nothing.
    const BigNum price(std::string_view(config().GetPeelingConfig(1)->priceValue));
    EXPECT_EQ(second->m_UnlockText->text(), price.ToString());
    ASSERT_TRUE(Tap(*second, UnlockBtn));
    EXPECT_EQ(save().PeelingInfo_Save()->TryGet(L::Peeling2)->state, UIBuildingState::Build);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(100'000) - price);
    kit->Wait(0.3f);

    // Cutting machines count per kind: a batten cutter is free while only plank cutters stand.
    save().CuttingInfo_Save()->TryGet(L::CuttingPlank1)->level = 1;
    auto* batten = TapArea<UICuttingWindow>(AreaType::Cutting, L::CuttingStrip1, WindowID::WindowID_Cutting);
    ASSERT_NE(batten, nullptr);
    // The plank cutter raised to level 1 above is not counted, because this window counts machines
    // of its own kind, and so the batten cutter stays free.
    EXPECT_EQ(batten->UnlockBuildingNum(), 0);
    EXPECT_TRUE(Active(*batten, std::string(UnlockBtn) + "/Free"));
    EXPECT_TRUE(Active(*batten, "Container/ProduceRow/Strip"));
    EXPECT_FALSE(Active(*batten, "Container/ProduceRow/Plank"));
    ASSERT_TRUE(Tap(*batten, UnlockBtn));
    CuttingDetailInfo& cutter = *save().CuttingInfo_Save()->TryGet(L::CuttingStrip1);
    EXPECT_EQ(cutter.state, UIBuildingState::Build);
    EXPECT_EQ(cutter.buildTotalTime, config().GetCuttingConfig(cutter.ID)->buildTime);
    // The balance is the same as after the second peeling machine, so the cutter cost nothing.
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(100'000) - price);
}

// Built machines: gold per minute, seconds per piece times the skin's factor, and at a progression row
// whose limit the machine has reached, the max badge.
TEST_F(LevelWindows, MachineLinesAndTheLevelLimit) {
    PeelingDetailInfo& machine = *save().PeelingInfo_Save()->TryGet(L::Peeling1);
    machine.level = 2;
    machine.skinID = 2;
    // Index 1 is the row of level 2. The window shows 3.0 s for a speed of 5, so the skin's factor
    // is 0.6. The gold line uses the plain speed: 60 / 5 = 12 pieces of 10 gold make 120 a minute,
    // where 3.0 s would give 200.
    config().Peeling_Configs[1].peelSpeed = 5;
    config().Peeling_Configs[1].goldValue = "10";
    auto* w = TapArea<UIPeelingWindow>(AreaType::Peeling, L::Peeling1, WindowID::WindowID_Peeling);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_SpeedText->text(), "3.0s/");
    EXPECT_EQ(w->m_GoldText->text(), "120/min");
    EXPECT_TRUE(Active(*w, "Container/DownRoot/DownBG"));
    ui().CloseWindow(WindowID::WindowID_Peeling);
    kit->Wait(0.3f);

    // An unbuilt machine at a row whose limit is 0: the peeling window shows the build button and the
    // badge, and a click does nothing; the cutting window hides the build button.
    ConfigManager& c = config();
    // Level 0 already reaches a limit of 0, so an unbuilt machine counts as being at its maximum.
    c.Progression_Configs[0].lvLimitPeeling = 0;
    c.Progression_Configs[0].lvLimitCutting = 0;
    // The other peeling machine stands, so this build would be charged; ample gold leaves the
    // level limit as what holds it back.
    SetGold(100'000);
    auto* unbuilt = TapArea<UIPeelingWindow>(AreaType::Peeling, L::Peeling2, WindowID::WindowID_Peeling);
    ASSERT_NE(unbuilt, nullptr);
    EXPECT_TRUE(unbuilt->IsMaxLevel());
    EXPECT_TRUE(Active(*unbuilt, UnlockBtn));
    EXPECT_TRUE(Active(*unbuilt, "Container/DownRoot/MaxLevelBtn"));
    // The tap itself succeeds, as the button is shown and can be hit; the refusal is seen in the
    // saved level, which stays 0.
    ASSERT_TRUE(Tap(*unbuilt, UnlockBtn));
    EXPECT_EQ(save().PeelingInfo_Save()->TryGet(L::Peeling2)->level, 0);
    ui().CloseWindow(WindowID::WindowID_Peeling);
    kit->Wait(0.3f);
    auto* cutter = TapArea<UICuttingWindow>(AreaType::Cutting, L::CuttingPlank2, WindowID::WindowID_Cutting);
    ASSERT_NE(cutter, nullptr);
    EXPECT_FALSE(Active(*cutter, UnlockBtn));
}

}  // namespace
