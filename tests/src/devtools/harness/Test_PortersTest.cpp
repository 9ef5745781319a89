/*
 * Drives porter panels, their stevedore rows and a conveyor track from saved routes and events,
 * then checks labels, colours, active flags and the answers sent back. A test edits a live route
 * record, calls Init or triggers a start or area event, and steps the clock in frames of 1/30 s.
 * Answers arrive as AnimEndEvents in the fixture's shared listener, where PorterAnswers picks out
 * the porter ones. The listener keeps old answers until a test clears it, so counts taken without
 * a clear are cumulative.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/harness/Test_Porter.h"
#include "devtools/harness/Test_Porters.h"
#include "devtools/harness/Test_Stevedore.h"
#include "devtools/harness/Test_Track.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/AnimEndEvent.h"
#include "events/AreaEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "save/SaveInfoManager.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

using namespace Brenlow::UI;
using TestSupport::Heard;
using TestSupport::StandardLayout;

namespace {

constexpr Engine::Color Unset{0.1f, 0.2f, 0.3f, 1.0f};  // a colour no state shows
// Thirty steps of this length make one second, so a delay of 1 s is bracketed by checks after 29
// and 31 frames.
constexpr float Frame = 1.0f / 30.0f;

Engine::GameObject* Node(const std::string& name, Engine::Transform* parent) {
    Engine::GameObject* go = Engine::GameObject::Create(name, parent);
    go->AddComponent<Engine::UI::RectTransform>();
    return go;
}
Engine::UI::Text* Label(Engine::GameObject* parent, const std::string& name) {
    return Node(name, parent->transform())->AddComponent<Engine::UI::Text>();
}

// A shown row whose colour is one no state shows.
Test_Stevedore* MakeRow(Engine::GameObject* parent) {
    Test_Stevedore* row = Test_Stevedore::Create(parent->transform());
    row->gameObject()->SetActive(true);
    // The marker makes an untouched background visible: a state that sets no colour leaves it in
    // place, and the table test then expects exactly this value.
    row->bg->SetColor(Unset);
    return row;
}

// Copies out the contexts that are porter steps by both context type and animType, in the order
// heard. An event without a context drops out, because dynamic_cast of a null pointer yields null.
// The result is a snapshot and has to be taken again after more frames.
std::vector<PorterAnimContext> PorterAnswers(const Heard<AnimEndEvent>& heard) {
    std::vector<PorterAnimContext> out;
    for (const AnimEndEvent& e : heard.all)
        if (auto* c = dynamic_cast<PorterAnimContext*>(e.context.get());
            c && e.animType == UIAnimType::Porter)
            out.push_back(*c);
    return out;
}

// Base fixture for rows, panels, group and track. Its route helpers hand out the saved records by
// reference, so tests change the data that the panels are set up from.
class PorterPanelTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        LoadLayout(StandardLayout::Build());
    }
    PorterDetailInfo& Route(const char* id) { return *save().PorterInfo_Save()->TryGet(id); }
    // A route with exactly `n` stevedores of ids 1..n, all free.
    PorterDetailInfo& RouteWith(const char* id, int n) {
        // The clear destroys the stevedores the route had, so a pointer taken to one of them
        // earlier must not be used after this call.
        PorterDetailInfo& route = Route(id);
        route.stevedores.clear();
        for (int i = 1; i <= n; ++i) {
            Stevedore& s = route.stevedores.emplace_back();
            s.areaID = id;
            s.ID = i;
        }
        return route;
    }
    // Sends a porter step as a shared context in an AnimStartEvent. The context refers to the
    // caller's own route and stevedore, which tests later compare by address. A null s is for
    // steps that concern the whole route, such as StopMove and StartMove.
    void Request(PorterAnimType type, PorterDetailInfo& route, Stevedore* s) {
        auto c = std::make_shared<PorterAnimContext>();
        c->areaID = route.areaID;
        c->type = type;
        c->detailInfo = &route;
        c->stevedore = s;
        AnimStartEvent::Trigger(UIAnimType::Porter, c);
    }
    static void AreaChanged(const std::string& areaID, CommonEventType type, int level = 1) {
        AreaEvent e;
        e.areaID = areaID;
        e.type = type;
        e.level = level;
        MMEventManager::TriggerEvent(e);
    }
    // Steps `seconds` of game time in whole frames.
    void Seconds(float seconds) { Step(static_cast<int>(seconds / Frame + 0.5f), Frame); }

    Heard<AnimEndEvent> answers;
};

// Runs each state on a fresh row and checks the three things it may cause: a background colour, a
// porter answer and a trade-back answer. WaitForMoveToRes must cause none of them.
TEST_F(PorterPanelTest, ARowShowsItsStevedoresStateAndAnswersItOneSecondLater) {
    struct Case {
        UIStevedoreState state;
        std::optional<Engine::Color> colour;  // none: unchanged
        std::optional<PorterAnimType> porterStep;
        bool tradeBack;
    };
    const Case cases[] = {
        {UIStevedoreState::Free, Engine::Color(0, 1, 0, 1), std::nullopt, false},
        {UIStevedoreState::MoveToRes, Engine::Color(1, 0.921568632f, 0.015686275f, 1),
         PorterAnimType::MoveStevedoreToRes, false},
        {UIStevedoreState::GetRes, Engine::Color(1, 1, 1, 1), PorterAnimType::GetRes, false},
        {UIStevedoreState::MoveBack, Engine::Color(0, 1, 1, 1), PorterAnimType::MoveStevedoreToTar, false},
        {UIStevedoreState::WaitForPutDown, Engine::Color(0.5f, 0.5f, 0.5f, 1), std::nullopt, false},
        {UIStevedoreState::PutDown, Engine::Color(1, 0, 1, 1), PorterAnimType::PutDown, false},
        {UIStevedoreState::Relax, Engine::Color(1, 0, 0, 1), std::nullopt, false},
        {UIStevedoreState::WaitForTradeback, std::nullopt, std::nullopt, true},
        {UIStevedoreState::WaitForMoveToRes, std::nullopt, std::nullopt, false},
        // Back at its waiting place the carrier is free again: the route goes on.
        {UIStevedoreState::WalkToWaitPlace, std::nullopt, PorterAnimType::WalkToWaitPlace, false},
    };
    PorterDetailInfo& route = RouteWith("porterArea_02", 1);
    Stevedore& s = route.stevedores.front();
    s.num = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.state));
        s.state = c.state;
        Test_Stevedore* row = MakeRow(Node("Panel", nullptr));
        row->Init(&route, &s);
        EXPECT_EQ(row->ID->text(), "1");
        EXPECT_EQ(row->num->text(), "7");
        EXPECT_EQ(row->bg->color(), c.colour.value_or(Unset));
        answers.all.clear();
        Step(29, Frame);  // just short of a second
        EXPECT_TRUE(answers.all.empty());
        // Frames 30 and 31 carry the clock from about 0.97 s to 1.03 s, so the check does not
        // depend on rounding at exactly 1 s.
        Step(2, Frame);
        const auto porter = PorterAnswers(answers);
        if (c.porterStep) {
            ASSERT_EQ(porter.size(), 1u);
            EXPECT_EQ(porter[0].type, *c.porterStep);
            EXPECT_EQ(porter[0].areaID, "porterArea_02");
            EXPECT_EQ(porter[0].stevedore.get(), &s);
            EXPECT_EQ(porter[0].detailInfo.get(), &route);
        } else {
            EXPECT_TRUE(porter.empty());
        }
        // Trade-back answers carry a ReceptionAnimContext, which PorterAnswers filters out, so
        // they are counted from the raw events. For the other states the count must be 0.
        int tradeBacks = 0;
        for (const AnimEndEvent& e : answers.all) {
            auto* r = dynamic_cast<ReceptionAnimContext*>(e.context.get());
            if (!r) continue;
            ++tradeBacks;
            EXPECT_EQ(r->type, ReceptionAnimType::TradeBusBack);
            EXPECT_TRUE(r->areaID.empty());
            EXPECT_EQ(r->order.get(), nullptr);
        }
        EXPECT_EQ(tradeBacks, c.tradeBack ? 1 : 0);
        // Takes the row down together with its panel, so no wait of this state is left to answer
        // into the next case.
        Engine::Object::Destroy(row->gameObject()->parent());
        Step(1, Frame);
    }
}

// GetRes gives one answer on porterArea_02 but two on the log truck route porterArea_01, and their
// order counts: the storage refresh comes first. The second half shows that the answer to a walk
// depends on the state when it falls due.
TEST_F(PorterPanelTest, ALogTrucksLoadLeavesThePileBeforeItDrivesOnAndOnlyAWalkingCarrierIsFreed) {
    PorterDetailInfo& trucks = RouteWith("porterArea_01", 1);
    Stevedore& truck = trucks.stevedores.front();
    truck.state = UIStevedoreState::GetRes;
    Test_Stevedore* row = MakeRow(Node("Panel", nullptr));
    row->Init(&trucks, &truck);
    Seconds(1.1f);
    auto got = PorterAnswers(answers);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].type, PorterAnimType::GetResRefreshStorage);
    EXPECT_EQ(got[1].type, PorterAnimType::GetRes);
    EXPECT_EQ(got[0].stevedore.get(), &truck);

    answers.all.clear();
    truck.state = UIStevedoreState::WalkToWaitPlace;
    row->ChangeState(&truck);
    Seconds(0.5f);
    truck.state = UIStevedoreState::MoveToRes;  // sent on a new trip before it arrived
    // 15 frames before the change and 18 after it make 33, about 1.1 s, so the walk's answer has
    // come due. The record was changed without another ChangeState, so the row must look at the
    // state again before answering.
    Seconds(0.6f);
    EXPECT_TRUE(PorterAnswers(answers).empty());
}

// Rows follow the order of the stevedores and are found by stevedore ID through dic. Setting up
// with 3 stevedores and then with 1 leaves 3 rows, of which 1 is active.
TEST_F(PorterPanelTest, APanelCopiesRowsForExtraStevedoresAndHidesRowsNoStevedoreNeeds) {
    Test_Porter* panel = Test_Porter::Create(nullptr);
    panel->Init(&RouteWith("porterArea_01", 3));
    ASSERT_EQ(panel->stevedores.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(panel->stevedores[i]->gameObject()->activeSelf());
        EXPECT_EQ(panel->stevedores[i]->ID->text(), std::to_string(i + 1)) << "a copy shows its own labels";
        EXPECT_EQ(panel->dic.at(i + 1).Get(), panel->stevedores[i].Get());
    }
    // A copied row must refer to its own label; if it kept the first row's, the IDs of both would
    // be written to one text.
    EXPECT_NE(panel->stevedores[1]->ID.Get(), panel->stevedores[0]->ID.Get());

    panel->Init(&RouteWith("porterArea_01", 1));
    EXPECT_EQ(panel->stevedores.size(), 3u) << "copies stay for later set-ups";
    EXPECT_TRUE(panel->stevedores[0]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->stevedores[1]->gameObject()->activeSelf());
    EXPECT_FALSE(panel->stevedores[2]->gameObject()->activeSelf());
    // Hidden rows leave the index although they stay in the list, so a lookup by ID finds no row
    // that lost its stevedore.
    EXPECT_EQ(panel->dic.size(), 1u);
}

TEST_F(PorterPanelTest, APanelShowsKindLevelStockAndTheAreasOfBothRegions) {
    Test_Porter* panel = Test_Porter::Create(nullptr);
    PorterDetailInfo& truck = Route("porterArea_01");
    truck.num = 12;
    panel->Init(&truck);
    EXPECT_EQ(panel->ID->text(), "porterArea_01");
    EXPECT_EQ(panel->title->text(), "LogTruck(1)");
    EXPECT_EQ(panel->num->text(), "12");
    EXPECT_EQ(panel->startRegion->text(), "tree_logArea_01\ntree_logArea_02\ntree_logArea_03");
    EXPECT_EQ(panel->endRegion->text(), "s2002");

    PorterDetailInfo& carriers = Route("porterArea_02");
    carriers.startRegion = UIRegionType::MineralCave;  // a region the level does not have
    save().RegionToAreaDic().erase(UIRegionType::MineralCave);
    panel->Init(&carriers);
    EXPECT_EQ(panel->title->text(), "Stevedore(1)");
    // The same panel showed three tree areas before, so a missing region must overwrite the old
    // text with an empty one.
    EXPECT_EQ(panel->startRegion->text(), "");
}

class PorterGroupTest : public PorterPanelTest {
protected:
    void SetUp() override {
        PorterPanelTest::SetUp();
        group = Test_Porters::Create(nullptr, 1);
    }
    Test_Porters* group = nullptr;
};

TEST_F(PorterGroupTest, TheGroupGivesEverySavedRouteAPanelInSaveOrder) {
    group->Init();
    const PorterInfoSet& routes = *save().PorterInfo_Save();
    // An ASSERT, because the loop below indexes porters once per saved route and would run past
    // the end if there were fewer panels.
    ASSERT_EQ(group->porters.size(), routes.size()) << "more routes than panels: copies of the first";
    size_t n = 0;
    for (const auto& [id, route] : routes) {
        Test_Porter* panel = group->porters[n++].Get();
        EXPECT_EQ(panel->ID->text(), id);
        EXPECT_EQ(group->dic.at(id).Get(), panel);
        EXPECT_TRUE(panel->gameObject()->activeSelf());
    }
}

TEST_F(PorterGroupTest, PutInStorageIsAnsweredOnlyWhileTheRouteIsStopped) {
    group->Init();
    PorterDetailInfo& route = RouteWith("porterArea_02", 1);
    Stevedore* s = &route.stevedores.front();
    // Recounts everything heard so far, so the expected values run 0, 0, 1, 2. The comparison adds
    // 1 for a match and 0 for answers of other types.
    auto putIns = [&] {
        int n = 0;
        for (const auto& a : PorterAnswers(answers)) n += a.type == PorterAnimType::PutInStorage;
        return n;
    };
    Request(PorterAnimType::PutInStorage, route, s);
    Seconds(5);
    EXPECT_EQ(putIns(), 0) << "not stopped yet: it keeps waiting";
    Request(PorterAnimType::StopMove, route, nullptr);
    // No frame runs between stop and start, so the waiting routine next looks at a route that is
    // moving again.
    Request(PorterAnimType::StartMove, route, nullptr);
    Seconds(1);
    EXPECT_EQ(putIns(), 0) << "started again before the routine looked";
    Request(PorterAnimType::StopMove, route, nullptr);
    Step(1, Frame);
    ASSERT_EQ(putIns(), 1);
    for (const auto& a : PorterAnswers(answers)) {
        if (a.type != PorterAnimType::PutInStorage) continue;
        EXPECT_EQ(a.areaID, "porterArea_02");
        EXPECT_EQ(a.stevedore.get(), s);
    }
    // A stopped route answers a new PutInStorage after its 3 s, not before.
    Request(PorterAnimType::PutInStorage, route, s);
    // 88 frames are about 2.93 s and 91 are about 3.03 s, so the two checks lie on either side of
    // the 3 s.
    Step(88, Frame);
    EXPECT_EQ(putIns(), 1);
    Step(3, Frame);
    EXPECT_EQ(putIns(), 2);
}

TEST_F(PorterGroupTest, ARequestShowsItsStevedoreAndAnAreaEventRebuildsThePanel) {
    group->Init();
    PorterDetailInfo& route = Route("porterArea_03");
    Test_Porter* panel = group->dic.at("porterArea_03").Get();
    // A stevedore the panel has not seen gets a row of its own at its first request.
    Stevedore& added = route.stevedores.emplace_back();
    added.areaID = "porterArea_03";
    added.ID = 77;
    added.state = UIStevedoreState::MoveToRes;
    Request(PorterAnimType::MoveStevedoreToRes, route, &added);
    ASSERT_TRUE(panel->dic.contains(77));
    Seconds(0.5f);
    // The route changes: its panel is set up again from the record; the answer pending for the old row
    // goes with it and the new set-up answers afresh.
    AreaChanged("porterArea_03", CommonEventType::Building);
    // The old row's answer was due 1 s after the request, the new one 1 s after the event, which
    // is 1.5 s after the request. At 1.7 s both times have passed, so a count of 1 shows that the
    // old wait was dropped.
    Seconds(1.2f);
    int toRes = 0;
    for (const auto& a : PorterAnswers(answers)) toRes += a.type == PorterAnimType::MoveStevedoreToRes;
    EXPECT_EQ(toRes, 1);
    EXPECT_TRUE(panel->dic.contains(77));
    // Steps without a stevedore change no row; requests of areas without a panel are ignored.
    const size_t rows = panel->dic.size();
    Request(PorterAnimType::StopMove, route, nullptr);
    EXPECT_EQ(panel->dic.size(), rows);
    auto stranger = std::make_shared<PorterAnimContext>();
    stranger->areaID = "porterArea_99";
    AnimStartEvent::Trigger(UIAnimType::Porter, stranger);
}

TEST_F(PorterGroupTest, ADestroyedGroupIsNeverCalledAndItsPendingAnswersNeverGoOut) {
    group->Init();
    PorterDetailInfo& route = RouteWith("porterArea_02", 1);
    // Set before Init, so that a GetRes answer is already pending when the group is destroyed.
    route.stevedores.front().state = UIStevedoreState::GetRes;
    group->dic.at("porterArea_02")->Init(&route);
    Engine::Object::Destroy(group->gameObject());
    Step(1, Frame);
    // Sent after the group is gone: this and the area event would call into a dead object if its
    // listeners had stayed registered.
    Request(PorterAnimType::GetRes, route, &route.stevedores.front());
    AreaChanged("porterArea_02", CommonEventType::LvUp);
    Seconds(2);
    EXPECT_TRUE(PorterAnswers(answers).empty());
}

class TrackPanelTest : public PorterPanelTest {};

TEST_F(TrackPanelTest, AConveyorShowsItsRouteRowsAndCountsItsStockDown) {
    Engine::GameObject* go = Node("Track", nullptr);
    // Kept inactive while the labels and the first row are attached, so whatever the track does on
    // becoming active finds them in place.
    go->SetActive(false);
    auto* track = go->AddComponent<Test_Track>();
    track->des = Label(go, "Des");
    track->id = Label(go, "ID");
    track->numText = Label(go, "Num");
    track->stevedores.emplace_back(MakeRow(go));
    go->SetActive(true);

    PorterDetailInfo& route = RouteWith("porterArea_04", 2);
    route.num = 2;
    track->Init("porterArea_04");
    EXPECT_EQ(track->des->text(), "传送带1");
    EXPECT_EQ(track->id->text(), "porterArea_04");
    EXPECT_EQ(track->numText->text(), "2");
    ASSERT_EQ(track->stevedores.size(), 2u) << "a second stevedore gets a copied row";
    EXPECT_EQ(track->stevedores[1]->ID->text(), "2");

    AreaChanged("porterArea_04", CommonEventType::LvUp, 3);
    EXPECT_EQ(track->des->text(), "传送带3");

    // Each second of this routine takes one unit off the shown stock. The checks at 1.1 s and 2.1
    // s fall between ticks: 2 becomes 1, then 0.
    track->StartRoutine(track->EndAnim(AnimEndType::Porter, 1.0f));
    Seconds(1.1f);
    EXPECT_EQ(track->numText->text(), "1");
    Seconds(1.0f);
    EXPECT_EQ(track->numText->text(), "0");
    EXPECT_EQ(track->num, 0);
}

}  // namespace
