/*
 * Runs the peeling and cutting machines through their work cycle and checks the operator's state,
 * the piles, the gold and the animation requests along the way. A test fills input piles, starts a
 * pass on rig->machines and calls Step(), which answers the pending requests and so moves an
 * operator one stage on. The same saved records are read and changed by the tests and the
 * machines, so references taken at the start show later changes. The last tests call the unlock,
 * product list and answer methods directly and listen for their events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "events/AreaEvent.h"
#include "events/RedDotEvent.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "platform/TimeUtility.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "support/ProductionTest.h"

namespace {

using namespace Brenlow::UI;
using ::testing::ElementsAre;
using TestSupport::ProductionLayout;

class MachineTest : public TestSupport::ProductionTest {
protected:
    // Returns a reference into the machine's own record, so a test can also change the operator
    // through it, as the bubble test does. The machine must have an operator, since the pointer is
    // not checked.
    Operator& PeelOperator() { return *Peeling().mOperator; }
    Operator& PlankOperator() { return *Cutting(ProductionLayout::CuttingPlank).mOperator; }
    // Picks the requests of one kind whose context has the wanted class and stage, in the order
    // the scene lists them. The dynamic_cast gives null for another context class and such entries
    // are skipped. The pointers are borrowed from the scene's list.
    template <class Context>
    std::vector<Context*> Requests(UIAnimType kind, FactoryAnimType type) {
        std::vector<Context*> out;
        for (const auto& m : scene->Requests(kind))
            if (auto* c = dynamic_cast<Context*>(m.context.get()); c && c->type == type) out.push_back(c);
        return out;
    }
};

// One cycle: fetch a unit, carry it to the machine, produce (gold), carry the output and put it in. The
// operator then walks back free; that walk's answer starts nothing, the next fetch pass does.
TEST_F(MachineTest, APeelingCycle) {
    StorageProp& in = Pile(ProductionLayout::PeelingIn);
    StorageProp& out = Pile(ProductionLayout::PeelingOut);
    in.num = 3;
    // Gold is compared with this starting amount, so the test does not depend on what the player
    // begins with.
    const BigNum before = PropsHelper::GetGoldNum();
    rig->machines.StartGetResForPeelingAnim(true);
    EXPECT_EQ(PeelOperator().state, UIOperatorState::MoveToRes);
    EXPECT_EQ(PeelOperator().tarAreaID, ProductionLayout::PeelingIn);
    EXPECT_EQ(in.num, 3);  // a fetch reserves nothing

    // The first answer is the arrival at the input pile: the unit leaves the pile here (3 to 2),
    // not when the walk was started.
    Step();
    EXPECT_EQ(PeelOperator().state, UIOperatorState::MoveBack);
    EXPECT_EQ(PeelOperator().tarAreaID, ProductionLayout::Peeling);
    EXPECT_EQ(in.num, 2);
    Step();
    EXPECT_EQ(PeelOperator().state, UIOperatorState::Producing);
    Step();
    // The third answer ends production. The 6 gold are paid now, two steps before the product is
    // counted in the output pile.
    EXPECT_EQ(PeelOperator().state, UIOperatorState::MoveToStorage);
    EXPECT_EQ(PropsHelper::GetGoldNum(), before + BigNum(6));
    const auto shown = Requests<PeelingAnimContext>(UIAnimType::Peeling, FactoryAnimType::MoveToStorage);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->coin, BigNum(6));
    EXPECT_EQ(shown[0]->detailInfo, &Peeling());
    Step();
    EXPECT_EQ(PeelOperator().state, UIOperatorState::PutInStorage);
    Step();
    // The output grows with the answer to the put-in stage, so it takes five steps from the start
    // of the fetch to the stored unit.
    EXPECT_EQ(out.num, 1);
    EXPECT_EQ(PeelOperator().state, UIOperatorState::Free);
    EXPECT_EQ(PeelOperator().tarAreaID, ProductionLayout::PeelingIn);
    // Two requests for one fetched unit: the walk of the fetch itself and the free walk back after
    // the put-in.
    EXPECT_EQ(Requests<PeelingAnimContext>(UIAnimType::Peeling, FactoryAnimType::MoveToGetRes).size(), 2u);
    // Further steps must leave the pile at 2. A fetch started by the walk back would show up here
    // as a lower count or another state.
    Step(3);
    EXPECT_EQ(PeelOperator().state, UIOperatorState::Free);
    EXPECT_EQ(in.num, 2);

    rig->machines.StartGetResForPeelingAnim(true);
    EXPECT_EQ(PeelOperator().state, UIOperatorState::MoveToRes);
}

// One input unit becomes 4 planks for 40 gold or 6 strips for 75. Both cases run in one fixture,
// so the gold is read afresh for each, while the two product counters are separate and can be
// compared from zero.
TEST_F(MachineTest, CuttingCyclesMakeTheirKindsOutput) {
    struct Case {
        const char* machine;
        const char* in;
        const char* out;
        int made;
        int gold;
        const char* counter;
    } cases[] = {
        {ProductionLayout::CuttingPlank, ProductionLayout::PlankIn, ProductionLayout::PlankOut, 4, 40,
         PlayerHelper::Add_Plank_SaveKey},
        {ProductionLayout::CuttingStrip, ProductionLayout::StripIn, ProductionLayout::StripOut, 6, 75,
         PlayerHelper::Add_Strip_SaveKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        Pile(c.in).num = 1;
        const BigNum before = PropsHelper::GetGoldNum();
        rig->machines.StartGetResForCuttingAnim(true);
        // Five answers make a whole cycle: reach the pile, return, produce, carry to storage, put
        // in.
        Step(5);
        EXPECT_EQ(Pile(c.in).num, 0);
        EXPECT_EQ(Pile(c.out).num, c.made);
        EXPECT_EQ(PropsHelper::GetGoldNum(), before + BigNum(c.gold));
        // The counter goes up by units made, not by cycles: one plank cycle adds 4.
        EXPECT_EQ(PlayerHelper::GetTarDataCount(c.counter, 0), c.made);
        EXPECT_EQ(Cutting(c.machine).mOperator->state, UIOperatorState::Free);
    }
}

// A manager's bonus raises the gold paid; a cutting request still shows the row's value.
TEST_F(MachineTest, AManagersBonusRaisesTheGold) {
    // The bonus is a percentage written straight into the area records, without hiring anyone: 25
    // gives a factor of 1.25, so 6 becomes 7.5 and 40 becomes 50.
    Peeling().managerCashAddition = 25;
    Cutting(ProductionLayout::CuttingPlank).managerCashAddition = 25;
    Pile(ProductionLayout::PeelingIn).num = 2;
    Pile(ProductionLayout::PlankIn).num = 2;
    const BigNum before = PropsHelper::GetGoldNum();
    rig->machines.StartGetResForPeelingAnim(true);
    rig->machines.StartGetResForCuttingAnim(true);
    // Three steps end just after production, when the gold has been paid and the carry request
    // carries the coin value. The second unit in each pile stays untouched.
    Step(3);
    EXPECT_EQ(PropsHelper::GetGoldNum(), before + BigNum(6) * 1.25f + BigNum(40) * 1.25f);
    const auto peel = Requests<PeelingAnimContext>(UIAnimType::Peeling, FactoryAnimType::MoveToStorage);
    const auto cut = Requests<CuttingAnimContext>(UIAnimType::Cutting, FactoryAnimType::MoveToStorage);
    ASSERT_EQ(peel.size(), 1u);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(peel[0]->coin, BigNum(6) * 1.25f);
    EXPECT_EQ(cut[0]->coin, BigNum(40));
}

// A full output holds the operator until the put-in pass finds room: one free unit for peeling, a whole
// cycle's output for cutting.
TEST_F(MachineTest, OperatorsWaitForRoomAtTheOutput) {
    // Strip cutting makes 6 units a cycle, so 5 free places still make the operator wait and 6 let
    // it go. Peeling makes one, so the limits are 0 and 1.
    struct Case {
        const char* machine;
        const char* in;
        const char* out;
        int freeWhenFull;  // free units that still make it wait
        int freeToGo;
    } cases[] = {
        {ProductionLayout::Peeling, ProductionLayout::PeelingIn, ProductionLayout::PeelingOut, 0, 1},
        {ProductionLayout::CuttingStrip, ProductionLayout::StripIn, ProductionLayout::StripOut, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine);
        // The std::string makes this a comparison of text; comparing two const char* values would
        // compare addresses.
        const bool peeling = std::string(c.machine) == ProductionLayout::Peeling;
        Operator& op = peeling ? PeelOperator() : *Cutting(c.machine).mOperator;
        StorageProp& out = Pile(c.out);
        Pile(c.in).num = 1;
        out.num = out.max - c.freeWhenFull;
        if (peeling)
            rig->machines.StartGetResForPeelingAnim(true);
        else
            rig->machines.StartGetResForCuttingAnim(true);
        // The fourth answer is the arrival at the output. With too little room it leads to the
        // wait instead of the put-in.
        Step(4);
        EXPECT_EQ(op.state, UIOperatorState::WaitPutInStorage);
        Step(2);  // the wait is a notice: no answer
        EXPECT_EQ(op.state, UIOperatorState::WaitPutInStorage);

        // The waiting operator is moved on by this pass, not by an answer, so the test has to call
        // it for the right kind of machine.
        auto pass = [&] {
            if (peeling)
                rig->machines.StartPeelingPutInStorageAnim(true);
            else
                rig->machines.StartCuttingPutInStorageAnim(true);
        };
        pass();
        EXPECT_EQ(op.state, UIOperatorState::WaitPutInStorage);
        // Leaves exactly the room one cycle needs. For strips that is max - 6, and the put-in then
        // fills the pile to max, which is checked below.
        out.num = out.max - c.freeToGo;
        pass();
        EXPECT_EQ(op.state, UIOperatorState::PutInStorage);
        EXPECT_EQ(op.tarAreaID, c.out);
        Step();
        EXPECT_EQ(out.num, out.max);
        EXPECT_EQ(op.state, UIOperatorState::Free);
    }
}

TEST_F(MachineTest, AnEmptyInputKeepsTheOperatorFree) {
    rig->machines.StartGetResForPeelingAnim(true);
    rig->machines.StartGetResForCuttingAnim(true);
    EXPECT_EQ(PeelOperator().state, UIOperatorState::Free);
    EXPECT_EQ(PlankOperator().state, UIOperatorState::Free);
    EXPECT_TRUE(scene->Requests().empty());
}

// A pausing bubble on the first machine's operator ends the whole pass: the second machine waits too.
TEST_F(MachineTest, APausingBubbleEndsTheFetchPass) {
    // Both inputs are stocked, so a strip operator that stays free can be held back by nothing but
    // the bubble on the plank machine.
    Pile(ProductionLayout::PlankIn).num = 1;
    Pile(ProductionLayout::StripIn).num = 1;
    // The operator's eventID has to name the saved event, and the event in turn is given the
    // operator's ID as text.
    PlankOperator().eventID = "bubble_1";
    AddBubbleEvent("bubble_1", 610004, ProductionLayout::CuttingPlank, std::to_string(PlankOperator().ID));
    rig->machines.StartGetResForCuttingAnim(true);
    EXPECT_EQ(PlankOperator().state, UIOperatorState::Relax);
    EXPECT_EQ(Cutting(ProductionLayout::CuttingStrip).mOperator->state, UIOperatorState::Free);

    save().EventDetailInfo_Save()->clear();  // the event is over
    // Clearing the saved events does not touch the operator, so the test itself takes it out of
    // Relax. The next pass then drops the stale eventID and sends both operators off.
    PlankOperator().state = UIOperatorState::Free;
    rig->machines.StartGetResForCuttingAnim(true);
    EXPECT_TRUE(PlankOperator().eventID.empty());
    EXPECT_EQ(PlankOperator().state, UIOperatorState::MoveToRes);
    EXPECT_EQ(Cutting(ProductionLayout::CuttingStrip).mOperator->state, UIOperatorState::MoveToRes);
}

// A construction ends when its time is up: the machine and both its piles unlock, and with notify the scene
// hears of all three.
TEST_F(MachineTest, ConstructionEndsWhenItsTimeIsUp) {
    // Puts a machine under construction that ends overIn seconds from now. It takes the base
    // record, so it serves both kinds of machine.
    auto build = [&](BaseDetailInfo& m, int64_t overIn) {
        m.state = UIBuildingState::Build;
        m.buildOverTime = TimeUtility::GetCurrentTimestamp() + overIn;
        m.buildTotalTime = 60;
    };
    CuttingDetailInfo& strip = Cutting(ProductionLayout::CuttingStrip);
    // Peeling has 10 seconds left, while the strip machine is due at once: an end time equal to
    // the current time counts as over.
    build(Peeling(), 10);
    build(strip, 0);
    save().StorageInfo_Save()->TryGet(ProductionLayout::StripIn)->state = UIBuildingState::Locked;
    save().StorageInfo_Save()->TryGet(ProductionLayout::StripOut)->state = UIBuildingState::Locked;
    TestSupport::Heard<AreaEvent> events;

    rig->machines.CheckPeelingUnlock(true);
    EXPECT_EQ(Peeling().state, UIBuildingState::Build);
    // The strip machine's time is already up, so with the key absent it is the tutorial step alone
    // that keeps it in Build. Once the key is stored, the same call unlocks it.
    Engine::PlayerPrefs::DeleteKey("TutorialSaveKeyTul_7");
    rig->machines.CheckCuttingUnlock(true);
    EXPECT_EQ(strip.state, UIBuildingState::Build);  // held by its tutorial step
    Engine::PlayerPrefs::SetString("TutorialSaveKeyTul_7", "1");
    rig->machines.CheckCuttingUnlock(true);
    EXPECT_EQ(strip.state, UIBuildingState::Unlock);
    EXPECT_EQ(strip.buildOverTime, 0);
    EXPECT_EQ(strip.buildTotalTime, 0);
    EXPECT_EQ(save().StorageInfo_Save()->TryGet(ProductionLayout::StripIn)->state, UIBuildingState::Unlock);
    EXPECT_EQ(save().StorageInfo_Save()->TryGet(ProductionLayout::StripOut)->state, UIBuildingState::Unlock);
    std::vector<std::string> unlocked;
    for (const AreaEvent& e : events.all)
        if (e.type == CommonEventType::Unlock) unlocked.push_back(e.areaID);
    // The order is part of the check: the machine first, then its output pile, then its input
    // pile.
    EXPECT_THAT(unlocked, ElementsAre(ProductionLayout::CuttingStrip, ProductionLayout::StripOut,
                                      ProductionLayout::StripIn));

    AdvanceSeconds(10);
    rig->machines.CheckPeelingUnlock(false);  // as at start-up: no events
    EXPECT_EQ(Peeling().state, UIBuildingState::Unlock);
    // Still the three events from the strip machine. The count covers AreaEvents of other types
    // too, so the silent unlock published none.
    EXPECT_EQ(events.all.size(), 3u);
}

// Each product of the working cutting machines is listed once; a machine under construction joins when it
// is unlocked, and the order hint lights while no order is in making.
TEST_F(MachineTest, TheListOfMakeableProducts) {
    EXPECT_THAT(rig->availableProductList, ElementsAre(101003, 101004));
    // A second refresh over a filled list must not enter the products twice.
    rig->machines.RefreshProductList();
    EXPECT_THAT(rig->availableProductList, ElementsAre(101003, 101004));

    rig->availableProductList.clear();
    Cutting(ProductionLayout::CuttingPlank).state = UIBuildingState::Build;
    TestSupport::Heard<RedDotEvent> dots;
    rig->machines.RefreshProductList();
    EXPECT_THAT(rig->availableProductList, ElementsAre(101004));
    ASSERT_EQ(dots.all.size(), 1u);
    EXPECT_EQ(dots.all[0].type, RedDotType::Order);
    EXPECT_TRUE(dots.all[0].show);
    rig->machines.UnlockCutting(ProductionLayout::CuttingPlank, true);
    // The unlocked machine's product goes to the end, so the order is now the reverse of the one
    // at the start.
    EXPECT_THAT(rig->availableProductList, ElementsAre(101004, 101003));
}

// The names match no machine of the layout. Such calls have to return quietly, without raising a
// request.
TEST_F(MachineTest, AnswersForUnknownMachinesChangeNothing) {
    rig->machines.EndPeelingMoveToGetResAnim("woodPeel_99");
    rig->machines.EndCuttingProducingAnim("cut_x");
    rig->machines.UnlockPeeling("woodPeel_99", true);
    EXPECT_TRUE(scene->Requests().empty());
}

}  // namespace
