/*
 * Drives TreeControl with forest requests and checks the clips shown by trees and workers and the
 * moment an answer goes out. A test edits the saved workers and trees, builds the control with
 * Control(), which restores the map from that save, then triggers start events that a forwarder
 * passes on to the control. A probe hears the end events and records the looks as each one
 * arrives. Waits are checked as frame counts, 30 to a second. Saved state meant for the restore
 * must be written before Control(), and the watched worker chosen before the request.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventManager.h"
#include "events/anim/ForestAnimContext.h"
#include "save/ForestDetailInfo.h"
#include "save/HarvestDetailInfo.h"
#include "save/PlanterDetailInfo.h"
#include "scene/GamePresenter.h"
#include "scene/Tree.h"
#include "scene/TreeControl.h"
#include "scene/Worker.h"
#include "support/ForestFloor.h"
#include "support/LogCapture.h"
#include "support/SkeletonClip.h"

using namespace Brenlow::Game;
using Brenlow::UI::UITreeState;
using Engine::SkeletonAnimation;

namespace {

using TestSupport::Clip;
using TestSupport::Loops;

// Each forest answer with the looks of the tree and the worker at the moment it went out.
struct Answer {
    ForestAnimType type;
    std::string treeKey;
    std::string treeClip;
    std::string workerClip;
    int64_t frame;
};

// Collects forest answers from construction to destruction. It is registered by its address, so it
// can't be copied.
class AnswerProbe : public MMEventListener<AnimEndEvent> {
public:
    explicit AnswerProbe(std::function<void(Answer&)> look) : look_(std::move(look)) {
        MMEventManager::AddListener<AnimEndEvent>(this);
    }
    ~AnswerProbe() override { MMEventManager::RemoveListener<AnimEndEvent>(this); }
    AnswerProbe(const AnswerProbe&) = delete;
    AnswerProbe& operator=(const AnswerProbe&) = delete;
    void OnMMEvent(const AnimEndEvent& e) override {
        auto* forest = dynamic_cast<ForestAnimContext*>(e.context.get());
        // The bus carries end events of other kinds too; the cast gives null for another context
        // type, and those events are dropped.
        if (!forest || e.animType != UIAnimType::Forest) return;
        // The key is copied out of the tree, and an answer that names no tree gets an empty key.
        Answer a{forest->type, forest->tree ? std::string(forest->tree->key) : std::string(), "", "", frame};
        // The looks are read inside the event call, before anything can move the clips on; read
        // after the step, they could already show the next clip.
        if (look_) look_(a);
        all.push_back(a);
    }
    std::vector<Answer> all;
    int64_t frame = 0;

private:
    std::function<void(Answer&)> look_;
};

// SetUp builds the floor but no control, so that a test can first write the save that InitData
// restores from.
class TreeControlTest : public TestSupport::ForestFloor {
protected:
    void SetUp() override {
        ForestFloor::SetUp();
        Build();
    }

    Brenlow::UI::HarvestDetailInfo& Lumber() { return *save().HarvestInfo_Save()->TryGet("workerHostel_01"); }
    Brenlow::UI::PlanterDetailInfo& Planters() {
        return *save().PlanterInfo_Save()->TryGet("plantHostel_01");
    }
    Brenlow::UI::ForestDetailInfo& Forest() { return *save().ForestInfo_Save()->TryGet("forest_01"); }
    // Counts from 1 as TreeAt does: Saved(1) is trees[0], whose key is tree_01_01.
    Brenlow::UI::Tree& Saved(int index) { return Forest().trees[static_cast<size_t>(index - 1)]; }

    // One saved worker in each hut: the lumberjack `id`, the planter `id` + 1.
    void Staff(int toolID = 0, int id = 1) {
        Lumber().workers.clear();
        Planters().workers.clear();
        Brenlow::UI::Worker& l = Lumber().workers.emplace_back();
        l.ID = id;
        l.areaID = "workerHostel_01";
        Brenlow::UI::Worker& p = Planters().workers.emplace_back();
        p.ID = id + 1;
        p.areaID = "plantHostel_01";
        // The tool belongs to the hut, not to the worker, so it has to be set before Control()
        // puts the workers on the map.
        Lumber().toolID = toolID;
        Planters().toolID = toolID;
    }
    Worker* OnMap(int id) { return presenter().GetWorker(std::to_string(id)); }

    // The context holds plain pointers into the save, so tree and worker must outlive the step.
    // Either may be null for steps that name none.
    std::shared_ptr<ForestAnimContext> Request(ForestAnimType type, Brenlow::UI::Tree* tree,
                                               Brenlow::UI::Worker* worker) {
        auto c = std::make_shared<ForestAnimContext>();
        c->type = type;
        c->areaID = "forest_01";
        c->tree = tree;
        c->worker = worker;
        return c;
    }
    void Send(const std::shared_ptr<ForestAnimContext>& c) { AnimStartEvent::Trigger(UIAnimType::Forest, c); }

    // The scene root hands requests to its controls; here the control is the only one.
    struct Forwarder : MMEventListener<AnimStartEvent> {
        // Null until Control() has run, so no start event may be triggered before that.
        TreeControl* control = nullptr;
        Forwarder() { MMEventManager::AddListener<AnimStartEvent>(this); }
        ~Forwarder() override { MMEventManager::RemoveListener<AnimStartEvent>(this); }
        void OnMMEvent(const AnimStartEvent& e) override { control->OnMMEvent(e); }
    };

    // Restores the map from the save and makes the new control the receiver of requests. The
    // forwarder keeps a bare pointer, so the caller must hold the returned control for as long as
    // it sends requests.
    std::unique_ptr<TreeControl> Control() {
        auto control = std::make_unique<TreeControl>(root);
        control->InitData();
        forwarder.control = control.get();
        return control;
    }

    // Steps until `done`, at most `limit` frames; the frames taken.
    int StepUntil(const std::function<bool()>& done, int limit = 300) {
        int n = 0;
        while (n < limit && !done()) {
            Step();
            ++n;
            probe.frame = n;
        }
        return n;
    }

    Forwarder forwarder;
    // Fills in the clips at the moment of the answer. A key that is not on the map, or a watched
    // worker who is absent, leaves its clip empty.
    AnswerProbe probe{[this](Answer& a) {
        if (Tree* t = presenter().GetMapObject(a.treeKey)
                          ? dynamic_cast<Tree*>(presenter().GetMapObject(a.treeKey))
                          : nullptr)
            a.treeClip = Clip(t->skeleton());
        if (Worker* w = OnMap(watched)) a.workerClip = Clip(w->body());
    }};
    // Id of the worker whose clip is recorded; read when an answer arrives, not when the probe is
    // built.
    int watched = 1;
};

// Covers the whole chop: the worker's swing starts at once, the tree's hit clip follows after the
// wait, and the answer goes out when the tree is back on an idle look. The hit clip depends on
// both tool and damage, the idle look on damage alone.
TEST_F(TreeControlTest, AChopWaitsForTheSwingThenMarksTheTreeByToolAndHitPointsAndAnswersOnItsIdleLook) {
    struct Case {
        int toolID;
        int hp, maxHp;
        float speedUp;
        const char* hit;   // the tree's action clip
        const char* idle;  // its look when the answer goes out
        const char* swing;
        bool swingLoops;
        int waitFrames;  // 0.5 s divided by the worker's pace, at 30 frames a second
    };
    // Damage turns heavy below half the hit points: 5 of 10 still gives level2_1, 4 of 10 gives
    // level2_2. Tools 2 and 3 use level2_3 and level2_4 for the same two grades and swing in a
    // loop. The wait is 0.5 s x 30 = 15 frames, and at pace 2 it is 7.5, so about 8.
    const Case cases[] = {
        {0, 6, 10, 1, "level2_1", "idle_level2_1", "kanshu_futou", false, 15},
        {0, 5, 10, 1, "level2_1", "idle_level2_1", "kanshu_futou", false, 15},  // half is still light
        {0, 4, 10, 1, "level2_2", "idle_level2_2", "kanshu_futou", false, 15},
        {0, 0, 0, 1, "level2_1", "idle_level2_1", "kanshu_futou", false, 15},  // no hit points: light
        {1, 9, 10, 2, "level2_1", "idle_level2_1", "kanshu_futou2", false, 8},
        {2, 8, 10, 1, "level2_3", "idle_level2_1", "jushu_dianju", true, 15},
        {3, 2, 10, 1, "level2_4", "idle_level2_2", "jushu_dianju2", true, 15},
    };
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hit + std::string(" tool ") + std::to_string(c.toolID) + " hp " +
                     std::to_string(c.hp));
        // Staff uses id and id + 1, so steps of 2 keep the cases apart: 12 and 13, then 14 and 15.
        Staff(c.toolID, id += 2);  // a worker of its own for each case, made with the hut's tool
        watched = id;
        auto control = Control();
        Worker* w = OnMap(id);
        ASSERT_TRUE(w);
        // The worker exists only once Control() has run, and the ratio is followed by a refresh so
        // that the pace is in force before the chop.
        w->SetAloneSpeedRatio(c.speedUp);
        w->RefreshSpeed();
        Tree* tree = TreeAt(1);
        tree->SetTreeState(TreeState::Mature, true, true, {});
        // Standing at the tree already, the worker has no walk to make, and the frames counted
        // below are the swing's wait alone.
        w->transform()->SetPosition(tree->GetLumberPos());
        Saved(1).hp = c.hp;
        Saved(1).maxHp = c.maxHp;
        probe.all.clear();

        Send(Request(ForestAnimType::CuttingTree, &Saved(1), &Lumber().workers[0]));
        EXPECT_EQ(Clip(w->body()), c.swing);
        EXPECT_EQ(Loops(w->body()), c.swingLoops);
        const int frames = StepUntil([&] { return Clip(tree->skeleton()) == c.hit; });
        EXPECT_NEAR(frames, c.waitFrames, 1);
        // The hit clip has begun but has not ended, so the answer must still be outstanding.
        EXPECT_TRUE(probe.all.empty());
        StepUntil([&] { return !probe.all.empty(); });
        ASSERT_EQ(probe.all.size(), 1u);
        EXPECT_EQ(probe.all[0].type, ForestAnimType::CuttingTree);
        EXPECT_EQ(probe.all[0].treeKey, "tree_01_01");
        EXPECT_EQ(probe.all[0].treeClip, c.idle);
    }
}

// A fell differs from a chop in two ways: its wait comes from the tool and not from the pace, and
// the answer finds the tree on its fall clip rather than on an idle look.
TEST_F(TreeControlTest, AFellWaitsByToolThenAnswersOnTheFallBeforeItsCoins) {
    struct Case {
        int toolID;
        int waitFrames;  // 0.5 s with an axe, 0.05 s with a chainsaw, whatever the pace
    };
    int id = 10;
    // The axe waits 0.5 s x 30 = 15 frames, the chainsaw 0.05 s x 30 = 1.5, so about 2.
    for (const Case& c : {Case{0, 15}, Case{2, 2}}) {
        SCOPED_TRACE(c.toolID);
        Staff(c.toolID, id += 2);
        watched = id;
        auto control = Control();
        Worker* w = OnMap(id);
        ASSERT_TRUE(w);
        // Pace 2 is there to have no effect: if it shortened the wait, the axe would take about 8
        // frames and miss the expected 15.
        w->SetAloneSpeedRatio(2.0f);
        w->RefreshSpeed();
        Tree* tree = TreeAt(2);
        tree->SetTreeState(TreeState::Cutting_02, true, true, {});
        w->transform()->SetPosition(tree->GetLumberPos());
        probe.all.clear();
        Send(Request(ForestAnimType::CuttingDownTree, &Saved(2), &Lumber().workers[0]));
        // One swing for either tool, whereas a chop with tool 2 loops.
        EXPECT_FALSE(Loops(w->body()));
        const int frames = StepUntil([&] { return Clip(tree->skeleton()) == "level3"; });
        EXPECT_NEAR(frames, c.waitFrames, 1);
        StepUntil([&] { return !probe.all.empty(); });
        ASSERT_EQ(probe.all.size(), 1u);
        EXPECT_EQ(probe.all[0].type, ForestAnimType::CuttingDownTree);
        EXPECT_EQ(probe.all[0].treeClip, "level3");  // the fall keeps its last pose
    }
}

// Follows one spot from digging to a mature, damaged tree. Just the planting request is answered,
// so the answer count stays at 1 through all the later steps.
TEST_F(TreeControlTest, PlantingAnswersAtTheEndOfTheShovelWhileTheWateringBegins) {
    Staff();
    // Staff() gives the planter id 2, so the recorded worker clip is the planter's.
    watched = 2;
    auto control = Control();
    Worker* planter = OnMap(2);
    ASSERT_TRUE(planter);
    EXPECT_EQ(planter->workerType, WorkerType::Planter);
    Tree* tree = TreeAt(3);
    tree->SetTreeState(TreeState::Chopped, true, true, {});
    planter->transform()->SetPosition(tree->GetPlanterPos());
    Send(Request(ForestAnimType::StartPlanting, &Saved(3), &Planters().workers[0]));
    EXPECT_EQ(Clip(planter->body()), "watu_chanzi");
    StepUntil([&] { return !probe.all.empty(); });
    ASSERT_EQ(probe.all.size(), 1u);
    EXPECT_EQ(probe.all[0].type, ForestAnimType::StartPlanting);
    EXPECT_EQ(probe.all[0].treeClip, "level4");  // the spot is being cleared
    EXPECT_EQ(probe.all[0].workerClip, "jiaoshui_shuihu");
    // The first watering plays once; the looping one starts later, when the seedling shows.
    EXPECT_FALSE(Loops(planter->body()));
    // Once the first watering is over the planter waters on and the seedling comes up.
    StepUntil([&] { return Clip(tree->skeleton()) == "idle_level0"; });
    EXPECT_EQ(Clip(planter->body()), "jiaoshui_shuihu");
    EXPECT_TRUE(Loops(planter->body()));
    EXPECT_EQ(probe.all.size(), 1u);

    // Growing: the tree grows with its coins and the planter rests; then it matures, no worker named.
    Send(Request(ForestAnimType::StartGrowing, &Saved(3), &Planters().workers[0]));
    EXPECT_EQ(Clip(tree->skeleton()), "level1");
    EXPECT_EQ(Clip(planter->body()), "idle");
    StepUntil([&] { return Clip(tree->skeleton()) == "idle_level1"; });
    Send(Request(ForestAnimType::EndGrowing, &Saved(3), nullptr));
    EXPECT_EQ(Clip(tree->skeleton()), "level2");
    StepUntil([&] { return Clip(tree->skeleton()) == "idle_level2"; });
    EXPECT_TRUE(Loops(tree->skeleton()));
    EXPECT_EQ(probe.all.size(), 1u) << "growing steps are not answered";

    // Waiting for room in the log pile: the tree shows its damage at once, nothing is answered.
    Saved(3).hp = 1;
    Saved(3).maxHp = 10;
    Send(Request(ForestAnimType::WaitCutting, &Saved(3), &Lumber().workers[0]));
    EXPECT_EQ(Clip(tree->skeleton()), "idle_level2_2");
    // Thirty frames are twice the 15 after which a step that can't be played is answered, time
    // enough for a stray answer to show.
    Step(30);
    EXPECT_EQ(probe.all.size(), 1u);
}

// The lumberjack is left where the restore put him, so the request has to bring him to the tree
// before the swing.
TEST_F(TreeControlTest, AWalkToTheTreeComesFirst) {
    Staff();
    auto control = Control();
    Worker* w = OnMap(1);
    ASSERT_TRUE(w);
    Tree* tree = TreeAt(4);
    Send(Request(ForestAnimType::CuttingTree, &Saved(4), &Lumber().workers[0]));
    // Straight after the request the path may be ready or still awaited; both count as having set
    // off.
    EXPECT_TRUE(w->IsRunning() || w->IsWaitingForPath());
    EXPECT_EQ(Clip(w->body()), "zou_futou");
    // The limit is doubled because the walk comes on top of the swing and the hit.
    StepUntil([&] { return !probe.all.empty(); }, 600);
    ASSERT_EQ(probe.all.size(), 1u);
    EXPECT_LT(Engine::Vector3::Distance(w->transform()->position(), tree->GetLumberPos()), 0.05f);
    EXPECT_LT(w->body()->transform()->localScale().x, 0.0f) << "a lumberjack at work faces left";
}

TEST_F(TreeControlTest, NewHiresStandAtTheirHutWithTheirManagersPaceAndAKnownOneIsLeftAlone) {
    Staff(2);
    // An addition of 50 is a percentage: the pace becomes the base speed x 1.5.
    Lumber().managerSpeedAddition = 50;
    Lumber().level = 6;
    auto control = Control();
    Worker* restored = OnMap(1);
    ASSERT_TRUE(restored);
    EXPECT_FLOAT_EQ(restored->speed(), GameConfig::WORKER_BASE_MOVE_SPEED * 1.5f);
    EXPECT_EQ(restored->levelText()->text(), "Lv6");

    Brenlow::UI::Worker& hire = Lumber().workers.emplace_back();
    hire.ID = 7;
    hire.areaID = "workerHostel_01";
    Send(Request(ForestAnimType::AddHarvest, nullptr, &hire));
    Worker* hired = OnMap(7);
    ASSERT_TRUE(hired);
    EXPECT_EQ(hired->workerType, WorkerType::Lumber);
    EXPECT_EQ(hired->level(), 3);
    EXPECT_EQ(hired->levelText()->text(), "Lv6");
    EXPECT_FLOAT_EQ(hired->speed(), restored->speed()) << "a new hire walks at its manager's pace at once";
    EXPECT_EQ(Clip(hired->body()), "idle");
    EXPECT_LT(Engine::Vector3::Distance(hired->transform()->position(), {-4, 3.5f, 0}), 1.5f);

    Brenlow::UI::Worker& planter = Planters().workers.emplace_back();
    planter.ID = 8;
    planter.areaID = "plantHostel_01";
    // Changed after the restore, so the pace of 1.2 x base below shows that the addition is read
    // at the time of hiring.
    Planters().managerSpeedAddition = 20;
    Send(Request(ForestAnimType::AddPlanter, nullptr, &planter));
    ASSERT_TRUE(OnMap(8));
    EXPECT_EQ(OnMap(8)->workerType, WorkerType::Planter);
    EXPECT_FLOAT_EQ(OnMap(8)->speed(), GameConfig::WORKER_BASE_MOVE_SPEED * 1.2f);

    // Hired again: the same worker, where it stands.
    hired->transform()->SetPosition({1, 1, 0});
    const size_t workers = presenter().GetWorkerMap().size();
    Send(Request(ForestAnimType::AddHarvest, nullptr, &hire));
    EXPECT_EQ(OnMap(7), hired);
    EXPECT_EQ(hired->transform()->position(), (Engine::Vector3{1, 1, 0}));
    EXPECT_EQ(presenter().GetWorkerMap().size(), workers);
}

// A step whose tree or worker can't be found must still be answered, or whoever sent it would wait
// forever. The control logs an error, sets a tree that is there to the look the step would have
// ended on, and answers about half a second later.
TEST_F(TreeControlTest, StepsThatCannotBePlayedAreLoggedAndStillAnswered) {
    Staff();
    auto control = Control();
    Brenlow::UI::Worker stranger;  // of a hut that is not on this map
    stranger.ID = 40;
    stranger.areaID = "workerHostel_09";
    // Renamed after Control(), so the restore has already run with the real key.
    Saved(4).key = "tree_09_01";  // a spot of another map
    struct Case {
        ForestAnimType type;
        Brenlow::UI::Tree* tree;
        Brenlow::UI::Worker* worker;
        const char* idle;  // the look of the step's end, when the tree is there
    };
    // The first three cases lack the tree and have no look to check; the last three have the tree
    // but a worker who is unknown or null.
    const Case cases[] = {
        {ForestAnimType::CuttingTree, &Saved(4), &Lumber().workers[0], ""},
        {ForestAnimType::CuttingDownTree, &Saved(4), &Lumber().workers[0], ""},
        {ForestAnimType::StartPlanting, &Saved(4), &Planters().workers[0], ""},
        {ForestAnimType::CuttingTree, &Saved(1), &stranger, "idle_level2_1"},
        {ForestAnimType::CuttingDownTree, &Saved(1), nullptr, "idle_level3"},
        {ForestAnimType::StartPlanting, &Saved(1), &stranger, "idle_level0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A capture for each case, so that an error logged by an earlier one can't satisfy the
        // check.
        TestSupport::LogCapture log;
        probe.all.clear();
        Send(Request(c.type, c.tree, c.worker));
        // The answer must not come from within the request itself; it arrives some 15 frames
        // later.
        EXPECT_TRUE(probe.all.empty());
        EXPECT_NEAR(StepUntil([&] { return !probe.all.empty(); }), 15, 1);
        ASSERT_EQ(probe.all.size(), 1u);
        EXPECT_EQ(probe.all[0].type, c.type);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "answered without its animation"));
        if (*c.idle) {
            EXPECT_EQ(Clip(TreeAt(1)->skeleton()), c.idle);
        }
    }
    // An unknown worker is not put on the map just because a request names him.
    EXPECT_FALSE(OnMap(40));
}

// A saved tree and what the restore makes of it.
struct RestoreCase {
    UITreeState state;
    int hp, maxHp;
    bool withWorker;
    const char* look;  // right after the restore; empty: hidden
    int answers;       // once the step under way is over
    // Not looked at when answers is 0, so those cases leave it at its default.
    ForestAnimType answer;
    const char* settled;  // the look then
};

class TreeRestore : public TreeControlTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(TreeRestore, ShowsTheSavedStateAndFinishesTheStepUnderWay) {
    const RestoreCase& c = GetParam();
    Staff();
    // These three states belong to the planter, whose id is 2; in the others the worker is the
    // lumberjack, id 1. Without a worker the saved id is -1.
    const bool planter = c.state == UITreeState::Planting || c.state == UITreeState::WaitForPlant ||
                         c.state == UITreeState::Growing;
    // Everything down to the type has to be in the save before Control(), because the restore
    // reads it there.
    Saved(1).state = c.state;
    Saved(1).hp = c.hp;
    Saved(1).maxHp = c.maxHp;
    Saved(1).workerID = c.withWorker ? (planter ? 2 : 1) : -1;
    Saved(1).type = 201002;
    TestSupport::LogCapture log;
    auto control = Control();
    Tree* tree = TreeAt(1);
    EXPECT_EQ(tree->treeType(), "Pine");
    if (*c.look) {
        EXPECT_EQ(Clip(tree->skeleton()), c.look);
    }
    EXPECT_EQ(tree->skeleton()->gameObject()->activeSelf(), *c.look != 0);
    // Both conditions are needed, since an answer can precede the settled look: planting is
    // answered while the spot is still being cleared, and idle_level0 comes later.
    StepUntil(
        [&] {
            return static_cast<int>(probe.all.size()) >= c.answers && Clip(tree->skeleton()) == c.settled;
        },
        300);
    ASSERT_EQ(static_cast<int>(probe.all.size()), c.answers);
    if (c.answers) {
        EXPECT_EQ(probe.all[0].type, c.answer);
    }
    EXPECT_EQ(Clip(tree->skeleton()), c.settled);
}

// Damage shows as in a live chop: 10 of 10 gives idle_level2, 3 of 10 and 0 of 10 give
// idle_level2_2. A chop under way is answered even with no worker saved. Planting starts hidden
// and reaches the seedling without an answer, while WaitForPlant starts from the stump look, runs
// the planting step and answers it.
INSTANTIATE_TEST_SUITE_P(
    SavedStates, TreeRestore,
    ::testing::Values(
        RestoreCase{UITreeState::CouldCut, 10, 10, false, "idle_level2", 0, {}, "idle_level2"},
        // a chop under way: the lumberjack swings once more and the chop is answered
        RestoreCase{UITreeState::Cutting, 10, 10, true, "idle_level2", 1, ForestAnimType::CuttingTree,
                    "idle_level2"},
        RestoreCase{UITreeState::Cutting, 3, 10, true, "idle_level2_2", 1, ForestAnimType::CuttingTree,
                    "idle_level2_2"},
        RestoreCase{UITreeState::Cutting, 3, 10, false, "idle_level2_2", 1, ForestAnimType::CuttingTree,
                    "idle_level2_2"},
        RestoreCase{UITreeState::CuttingDown, 0, 10, true, "idle_level2_2", 1,
                    ForestAnimType::CuttingDownTree, "level3"},
        RestoreCase{UITreeState::Space, 0, 10, false, "idle_level3", 0, {}, "idle_level3"},
        RestoreCase{UITreeState::Planting, 0, 10, true, "", 0, {}, "idle_level0"},
        RestoreCase{UITreeState::Growing, 0, 10, true, "idle_level1", 0, {}, "idle_level1"},
        RestoreCase{UITreeState::WaitForPlant, 0, 10, true, "idle_level3", 1, ForestAnimType::StartPlanting,
                    "idle_level0"},
        // whatever the tool
        RestoreCase{UITreeState::WaitForCutDown, 0, 10, false, "idle_level2_2", 0, {}, "idle_level2_2"}));

}  // namespace
