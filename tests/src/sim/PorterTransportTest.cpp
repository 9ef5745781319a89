#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "events/anim/PorterAnimContext.h"
#include "support/ProductionTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using ::testing::ElementsAre;
using TestSupport::ProductionLayout;

std::vector<std::string> Names(const SaveList<NullableString>& list) {
    return std::vector<std::string>(list.begin(), list.end());
}

// Requests of one step, in the order published.
std::vector<PorterAnimContext*> Requests(const TestSupport::SceneStandIn& scene, PorterAnimType type) {
    std::vector<PorterAnimContext*> out;
    for (const auto& m : scene.Requests(UIAnimType::Porter))
        if (auto* c = dynamic_cast<PorterAnimContext*>(m.context.get()); c && c->type == type)
            out.push_back(c);
    return out;
}

class PorterTest : public TestSupport::ProductionTest {
protected:
    // Route 02 carries logs from the log storage to the peeler's input.
    PorterDetailInfo& ToPeeler() { return Route(ProductionLayout::Porters[1]); }
    Stevedore& Carrier(PorterDetailInfo& route, size_t i = 0) { return route.stevedores[i]; }
    // Gives the route more carriers like its first.
    void AddCarriers(PorterDetailInfo& route, int n) {
        for (int i = 1; i <= n; ++i) {
            Stevedore s = route.stevedores[0];
            s.ID += i;
            route.stevedores.push_back(s);
        }
    }
    std::vector<PorterAnimContext*> Requests(PorterAnimType type) { return ::Requests(*scene, type); }
};

// A trip of route 02: the load is reserved at the source, taken when loading ends, announced at the target
// and put down; the carrier then walks to its waiting place, a pile of the route's main storage region.
TEST_F(PorterTest, ACarrierReservesCarriesAndPutsDown) {
    Pile(ProductionLayout::LogStorage).num = 5;
    Stevedore& c = Carrier(ToPeeler());
    ASSERT_EQ(c.max, 2);
    c.tarAreaID = "where_it_was";
    rig->porters.StartPorterMoveToResAnim(true);
    EXPECT_EQ(c.state, UIStevedoreState::MoveToRes);
    EXPECT_EQ(c.fromAreaID, "where_it_was");
    EXPECT_EQ(c.tarAreaID, ProductionLayout::LogStorage);
    EXPECT_EQ(c.preAreaID, ProductionLayout::PeelingIn);
    EXPECT_EQ(c.propID, 101001);
    EXPECT_EQ(Pile(ProductionLayout::LogStorage).preMinusNum, 2);

    Step();  // arrived
    EXPECT_EQ(c.state, UIStevedoreState::GetRes);
    EXPECT_EQ(c.num, 2);
    EXPECT_EQ(Pile(ProductionLayout::LogStorage).num, 5);
    Step();  // loaded
    EXPECT_EQ(c.state, UIStevedoreState::MoveBack);
    EXPECT_EQ(Pile(ProductionLayout::LogStorage).num, 3);
    EXPECT_EQ(Pile(ProductionLayout::LogStorage).preMinusNum, 0);
    EXPECT_EQ(c.fromAreaID, ProductionLayout::LogStorage);
    EXPECT_EQ(c.tarAreaID, ProductionLayout::PeelingIn);
    Step();  // at the target
    EXPECT_EQ(c.state, UIStevedoreState::PutDown);
    EXPECT_EQ(rig->porters.PendingPutDown(ProductionLayout::PeelingIn), 2);
    Step();  // put down
    EXPECT_EQ(Pile(ProductionLayout::PeelingIn).num, 2);
    EXPECT_EQ(rig->porters.PendingPutDown(ProductionLayout::PeelingIn), 0);
    EXPECT_EQ(c.num, 0);
    EXPECT_EQ(c.state, UIStevedoreState::WalkToWaitPlace);
    EXPECT_EQ(c.fromAreaID, ProductionLayout::PeelingIn);
    EXPECT_EQ(c.tarAreaID, ProductionLayout::LogStorage);
    EXPECT_FALSE(c.isOriginTarArea);  // it waits in the route's start region
    const auto walk = Requests(PorterAnimType::WalkToWaitPlace);
    ASSERT_EQ(walk.size(), 1u);
    EXPECT_FALSE(walk[0]->isOriginTarArea);
    Step();
    EXPECT_EQ(c.state, UIStevedoreState::Free);
}

