/*
 * Drives the cutting and peeling controls through saved records and animation requests, and checks
 * the clips, positions, machine states and answers that follow. Saw and Peeler write records into
 * the save, InitData then restores the floor from them, and Request changes an operator and
 * triggers the start event. Answers collect in ends, which tests clear between requests so that
 * the first entry belongs to the latest one. Records have to exist before InitData, since the
 * restore tests read their results straight after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/WallClock.h"
#include "events/AnimStartEvent.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "save/CuttingDetailInfo.h"
#include "save/PeelingDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/BaseSaveArea.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/CuttingControl.h"
#include "scene/CuttingMachineH.h"
#include "scene/CuttingMachineV.h"
#include "scene/PeelingControl.h"
#include "scene/WoodPeel.h"
#include "scene/actors/Golds.h"
#include "support/LogCapture.h"
#include "support/MachineFloor.h"

using namespace Brenlow::Game;
using Brenlow::UI::CuttingDetailInfo;
using Brenlow::UI::Operator;
using Brenlow::UI::PeelingDetailInfo;
using Brenlow::UI::UIBuildingState;
using Brenlow::UI::UIOperatorState;
using S = UIOperatorState;

namespace {

// Name of the clip on track 0. A null skeleton, a missing state, a free track and an empty entry
// all give an empty string, so a comparison fails cleanly instead of crashing.
std::string Clip(Engine::SkeletonAnimation* s) {
    Engine::TrackEntry* e = s && s->state() ? s->state()->GetCurrent(0) : nullptr;
    return e && !e->isEmpty() ? e->animationName() : "";
}
std::string BodyClip(FactoryWorker* w) {
    Engine::Transform* t = w->transform()->Find("Sort/Pic/Body");
    return Clip(t ? t->gameObject()->GetComponent<Engine::SkeletonAnimation>() : nullptr);
}
// Depth is dropped from both points, so a worker counts as arrived by its place on the map plane
// even if its z differs from the target's.
float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    return Engine::Vector3::Distance({a.x, a.y, 0}, {b.x, b.y, 0});
}
// Asks for the whole chain of parents, so an active object under a hidden parent counts as not
// shown.
bool Shown(Engine::Component* c) {
    return c->gameObject()->activeInHierarchy();
}

// The cutting and peeling controls on the shipped floor, with saved machines made by the test.
class FactoryControlTest : public TestSupport::MachineFloorTest {
protected:
    void SetUp() override {
        MachineFloorTest::SetUp();
        save = Brenlow::UI::SaveInfoManager::I();
        // Both sets are emptied so that the floor holds only the records a test makes. The
        // controls are added here but not initialised; each test calls InitData itself once its
        // records are ready.
        save->CuttingInfo_Save(Brenlow::UI::CuttingInfoSet{});
        save->PeelingInfo_Save(Brenlow::UI::PeelingInfoSet{});
        cutting = root->Add<CuttingControl>();
        peeling = root->Add<PeelingControl>();
        peel = Find<WoodPeel>("woodPeel_01");
        sawH = Find<CuttingMachineH>("cut_h_01");
        sawV = Find<CuttingMachineV>("cut_v_01");
        ASSERT_TRUE(peel && sawH && sawV);
    }
    template <class Info>
    static void Fill(Info& info, const std::string& key, int level, S state, const std::string& target) {
        info.areaID = key;
        info.level = level;
        // Every record starts as an unlocked machine; a test that needs a locked one or one under
        // construction overwrites the state after this call.
        info.state = UIBuildingState::Unlock;
        Operator op;
        op.areaID = key;
        op.state = state;
        op.tarAreaID = target;
        info.mOperator = op;
    }
    CuttingDetailInfo& Saw(const std::string& key, int level = 1, S state = S::Free,
                           const std::string& target = "") {
        // Indexing creates the record on first use and the reference points into the save itself,
        // so later changes through it are what InitData and TryGet see. Calling again with the
        // same key overwrites the level, state and operator.
        CuttingDetailInfo& info = (*save->CuttingInfo_Save())[key];
        Fill(info, key, level, state, target);
        return info;
    }
    PeelingDetailInfo& Peeler(const std::string& key, int level = 1, S state = S::Free,
                              const std::string& target = "") {
        PeelingDetailInfo& info = (*save->PeelingInfo_Save())[key];
        Fill(info, key, level, state, target);
        return info;
    }
    // The request the simulation sends for the operator's state (type = state - 1).
    template <class Ctx, class Info>
    std::shared_ptr<Ctx> Request(Info& info, S state, const std::string& target) {
        // The saved operator is changed along with the request, so the record behind detailInfo
        // agrees with the type being sent.
        info.mOperator->state = state;
        info.mOperator->tarAreaID = target;
        auto data = std::make_shared<Ctx>();
        data->areaID = info.areaID;
        // The context points at the saved record rather than a copy, so that record must stay in
        // the save until the request has been answered.
        data->detailInfo = &info;
        data->type = static_cast<FactoryAnimType>(static_cast<int>(state) - 1);
        // Taken before the trigger, so work done inside the event call already counts towards the
        // measured time.
        requestTime = Now();
        AnimStartEvent::Trigger(Ctx::Kind, data);
        return data;
    }
    BaseSaveArea* Pile(const std::string& key) { return Find<BaseSaveArea>(key); }

    Brenlow::UI::SaveInfoManager* save = nullptr;
    CuttingControl* cutting = nullptr;
    PeelingControl* peeling = nullptr;
    WoodPeel* peel = nullptr;
    CuttingMachineH* sawH = nullptr;
    CuttingMachineV* sawV = nullptr;
    TestSupport::HeardEnds ends;
    double requestTime = 0;
};

// One step at 30 frames per second. An answer can only be noticed on a step, so the upper bounds
// below allow one frame beyond the nominal wait.
constexpr double Frame = 1.0 / 30.0;

// Each operator state plays its steps and is answered once, with the very record, at its moment. The
// mobile worker starts where its walk ends where timing is measured, so the waits show exactly.
TEST_F(FactoryControlTest, EveryOperatorStateOfBothFamiliesPlaysItsStepsAndAnswersAtItsMoment) {
    Saw("cut_h_01", 1);
    Peeler("woodPeel_01", 1);
    cutting->InitData();
    peeling->InitData();
    struct Family {
        const char* name;
        FactoryMachine* machine;
        const char* in;
        const char* out;
        // Seconds from the request to the answer at the log pile, and from the request to the
        // machine going idle.
        double fetchWait, idleWait;
        const char* carryIdle;  // the mobile worker's clip when it stands at the output pile
    };
    const Family families[] = {
        {"saw", sawH, "cut_h_01_res", "cut_h_01_pro", 0.23, 0.233, "idle_banyun2"},
        {"peeler", peel, "woodPeel_01_res", "woodPeel_01_pro", 0.3, 0.333, "zou_banyun2"},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        FactoryWorker* mobile = f.machine->MobileWorker();
        // Picks the context type by machine but returns the common base pointer, which lets the
        // same steps serve both families and compare the answer's context with it.
        auto request = [&](S state, const std::string& target) -> std::shared_ptr<AnimEventContext> {
            if (f.machine == peel)
                return Request<PeelingAnimContext>(*save->PeelingInfo_Save()->TryGet("woodPeel_01"), state,
                                                   target);
            return Request<CuttingAnimContext>(*save->CuttingInfo_Save()->TryGet("cut_h_01"), state, target);
        };
        auto answered = [&] { return !ends.all.empty(); };

        // 1: at the log pile at once; answered after the fetch wait, whatever the pick-up clip does.
        ends.all.clear();
        mobile->transform()->SetPosition(FactoryControl::FetchPoint(*Pile(f.in)));
        auto data = request(S::MoveToRes, f.in);
        // A search that may match only at position 0 is a prefix test, so any pick-up clip whose
        // name begins with banqi passes.
        EXPECT_EQ(BodyClip(mobile).rfind("banqi", 0), 0u) << BodyClip(mobile);
        ASSERT_TRUE(StepUntil(answered));
        // This compares pointers: the answer must carry the same context object that was sent, not
        // an equal copy.
        EXPECT_EQ(ends.all[0].context, data);
        // For the saw the window runs from 0.23 to about 0.263 s. With 1/30 s steps the seventh,
        // at 0.2333, is the first inside it. The peeler's 0.3 is exactly nine steps, which is why
        // the tolerance for rounding is needed.
        EXPECT_GE(ends.all[0].time - requestTime, f.fetchWait - 1e-6);
        EXPECT_LT(ends.all[0].time - requestTime, f.fetchWait + Frame + 1e-6);

        // 2: back to the machine, the log put down, the machine loads it; answered when it has.
        ends.all.clear();
        data = request(S::MoveBack, "");
        // Loading is a passing state that is over by the time of the answer, so it is sampled on
        // every step and remembered.
        bool sawLoading = false;
        ASSERT_TRUE(StepUntil([&] {
            sawLoading = sawLoading || f.machine->IsPutDown();
            return answered();
        }));
        EXPECT_TRUE(sawLoading);
        EXPECT_FALSE(f.machine->IsPutDown());
        EXPECT_LT(Distance(mobile->transform()->position(), f.machine->GetTargetPos()), 0.01f);

        // 3: work; answered with the coin pop-up when the work clip ends.
        ends.all.clear();
        data = request(S::Producing, "");
        EXPECT_TRUE(f.machine->IsDoing());
        EXPECT_EQ(Clip(f.machine->GetCurSkeleton()), "start_lv1");
        ASSERT_TRUE(StepUntil(answered));
        EXPECT_FALSE(f.machine->IsDoing());
        std::vector<Golds*> golds;
        // The coin is looked up among all pop-ups below the root, and one that is visible is
        // enough; this does not tie it to the machine under test.
        root->gameObject()->GetComponentsInChildren<Golds>(golds);
        bool coin = false;
        for (Golds* g : golds) coin = coin || Shown(g);
        EXPECT_TRUE(coin) << "the coin pop-up shows with the answer";

        // 4: the machine goes idle after the idle wait; answered on arrival at the output pile.
        ends.all.clear();
        // The previous step left the machine idle. It is set working again, or the wait for it to
        // go idle would succeed at once and measure nothing.
        f.machine->FixWorkState(true, true, {});
        data = request(S::MoveToStorage, f.out);
        ASSERT_TRUE(StepUntil([&] { return !f.machine->IsDoing(); }));
        // Measured on the first step that finds the machine idle, before the worker's arrival:
        // about 0.233 to 0.267 s for the saw.
        EXPECT_GE(Now() - requestTime, f.idleWait - 1e-6);
        EXPECT_LT(Now() - requestTime, f.idleWait + Frame + 1e-6);
        ASSERT_TRUE(StepUntil(answered));
        EXPECT_LT(Distance(mobile->transform()->position(), FactoryControl::StorePoint(*Pile(f.out))), 0.01f);
        EXPECT_EQ(BodyClip(mobile), f.carryIdle);

        // 5: put down; answered 0.5 s later.
        ends.all.clear();
        data = request(S::PutInStorage, f.out);
        ASSERT_TRUE(StepUntil(answered));
        EXPECT_GE(ends.all[0].time - requestTime, 0.5 - 1e-6);
        EXPECT_LT(ends.all[0].time - requestTime, 0.5 + Frame + 1e-6);

        // 6: wait at the output pile; answered on arrival.
        ends.all.clear();
        // The worker already stands at the output pile after the last step. Moving it back to the
        // machine gives it a way to walk, so an answer inside the request would show up as an
        // error.
        mobile->transform()->SetPosition(f.machine->GetTargetPos());
        data = request(S::WaitPutInStorage, f.out);
        EXPECT_TRUE(ends.all.empty());
        ASSERT_TRUE(StepUntil(answered));
        EXPECT_LT(Distance(mobile->transform()->position(), Pile(f.out)->GetStartPosition()), 0.01f);

        // Free and Relax play and answer nothing.
        ends.all.clear();
        request(S::Free, "");
        request(S::Relax, "");
        // Thirty steps leave time for a late answer to arrive before the list is declared empty.
        Step(30);
        EXPECT_TRUE(ends.all.empty());
    }
}

// Where the two lines' records differ, each line plays its own way: whether the machine goes idle as the
// worker sets off for a log, whether the worker idles once it has loaded the machine, whether it turns
// to put the product down, and where it waits for a full pile that is turned.
TEST_F(FactoryControlTest, EachLinePlaysItsOwnWayWhereTheLinesDiffer) {
    Saw("cut_h_01", 1);
    Peeler("woodPeel_01", 1);
    cutting->InitData();
    peeling->InitData();
    struct Line {
        const char* name;
        FactoryMachine* machine;
        const char* in;
        const char* out;
        bool idlesOnFetch;
        const char* afterLoading;  // the mobile worker's clip once the machine has taken the log
        bool turnsToPutDown;
        bool waitsAtPileStart;
    };
    const Line lines[] = {
        {"saw", sawH, "cut_h_01_res", "cut_h_01_pro", false, "idle", true, true},
        {"peeler", peel, "woodPeel_01_res", "woodPeel_01_pro", true, "fangxia", false, false},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.name);
        FactoryWorker* mobile = l.machine->MobileWorker();
        auto request = [&](S state, const std::string& target) {
            // Clearing inside the helper means answered() can only be satisfied by the request
            // just sent.
            ends.all.clear();
            if (l.machine == peel)
                Request<PeelingAnimContext>(*save->PeelingInfo_Save()->TryGet("woodPeel_01"), state, target);
            else
                Request<CuttingAnimContext>(*save->CuttingInfo_Save()->TryGet("cut_h_01"), state, target);
        };
        auto answered = [&] { return !ends.all.empty(); };
        // A positive x scale on the body means facing right; a missing body reads as not facing
        // right.
        auto facesRight = [&] {
            Engine::Transform* body = mobile->transform()->Find("Sort/Pic/Body");
            return body && body->localScale().x > 0.0f;
        };

        // The machine has to be working before the request, otherwise both lines would look idle
        // and the difference could not be seen.
        l.machine->FixWorkState(true, true, {});
        request(S::MoveToRes, l.in);
        EXPECT_EQ(l.machine->IsDoing(), !l.idlesOnFetch);
        ASSERT_TRUE(StepUntil(answered));

        request(S::MoveBack, "");
        ASSERT_TRUE(StepUntil(answered));
        EXPECT_EQ(BodyClip(mobile), l.afterLoading);

        // The worker is turned away first, so facing right afterwards can only come from the
        // request. The saw's worker turns back, the peeler's stays as it was.
        mobile->FixOrientation(-1);
        request(S::PutInStorage, l.out);
        EXPECT_EQ(facesRight(), l.turnsToPutDown);
        ASSERT_TRUE(StepUntil(answered));

        BaseSaveArea* pile = Pile(l.out);
        // Half a turn about y swaps the pile's ends, which separates the two candidate waiting
        // places. Unturned they coincide and the distance check could not tell the lines apart.
        pile->transform()->SetLocalEulerAngles({0, 180, 0});
        ASSERT_NE(FactoryControl::StorePoint(*pile), pile->GetStartPosition());
        request(S::WaitPutInStorage, l.out);
        ASSERT_TRUE(StepUntil(answered));
        const Engine::Vector3 wait =
            l.waitsAtPileStart ? pile->GetStartPosition() : FactoryControl::StorePoint(*pile);
        EXPECT_LT(Distance(mobile->transform()->position(), wait), 0.01f);
    }
}

TEST_F(FactoryControlTest, TheSawsCarryTheOtherGoodAndATurnedPileSwapsItsEnds) {
    Saw("cut_h_01", 1);
    Saw("cut_v_01", 1);
    cutting->InitData();
    // The mobile worker of the vertical saw carries planks, the horizontal one's strips.
    for (auto [machine, clip] : {std::pair<CuttingMachine*, const char*>{sawV, "banqi3"}, {sawH, "banqi2"}}) {
        // The clip is read without a step in between, so the carried good must be chosen while the
        // request is handled.
        Request<CuttingAnimContext>(*save->CuttingInfo_Save()->TryGet(machine->key()), S::MoveToStorage,
                                    machine->key() + "_pro");
        EXPECT_EQ(BodyClip(machine->MobileWorker()), clip) << machine->key();
    }
    BaseSaveArea* pile = Pile("cut_h_01_res");
    // Unturned, logs are fetched at the end position and goods stored at the start; after the half
    // turn below the two exchange roles.
    EXPECT_EQ(FactoryControl::FetchPoint(*pile), pile->GetEndPosition());
    EXPECT_EQ(FactoryControl::StorePoint(*pile), pile->GetStartPosition());
    pile->transform()->SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(FactoryControl::FetchPoint(*pile), pile->GetStartPosition());
    EXPECT_EQ(FactoryControl::StorePoint(*pile), pile->GetEndPosition());
    // A group hands out the pile chosen for taking or putting.
    auto* group = Find<BaseSaveAreaGroup>("plankStorage_01");
    ASSERT_TRUE(group);
    EXPECT_EQ(FactoryControl::PileOf(group, true), group->GetNotEmptyAndLeastArea(true));
    // A saw is neither a pile nor a group, so there is no pile to hand out and the result is null.
    EXPECT_EQ(FactoryControl::PileOf(sawH, true), nullptr);
}

TEST_F(FactoryControlTest, RestoreShowsTheSavedLookPilesSpeedAndBuildStateAndReplaysTheOperator) {
    struct Case {
        const char* key;
        int level, skin;
        UIBuildingState state;
        // The value GetLevel must return, which is not the saved level: the peeler at level 5 with
        // skin 3 gives 4, and level 0 gives 0 despite the same skin.
        int look;
    };
    const Case cases[] = {
        {"cut_h_01", 3, 0, UIBuildingState::Unlock, 1},
        {"cut_v_01", 2, 4, UIBuildingState::Unlock, 1},
        {"woodPeel_01", 5, 3, UIBuildingState::Unlock, 4},
        {"woodPeel_02", 0, 3, UIBuildingState::Locked, 0},
    };
    for (const Case& c : cases) {
        // The two record types share only their base, so the key's prefix picks the maker and the
        // reference to the base lets skin and state be set in one place.
        Brenlow::UI::BaseDetailInfo& info =
            std::string(c.key).rfind("cut", 0) == 0
                ? static_cast<Brenlow::UI::BaseDetailInfo&>(Saw(c.key, c.level))
                : Peeler(c.key, c.level);
        info.skinID = c.skin;
        info.state = c.state;
    }
    // A saw under construction whose time ran out while the game was closed, with a manager's bonus.
    CuttingDetailInfo& v = *save->CuttingInfo_Save()->TryGet("cut_v_01");
    v.state = UIBuildingState::Build;
    // The end lies 40 s in the past and the countdown must read -40 below, so restoring keeps the
    // overdue time instead of stopping at 0.
    v.buildOverTime = 1'700'000'000 - 40;
    v.buildTotalTime = 300;
    // The bonus is a percentage: with the ratio counted as 1, fifty percent more gives the 1.5
    // expected at the end.
    v.managerSpeedAddition = 50;
    v.speedRatio = 0;
    cutting->InitData();
    peeling->InitData();
    for (const Case& c : cases) {
        auto* m = Find<FactoryMachine>(c.key);
        EXPECT_EQ(m->GetLevel(), c.look) << c.key;
        // Only woodPeel_02 is at level 0, so its piles must be hidden while those of the other
        // three machines are active.
        for (const std::string& pile : m->saveAreakey())
            EXPECT_EQ(Find<BaseVarRes>(pile)->gameObject()->activeSelf(), c.level != 0) << pile;
    }
    auto* countdown = sawV->transform()->Find("TimeDown")->gameObject()->GetComponent<BuildTimeDown>();
    EXPECT_TRUE(Shown(countdown));
    EXPECT_FLOAT_EQ(countdown->curTime(), -40.0f);
    EXPECT_TRUE(sawV->transform()->Find("Build")->gameObject()->activeInHierarchy());
    EXPECT_FALSE(sawV->GetFixCutWorker()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(sawV->speedRatio(), 1.0f) << "a saved ratio of 0 counts as 1";
    EXPECT_FLOAT_EQ(sawV->GetSpeedUpRatio(), 1.5f);
}

TEST_F(FactoryControlTest, RestoreReplaysTheInterruptedStepButNotAFreeOrRelaxingOperator) {
    // Two of the four operators were interrupted in a step that has to be replayed, the waiting
    // saw and the producing peeler; Relax and Free must stay silent.
    Saw("cut_h_01", 1, S::WaitPutInStorage, "cut_h_01_pro");
    Saw("cut_v_01", 1, S::Relax);
    Peeler("woodPeel_01", 1, S::Producing);
    Peeler("woodPeel_02", 1, S::Free);
    cutting->InitData();
    peeling->InitData();
    EXPECT_TRUE(peel->IsDoing()) << "the peeler works again";
    ASSERT_TRUE(StepUntil([&] { return ends.all.size() >= 2; }));
    // Two more seconds' worth of 1/30 s steps give a wrongly replayed Relax or Free the chance to
    // answer, which the exact count of two would then reveal.
    Step(60);
    ASSERT_EQ(ends.all.size(), 2u);
    for (const auto& end : ends.all) {
        // The order of the two answers is not fixed, so each is recognised by its kind.
        if (end.kind == UIAnimType::Cutting) {
            auto* c = dynamic_cast<CuttingAnimContext*>(end.context.get());
            ASSERT_TRUE(c);
            EXPECT_EQ(c->areaID, "cut_h_01");
            EXPECT_EQ(c->type, FactoryAnimType::WaitPutInStorage);
            EXPECT_LT(Distance(sawH->GetDyCutWorker()->transform()->position(),
                               Pile("cut_h_01_pro")->GetStartPosition()),
                      0.01f);
        } else {
            auto* p = dynamic_cast<PeelingAnimContext*>(end.context.get());
            ASSERT_TRUE(p);
            EXPECT_EQ(p->areaID, "woodPeel_01");
            EXPECT_EQ(p->type, FactoryAnimType::Producing);
        }
    }
}

// A request the floor cannot play is logged, sent to the native exception log and still answered, the
// next frame, so the machine's cycle goes on; the worker does not walk off to the world's origin.
TEST_F(FactoryControlTest, ARequestForNoMachineOrNoPileIsLoggedAndAnsweredUnplayed) {
    Saw("cut_h_01", 1);
    Peeler("woodPeel_01", 1);
    // Both are cutting records without a matching saw on the floor: the first key names no
    // machine, the second names a peeler.
    CuttingDetailInfo& ghost = Saw("cut_h_09", 1);
    CuttingDetailInfo& wrongKind = Saw("woodPeel_02", 1);
    cutting->InitData();
    peeling->InitData();
    struct Case {
        // Wrapped in a function so that nothing is sent until the loop has cleared the answers and
        // started capturing the log.
        std::function<void()> send;
        const char* log;
    };
    // Read after InitData, so the comparison at the end covers just the four requests and shows
    // that none of them moved this worker.
    const Engine::Vector3 start = peel->GetDyPeelWorker()->transform()->position();
    const Case cases[] = {
        {[&] { Request<CuttingAnimContext>(ghost, S::MoveBack, ""); }, "no machine cut_h_09"},
        {[&] { Request<CuttingAnimContext>(wrongKind, S::MoveBack, ""); }, "is no machine of this kind"},
        {[&] {
             Request<PeelingAnimContext>(*save->PeelingInfo_Save()->TryGet("woodPeel_01"), S::MoveToStorage,
                                         "peeledStorage_09");
         },
         "no target area peeledStorage_09"},
        {[&] {
             // This target does exist, but it is the saw itself and not a pile, which is a
             // different failure from the unknown key above.
             Request<CuttingAnimContext>(*save->CuttingInfo_Save()->TryGet("cut_h_01"), S::MoveToRes,
                                         "cut_h_01");
         },
         "no storage pile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        ends.all.clear();
        // A fresh capture for each case keeps a message logged by an earlier one from satisfying
        // the checks.
        TestSupport::LogCapture capture;
        c.send();
        EXPECT_TRUE(ends.all.empty()) << "not inside the request";
        EXPECT_TRUE(capture.Has(Engine::LogType::Error, c.log));
        EXPECT_TRUE(capture.Has(Engine::LogType::Error, "SendLogException"));
        // Two steps cover the frame in which the answer is due and one more, so the count of one
        // also rules out a second answer right behind it.
        Step(2);
        ASSERT_EQ(ends.all.size(), 1u);
    }
    EXPECT_EQ(peel->GetDyPeelWorker()->transform()->position(), start);
}

}  // namespace
