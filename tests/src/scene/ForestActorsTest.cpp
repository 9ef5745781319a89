/*
 * Drives single workers, trees, huts and a tree group through their own methods and checks what a
 * player would see or hear: clip, pace, facing, bubble, sound, position and key. Workers come from
 * a loaded template through SpawnWorker, while MakeTree assembles a tree by hand and injects its
 * private fields. Checks made right after a call cover what it changes at once. Clip ends, delayed
 * sounds and first-frame behaviour need Step to move time on, so the order of calls and steps is
 * part of what each test asserts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/TextMesh.h"
#include "scene/LumberHostel.h"
#include "scene/PlantHostel.h"
#include "scene/Tree.h"
#include "scene/TreeGroup.h"
#include "scene/Worker.h"
#include "support/EngineTest.h"
#include "support/SetField.h"
#include "support/SkeletonClip.h"

using namespace Brenlow::Game;
using Engine::GameObject;
using Engine::SkeletonAnimation;
using Engine::Vector3;

namespace {

using TestSupport::Clip;
using TestSupport::Loops;

// Lumberjacks and planters from their shipped templates, trees built like the map's.
class ForestActors : public TestSupport::EngineTest {
protected:
    // A template that fails to load is only a non-fatal failure here, and the result is then null,
    // so callers must ASSERT on the returned pointer before using it. The default position is the
    // origin, which the facing test relies on.
    Worker* SpawnWorker(const char* templ = "Prefabs/role/figure/Shark", Vector3 at = {}) {
        auto t = Engine::Resources::Load<GameObject>(templ);
        EXPECT_TRUE(t) << templ;
        if (!t) return nullptr;
        GameObject* go = Engine::Object::Instantiate(t.get(), nullptr);
        go->transform()->SetPosition(at);
        return go->GetComponent<Worker>();
    }

    // The object is inactive while the component is added and its fields are set, and goes active
    // last, so anything that runs on activation finds the key, skeleton and first state in place.
    // An empty key makes a tree that belongs to no forest.
    Tree* MakeTree(const std::string& key, TreeState first = TreeState::Mature) {
        GameObject* go = GameObject::Create("tree");
        go->SetActive(false);
        GameObject* body = GameObject::Create("Body", go->transform());
        auto* skeleton = body->AddComponent<SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset("Skeletons/Tree");
        auto* tree = go->AddComponent<Tree>();
        tree->key(key);
        TestSupport::SetField(*tree, "m_TreeState", first);
        TestSupport::SetField(*tree, "m_SkeletonAnimation", Engine::Ref<SkeletonAnimation>(skeleton));
        // Both stand points are offsets from the tree, one to its left and one to its right, and
        // they scale with it.
        TestSupport::SetField(*tree, "m_lumberPos", Engine::Vector2{-0.5f, -0.2f});
        TestSupport::SetField(*tree, "m_planterPos", Engine::Vector2{0.5f, -0.2f});
        go->SetActive(true);
        return tree;
    }
};

TEST_F(ForestActors, EachActionPlaysItsClipForTheToolAtItsPace) {
    struct Case {
        WorkerDoType action;
        int level;
        bool isRun;
        bool loop;
        const char* clip;
        float timeScale;  // at a speed ratio of 2
        bool loops;
    };
    // The working clips run at the speed ratio, but Default stays at 1. Default also loops
    // although its rows pass loop as false, while the other rows loop just as asked. For Felling
    // the level picks the tool: 1 gives futou, 2 futou2, 3 dianju and 4 dianju2.
    const Case cases[] = {
        {WorkerDoType::Default, 1, false, false, "idle", 1, true},
        {WorkerDoType::Default, 1, true, false, "zou", 1, true},
        {WorkerDoType::Shovel, 1, true, true, "zou_chanzi", 2, true},
        {WorkerDoType::Shovel, 1, false, false, "watu_chanzi", 2, false},
        {WorkerDoType::Watering, 2, false, true, "jiaoshui_shuihu", 2, true},
        {WorkerDoType::Watering, 2, true, true, "zou_shuihu", 2, true},
        {WorkerDoType::Felling, 1, false, false, "kanshu_futou", 2, false},
        {WorkerDoType::Felling, 2, true, true, "zou_futou2", 2, true},
        {WorkerDoType::Felling, 3, false, true, "jushu_dianju", 2, true},
        {WorkerDoType::Felling, 4, false, false, "jushu_dianju2", 2, false},
        {WorkerDoType::Felling, 4, true, true, "zou_dianju2", 2, true},
    };
    Worker* w = SpawnWorker();
    ASSERT_TRUE(w);
    w->SetSpeedRation(2.0f);
    EXPECT_FLOAT_EQ(w->speed(), GameConfig::WORKER_BASE_MOVE_SPEED * 2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Setting the level replays the action left by the previous row with the new tool, so the
        // row's own action has to come after it to have the last word.
        w->level(c.level);
        w->SetWorkerDoType(c.action, c.isRun, c.loop, {});
        EXPECT_EQ(Clip(w->body()), c.clip);
        EXPECT_FLOAT_EQ(w->body()->timeScale(), c.timeScale);
        EXPECT_EQ(Loops(w->body()), c.loops);
        EXPECT_EQ(w->workerDoType(), c.action);
    }
}

// A worker spawns at level 0. The Felling call made there is dropped rather than kept for later,
// which is why reaching level 1 shows idle and not an axe swing.
TEST_F(ForestActors, ALevelChangeReplaysTheStoredActionAndLevelZeroIgnoresActions) {
    Worker* w = SpawnWorker();
    ASSERT_TRUE(w);
    // Before its tool level is set a worker ignores every action, even the stored one.
    w->SetWorkerDoType(WorkerDoType::Felling, false, true, {});
    EXPECT_EQ(w->workerDoType(), WorkerDoType::Default);
    w->level(1);
    EXPECT_EQ(Clip(w->body()), "idle");

    int swings = 0;
    w->SetWorkerDoType(WorkerDoType::Felling, false, true, [&] { ++swings; });
    EXPECT_EQ(Clip(w->body()), "kanshu_futou");
    w->level(3);  // the chainsaw arrives mid-work: the same action, with the new tool and callback
    EXPECT_EQ(Clip(w->body()), "jushu_dianju");
    // No step has run since the action was given, so swings counted here come after the tool
    // change and show that the callback was carried over to the chainsaw's clip.
    Step(90);
    EXPECT_GT(swings, 0);
}

TEST_F(ForestActors, TheAxeLandsAfterItsDelayAndTheChainsawAtOnce) {
    Worker* w = SpawnWorker();
    ASSERT_TRUE(w);
    w->level(2);
    // The ratio shortens the sound's delay as well as the clip: 0.4 s becomes 0.2 s.
    w->SetSpeedRation(2.0f);
    w->SetWorkerDoType(WorkerDoType::Felling, false, false, {});
    Engine::AudioSource* source = w->audioSource();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->clipName(), "");
    Step(5, 0.03f);  // 0.15 s: 0.4 s / 2 has not passed
    EXPECT_EQ(source->clipName(), "");
    // A change of action within the wait stops only what plays: the pending axe still lands.
    w->SetWorkerDoType(WorkerDoType::Default, false, false, {});
    // Three more steps bring the total to 8 x 0.03 = 0.24 s, past the 0.2 s delay, so the sound
    // asked for before the change of action is now on the source.
    Step(3, 0.03f);
    EXPECT_NE(source->clipName().find("harvest_axe1_on"), std::string::npos);

    // The stored action is Default by now, so the level change itself starts no felling. The
    // chainsaw is checked without a step in between because it has no delay.
    w->level(3);
    w->SetWorkerDoType(WorkerDoType::Felling, false, false, {});
    EXPECT_NE(source->clipName().find("harvest_chainsaw_on"), std::string::npos);
    // Walking with the tool is silent.
    w->SetWorkerDoType(WorkerDoType::Felling, true, true, {});
    EXPECT_EQ(source->clipName(), "");
}

TEST_F(ForestActors, FacingFollowsTheDestination) {
    struct Case {
        Vector3 to;
        float sign;
    };
    // The sign is that of the body's x scale, seen from a worker at the origin. A sideways
    // difference decides alone, so {-1, -5} faces as {-1, 0} does. Straight up counts as -1 and
    // straight down as 1.
    const Case cases[] = {
        {{-1, 0, 0}, -1}, {{1, 0, 0}, 1}, {{0, 1, 0}, -1}, {{0, -1, 0}, 1}, {{-1, -5, 0}, -1},
    };
    Worker* w = SpawnWorker();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        bool told = false;
        w->FixOrientation(c.to, [&](bool shown) { told = shown; });
        // The callback has to run before FixOrientation returns and has to pass true, as no step
        // follows and told takes the passed value.
        EXPECT_TRUE(told);
        EXPECT_GT(w->body()->transform()->localScale().x * c.sign, 0.0f) << c.to.x << "," << c.to.y;
        // This holds even though the worker has just been turned that way: the answer comes from
        // the two points, not from the present facing.
        EXPECT_TRUE(w->IsNeedTurn({}, c.to));
    }
    // Toward its own position the facing stays, and it still calls back.
    const float before = w->body()->transform()->localScale().x;
    bool told = false;
    w->FixOrientation(Vector3{}, [&](bool shown) { told = shown; });
    EXPECT_TRUE(told);
    EXPECT_EQ(w->body()->transform()->localScale().x, before);
    EXPECT_FALSE(w->IsNeedTurn({2, 3, 0}, {2, 3, 0}));
    // This overload takes the facing itself, 1 or -1, instead of a destination.
    w->FixOrientation(1);
    EXPECT_GT(w->body()->transform()->localScale().x, 0.0f);
    w->FixOrientation(-1);
    EXPECT_LT(w->body()->transform()->localScale().x, 0.0f);
}

TEST_F(ForestActors, MoodsShowTheirBubbleAndBody) {
    Worker* w = SpawnWorker();
    ASSERT_TRUE(w);
    // Moods change the body through worker actions, which level 0 would ignore.
    w->level(1);
    SkeletonAnimation* bubble = w->moodSkeleton();
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());

    // The second argument is the phase and ends up in the bubble's clip name, as in sleep_0 and
    // dream_1. Phase 0 also puts the worker into the Sleep action.
    w->SetBubbleState(BubbleEvent::Sleep, 0, false, {});
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_EQ(Clip(bubble), "sleep_0");
    EXPECT_EQ(Clip(w->body()), "bq_sleep");
    EXPECT_EQ(w->workerDoType(), WorkerDoType::Sleep);

    int ended = 0;
    w->SetBubbleState(BubbleEvent::Sleep, 2, false, [&] { ++ended; });
    // The body is back to idle as soon as the last phase begins. The bubble plays its clip out
    // first, then hides and calls back once.
    EXPECT_EQ(Clip(w->body()), "idle");
    Step(60);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());

    // A daydream leaves the body as it is, in every phase.
    w->SetWorkerDoType(WorkerDoType::Watering, false, true, {});
    w->SetBubbleState(BubbleEvent::daydream, 1, true, {});
    EXPECT_EQ(Clip(bubble), "dream_1");
    w->SetBubbleState(BubbleEvent::daydream, 2, false, {});
    EXPECT_EQ(Clip(w->body()), "jiaoshui_shuihu");
    // Thirst is the counterpart to the daydream: it does replace the watering clip on the body.
    w->SetBubbleState(BubbleEvent::thirsty, 1, true, {});
    EXPECT_EQ(Clip(w->body()), "bq_hot");
}

TEST_F(ForestActors, BadgeOutfitAndLevelUpFlash) {
    Worker* w = SpawnWorker("Prefabs/role/figure/Sheep");
    ASSERT_TRUE(w);
    w->level(1);
    // The badge number is separate from the tool level, which stays at 1 here.
    w->SetLevelFlag(7);
    EXPECT_EQ(w->levelText()->text(), "Lv7");
    // The second argument drives the label's largest text size: 1 gives 11 and 0 gives 9.
    w->OnCameraTouchEvent(nullptr, 1.0f);
    EXPECT_EQ(w->levelText()->resizeTextMaxSize(), 11);
    w->OnCameraTouchEvent(nullptr, 0.0f);
    EXPECT_EQ(w->levelText()->resizeTextMaxSize(), 9);

    w->SetWorkerDoType(WorkerDoType::Watering, false, true, {});
    w->workerOutWard(WorkerOutWard::Orange);
    EXPECT_EQ(Clip(w->body()), "jiaoshui_shuihu");  // the clip plays on in the new outfit
    EXPECT_TRUE(Loops(w->body()));

    int flashed = 0;
    w->ShowLvUpAnimation([&] { ++flashed; });
    EXPECT_TRUE(w->levelUpSkeleton()->gameObject()->activeSelf());
    EXPECT_EQ(Clip(w->levelUpSkeleton()), "light");
    Step(90);
    EXPECT_EQ(flashed, 1);
    EXPECT_FALSE(w->levelUpSkeleton()->gameObject()->activeSelf());
}

TEST_F(ForestActors, TreeStatesPlayTheirClipsAndTheClearedSpotHides) {
    struct Case {
        TreeState state;
        bool idle;
        const char* clip;
    };
    const Case cases[] = {
        {TreeState::Seedling, true, "idle_level0"},     {TreeState::Medium, false, "level1"},
        {TreeState::Mature, true, "idle_level2"},       {TreeState::Cutting_01, false, "level2_1"},
        {TreeState::Cutting_03, true, "idle_level2_1"}, {TreeState::Cutting_04, true, "idle_level2_2"},
        {TreeState::Cutting_04, false, "level2_4"},     {TreeState::Chopped, false, "level3"},
        {static_cast<TreeState>(12), false, "level0"},  // outside the table: the seedling's clips
    };
    Tree* tree = MakeTree("tree_01_01");
    // The tree's own ratio applies to the clips of change only. Idle looks keep a pace of 1,
    // whatever the ratio.
    tree->SetAloneSpeedRatio(3.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        tree->SetTreeState(c.state, c.idle, true, {});
        EXPECT_EQ(Clip(tree->skeleton()), c.clip);
        EXPECT_FLOAT_EQ(tree->skeleton()->timeScale(), c.idle ? 1.0f : 3.0f);
    }

    int calls = 0;
    // Across these three calls the last flag decides whether the body is visible. When hidden, the
    // tree plays nothing and the callback stays silent, so code that waits for it would not go on.
    // The count runs on through all three: 0, then 1 at once, then 2 when level4 has ended.
    tree->InitTreeState(TreeState::Clear, false, false, false, [&] { ++calls; });
    EXPECT_FALSE(tree->skeleton()->gameObject()->activeSelf());
    Step(30);
    EXPECT_EQ(calls, 0);
    // The idle look of a cleared spot has no clip: it calls back at once.
    tree->InitTreeState(TreeState::Clear, true, false, true, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(tree->skeleton()->gameObject()->activeSelf());
    tree->InitTreeState(TreeState::Clear, false, false, true, [&] { ++calls; });
    EXPECT_EQ(Clip(tree->skeleton()), "level4");
    Step(60);
    EXPECT_EQ(calls, 2);

    tree->SetTreeState(TreeState::Seedling, false, false, {});
    // The general ratio multiplies the tree's own, 3 x 2 = 6, and again leaves an idle look at 1.
    tree->SetSpeedRation(2.0f);
    EXPECT_FLOAT_EQ(tree->skeleton()->timeScale(), 6.0f);
    tree->SetTreeState(TreeState::Seedling, true, true, {});
    tree->SetSpeedRation(2.0f);
    EXPECT_FLOAT_EQ(tree->skeleton()->timeScale(), 1.0f);
}

// Each look shows its own parts, whatever the clip before it faded out or marked.
TEST_F(ForestActors, ATreeGrownBackAfterItsFallShowsWholeAndUnmarked) {
    Tree* tree = MakeTree("tree_01_03");
    // A part counts as shown only if its slot exists, holds an attachment and is practically
    // opaque, so a part that was faded out and one that was detached both read as not shown.
    const auto shown = [&](const char* slot) {
        const Engine::Slot* s = tree->skeleton()->skeleton()->FindSlot(slot);
        return s && s->attachment && s->color.a > 0.99f;
    };
    tree->SetTreeState(TreeState::Cutting_02, false, false, {});
    Step(30);
    EXPECT_TRUE(shown("notch"));
    tree->SetTreeState(TreeState::Chopped, false, false, {});
    Step(60);
    EXPECT_FALSE(shown("trunk"));  // the fall fades the trunk out
    tree->SetTreeState(TreeState::Mature, true, true, {});
    // One step lets the new clip pose the slots before they are read.
    Step();
    EXPECT_TRUE(shown("trunk"));
    EXPECT_TRUE(shown("crown"));
    EXPECT_FALSE(shown("notch"));
    EXPECT_FALSE(shown("stump"));
}

TEST_F(ForestActors, KindsStandPointsAndSceneryTrees) {
    EXPECT_EQ(Tree::GetTreeType(201002), "Pine");
    EXPECT_EQ(Tree::GetTreeType(201003), "Oak");
    EXPECT_EQ(Tree::GetTreeType(201001), "Default");

    Tree* tree = MakeTree("tree_01_02", TreeState::Chopped);
    tree->transform()->SetPosition({3, 4, 0});
    tree->transform()->SetLocalScale({2, 2, 1});
    // Position plus offset times scale: 3 - 0.5 x 2 = 2 across and 4 - 0.2 x 2 = 3.6 up. The
    // planter's side gives 3 + 0.5 x 2 = 4.
    EXPECT_EQ(tree->GetLumberPos(), (Vector3{2, 3.6f, 0}));
    EXPECT_EQ(tree->GetPlanterPos(), (Vector3{4, 3.6f, 0}));

    // Before its first frame a tree outside the forests sways in its first look at a pace of its own;
    // a forest tree waits for its forest's state.
    Tree* scenery = MakeTree("", TreeState::Medium);
    const std::string forestClip = Clip(tree->skeleton());
    Step();
    EXPECT_EQ(Clip(scenery->skeleton()), "idle_level1");
    // The pace differs from tree to tree, so only its range can be checked.
    EXPECT_GE(scenery->skeleton()->timeScale(), 0.8f);
    EXPECT_LE(scenery->skeleton()->timeScale(), 1.5f);
    EXPECT_EQ(Clip(tree->skeleton()), forestClip);
}

TEST_F(ForestActors, HutsGiveTheirDoorAndKeepTheirLevel) {
    GameObject* go = GameObject::Create("LumberHostel");
    go->SetActive(false);
    go->transform()->SetPosition({-4, 14, 0});
    GameObject* door = GameObject::Create("Door", go->transform());
    door->transform()->SetLocalPosition({0, -0.5f, 0});
    auto* hut = go->AddComponent<LumberHostel>();
    TestSupport::SetField(*hut, "m_bothTf", Engine::Ref<Engine::Transform>(door->transform()));
    go->SetActive(true);
    // The door hangs 0.5 below a hut at y 14, hence 13.5.
    EXPECT_EQ(hut->GetBothPosition(), (Vector3{-4, 13.5f, 0}));
    hut->UpgradeLevelSkin(3, true);
    EXPECT_EQ(hut->GetLevel(), 3);

    auto* plant = GameObject::Create("PlantHostel")->AddComponent<PlantHostel>();
    plant->transform()->SetPosition({4, 14, 0});
    EXPECT_EQ(plant->GetBothPosition(), (Vector3{4, 14, 0}));  // no door: the hut itself
    plant->SetLevelSkin(2);
    EXPECT_EQ(plant->GetLevel(), 2);
}

TEST_F(ForestActors, AGroupNamesItsTreesInChildOrder) {
    GameObject* go = GameObject::Create("forest_02");
    auto* group = go->AddComponent<TreeGroup>();
    // CreateTreeId hands this list on to the trees together with their keys, so it is set before
    // the call.
    group->saveAreakey({"tree_logArea_02"});
    std::vector<Tree*> trees;
    for (int i = 0; i < 3; ++i) {
        GameObject* t = GameObject::Create("t", go->transform());
        trees.push_back(t->AddComponent<Tree>());
    }
    group->CreateTreeId();
    EXPECT_EQ(trees[0]->key(), "");  // no group id: nothing is named
    group->group_id("forest_02");
    group->CreateTreeId();
    for (size_t i = 0; i < trees.size(); ++i) {
        // Numbers start at 1, so the first child becomes forest_02_1. Trees were created in child
        // order, which lets the vector's index stand for the child's.
        EXPECT_EQ(trees[i]->key(), "forest_02_" + std::to_string(i + 1));
        EXPECT_EQ(trees[i]->treeGroupId(), "forest_02");
        EXPECT_EQ(trees[i]->saveAreakey(), std::vector<std::string>{"tree_logArea_02"});
    }
}

}  // namespace