TEST_F(PorterTest, ARouteSendsOneCarrierPerPass) {
    Pile(ProductionLayout::LogStorage).num = 20;
    AddCarriers(ToPeeler(), 2);
    scene->Hold(UIAnimType::Porter);
    for (int pass = 1; pass <= 3; ++pass) {
        rig->porters.StartPorterMoveToResAnim(true);
        EXPECT_EQ(Requests(PorterAnimType::MoveStevedoreToRes).size(), static_cast<size_t>(pass));
    }
    EXPECT_EQ(Pile(ProductionLayout::LogStorage).preMinusNum, 6);
}

// Two targets that take the same item are used in turn; once both were used the list starts again.
TEST_F(PorterTest, DispatchesAlternateBetweenTargets) {
    PorterDetailInfo& toCutters = Route(ProductionLayout::Porters[3]);
    Pile(ProductionLayout::PeeledLogStorage).num = 30;
    AddCarriers(toCutters, 2);
    scene->Hold(UIAnimType::Porter);
    for (int pass = 0; pass < 3; ++pass) rig->porters.StartPorterMoveToResAnim(true);
    std::vector<std::string> targets;
    for (const Stevedore& s : toCutters.stevedores) targets.push_back(s.preAreaID);
    EXPECT_THAT(targets,
                ElementsAre(ProductionLayout::PlankIn, ProductionLayout::StripIn, ProductionLayout::PlankIn));
    EXPECT_THAT(Names(toCutters.endStorageList), ElementsAre(ProductionLayout::PlankIn));
    EXPECT_THAT(Names(toCutters.startStorageList), ElementsAre(ProductionLayout::PeeledLogStorage));
}

enum class Untakable {
    StockAllPromised,
    TargetFull,
    SourceLocked,
    TutorialOfTheRoutePending,
    RouteUnderConstruction
};

class PorterRefusalTest : public PorterTest, public ::testing::WithParamInterface<Untakable> {};

TEST_P(PorterRefusalTest, NoCarrierLeaves) {
    Pile(ProductionLayout::LogStorage).num = 4;
    switch (GetParam()) {
        case Untakable::StockAllPromised:
            Pile(ProductionLayout::LogStorage).preMinusNum = 4;
            break;
        case Untakable::TargetFull:
            Pile(ProductionLayout::PeelingIn).num = Pile(ProductionLayout::PeelingIn).max;
            break;
        case Untakable::SourceLocked:
            save().StorageInfo_Save()->TryGet(ProductionLayout::LogStorage)->state = UIBuildingState::Locked;
            break;
        case Untakable::TutorialOfTheRoutePending:
            Engine::PlayerPrefs::DeleteKey("Tul_14_completeAlready");
            break;
        case Untakable::RouteUnderConstruction:
            ToPeeler().state = UIBuildingState::Build;
            break;
    }
    rig->porters.StartPorterMoveToResAnim(true);
    EXPECT_EQ(Carrier(ToPeeler()).state, UIStevedoreState::Free);
    EXPECT_TRUE(Requests(PorterAnimType::MoveStevedoreToRes).empty());
}

INSTANTIATE_TEST_SUITE_P(Porters, PorterRefusalTest,
                         ::testing::Values(Untakable::StockAllPromised, Untakable::TargetFull,
                                           Untakable::SourceLocked, Untakable::TutorialOfTheRoutePending,
                                           Untakable::RouteUnderConstruction));

// A target that filled between dispatch and loading: the carrier still takes one unit, and waits at the
// target for the put-down pass to find room.
TEST_F(PorterTest, ACarrierWaitsAtAFullTarget) {
    Pile(ProductionLayout::LogStorage).num = 5;
    Stevedore& c = Carrier(ToPeeler());
    rig->porters.StartPorterMoveToResAnim(true);
    Step();
    StorageProp& input = Pile(ProductionLayout::PeelingIn);
    input.num = input.max;
    Step(2);
    EXPECT_EQ(c.num, 1);
    EXPECT_EQ(Pile(ProductionLayout::LogStorage).num, 4);
    EXPECT_EQ(c.state, UIStevedoreState::WaitForPutDown);
    EXPECT_EQ(Requests(PorterAnimType::WaitPutDown).size(), 1u);
    Step(3);  // no answer comes for the wait
    EXPECT_EQ(c.state, UIStevedoreState::WaitForPutDown);

    rig->porters.StartStevedorePutDownAnim(true);
    EXPECT_EQ(c.state, UIStevedoreState::WaitForPutDown);  // still full
    input.num = input.max - 1;
    rig->porters.StartStevedorePutDownAnim(true);
    EXPECT_EQ(c.state, UIStevedoreState::PutDown);
    Step();
    EXPECT_EQ(input.num, input.max);
    EXPECT_EQ(c.state, UIStevedoreState::WalkToWaitPlace);
}

