/*
 * Checks which AnimEndEvents SceneStandIn sends back for each AnimStartEvent, and after how many
 * frames. Table rows build a request, one parameterised test triggers it and steps the frames, and
 * a log of end events is compared with the steps the row expects. Separate tests cover copied
 * fields, delays, holds, flushing, chained requests and player actions. The scene and the log must
 * both exist before a request is triggered, because an answer can arrive inside the trigger call
 * itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventManager.h"
#include "events/anim/CuttingAnimContext.h"
#include "events/anim/ForestAnimContext.h"
#include "events/anim/ManagerAnimContext.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/PeelingAnimContext.h"
#include "events/anim/PorterAnimContext.h"
#include "events/anim/ReceptionAnimContext.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/anim/SpeedUpAnimContext.h"
#include "events/anim/StorageAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "save/PorterDetailInfo.h"
#include "save/Stevedore.h"
#include "save/Tree.h"
#include "save/UIPorterType.h"
#include "save/Worker.h"
#include "support/EngineTest.h"
#include "support/SceneStandIn.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::SceneStandIn;

// Holding the shared pointer keeps the record alive after the event is gone, so tests can read it
// and compare its identity with the request.
struct Heard {
    UIAnimType kind;
    std::shared_ptr<AnimEventContext> context;
};

// Listens for exactly its own lifetime, so a local instance needs no clean-up in the test body,
// even when an assert returns early.
class EndLog : public MMEventListener<AnimEndEvent> {
public:
    EndLog() { MMEventManager::AddListener<AnimEndEvent>(this); }
    ~EndLog() override { MMEventManager::RemoveListener<AnimEndEvent>(this); }
    void OnMMEvent(const AnimEndEvent& e) override { heard.push_back({e.animType, e.context}); }
    std::vector<Heard> heard;
};

// T is named by the caller and F deduced. The fill function sees the concrete type, while the
// result is the base pointer that events carry; StepOf casts it back.
template <class T, class F>
std::shared_ptr<AnimEventContext> Make(F&& fill) {
    auto c = std::make_shared<T>();
    c->areaID = "area";
    fill(*c);
    return c;
}

// One request and what the scene sends back for it: how many answers, and the step of each (as an int).
struct Case {
    const char* name;
    UIAnimType kind;
    // A function rather than a finished record, so each run builds a fresh request and no state
    // leaks between rows through a shared one.
    std::function<std::shared_ptr<AnimEventContext>()> request;
    // Listed in order of arrival; an empty list means the request must stay unanswered.
    std::vector<int> answerSteps;
    bool sameRecord;  // the first answer is the request's own record
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The step sits in a field called type in some contexts and state in others, so each concrete type
// is tried in turn. A context with no step, such as the storage one, gives -100, which no row
// expects.
int StepOf(const Heard& h) {
    if (auto* f = dynamic_cast<ForestAnimContext*>(h.context.get())) return static_cast<int>(f->type);
    if (auto* p = dynamic_cast<PorterAnimContext*>(h.context.get())) return static_cast<int>(p->type);
    if (auto* m = dynamic_cast<PeelingAnimContext*>(h.context.get())) return static_cast<int>(m->type);
    if (auto* m = dynamic_cast<CuttingAnimContext*>(h.context.get())) return static_cast<int>(m->type);
    if (auto* r = dynamic_cast<ReceptionAnimContext*>(h.context.get())) return static_cast<int>(r->type);
    if (auto* s = dynamic_cast<SpecialEventAnimContext*>(h.context.get())) return static_cast<int>(s->state);
    if (auto* m = dynamic_cast<MineralAnimContext*>(h.context.get())) return static_cast<int>(m->state);
    if (auto* t = dynamic_cast<TrainAnimContext*>(h.context.get())) return static_cast<int>(t->state);
    return -100;
}

// The two routes differ only in type, which is what changes the answer to GetRes: the log truck
// gets steps 10 and 1, the forklift only 1. They live at namespace scope because requests keep
// their addresses.
PorterDetailInfo logTruckRoute = [] {
    PorterDetailInfo r;
    r.type = UIPorterType::LogTruck;
    return r;
}();
PorterDetailInfo forkliftRoute = [] {
    PorterDetailInfo r;
    r.type = UIPorterType::Forklift;
    return r;
}();
Stevedore truck;
Tree tree;

// The returned lambda copies t because it runs long after this call has ended. The inner one may
// capture by reference, since Make calls it before returning.
auto ForestStep(ForestAnimType t) {
    return [t] { return Make<ForestAnimContext>([&](auto& c) { c.type = t, c.tree = &tree; }); };
}
// The route defaults to the forklift, so only the log-truck row has to name one.
auto PorterStep(PorterAnimType t, PorterDetailInfo* route = &forkliftRoute) {
    return [t, route] {
        return Make<PorterAnimContext>(
            [&](auto& c) { c.type = t, c.detailInfo = route, c.stevedore = &truck; });
    };
}
// T appears in no parameter, so callers must spell it out. Peeling and cutting share one step
// enum, and the row has to pair T with the matching event kind itself.
template <class T>
auto FactoryStep(FactoryAnimType t) {
    return [t] { return Make<T>([&](auto& c) { c.type = t; }); };
}
auto ReceptionStep(ReceptionAnimType t) {
    return [t] { return Make<ReceptionAnimContext>([&](auto& c) { c.type = t; }); };
}
// The id is the one PlayerActions taps, so the bubble can be found by it.
auto EventState(UIEventState s) {
    return [s] { return Make<SpecialEventAnimContext>([&](auto& c) { c.state = s, c.id = "e1"; }); };
}
auto CartState(MineralCaveAnimState s) {
    return [s] { return Make<MineralAnimContext>([&](auto& c) { c.state = s; }); };
}
auto TrainState(TrainAnimState s) {
    return [s] { return Make<TrainAnimContext>([&](auto& c) { c.state = s; }); };
}

using F = ForestAnimType;
using P = PorterAnimType;
using A = FactoryAnimType;
using R = ReceptionAnimType;
using K = UIAnimType;

// Steps are plain ints because the rows mix several enums. For example, LogTruckGetRes expects
// step 10, then step 1, and a first answer that is not the request's own record. For rows without
// answers the last flag is never looked at.
const Case kCases[] = {
    {"ForestCut", K::Forest, ForestStep(F::CuttingTree), {0}, false},
    {"ForestDown", K::Forest, ForestStep(F::CuttingDownTree), {1}, false},
    {"ForestWait", K::Forest, ForestStep(F::WaitCutting), {}, false},
    {"ForestPlant", K::Forest, ForestStep(F::StartPlanting), {3}, false},
    {"ForestGrow", K::Forest, ForestStep(F::StartGrowing), {}, false},
    {"ForestGrown", K::Forest, ForestStep(F::EndGrowing), {}, false},
    {"ForestAddHarvest", K::Forest, ForestStep(F::AddHarvest), {}, false},
    {"PorterToRes", K::Porter, PorterStep(P::MoveStevedoreToRes), {0}, true},
    {"ForkliftGetRes", K::Porter, PorterStep(P::GetRes), {1}, true},
    {"LogTruckGetRes", K::Porter, PorterStep(P::GetRes, &logTruckRoute), {10, 1}, false},
    {"PorterToTar", K::Porter, PorterStep(P::MoveStevedoreToTar), {2}, true},
    {"PorterPutDown", K::Porter, PorterStep(P::PutDown), {3}, true},
    {"PorterWaitPutDown", K::Porter, PorterStep(P::WaitPutDown), {}, false},
    {"PorterStop", K::Porter, PorterStep(P::StopMove), {}, false},
    {"PorterStart", K::Porter, PorterStep(P::StartMove), {}, false},
    {"PorterWalkToWait", K::Porter, PorterStep(P::WalkToWaitPlace), {9}, true},
    {"PeelingGetRes", K::Peeling, FactoryStep<PeelingAnimContext>(A::MoveToGetRes), {0}, true},
    {"PeelingProduce", K::Peeling, FactoryStep<PeelingAnimContext>(A::Producing), {2}, true},
    {"PeelingPutIn", K::Peeling, FactoryStep<PeelingAnimContext>(A::PutInStorage), {4}, true},
    {"PeelingWaitPutIn", K::Peeling, FactoryStep<PeelingAnimContext>(A::WaitPutInStorage), {}, false},
    {"CuttingBack", K::Cutting, FactoryStep<CuttingAnimContext>(A::MoveBackToProduce), {1}, true},
    {"CuttingToStorage", K::Cutting, FactoryStep<CuttingAnimContext>(A::MoveToStorage), {3}, true},
    {"CuttingWaitPutIn", K::Cutting, FactoryStep<CuttingAnimContext>(A::WaitPutInStorage), {}, false},
    {"ReceptionPreComplete", K::Reception, ReceptionStep(R::PreComplete), {9, 12}, true},
    {"ReceptionAutoComplete", K::Reception, ReceptionStep(R::CompleteAutoOrder), {12}, false},
    {"ReceptionCreate", K::Reception, ReceptionStep(R::CreateOrder), {}, false},
    {"ReceptionComplete", K::Reception, ReceptionStep(R::Complete), {}, false},
    {"ReceptionTradeBusBack", K::Reception, ReceptionStep(R::TradeBusBack), {}, false},
    {"VisitorEnters", K::SpecialEvent, EventState(UIEventState::Enter), {0}, true},
    {"BubbleStarts", K::SpecialEvent, EventState(UIEventState::Start), {}, false},
    {"CartIdle", K::Mineral, CartState(MineralCaveAnimState::Free), {}, false},
    {"CartWaitUnlock", K::Mineral, CartState(MineralCaveAnimState::WaitUnlock), {}, false},
    {"CartToTrain", K::Mineral, CartState(MineralCaveAnimState::MoveToTar), {1}, true},
    {"CartUnloads", K::Mineral, CartState(MineralCaveAnimState::PutDownRes), {2}, true},
    {"CartBack", K::Mineral, CartState(MineralCaveAnimState::Back), {3}, true},
    {"TrainLeaves", K::Train, TrainState(TrainAnimState::Leave), {1}, true},
    {"TrainWaits", K::Train, TrainState(TrainAnimState::WaitForback), {}, false},
    {"TrainBack", K::Train, TrainState(TrainAnimState::Back), {3}, true},
    {"TrainReward", K::Train, TrainState(TrainAnimState::Reward), {}, false},
    {"TrainUnlockBack", K::Train, TrainState(TrainAnimState::UnlockBack), {5}, true},
    {"Storage", K::Storage, [] { return Make<StorageAnimContext>([](auto&) {}); }, {}, false},
    {"SpeedUp", K::SpeedUp, [] { return Make<SpeedUpAnimContext>([](auto&) {}); }, {}, false},
    {"Manager", K::Manager, [] { return Make<ManagerAnimContext>([](auto&) {}); }, {}, false},
};

// Combines the engine fixture with the row parameter; GoogleTest builds a new fixture for every
// row, so rows do not share a scene.
class SceneStandInAnswers : public TestSupport::EngineTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SceneStandInAnswers, AsTheSceneDoes) {
    const Case& c = GetParam();
    SceneStandIn* scene = SceneStandIn::Create(3);
    EndLog log;
    std::shared_ptr<AnimEventContext> request = c.request();
    AnimStartEvent::Trigger(c.kind, request);

    // UnlockBack is answered at once; everything else waits its three frames.
    const bool atOnce = c.kind == K::Train && c.answerSteps == std::vector<int>{5};
    // Two frames with an empty log prove the answer does not come early; the third is when it
    // falls due. UnlockBack skips this because its answer is already in the log.
    if (!atOnce) {
        Step(2);
        EXPECT_TRUE(log.heard.empty());
        Step(1);
    }
    // A truck back after its hand-over takes one more delay.
    if (c.answerSteps.size() == 2 && c.answerSteps[1] == 12) {
        ASSERT_EQ(log.heard.size(), 1u);
        Step(3);
    }
    // Five further frames outlast the delay of three, so a surplus answer would show up in the
    // count below. A row with no answers is thus watched for eight frames.
    Step(5);
    // Has to be an assert: the loop uses one index for both lists and relies on their equal
    // length.
    ASSERT_EQ(log.heard.size(), c.answerSteps.size());
    for (size_t i = 0; i < log.heard.size(); ++i) {
        EXPECT_EQ(log.heard[i].kind, c.kind);
        EXPECT_EQ(StepOf(log.heard[i]), c.answerSteps[i]) << "answer " << i;
    }
    if (!log.heard.empty()) {
        // Compares pointers, not contents: either the request's record comes back or a new one
        // does. A new one must still carry the area set by Make, except for reception, which is
        // not checked for it.
        EXPECT_EQ(log.heard[0].context == request, c.sameRecord);
        if (!c.sameRecord && c.kind != K::Reception) {
            EXPECT_EQ(log.heard[0].context->areaID, "area");
        }
    }
    // Nothing may be left queued, and the scene's own record of answers must agree with what a
    // listener heard.
    EXPECT_EQ(scene->Waiting(), 0u);
    EXPECT_EQ(scene->Answers().size(), log.heard.size());
}

// The row name becomes the last part of the test name, so names must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Binding, SceneStandInAnswers, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

class SceneStandInTest : public TestSupport::EngineTest {};

TEST_F(SceneStandInTest, ForestAnswersCarryTheTreeAndTheStepOnly) {
    SceneStandIn::Create(0);
    EndLog log;
    Worker worker;
    auto request = std::make_shared<ForestAnimContext>();
    request->areaID = "f1002";
    request->type = ForestAnimType::CuttingTree;
    request->tree = &tree;
    request->worker = &worker;
    AnimStartEvent::Trigger(UIAnimType::Forest, request);
    ASSERT_EQ(log.heard.size(), 1u);  // a delay of 0 answers inside the delivery
    auto* answer = dynamic_cast<ForestAnimContext*>(log.heard[0].context.get());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->areaID, "f1002");
    EXPECT_EQ(answer->tree, &tree);
    // The request did carry a worker, so null here shows that the answer is a new record without
    // it, not that it was never set.
    EXPECT_EQ(answer->worker, nullptr);
}

TEST_F(SceneStandInTest, DelaysPerKindHoldsAndFlush) {
    // One frame is the general delay; porter overrides it with four, and peeling is held back
    // until it is released.
    SceneStandIn* scene = SceneStandIn::Create(1);
    scene->Delay(UIAnimType::Porter, 4);
    scene->Hold(UIAnimType::Peeling);
    EndLog log;
    AnimStartEvent::Trigger(UIAnimType::Porter, PorterStep(P::PutDown)());
    AnimStartEvent::Trigger(UIAnimType::Peeling, FactoryStep<PeelingAnimContext>(A::Producing)());
    AnimStartEvent::Trigger(UIAnimType::Cutting, FactoryStep<CuttingAnimContext>(A::Producing)());
    // After frame 1 only cutting is due. Three more frames make four, the porter's delay, and
    // peeling stays silent throughout.
    Step();
    ASSERT_EQ(log.heard.size(), 1u);
    EXPECT_EQ(log.heard[0].kind, UIAnimType::Cutting);
    Step(3);
    ASSERT_EQ(log.heard.size(), 2u);
    EXPECT_EQ(log.heard[1].kind, UIAnimType::Porter);
    Step(10);
    EXPECT_EQ(log.heard.size(), 2u);  // held
    // Releasing lets the waiting answer go out; the test allows it one more frame to arrive.
    scene->Release(UIAnimType::Peeling);
    Step();
    ASSERT_EQ(log.heard.size(), 3u);

    scene->Hold(UIAnimType::Cutting);
    AnimStartEvent::Trigger(UIAnimType::Cutting, FactoryStep<CuttingAnimContext>(A::Producing)());
    // Flush answers without a frame passing and even though cutting is held, taking the log from
    // three to four. Both cutting requests then have their answers.
    scene->Flush();
    EXPECT_EQ(log.heard.size(), 4u);
    EXPECT_EQ(scene->Requests(UIAnimType::Cutting).size(), 2u);
    EXPECT_EQ(scene->Answers(UIAnimType::Cutting).size(), 2u);
}

TEST_F(SceneStandInTest, AnAnswerThatBringsARequestIsAnsweredOnItsOwnClock) {
    SceneStandIn* scene = SceneStandIn::Create(2);
    // A listener that starts the next step as soon as one ends, as the engine does.
    struct Chain : MMEventListener<AnimEndEvent> {
        void OnMMEvent(const AnimEndEvent& e) override {
            auto* p = dynamic_cast<PorterAnimContext*>(e.context.get());
            // The type check ends the chain after one link: the GetRes answer comes through this
            // listener too and must not start another request.
            if (p && p->type == P::MoveStevedoreToRes)
                AnimStartEvent::Trigger(UIAnimType::Porter, PorterStep(P::GetRes)());
        }
    } chain;
    MMEventManager::AddListener<AnimEndEvent>(&chain);
    EndLog log;
    AnimStartEvent::Trigger(UIAnimType::Porter, PorterStep(P::MoveStevedoreToRes)());
    // Frame 2 brings the first answer, and the listener raises the second request during it. That
    // request waits its own two frames: nothing at frame 3, the answer at frame 4.
    Step(2);
    ASSERT_EQ(log.heard.size(), 1u);
    EXPECT_EQ(scene->Waiting(), 1u);
    Step(1);
    EXPECT_EQ(log.heard.size(), 1u);
    Step(1);
    EXPECT_EQ(log.heard.size(), 2u);
    // Unlike EndLog, this listener does not unregister itself, and it is about to go out of scope.
    MMEventManager::RemoveListener<AnimEndEvent>(&chain);
}

TEST_F(SceneStandInTest, PlayerActions) {
    SceneStandIn* scene = SceneStandIn::Create(1);
    EndLog log;
    OrderInfo order;
    order.id = "o1";
    // Player actions are heard without any frame being stepped, although the scene was created
    // with a delay of one.
    scene->TapCustomer(&order);
    scene->CustomerLeaves(&order);
    scene->TapGoldPile();
    // No bubble has been started yet, so the tap is refused and adds nothing to the log.
    EXPECT_FALSE(scene->TapBubble("e1"));
    AnimStartEvent::Trigger(UIAnimType::SpecialEvent, EventState(UIEventState::Start)());
    // The Start request gets no answer of its own; its record is kept here to show that the tap
    // sends back that same object.
    auto stored = scene->Requests(UIAnimType::SpecialEvent).back().context;
    EXPECT_TRUE(scene->TapBubble("e1"));
    // Two customer actions, the gold pile and the second bubble tap make four.
    ASSERT_EQ(log.heard.size(), 4u);
    EXPECT_EQ(StepOf(log.heard[0]), static_cast<int>(R::CreateOrder));
    EXPECT_EQ(dynamic_cast<ReceptionAnimContext*>(log.heard[0].context.get())->order, &order);
    EXPECT_EQ(StepOf(log.heard[1]), static_cast<int>(R::Uncomplete));
    EXPECT_EQ(StepOf(log.heard[2]), static_cast<int>(R::GetAllReward));
    EXPECT_EQ(log.heard[3].context, stored);
}

}  // namespace
