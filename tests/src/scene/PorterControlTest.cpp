/*
 * Checks the porter control from request to answer: a request names an area and a carrier, the
 * control makes or moves that carrier's actor, and an AnimEndEvent reports each finished step. The
 * fixture builds a small floor, hands requests straight to the control and moves the game on in
 * steps of 0.01 s, while a listener stores every porter answer with the time on its own clock.
 * That clock moves only in Run, so answers given inside the call itself carry the time from before
 * it. The restore tests save a porter set first and then call InitData, which has to bring the
 * actors back from it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/path/PathService.h"
#include "engine/text/TextMesh.h"
#include "events/AnimEndEvent.h"
#include "events/MMEventListener.h"
#include "events/MMEventManager.h"
#include "events/anim/PorterAnimContext.h"
#include "save/PorterDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/BaseSaveArea.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/GameControl.h"
#include "scene/GamePrefabs.h"
#include "scene/PorterControl.h"
#include "scene/actors/Forklift.h"
#include "scene/actors/LogTruck.h"
#include "scene/actors/TrackWorker.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/SetField.h"

using namespace Brenlow::Game;
using Brenlow::UI::PorterDetailInfo;
using Brenlow::UI::Stevedore;
using Brenlow::UI::UIPorterType;
using Brenlow::UI::UIStevedoreState;
using Engine::Vector3;
using T = PorterAnimType;

namespace {

// A scene root that skips the game's start-up: the test drives its porter control itself.
class BareRoot : public GameControl {
public:
    // Setting the flag is all that is left of the start-up, so nothing but the fixture creates the
    // map or the porter control.
    void Start() override { m_init = true; }
};

// Every porter answer, with the game time it came at.
class Answers : public MMEventListener<AnimEndEvent> {
public:
    // Registration lasts exactly as long as the object, so the event manager is not left with a
    // pointer to a dead listener.
    Answers() { MMEventManager::AddListener<AnimEndEvent>(this); }
    ~Answers() override { MMEventManager::RemoveListener<AnimEndEvent>(this); }
    void OnMMEvent(const AnimEndEvent& e) override {
        if (e.animType != UIAnimType::Porter) return;
        auto c = std::dynamic_pointer_cast<PorterAnimContext>(e.context);
        heard.push_back({c->type, clock, c});
    }
    // Holding the shared context keeps the answer's record alive after the event and lets a test
    // check that it is the same object as the request.
    struct Heard {
        PorterAnimType type;
        float at;
        std::shared_ptr<PorterAnimContext> context;
    };
    std::vector<Heard> heard;
    // Moved on by the fixture's Run, not by the listener; a test may set it to zero to time
    // answers from its own request.
    float clock = 0;
};

// A floor of two piles ("pile_a" at the left, "pile_b" mirrored at the right) and a pile group, read by the
// presenter, with the shipped actor templates loaded.
class PorterControlTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Thirty rows of thirty equal cells, so no cell of the floor differs from another for the
        // path search.
        Engine::PathService::Get().SetGrid(
            Engine::NavGrid::FromRows(std::vector<std::string>(30, std::string(30, '.'))));
        auto* prefabsGo = Engine::GameObject::Create("Prefabs");
        prefabs = prefabsGo->AddComponent<GamePrefabs>();
        auto* rootGo = Engine::GameObject::Create("Root");
        root = rootGo->AddComponent<BareRoot>();
        root->m_GamePrefabs = prefabs;
        floor = Engine::GameObject::Create("Floor", rootGo->transform())->transform();
        Pile("pile_a", {4.5f, 4.5f, 0}, floor, false);
        Pile("pile_b", {20.5f, 4.5f, 0}, floor, true);
        auto* groupGo = Engine::GameObject::Create("group_c", floor);
        groupGo->transform()->SetPosition({12.5f, 20.5f, 0});
        // World coordinates, although the pile is a child of the group at x = 12.5; the home point
        // expected for the group's second pile relies on that.
        Pile("", {10.5f, 20.5f, 0}, groupGo->transform(), false);
        Pile("", {14.5f, 20.5f, 0}, groupGo->transform(), false);
        auto* group = groupGo->AddComponent<BaseSaveAreaGroup>();
        group->key("group_c");
        bool read = false;
        // The map is read with a callback, so the steps that follow give it time to finish. The
        // control is made only after the presenter is known to have the piles.
        root->GetGamePresenter()->InitMap(prefabs, floor, [&](const auto&) { read = true; });
        Step(3);
        ASSERT_TRUE(read);
        control = std::make_unique<PorterControl>(root);
    }
    void TearDown() override {
        // The control holds a pointer to the root, so it goes before the engine's objects are torn
        // down.
        control.reset();
        EngineTest::TearDown();
    }
    BaseSaveArea* Pile(const std::string& key, Vector3 at, Engine::Transform* parent, bool mirrored) {
        auto* go = Engine::GameObject::Create(key.empty() ? "pile" : key, parent);
        go->transform()->SetPosition(at);
        // Half a turn about the y axis flips local x and leaves y alone: the start point (-1, -1)
        // of a pile at (20.5, 4.5) lands at (21.5, 3.5), and the end point (1, -1) at (19.5, 3.5).
        if (mirrored) go->transform()->SetLocalEulerAngles({0, 180, 0});
        auto* pile = go->AddComponent<BaseSaveArea>();
        pile->key(key);
        TestSupport::SetField(*pile, "m_startPos", Engine::Vector2{-1, -1});
        TestSupport::SetField(*pile, "m_endPos", Engine::Vector2{1, -1});
        return pile;
    }
    PorterDetailInfo& Area(const std::string& id, UIPorterType type, int sortID = 1) {
        // Each area has its own allocation, so the reference returned, and the pointers that
        // requests keep to it, stay valid when later areas make the vector grow.
        auto& a = areas.emplace_back(std::make_unique<PorterDetailInfo>());
        a->areaID = id;
        a->type = type;
        a->sortID = sortID;
        a->level = 3;
        return *a;
    }
    // By default the carrier starts out from its home pile, with a load of six for the other pile;
    // the tests of goodCount expect that six.
    Stevedore& Carrier(PorterDetailInfo& area, int id, const std::string& born = "pile_a",
                       const std::string& target = "pile_b") {
        Stevedore& s = area.stevedores.emplace_back();
        s.ID = id;
        s.areaID = area.areaID;
        s.bornAreaID = born;
        s.fromAreaID = born;
        s.tarAreaID = target;
        s.propID = 101001;
        s.num = 6;
        return s;
    }
    std::shared_ptr<PorterAnimContext> Request(PorterAnimType type, PorterDetailInfo& area, Stevedore& s) {
        auto c = std::make_shared<PorterAnimContext>();
        c->type = type;
        c->areaID = area.areaID;
        // The request points at the test's own records rather than at copies, so a state changed
        // later in the record is what the control reads on arrival.
        c->detailInfo = &area;
        c->stevedore = &s;
        return c;
    }
    // Sends the request and runs the game until `seconds` have passed, timing the answers.
    void Send(const std::shared_ptr<PorterAnimContext>& c, float seconds = 0) {
        // With the default of zero seconds no step runs afterwards, so a test sees just what the
        // call itself did: the actor made, its placing and the answers given at once.
        control->OnPorterStateChange(c);
        Run(seconds);
    }
    void Run(float seconds) {
        const float dt = 0.01f;
        // The small margin keeps rounding from adding a step: a hundred additions of 0.01f end
        // slightly below 1, and a plain comparison with 1 would run the loop once more.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            Step(1, dt);
            // Moved on after the step, so an answer given during a step carries the time at which
            // that step began, up to 0.01 s early.
            answers.clock += dt;
        }
    }
    // The presenter knows porters by the text of their ID, so IDs must differ within a test, even
    // between areas.
    BaseVarRes* Actor(int id) { return root->GetGamePresenter()->GetPorterWorker(std::to_string(id)); }

    GamePrefabs* prefabs = nullptr;
    BareRoot* root = nullptr;
    Engine::Transform* floor = nullptr;
    std::unique_ptr<PorterControl> control;
    std::vector<std::unique_ptr<PorterDetailInfo>> areas;
    Answers answers;
};

TEST_F(PorterControlTest, EachKindAnswersItsStepsAtItsOwnMoments) {
    struct Case {
        const char* what;
        UIPorterType kind;
        PorterAnimType type;
        float run;
        // The order counts as well as the times; an empty list means that the request must stay
        // unanswered for the whole run.
        std::vector<std::pair<PorterAnimType, float>> expected;  // answers with their times
    };
    // The truck's door clips last 0.8 s.
    const std::vector<Case> cases = {
        {"on foot GetRes",
         UIPorterType::Stevedore,
         T::GetRes,
         1,
         {{T::GetRes, 0.3f}, {T::GetResRefreshStorage, 0.3f}}},
        {"on foot PutDown", UIPorterType::Stevedore, T::PutDown, 1, {{T::PutDown, 0.46f}}},
        {"truck GetRes",
         UIPorterType::LogTruck,
         T::GetRes,
         5,
         {{T::GetResRefreshStorage, 0.8f}, {T::GetRes, 3.6f}}},
        {"truck PutDown", UIPorterType::LogTruck, T::PutDown, 1, {{T::PutDown, 0}}},
        {"truck waits where it is", UIPorterType::LogTruck, T::WalkToWaitPlace, 1, {{T::WalkToWaitPlace, 0}}},
        {"forklift GetRes",
         UIPorterType::Forklift,
         T::GetRes,
         1,
         {{T::GetRes, 0}, {T::GetResRefreshStorage, 0}}},
        {"forklift PutDown", UIPorterType::Forklift, T::PutDown, 1, {{T::PutDown, 0}}},
        {"nothing for WaitPutDown", UIPorterType::Stevedore, T::WaitPutDown, 1, {}},
        {"nothing for a refresh", UIPorterType::LogTruck, T::GetResRefreshStorage, 1, {}},
    };
    int id = 0;
    for (const Case& c : cases) {
        // Gives the nine cases nine different areas: the first has id 1 and gets porterArea_02,
        // the eighth porterArea_09, and the ninth wraps round to porterArea_01.
        PorterDetailInfo& area = Area("porterArea_0" + std::to_string(++id % 9 + 1), c.kind);
        Stevedore& s = Carrier(area, id);
        // Making the actor is kept out of the measurement. The slowest PutDown answers after 0.46
        // s, so one second is enough to let it finish before the list and the clock are reset.
        control->OnPorterStateChange(Request(T::PutDown, area, s));  // made and placed first
        Run(1);
        answers.heard.clear();
        answers.clock = 0;
        const auto request = Request(c.type, area, s);
        Send(request, c.run);
        ASSERT_EQ(answers.heard.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(answers.heard[i].type, c.expected[i].first) << c.what << " answer " << i;
            // Two steps of 0.01 s and a little more, for the early time stamp and for a timer that
            // ends between two steps.
            EXPECT_NEAR(answers.heard[i].at, c.expected[i].second, 0.021f) << c.what << " answer " << i;
            EXPECT_EQ(answers.heard[i].context->stevedore.get(), &s) << c.what;
        }
        // The step's own answer is the very record received.
        for (const auto& h : answers.heard) {
            // A GetRes request also brings a refresh answer. That one only has to name the same
            // carrier and may come in a record of its own.
            if (h.type == c.type) {
                EXPECT_EQ(h.context, request) << c.what;
            }
        }
    }
}

TEST_F(PorterControlTest, ATruckArrivingWithItsLoadOpensItsDoorAndAnswersASecondLater) {
    PorterDetailInfo& area = Area("porterArea_01", UIPorterType::LogTruck);
    Stevedore& s = Carrier(area, 7);
    Send(Request(T::MoveStevedoreToTar, area, s));
    auto* truck = dynamic_cast<LogTruck*>(Actor(7));
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->goodCount(), 6);
    float arrivedAt = -1;
    for (int i = 0; i < 1000 && answers.heard.empty(); ++i) {
        Run(0.01f);
        // Takes the first moment at which the truck stands idle. The first 0.1 s is left out so
        // that a truck that has not yet set off is not taken for one that has arrived.
        if (arrivedAt < 0 && !truck->IsRunning() && truck->doType() == CarDoType::Idle &&
            answers.clock > 0.1f)
            arrivedAt = answers.clock;
    }
    ASSERT_EQ(answers.heard.size(), 1u);
    EXPECT_EQ(answers.heard[0].type, T::MoveStevedoreToTar);
    // The expected 1.8 s is the door clip of 0.8 s plus the one second of waiting.
    EXPECT_NEAR(answers.heard[0].at - arrivedAt, 1.8f, 0.05f);  // the door clip, then 1 s
    const Vector3 drop = PorterControl::PilePoint(
        dynamic_cast<BaseSaveArea*>(root->GetGamePresenter()->GetMapObject("pile_b")), true);
    EXPECT_NEAR(truck->transform()->position().x, drop.x, 1e-3f);
}

TEST_F(PorterControlTest, ANewPorterStartsAtHomeWithItsPlaceInTheAreaItsColourAndItsAreaSpeed) {
    PorterDetailInfo& feet = Area("porterArea_01", UIPorterType::Stevedore);
    feet.speedRatio = 1.5;
    // A percentage on top of the ratio: 1.5 and 20 together give the factor 1.5 * 1.2 = 1.8
    // expected below.
    feet.managerSpeedAddition = 20;
    Stevedore& first = Carrier(feet, 1);
    Stevedore& second = Carrier(feet, 2, "group_c");
    second.isOriginTarArea = false;
    Send(Request(T::WalkToWaitPlace, feet, first));
    auto c2 = Request(T::PutDown, feet, second);
    // The flag is set in the request as well as in the carrier's record, so both name the end
    // point as the place to stand.
    c2->isOriginTarArea = false;
    Send(c2);
    auto* a = dynamic_cast<TrackWorker*>(Actor(1));
    auto* b = dynamic_cast<TrackWorker*>(Actor(2));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetAreaPorterIndex(), 0);
    EXPECT_EQ(b->GetAreaPorterIndex(), 1);
    // Home: the start point of its pile (the isOriginTarArea flag), or of its group's pile at its index,
    // its end point otherwise.
    EXPECT_EQ(a->transform()->position(), (Vector3{3.5f, 3.5f, 0}));
    // Index 1 picks the group's second pile at (14.5, 20.5), and its end point (1, -1) gives
    // (15.5, 19.5). No time has run since the request, so this is the place given when the actor
    // was made.
    EXPECT_EQ(b->transform()->position(), (Vector3{15.5f, 19.5f, 0}));
    EXPECT_EQ(a->levelText()->text(), "Lv3");
    // The area's level speed and manager bonus from the first step on.
    EXPECT_FLOAT_EQ(a->speed(), GameConfig::TRACK_BASE_SPEED * 1.5f * 1.2f);
    EXPECT_FLOAT_EQ(b->speed(), a->speed());

    // Forklifts wear the colour of their area's sortID, all of them alike.
    const char* skins[] = {"red", "yellow", "cyan", "blue"};
    for (int sortID = 1; sortID <= 4; ++sortID) {
        PorterDetailInfo& lifts =
            Area("porterArea_0" + std::to_string(sortID + 2), UIPorterType::Forklift, sortID);
        for (int k = 0; k < 2; ++k) {
            // The IDs run from 110 to 141, clear of the two porters on foot and of the 200 used
            // below.
            Stevedore& s = Carrier(lifts, 100 + sortID * 10 + k);
            Send(Request(T::PutDown, lifts, s));
            auto* f = dynamic_cast<Forklift*>(Actor(s.ID));
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->GetSkinName(), skins[sortID - 1]);
            EXPECT_EQ(f->GetAreaPorterIndex(), k);
        }
    }
    // Capturing starts after the four valid colours, so the error found at the end can only come
    // from the area with sortID 6, which takes the last colour.
    TestSupport::LogCapture log;
    PorterDetailInfo& odd = Area("porterArea_09", UIPorterType::Forklift, 6);
    Stevedore& s = Carrier(odd, 200);
    Send(Request(T::PutDown, odd, s));
    EXPECT_EQ(dynamic_cast<Forklift*>(Actor(200))->GetSkinName(), "blue");
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "clamped"));
}

TEST_F(PorterControlTest, AMissingTargetIsAnsweredAsUsualButLoggedAndReported) {
    TestSupport::LogCapture log;
    PorterDetailInfo& area = Area("porterArea_02", UIPorterType::Forklift);
    Stevedore& s = Carrier(area, 5, "pile_a", "no_such_area");
    Send(Request(T::MoveStevedoreToRes, area, s), 20);
    // The answer still comes, and just once, so whoever waits for the end of the step is not left
    // hanging by a target that does not exist.
    ASSERT_EQ(answers.heard.size(), 1u);
    EXPECT_EQ(answers.heard[0].type, T::MoveStevedoreToRes);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "target area 'no_such_area' is missing"));
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "-------SendLogException :  PorterControl: porter 5"));
}

TEST_F(PorterControlTest, StopMoveHoldsTheAreasPortersAndStartMoveLetsThemGoOn) {
    PorterDetailInfo& area = Area("porterArea_01", UIPorterType::Stevedore);
    Stevedore& s = Carrier(area, 1);
    PorterDetailInfo& other = Area("porterArea_02", UIPorterType::Stevedore);
    Stevedore& o = Carrier(other, 2);
    Send(Request(T::MoveStevedoreToRes, area, s), 0.3f);
    Send(Request(T::MoveStevedoreToRes, other, o), 0.3f);
    auto stop = std::make_shared<PorterAnimContext>();
    // A stop names only its area and no carrier, so it has to reach every actor of that area and
    // no actor of another.
    stop->type = T::StopMove;
    stop->areaID = area.areaID;
    Send(stop);
    // Both places are read after the stop but before any further step; the second porter is the
    // proof that time did move on while the first was held.
    const Vector3 held = Actor(1)->transform()->position();
    const Vector3 moving = Actor(2)->transform()->position();
    Run(0.5f);
    EXPECT_EQ(Actor(1)->transform()->position(), held);
    EXPECT_NE(Actor(2)->transform()->position(), moving);
    auto start = std::make_shared<PorterAnimContext>();
    start->type = T::StartMove;
    start->areaID = area.areaID;
    Send(start, 10);
    EXPECT_NE(Actor(1)->transform()->position(), held);
    // Two moves, two answers: the interrupted walk is completed and reported once, not again for
    // the part after the restart.
    EXPECT_EQ(answers.heard.size(), 2u);  // both arrived; stop and start answer nothing
    // An area without actors: nothing happens.
    stop->areaID = "porterArea_11";
    Send(stop, 0.1f);
    EXPECT_EQ(answers.heard.size(), 2u);
}

TEST_F(PorterControlTest, AnArrivalOfAPorterSentBackToWaitForATradeIsNotAnswered) {
    PorterDetailInfo& area = Area("porterArea_06", UIPorterType::Forklift);
    Stevedore& s = Carrier(area, 9);
    s.state = UIStevedoreState::MoveToRes;
    Send(Request(T::MoveStevedoreToRes, area, s), 0.1f);
    // Changed while the forklift is on its way. The control has to look at the state on arrival,
    // not at the one the request was sent with.
    s.state = UIStevedoreState::WaitForTradeback;
    Run(20);
    EXPECT_TRUE(answers.heard.empty());
}

TEST_F(PorterControlTest, TheRestoreResumesEverySavedStateAtItsPlace) {
    struct Case {
        UIStevedoreState state;
        // The first list holds what is answered inside InitData, before any time passes; the
        // second holds what follows during the run, in order.
        std::vector<PorterAnimType> atOnce, onArrival;
        bool moves;
    };
    const std::vector<Case> cases = {
        {UIStevedoreState::Free, {}, {}, false},
        {UIStevedoreState::Relax, {}, {}, false},
        {UIStevedoreState::WaitForTradeback, {}, {}, false},
        {UIStevedoreState::WaitForMoveToRes, {}, {}, false},
        {UIStevedoreState::MoveToRes, {}, {T::MoveStevedoreToRes}, true},
        // Still loading once the answer is handled: the pile is told at once.
        {UIStevedoreState::GetRes, {}, {T::GetRes, T::GetResRefreshStorage}, true},
        {UIStevedoreState::MoveBack, {}, {T::MoveStevedoreToTar}, true},
        {UIStevedoreState::WaitForPutDown, {}, {T::WaitPutDown}, true},
        {UIStevedoreState::PutDown, {T::PutDown}, {}, false},
        {UIStevedoreState::WalkToWaitPlace, {T::WalkToWaitPlace}, {}, false},
    };
    Brenlow::UI::PorterInfoSet set;
    PorterDetailInfo& feet = set["porterArea_01"];
    feet.areaID = "porterArea_01";
    feet.type = UIPorterType::Stevedore;
    feet.level = 2;
    feet.speedRatio = 0;  // reads as 1
    feet.managerSpeedAddition = 50;
    for (size_t i = 0; i < cases.size(); ++i) {
        // The ID is the case's index plus one, which is how the checks below find the actor and
        // the answers of a case.
        Stevedore& s = Carrier(feet, static_cast<int>(i) + 1);
        s.state = cases[i].state;
    }
    PorterDetailInfo& trucks = set["porterArea_03"];
    trucks.areaID = "porterArea_03";
    trucks.type = UIPorterType::LogTruck;
    // Home and target are both pile_a while the truck comes from pile_b, so it has to start at
    // pile_b and drive home with its load.
    Stevedore& away = Carrier(trucks, 50, "pile_a", "pile_a");
    away.state = UIStevedoreState::MoveBack;
    away.fromAreaID = "pile_b";
    Stevedore& home = Carrier(trucks, 51, "pile_a", "pile_b");
    home.state = UIStevedoreState::Free;
    home.fromAreaID = "pile_b";  // a free truck is at home whatever it came from
    // The set is moved into the save, so the references taken above are not used from here on; the
    // checks go by ID.
    Brenlow::UI::SaveInfoManager::I()->PorterInfo_Save(std::move(set));

    control->InitData();
    auto heardFor = [&](int id) {
        std::vector<PorterAnimType> types;
        // Answers without a carrier are passed over, and the order in which the others came is
        // kept.
        for (const auto& h : answers.heard)
            if (h.context->stevedore && h.context->stevedore->ID == id) types.push_back(h.type);
        return types;
    };
    std::vector<Vector3> start;
    for (size_t i = 0; i < cases.size(); ++i) {
        // No step has run since InitData, so only the immediate answers may be there, and the
        // positions kept here are the places of the restore itself.
        EXPECT_EQ(heardFor(static_cast<int>(i) + 1), cases[i].atOnce) << ToString(cases[i].state);
        start.push_back(Actor(static_cast<int>(i) + 1)->transform()->position());
    }
    Run(15);
    for (size_t i = 0; i < cases.size(); ++i) {
        std::vector<PorterAnimType> all = cases[i].atOnce;
        all.insert(all.end(), cases[i].onArrival.begin(), cases[i].onArrival.end());
        const int id = static_cast<int>(i) + 1;
        // Compares the whole list since the restore, so an immediate answer repeated later would
        // fail as well.
        EXPECT_EQ(heardFor(id), all) << ToString(cases[i].state);
        EXPECT_EQ(Actor(id)->transform()->position() != start[i], cases[i].moves) << ToString(cases[i].state);
        for (const auto& h : answers.heard) {
            if (h.context->stevedore && h.context->stevedore->ID == id) {
                EXPECT_TRUE(h.context->isOriginTarArea);
            }
        }
    }
    auto* worker = dynamic_cast<TrackWorker*>(Actor(1));
    EXPECT_EQ(worker->levelText()->text(), "Lv2");
    // The saved ratio of 0 counts as 1, and the manager's 50 per cent makes the factor 1.5.
    EXPECT_FLOAT_EQ(worker->speed(), GameConfig::TRACK_BASE_SPEED * 1.0f * 1.5f);
    // Home points: the start point of the pile by each record's flag, the first carrier on it and the
    // others at rest beside it, never two on one spot.
    EXPECT_EQ(start[0], (Vector3{3.5f, 3.5f, 0}));
    for (size_t i = 0; i < cases.size(); ++i)
        for (size_t j = i + 1; j < cases.size(); ++j)
            if (!cases[i].moves && !cases[j].moves) {
                // Only pairs at rest are compared, as a porter on its way may pass through any
                // spot. Six of the ten cases stay where they were put.
                EXPECT_GE(Vector3::Distance(start[i], start[j]), 0.6f)
                    << ToString(cases[i].state) << " and " << ToString(cases[j].state);
            }

    auto* awayTruck = dynamic_cast<LogTruck*>(Actor(50));
    auto* homeTruck = dynamic_cast<LogTruck*>(Actor(51));
    ASSERT_TRUE(awayTruck && homeTruck);
    // The free truck's saved fromAreaID is pile_b, yet it faces right as a truck at home does; the
    // truck restored at pile_b in the next test faces left.
    EXPECT_EQ(homeTruck->direction(), CarDirection::Right);
    // At home on the pile's row, beside the carriers resting on its start point.
    EXPECT_FLOAT_EQ(homeTruck->transform()->position().y, 3.5f);
    for (size_t i = 0; i < cases.size(); ++i)
        if (!cases[i].moves) {
            const Vector3 carrier = Actor(static_cast<int>(i) + 1)->transform()->position();
            EXPECT_GE(Vector3::Distance(homeTruck->transform()->position(), carrier), 0.6f);
        }
    EXPECT_EQ(heardFor(50), (std::vector<PorterAnimType>{T::MoveStevedoreToTar}));
    // Reaching home does not unload the truck: the six pieces stay on it until a later step takes
    // them.
    EXPECT_EQ(awayTruck->goodCount(), 6);
}

TEST_F(PorterControlTest, ARestoredTruckAwayFromHomeStandsAtThePileItCameFromFacingLeft) {
    Brenlow::UI::PorterInfoSet set;
    PorterDetailInfo& trucks = set["porterArea_01"];
    trucks.areaID = "porterArea_01";
    trucks.type = UIPorterType::LogTruck;
    Stevedore& away = Carrier(trucks, 60, "pile_a", "pile_a");
    // Unlike Free, this resting state keeps the truck at the pile it came from, although its home
    // is pile_a.
    away.state = UIStevedoreState::Relax;
    away.fromAreaID = "pile_b";
    Brenlow::UI::SaveInfoManager::I()->PorterInfo_Save(std::move(set));
    control->InitData();
    auto* truck = dynamic_cast<LogTruck*>(Actor(60));
    ASSERT_NE(truck, nullptr);
    EXPECT_EQ(truck->direction(), CarDirection::Left);
    // The mirrored pile's end point is its start point.
    EXPECT_EQ(truck->transform()->position(),
              PorterControl::PilePoint(
                  dynamic_cast<BaseSaveArea*>(root->GetGamePresenter()->GetMapObject("pile_b")), false));
    // The start point at local x = -1 lies on the right of the turned pile: 20.5 + 1 = 21.5.
    EXPECT_NEAR(truck->transform()->position().x, 21.5f, 1e-4f);  // the turned pile mirrors its points
}

}  // namespace