// Announced put-downs count against the room: a second carrier waits although the pile itself has room.
TEST_F(PorterTest, AnnouncedPutDownsTakeRoom) {
    Pile(ProductionLayout::LogStorage).num = 10;
    AddCarriers(ToPeeler(), 1);
    StorageProp& input = Pile(ProductionLayout::PeelingIn);
    input.num = input.max - 3;  // room for one load of 2, not two
    rig->porters.StartPorterMoveToResAnim(true);
    rig->porters.StartPorterMoveToResAnim(true);
    Step(3);  // both loaded a full load while the pile had room for it, and arrived
    EXPECT_EQ(Carrier(ToPeeler(), 0).state, UIStevedoreState::PutDown);
    EXPECT_EQ(Carrier(ToPeeler(), 1).state, UIStevedoreState::WaitForPutDown);
    EXPECT_EQ(Carrier(ToPeeler(), 1).num, 2);
}

// A load (map switch or restart) while a carrier puts down: the count comes back from its saved state, so
// the put-down that follows leaves the pile at nothing, never below, and a full pile takes no more.
TEST_F(PorterTest, PutDownCountsComeBackFromTheCarriersAfterALoad) {
    StorageProp& input = Pile(ProductionLayout::PeelingIn);
    input.num = input.max - 2;
    Stevedore& c = Carrier(ToPeeler());
    c.state = UIStevedoreState::PutDown;
    c.num = 2;
    c.propID = input.id;
    c.tarAreaID = ProductionLayout::PeelingIn;
    rig = std::make_unique<TestSupport::ProductionRig>();  // the engine's start at a load
    EXPECT_EQ(rig->porters.PendingPutDown(ProductionLayout::PeelingIn), 2);
    rig->porters.EndStevedorePutDownAnim(ToPeeler().areaID, c.ID);
    EXPECT_EQ(rig->porters.PendingPutDown(ProductionLayout::PeelingIn), 0);
    EXPECT_EQ(input.num, input.max);

    // A put-down of more than was counted takes the count to nothing, not below.
    input.num = 0;
    c.state = UIStevedoreState::PutDown;
    c.num = 2;
    c.tarAreaID = ProductionLayout::PeelingIn;
    rig->storagePutDownDic[ProductionLayout::PeelingIn] = 1;
    rig->porters.EndStevedorePutDownAnim(ToPeeler().areaID, c.ID);
    EXPECT_EQ(rig->porters.PendingPutDown(ProductionLayout::PeelingIn), 0);
}

TEST_F(PorterTest, ASourceEmptiedBeforeArrivalFreesTheCarrier) {
    Pile(ProductionLayout::LogStorage).num = 3;
    Stevedore& c = Carrier(ToPeeler());
    rig->porters.StartPorterMoveToResAnim(true);
    Pile(ProductionLayout::LogStorage).num = 0;
    scene->ClearRecord();
    Step();
    EXPECT_EQ(c.state, UIStevedoreState::Free);
    EXPECT_EQ(Pile(ProductionLayout::LogStorage).preMinusNum, 0);
    EXPECT_TRUE(scene->Requests(UIAnimType::Porter).empty());
}

TEST_F(PorterTest, APausingBubbleRestsTheCarrierAndHoldsItsRoute) {
    Pile(ProductionLayout::LogStorage).num = 10;
    AddCarriers(ToPeeler(), 1);
    Stevedore& first = Carrier(ToPeeler());
    first.eventID = "bubble_1";
    AddBubbleEvent("bubble_1", 610004, ToPeeler().areaID, std::to_string(first.ID));
    rig->porters.StartPorterMoveToResAnim(true);
    EXPECT_EQ(first.state, UIStevedoreState::Relax);
    EXPECT_EQ(Carrier(ToPeeler(), 1).state, UIStevedoreState::Free);
    EXPECT_TRUE(Requests(PorterAnimType::MoveStevedoreToRes).empty());
}

// Where a carrier waits after unloading: a pile of the route's main storage region, the start region
// before the end region; a route between two other regions has no waiting place, and its carrier stays.
TEST_F(PorterTest, TheWaitingPlace) {
    struct Case {
        UIRegionType start, end;
        const char* place;  // null: none
        bool isOriginTarArea;
    } cases[] = {
        {UIRegionType::LogStorage_1, UIRegionType::PeelingRes_1, ProductionLayout::LogStorage, false},
        {UIRegionType::PeelingPro_1, UIRegionType::PeeledLog_1, ProductionLayout::PeeledLogStorage, true},
        {UIRegionType::PeelingRes_1, UIRegionType::PeelingPro_1, nullptr, false},
    };
    for (const Case& k : cases) {
        PorterDetailInfo& route = ToPeeler();
        route.startRegion = k.start;
        route.endRegion = k.end;
        Stevedore& c = Carrier(route);
        c.state = UIStevedoreState::Free;
        c.tarAreaID = "here";
        rig->porters.SetPorterToWaitPlace(route.areaID, c.ID);
        if (k.place) {
            EXPECT_EQ(c.state, UIStevedoreState::WalkToWaitPlace);
            EXPECT_EQ(c.tarAreaID, k.place);
            EXPECT_EQ(c.isOriginTarArea, k.isOriginTarArea);
        } else {
            EXPECT_EQ(c.state, UIStevedoreState::Free);
            EXPECT_EQ(c.tarAreaID, "here");
        }
    }
}

TEST_F(PorterTest, AnswersForUnknownCarriersChangeNothing) {
    rig->porters.EndMovePorterToResAnim(ToPeeler().areaID, 12345);
    rig->porters.EndStevedoreGetResAnim("porterArea_99", Carrier(ToPeeler()).ID);
    rig->porters.EndMoveStevedoreToTarAnim(ToPeeler().areaID, -1);
    rig->porters.EndStevedorePutDownAnim(ToPeeler().areaID, 0);
    EXPECT_TRUE(scene->Requests().empty());
    EXPECT_EQ(Carrier(ToPeeler()).state, UIStevedoreState::Free);
}

// Forklifts and the log truck run on the standard layout's routes.
class VehicleTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        TestSupport::ProductionTest::CompleteTutorial();
        LoadLayout(TestSupport::StandardLayout::Build());
        rig = std::make_unique<TestSupport::ProductionRig>();
        scene = TestSupport::SceneStandIn::Create(1);
    }
    void TearDown() override {
        rig.reset();
        SimTest::TearDown();
    }
    StorageProp& Pile(const std::string& id) { return save().StorageInfo_Save()->TryGet(id)->props[0]; }
    PorterDetailInfo& Route(size_t i) {
        return *save().PorterInfo_Save()->TryGet(TestSupport::StandardLayout::Porters[i]);
    }

    std::unique_ptr<TestSupport::ProductionRig> rig;
    TestSupport::SceneStandIn* scene = nullptr;
};

// A forklift carries a whole load: the unit size of planks (one cutting cycle) times its capacity and the
// manager's extra.
TEST_F(VehicleTest, AForkliftCarriesWholeLoads) {
    save().CuttingInfo_Save()->TryGet("cut_h_01")->level = 1;
    StorageDetailInfo& out = *save().StorageInfo_Save()->TryGet("s2007");
    out.state = UIBuildingState::Unlock;
    out.props[0].num = 20;
    out.props[0].max = 24;
    PorterDetailInfo& products = Route(4);
    ASSERT_EQ(products.type, UIPorterType::Forklift);
    products.managerCapacity = 1;
    Stevedore& f = products.stevedores[0];
    const int load = 4 * (f.max + 1);
    rig->porters.StartPorterMoveToResAnim(true);
    EXPECT_EQ(f.tarAreaID, "s2007");
    EXPECT_EQ(f.preAreaID, TestSupport::StandardLayout::PlankStorage);
    EXPECT_EQ(out.props[0].preMinusNum, load);
    Step(4);
    EXPECT_EQ(Pile(TestSupport::StandardLayout::PlankStorage).num, std::min(load, 20));
    EXPECT_EQ(out.props[0].num, 20 - std::min(load, 20));
}

// The log truck visits the forests' log piles in turn, loads what each holds up to its capacity, and takes
// everything to the log storage after the last.
TEST_F(VehicleTest, TheLogTruckMakesItsRound) {
    EXPECT_THAT(rig->LogTruckSequence, ElementsAre("tree_logArea_03", "tree_logArea_02", "tree_logArea_01"));
    PorterDetailInfo& trucks = Route(0);
    Stevedore& truck = trucks.stevedores[0];
    ASSERT_EQ(truck.max, 8);

    rig->porters.StartLogTruckMoveToResAnim(true);  // every pile empty: the truck stays home
    EXPECT_EQ(truck.state, UIStevedoreState::Free);

    Pile("tree_logArea_03").num = 3;
    Pile("tree_logArea_01").num = 9;
    rig->porters.StartLogTruckMoveToResAnim(true);
    EXPECT_EQ(truck.state, UIStevedoreState::MoveToRes);
    EXPECT_EQ(truck.tarAreaID, "tree_logArea_03");
    EXPECT_THAT(Names(trucks.startStorageList), ElementsAre("tree_logArea_03"));
    Step(2);  // loads 3 there and leaves for the next pile, which is empty
    EXPECT_EQ(Pile("tree_logArea_03").num, 0);
    EXPECT_EQ(truck.num, 3);
    EXPECT_EQ(truck.tarAreaID, "tree_logArea_02");
    Step(1);
    EXPECT_EQ(truck.tarAreaID, "tree_logArea_01");
    Step(2);  // room for 5 of the 9
    EXPECT_EQ(truck.num, 8);
    EXPECT_EQ(Pile("tree_logArea_01").num, 4);
    EXPECT_EQ(truck.state, UIStevedoreState::MoveBack);
    EXPECT_EQ(truck.tarAreaID, TestSupport::StandardLayout::LogStorage);
    EXPECT_TRUE(trucks.startStorageList.empty());
    Step(2);
    EXPECT_EQ(Pile(TestSupport::StandardLayout::LogStorage).num, 8);
    EXPECT_EQ(truck.num, 0);
}

// Two trucks never stand at one pile: the second waits where it is and moves on once the next pile is free,
// freeing the one it leaves.
TEST_F(VehicleTest, ALogTruckWaitsForTheNextPile) {
    PorterDetailInfo& trucks = Route(0);
    Stevedore second = trucks.stevedores[0];
    second.ID += 1;
    trucks.stevedores.push_back(second);
    Stevedore& a = trucks.stevedores[0];
    Stevedore& b = trucks.stevedores[1];
    Pile("tree_logArea_03").num = 2;
    Pile("tree_logArea_02").num = 2;
    a.state = UIStevedoreState::GetRes;  // loading at the second pile
    a.tarAreaID = "tree_logArea_02";
    trucks.startStorageList.push_back("tree_logArea_02");
    b.state = UIStevedoreState::GetRes;  // done at the first pile
    b.tarAreaID = "tree_logArea_03";
    trucks.startStorageList.push_back("tree_logArea_03");

    rig->porters.EndStevedoreGetResAnim(trucks.areaID, b.ID);
    EXPECT_EQ(b.state, UIStevedoreState::WaitForMoveToRes);
    EXPECT_TRUE(scene->Requests(UIAnimType::Porter).empty());
    rig->porters.StartLogTruckMoveToResAnim(true);
    EXPECT_EQ(b.state, UIStevedoreState::WaitForMoveToRes);  // the pile is still taken

    rig->porters.EndStevedoreGetResAnim(trucks.areaID, a.ID);  // a moves on to the last pile
    EXPECT_EQ(a.tarAreaID, "tree_logArea_01");
    rig->porters.StartLogTruckMoveToResAnim(true);
    EXPECT_EQ(b.state, UIStevedoreState::MoveToRes);
    EXPECT_EQ(b.fromAreaID, "tree_logArea_03");
    EXPECT_EQ(b.tarAreaID, "tree_logArea_02");
    EXPECT_THAT(Names(trucks.startStorageList), ElementsAre("tree_logArea_01", "tree_logArea_02"));
}

}  // namespace
