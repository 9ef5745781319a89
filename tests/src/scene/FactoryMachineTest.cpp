/*
 * Drives the peeling machine and the two saws of a loaded map through their public calls and
 * checks what a player would see or hear: clip names, active child objects, speeds and sounds. The
 * suite builds one runtime and one map template, each test instantiates its own copy, and time
 * passes only when a test steps frames. The usual course is to set a look first, since workers at
 * level 0 ignore actions, then to ask for an action, bubble or work state, read the clip at once,
 * and step frames until the callback fires. Expected clip names are written out in tables, so
 * renaming an animation means editing them here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/text/TextMesh.h"
#include "scene/CuttingMachineH.h"
#include "scene/CuttingMachineV.h"
#include "scene/SceneComponentTypes.h"
#include "scene/WoodPeel.h"
#include "scene/actors/CutWorker.h"
#include "scene/actors/PeelWorker.h"
#include "support/TempFolder.h"

using namespace Brenlow::Game;

namespace {

// The current clip on track 0 of a skeleton, "" for none.
std::string Clip(Engine::SkeletonAnimation* s) {
    // The guards run from the outside in: a null skeleton, a missing state and an empty entry each
    // end as "", so a part that is not found shows up as a clip mismatch instead of a crash.
    Engine::TrackEntry* e = s && s->state() ? s->state()->GetCurrent(0) : nullptr;
    return e && !e->isEmpty() ? e->animationName() : "";
}
// False stands both for a clip that plays once and for no clip at all, so the clip tables check
// the name with Clip before they check this.
bool Loops(Engine::SkeletonAnimation* s) {
    Engine::TrackEntry* e = s && s->state() ? s->state()->GetCurrent(0) : nullptr;
    return e && e->loop();
}
// The path is relative to the component's own transform. The result is null when the child or its
// skeleton is missing, which Clip and Loops accept; the component itself must not be null.
Engine::SkeletonAnimation* Part(Engine::Component* c, const char* path) {
    Engine::Transform* t = c->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<Engine::SkeletonAnimation>() : nullptr;
}
Engine::SkeletonAnimation* Body(FactoryWorker* w) {
    return Part(w, "Sort/Pic/Body");
}
// Reads the state through the parents: a child that is switched on under an inactive parent counts
// as hidden. A path that does not exist also gives false.
bool Shown(Engine::Component* c, const char* path) {
    Engine::Transform* t = c->transform()->Find(path);
    return t && t->gameObject()->activeInHierarchy();
}

// The shipped level-2 map, awake: both peeling machines and both saws with their workers. The map loads
// once for the suite (its runtime lives as long); every test gets a fresh copy.
class FactoryMachineTest : public ::testing::Test {
protected:
    // The order follows the dependencies: the options need the folder's path, loading needs the
    // runtime, and the component types are registered before the prefab that uses them is loaded.
    static void SetUpTestSuite() {
        folder = new TestSupport::TempFolder();
        Engine::RuntimeOptions o;
        o.dataRoot = folder->Path();
        // A fixed seed, so that whatever the runtime draws from it repeats from run to run.
        o.seed = 12345;
        runtime = new Engine::Runtime(o);
        RegisterSceneComponentTypes();
        map = new std::shared_ptr<Engine::Template>(
            Engine::Resources::Load<Engine::Template>("Prefabs/Map/map02.prefab"));
    }
    // Takes down in the reverse order of the setup: the template before the runtime that loaded
    // it, and the folder last because it is the runtime's data root.
    static void TearDownTestSuite() {
        delete map;
        delete runtime;
        delete folder;
    }
    // A fatal assertion here makes the test framework skip the test body, so tests use the three
    // machine pointers without checking them again. The first one also stops before a failed load
    // would be dereferenced.
    void SetUp() override {
        ASSERT_TRUE(*map);
        root = (*map)->Instantiate();
        peel = Find<WoodPeel>("woodPeel_01");
        sawH = Find<CuttingMachineH>("cut_h_01");
        sawV = Find<CuttingMachineV>("cut_v_01");
        ASSERT_TRUE(peel && sawH && sawV);
    }
    // The speed ratio is a static and would carry over into the next test, unlike the state inside
    // the map copy, which goes with root. One frame is stepped after the destruction, before
    // another copy is made.
    void TearDown() override {
        GameConfig::m_globalSpeedRatio = 1.0f;
        Engine::Object::Destroy(root);
        Step();
    }
    // A frame is a thirtieth of a second, so Step(30) is one second, Step(60) two, and the 200
    // frames StepUntil allows by default are about 6.7 seconds.
    static void Step(int frames = 1) { runtime->StepFrames(frames, 1.0f / 30.0f); }
    template <class T>
    T* Find(const std::string& key) {
        // Machines are looked up under the map's Floor object. A missing object and an object
        // without a T both give null.
        Engine::Transform* t = root->transform()->Find("Floor/" + key);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // Steps until the flag is set or the frames run out; the frames it took.
    int StepUntil(const bool& flag, int frames = 200) {
        // The flag is taken by reference because a callback sets it while Step runs; a copy would
        // never change. It is tested before each step, so a flag that is already set costs 0
        // frames. When the frames run out the flag is still false, so callers check it or a call
        // count afterwards.
        int n = 0;
        while (!flag && n < frames) {
            Step();
            ++n;
        }
        return n;
    }

    static inline TestSupport::TempFolder* folder = nullptr;
    static inline Engine::Runtime* runtime = nullptr;
    // A pointer to the shared pointer, so that the suite's reference can be dropped before the
    // runtime is deleted. Held by value, it would last until static destruction, after the
    // runtime.
    static inline std::shared_ptr<Engine::Template>* map = nullptr;
    // The test's own map copy, made in SetUp and destroyed in TearDown. The machine pointers below
    // point into it and must not be used after that.
    Engine::GameObject* root = nullptr;
    WoodPeel* peel = nullptr;
    CuttingMachineH* sawH = nullptr;
    CuttingMachineV* sawV = nullptr;
};

TEST_F(FactoryMachineTest, CuttingWorkerClipsFollowActionGoodRoleAndLevel) {
    // Comes before the table because a worker at level 0 ignores actions. The machine hands its
    // look on to its workers, hence the lv2 in the clip names.
    sawH->SetLevelSkin(2);
    CutWorker* fixed = sawH->GetFixCutWorker();
    CutWorker* mobile = sawH->GetDyCutWorker();
    using A = CutWorkerDoType;
    using G = CutWorkerGood;
    // loopAsked is what the test passes in and loops is what the clip must end up doing. They are
    // separate because some actions loop whatever was asked.
    struct Case {
        bool fixedPos;
        G good;
        A action;
        bool loopAsked;
        const char* clip;
        bool loops;
    };
    // The good picks the cutting clip, not the saw: a Strip given to this saw's worker plays Scut,
    // a Plank Hcut. The fixed worker's cutting clip ends in _2, the mobile one's does not.
    // Carrying clips end in nothing for a log, 2 for a strip and 3 for a plank. Both idles and the
    // plain run loop even when asked not to, while CarryRun, Cutting and Angry follow the request.
    const Case cases[] = {
        {true, G::Plank, A::Idle, false, "idle2_Hcut_lv2", true},
        {false, G::Plank, A::Idle, false, "idle", true},
        {true, G::LogWood, A::Idle, false, "idle", true},
        {true, G::Strip, A::Idle, false, "idle2_Scut_lv2", true},
        {false, G::Strip, A::Run, false, "zou", true},
        {false, G::LogWood, A::CarryRun, false, "zou_banyun", false},
        {false, G::Plank, A::CarryRun, true, "zou_banyun3", true},
        {false, G::Strip, A::CarryIdle, false, "idle_banyun2", true},
        {false, G::Plank, A::PutDown, false, "fangxia3", false},
        {false, G::Strip, A::PutUp, false, "banqi2", false},
        {true, G::Plank, A::Cutting, false, "Hcut_lv2_2", false},
        {false, G::Strip, A::Cutting, true, "Scut_lv2", true},
        {true, G::LogWood, A::Angry, true, "bq_lazy", true},
        {false, G::Plank, A::Angry, false, "bq_angry", false},
    };
    // The rows share two workers and nothing is reset between them, so each request must also
    // replace the clip an earlier row left behind.
    for (const Case& c : cases) {
        CutWorker* w = c.fixedPos ? fixed : mobile;
        w->SetWorkerDoType(c.good, c.action, c.loopAsked, {});
        EXPECT_EQ(Clip(Body(w)), c.clip) << static_cast<int>(c.action) << " " << static_cast<int>(c.good);
        EXPECT_EQ(Loops(Body(w)), c.loops) << c.clip;
    }
}

TEST_F(FactoryMachineTest, PeelingWorkerClipsFollowActionLoadRoleAndLevel) {
    peel->SetLevelSkin(3);
    PeelWorker* fixed = peel->GetFixPeelWorker();
    PeelWorker* mobile = peel->GetDyPeelWorker();
    using A = PeelWorkerDoType;
    using G = PeelWorkerGood;
    // The action comes before the good here, the other way round from the saw's table and from the
    // arguments of SetWorkerDoType.
    struct Case {
        bool fixedPos;
        A action;
        G good;
        bool loopAsked;
        const char* clip;
        bool loops;
    };
    // Unlike the cutting worker's, this worker's plain run obeys the loop request: the first Run
    // row plays once, the second loops. The level shows only in the fixed worker's idle and in the
    // peeling clips, as in idle2_lv3 and bopi_lv3, and a peeled log adds a 2 to the carrying
    // clips.
    const Case cases[] = {
        {true, A::Idle, G::LogWood, false, "idle2_lv3", true},
        {false, A::Idle, G::LogWood, false, "idle", true},
        {false, A::Run, G::LogWood, false, "zou", false},
        {false, A::Run, G::LogWood, true, "zou", true},
        {false, A::CarryRun, G::LogWood, true, "zou_banyun", true},
        {false, A::CarryRun, G::PeeledLog, true, "zou_banyun2", true},
        {false, A::CarryIdle, G::PeeledLog, false, "idle_banyun2", true},
        {false, A::PutDown, G::LogWood, false, "fangxia", false},
        {false, A::PutUp, G::PeeledLog, false, "banqi2", false},
        {true, A::Peeling, G::PeeledLog, false, "bopi_lv3_2", false},
        {false, A::Peeling, G::PeeledLog, false, "bopi_lv3", false},
        {true, A::Angry, G::LogWood, true, "bq_lazy", true},
        {false, A::Angry, G::LogWood, true, "bq_angry", true},
    };
    for (const Case& c : cases) {
        PeelWorker* w = c.fixedPos ? fixed : mobile;
        w->SetWorkerDoType(c.good, c.action, c.loopAsked, {});
        EXPECT_EQ(Clip(Body(w)), c.clip) << static_cast<int>(c.action);
        EXPECT_EQ(Loops(Body(w)), c.loops) << c.clip;
    }
}

TEST_F(FactoryMachineTest, AWorkerForgetsActionsAtLevelZeroAndReplaysItsActionAtANewLevel) {
    CutWorker* w = sawV->GetFixCutWorker();  // the saw is not built: its workers are at level 0
    ASSERT_EQ(w->level(), 0);
    w->SetWorkerDoType(CutWorkerGood::Strip, CutWorkerDoType::Cutting, false, {});
    // The request is dropped, not postponed. Had Cutting been remembered, the change to level 1
    // would replay it and the next check would find Scut_lv1_2.
    EXPECT_EQ(w->doType(), CutWorkerDoType::Idle);
    sawV->SetLevelSkin(1);
    EXPECT_EQ(Clip(Body(w)), "idle2_Scut_lv1");  // the machine's idle after the look change

    // A pending callback still runs once, at the end of the clip played again with the new level's clips.
    bool done = false;
    int calls = 0;
    w->SetWorkerDoType(CutWorkerGood::Strip, CutWorkerDoType::Cutting, false, [&] {
        done = true;
        ++calls;
    });
    EXPECT_EQ(Clip(Body(w)), "Scut_lv1_2");
    // Sets the level on the worker directly, in the middle of the clip, without going through the
    // machine's look.
    w->level(4);
    EXPECT_EQ(Clip(Body(w)), "Scut_lv4_2");
    StepUntil(done);
    // One more second after the first call, in which a second call left over from the interrupted
    // level 1 clip would be counted.
    Step(30);
    EXPECT_EQ(calls, 1);

    // Cutting a log plays nothing, but the remembered action and the time scale are reset.
    w->SetAnimationTimeScale(3.0f);
    w->SetWorkerDoType(CutWorkerGood::LogWood, CutWorkerDoType::Cutting, false, {});
    EXPECT_EQ(Clip(Body(w)), "Scut_lv4_2");
    EXPECT_FLOAT_EQ(Body(w)->timeScale(), 1.0f);
    EXPECT_EQ(w->good(), CutWorkerGood::LogWood);
}

TEST_F(FactoryMachineTest, MoodsShowTheirBubbleAndTheBodyClipOfTheirRole) {
    sawH->SetLevelSkin(2);
    CutWorker* fixed = sawH->GetFixCutWorker();
    CutWorker* mobile = sawH->GetDyCutWorker();
    // Puts a plank in both workers' hands, because the fixed worker's mood clips depend on the
    // good: sleep2_Hcut_lv2 with a plank, other clips with a log further down.
    fixed->SetWorkerDoType(CutWorkerGood::Plank, CutWorkerDoType::Idle, true, {});
    mobile->SetWorkerDoType(CutWorkerGood::Plank, CutWorkerDoType::Idle, true, {});
    struct Case {
        BubbleEvent bubble;
        int state;
        const char* fixedClip;
        const char* mobileClip;
        const char* bubbleClip;
    };
    // The bubble clip ends in the state, so rest in state 1 is cafe_1. State 2 ends a mood, and
    // the bodies return to idle. The row order matters: the daydream and whistle rows expect the
    // idle clips that the thirsty row with state 2 left.
    const Case cases[] = {
        {BubbleEvent::Sleep, 0, "sleep2_Hcut_lv2", "sleep", "sleep_0"},
        {BubbleEvent::rest, 1, "sleep2_Hcut_lv2", "bq_lazy", "cafe_1"},
        {BubbleEvent::thirsty, 1, "bq_lazy", "bq_hot", "maohan_1"},
        {BubbleEvent::stuck, 1, "idle2_Hcut_lv2", "idle", "chilun_1"},
        {BubbleEvent::thirsty, 2, "idle2_Hcut_lv2", "idle", "maohan_2"},
        // Daydreaming and whistling show only the bubble: the bodies keep their clips.
        {BubbleEvent::daydream, 0, "idle2_Hcut_lv2", "idle", "dream_0"},
        {BubbleEvent::whistle, 2, "idle2_Hcut_lv2", "idle", "koshao_2"},
    };
    for (const Case& c : cases) {
        // Only state 1 is asked to loop. No frame is stepped inside the loop, so the bubble of a
        // state 2 row is still visible when it is checked.
        fixed->SetBubbleState(c.bubble, c.state, c.state == 1, {});
        mobile->SetBubbleState(c.bubble, c.state, c.state == 1, {});
        EXPECT_EQ(Clip(Body(fixed)), c.fixedClip) << c.bubbleClip;
        EXPECT_EQ(Clip(Body(mobile)), c.mobileClip) << c.bubbleClip;
        EXPECT_EQ(Clip(Part(fixed, "Mood")), c.bubbleClip);
        EXPECT_TRUE(Shown(mobile, "Mood"));
    }
    // A log in hand: the fixed worker's sleep is the lazy face, its rest the sleep clip.
    fixed->SetWorkerDoType(CutWorkerGood::LogWood, CutWorkerDoType::Idle, true, {});
    fixed->SetBubbleState(BubbleEvent::Sleep, 1, true, {});
    EXPECT_EQ(Clip(Body(fixed)), "bq_lazy");
    fixed->SetBubbleState(BubbleEvent::rest, 1, true, {});
    EXPECT_EQ(Clip(Body(fixed)), "sleep");

    // The end clip hides the bubble; a non-stuck bubble's callback runs once for each worker.
    int calls = 0;
    // Goes through the machine this time, which passes the bubble and the callback on to both
    // workers, hence the two calls expected below.
    sawH->SetBubbleState(BubbleEvent::rest, 2, false, [&] { ++calls; });
    Step(60);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Shown(fixed, "Mood"));
    EXPECT_FALSE(Shown(mobile, "Mood"));
}

// The stuck state is shown in the machine's own Bubble child, and the workers react with their
// bodies alone. The cases go through the base types, so saws and peeler must behave alike.
TEST_F(FactoryMachineTest, TheStuckBubbleMakesTheWorkersAngryThenIdle) {
    struct Case {
        FactoryMachine* machine;
        const char* fixedIdle;
    };
    const Case cases[] = {{sawH, "idle2_Hcut_lv1"}, {sawV, "idle2_Scut_lv1"}, {peel, "idle2_lv1"}};
    for (const Case& c : cases) {
        c.machine->SetLevelSkin(1);
        bool started = false;
        // The callback holds a reference to a local of this loop pass, so the frames that let it
        // fire are stepped before the pass ends.
        c.machine->SetBubbleState(BubbleEvent::stuck, 0, false, [&] { started = true; });
        EXPECT_TRUE(Shown(c.machine, "Bubble"));
        EXPECT_EQ(Clip(Part(c.machine, "Bubble")), "chilun_0");
        EXPECT_EQ(Clip(Body(c.machine->FixedWorker())), "bq_lazy");
        EXPECT_EQ(Clip(Body(c.machine->MobileWorker())), "bq_angry");
        EXPECT_EQ(c.machine->FixedWorker()->DoType(), FactoryWorker::AngryAction);
        StepUntil(started);
        EXPECT_TRUE(started);
        EXPECT_FALSE(Shown(c.machine->FixedWorker(), "Mood")) << "the machine's own bubble, not the workers'";

        // Ending the stuck state reports once, for the machine's one bubble, where ending a rest
        // reports once for each worker.
        int ended = 0;
        c.machine->SetBubbleState(BubbleEvent::stuck, 2, false, [&] { ++ended; });
        EXPECT_EQ(Clip(Body(c.machine->FixedWorker())), c.fixedIdle);
        EXPECT_EQ(Clip(Body(c.machine->MobileWorker())), "idle");
        Step(60);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(Shown(c.machine, "Bubble"));
    }
}

TEST_F(FactoryMachineTest, TheTwinsDifferInGoodsAndWorkSoundAndThePeelerLeavesItsWorkersAlone) {
    struct Case {
        FactoryMachine* machine;
        int look;
        bool sound;
        const char* fixedClip;  // after the work clip started; "" for the peeler, which sets none
    };
    // The sound depends on machine and look: the first saw is heard at looks 1 and 2 but not 3,
    // the second and the peeler at 1 but not 2. A null clip marks a machine whose fixed worker
    // must keep the clip it had.
    const Case cases[] = {
        {sawH, 1, true, "Hcut_lv1_2"}, {sawH, 2, true, "Hcut_lv2_2"},  {sawH, 3, false, "Hcut_lv3_2"},
        {sawV, 1, true, "Scut_lv1_2"}, {sawV, 2, false, "Scut_lv2_2"}, {sawV, 4, false, "Scut_lv4_2"},
        {peel, 1, true, nullptr},      {peel, 2, false, nullptr},
    };
    for (const Case& c : cases) {
        c.machine->SetLevelSkin(c.look);
        // Read before the work starts, as the expected value for the rows with a null clip.
        const std::string before = Clip(Body(c.machine->FixedWorker()));
        c.machine->FixWorkState(true, false, {});
        Engine::AudioSource* source = c.machine->audioSource();
        ASSERT_TRUE(source);
        // All looks of a machine are checked in turn on the copy, so a silent row also shows that
        // no sound of an earlier row is still playing.
        EXPECT_EQ(source->clip() != nullptr && source->isPlaying(), c.sound)
            << c.machine->GetResName() << " look " << c.look;
        EXPECT_EQ(Clip(c.machine->GetCurSkeleton()), "start_lv" + std::to_string(c.look));
        EXPECT_EQ(Clip(Body(c.machine->FixedWorker())), c.fixedClip ? c.fixedClip : before);
        // Ends the work before the next row, so that the next look is set on an idle machine.
        c.machine->FixWorkState(false, false, {});
        EXPECT_EQ(Clip(c.machine->GetCurSkeleton()), "idle_lv" + std::to_string(c.look));
    }
    EXPECT_EQ(sawH->GetConfigId(), 230001);
    EXPECT_EQ(sawV->GetConfigId(), 230002);
    EXPECT_EQ(peel->GetConfigId(), -1);
}

// A look change swaps the skeleton under a running clip. The step must start again on the new
// skeleton and still report its end exactly once, since a lost call and a doubled one would both
// upset whoever waits for it.
TEST_F(FactoryMachineTest, ALookChangeDuringWorkRestartsTheClipAndEndsTheStepOnce) {
    for (FactoryMachine* m : std::vector<FactoryMachine*>{sawH, peel}) {
        m->SetLevelSkin(1);
        int ends = 0;
        bool done = false;
        m->FixWorkState(true, false, [&] {
            ++ends;
            done = true;
        });
        // A tenth of a second, so the upgrade arrives while the work clip is still running.
        Step(3);
        m->UpgradeLevelSkin(2, true);
        EXPECT_EQ(Clip(m->GetCurSkeleton()), "start_lv2") << m->GetResName();
        EXPECT_TRUE(Shown(m, "Look2"));
        EXPECT_FALSE(Shown(m, "Look1"));
        EXPECT_TRUE(Shown(m, "LvUp"));
        StepUntil(done);
        // Two seconds more, enough to expose a second call from the replaced clip and to let the
        // LvUp effect disappear.
        Step(60);
        EXPECT_EQ(ends, 1) << m->GetResName();
        EXPECT_FALSE(Shown(m, "LvUp"));

        // The same during a load; an idle machine shows the new idle clip and reports nothing.
        ends = 0;
        // Must be cleared together with the counter: with the flag still set from the work step,
        // StepUntil would return after 0 frames.
        done = false;
        m->PutDownWood([&] {
            ++ends;
            done = true;
        });
        m->UpgradeLevelSkin(3, false);
        EXPECT_EQ(Clip(m->GetCurSkeleton()), "loading_lv3");
        StepUntil(done);
        Step(60);
        EXPECT_EQ(ends, 1);
        m->UpgradeLevelSkin(4, false);
        EXPECT_EQ(Clip(m->GetCurSkeleton()), "idle_lv4");
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(FactoryMachineTest, LooksShowOneSkeletonAndShadowAndTheEmptyPlotAtZero) {
    for (FactoryMachine* m : std::vector<FactoryMachine*>{sawV, peel}) {
        // Starts at look 0, where no i matches, so all four skeletons and shadows must be hidden
        // and only the empty plot shown. The checks follow without a step, so a look has to take
        // effect at once.
        for (int look = 0; look <= 4; ++look) {
            m->SetLevelSkin(look);
            for (int i = 1; i <= 4; ++i) {
                const std::string n = std::to_string(i);
                EXPECT_EQ(Shown(m, ("Look" + n).c_str()), i == look) << look;
                EXPECT_EQ(Shown(m, ("Shadow/Shadow" + n).c_str()), i == look) << look;
            }
            EXPECT_EQ(Shown(m, "Lv0"), look == 0);
            EXPECT_EQ(Shown(m, "Level"), look > 0);
            EXPECT_EQ(m->FixedWorker()->level(), look);
            EXPECT_EQ(m->FixedWorker()->gameObject()->activeSelf(), look > 0) << look;
            EXPECT_EQ(m->MobileWorker()->gameObject()->activeSelf(), look > 0) << look;
            if (look > 0) {
                EXPECT_EQ(m->FixedWorker()->transform()->position(), m->GetTargetPos());
            }
        }
    }
    // Back to the empty plot: its workers go with the look.
    peel->SetLevelSkin(0);
    EXPECT_FALSE(peel->FixedWorker()->gameObject()->activeSelf());
    EXPECT_FALSE(peel->MobileWorker()->gameObject()->activeSelf());
    // The fixed worker's sorting anchor by look: the saw's and the peeler's.
    struct Case {
        FactoryMachine* machine;
        int look;
        float y;
    };
    for (const Case& c : {Case{sawV, 1, -1.6f}, Case{sawV, 2, -1.6f}, Case{sawV, 3, 0.0f},
                          Case{peel, 1, -1.3f}, Case{peel, 2, -2.3f}, Case{peel, 4, 0.0f}}) {
        c.machine->SetLevelSkin(c.look);
        // The two offsets cancel: with Sort at -1.6 its child sits at 1.6, which adds up to 0. The
        // anchor moves for sorting while the picture below it stays in place, so the two values
        // must change together.
        Engine::Transform* sort = c.machine->FixedWorker()->transform()->Find("Sort");
        EXPECT_FLOAT_EQ(sort->localPosition().y, c.y);
        EXPECT_FLOAT_EQ(sort->GetChild(0)->localPosition().y, -c.y);
    }
    // The number on the label is independent of the look: the saw is at look 3 here and must read
    // LV7.
    sawV->SetLevelFlag(7);
    EXPECT_EQ(sawV->transform()->Find("Level")->gameObject()->GetComponent<Engine::TextMesh>()->text(),
              "LV7");
    EXPECT_EQ(WoodPeel::GetSkinName("Pine"), "songmucai");
    EXPECT_EQ(WoodPeel::GetSkinName("Oak"), "xiangmucai");
    EXPECT_EQ(WoodPeel::GetSkinName("Birch"), "mucai");
}

// The first argument of FixBuildState shows or hides the Build child, and the second chooses
// between the looping smoke, with the workers away, and the glow, which brings them back and then
// calls back.
TEST_F(FactoryMachineTest, ConstructionShowsSmokeWithoutWorkersAndTheGlowCallsBackOnce) {
    sawH->SetLevelSkin(1);
    int calls = 0;
    sawH->FixBuildState(false, false, [&] { ++calls; });
    Step(60);
    EXPECT_EQ(calls, 0) << "hiding never calls back";
    EXPECT_FALSE(Shown(sawH, "Build"));

    sawH->FixBuildState(true, true, [&] { ++calls; });
    EXPECT_EQ(Clip(Part(sawH, "Build")), "yanwu");
    EXPECT_TRUE(Loops(Part(sawH, "Build")));
    EXPECT_FALSE(sawH->GetFixCutWorker()->gameObject()->activeSelf());
    EXPECT_FALSE(sawH->GetDyCutWorker()->gameObject()->activeSelf());
    ASSERT_TRUE(sawH->audioSource()->clip());
    EXPECT_EQ(sawH->audioSource()->clipName(), "Audio/machine_build");

    bool glowed = false;
    // The callbacks share this counter, so it is cleared just before the glow, and the check at
    // the end counts from here.
    calls = 0;
    sawH->FixBuildState(true, false, [&] {
        ++calls;
        glowed = true;
    });
    EXPECT_EQ(Clip(Part(sawH, "Build")), "guang");
    EXPECT_TRUE(sawH->GetFixCutWorker()->gameObject()->activeSelf());
    // The build sound must be gone as soon as the glow starts, not when it ends.
    EXPECT_FALSE(sawH->audioSource()->clip());
    StepUntil(glowed);
    Step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(FactoryMachineTest, SpeedRatiosReachTheWorkersAndAPerAreaRatioReplacesTheGlobalOne) {
    peel->SetLevelSkin(1);
    PeelWorker* mobile = peel->GetDyPeelWorker();
    // A plain static that tells no machine of its change, so it is set before the calls that work
    // out the speed. The skin's ratio is added to it and the machine's own multiplies the sum: 1.5
    // * (2.0 + 0.5) = 3.75 times the base speed.
    GameConfig::m_globalSpeedRatio = 2.0f;
    peel->SetSkinSpeedRatio(0.5f);
    peel->SetSpeedRation(1.5f);
    EXPECT_FLOAT_EQ(mobile->speed(), GameConfig::PEEL_WORKER_BASE_MOVE_SPEED * 1.5f * 2.5f);

    // Takes the place of the global 2.0 and is not added to it: 1.5 * (3.0 + 0.5) = 5.25.
    // RefreshSpeed then carries the new ratio to the worker.
    peel->SetAloneSpeedRatio(3.0f);
    peel->RefreshSpeed();
    EXPECT_FLOAT_EQ(mobile->speed(), GameConfig::PEEL_WORKER_BASE_MOVE_SPEED * 1.5f * 3.5f);

    // The peeling clip runs at the machine's ratio times its speed-up; the work clip too.
    mobile->SetWorkerDoType(PeelWorkerGood::PeeledLog, PeelWorkerDoType::Peeling, false, {});
    EXPECT_FLOAT_EQ(Body(mobile)->timeScale(), 1.5f * 3.5f);
    peel->FixWorkState(true, false, {});
    EXPECT_FLOAT_EQ(peel->GetCurSkeleton()->timeScale(), 1.5f * 3.5f);

    // Back to the global ratio when the per-area one ends.
    peel->SetAloneSpeedRatio(1.0f);
    peel->RefreshSpeed();
    EXPECT_FLOAT_EQ(mobile->speed(), GameConfig::PEEL_WORKER_BASE_MOVE_SPEED * 1.5f * 2.5f);
    // The work clip was started at the higher ratio and is still the current one, so RefreshSpeed
    // has to retime it without a new FixWorkState.
    EXPECT_FLOAT_EQ(peel->GetCurSkeleton()->timeScale(), 1.5f * 2.5f);
}

}  // namespace

// Every look and state a player meets on the floor, in one picture: a peeler at work, one under
// construction with its countdown, a saw taking a log and a stuck saw with angry workers.
TEST_F(FactoryMachineTest, APictureOfTheMachines) {
    // The camera is created outside the map copy, so TearDown does not reach it and the test
    // destroys it itself at the end.
    Engine::GameObject* camGo = Engine::GameObject::Create("GameCamera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Engine::Camera>();
    cam->SetBackgroundColor(Engine::Color::FromRGB(0x7DB65A));
    cam->SetOrthographicSize(9.0f);
    camGo->transform()->SetPosition({0, -3.2f, -10});

    peel->SetLevelSkin(1);
    peel->SetLevelFlag(3);
    peel->FixWorkState(true, true, {});
    // Starting the peeler's work leaves its workers' clips alone, so both are set to peeling by
    // hand.
    peel->GetFixPeelWorker()->SetWorkerDoType(PeelWorkerGood::PeeledLog, PeelWorkerDoType::Peeling, true, {});
    peel->GetDyPeelWorker()->SetWorkerDoType(PeelWorkerGood::PeeledLog, PeelWorkerDoType::Peeling, true, {});
    auto* peel2 = Find<WoodPeel>("woodPeel_02");
    peel2->SetLevelSkin(1);
    peel2->SetLevelFlag(1);
    peel2->FixTimeDownState(true, 95, 120);
    peel2->FixBuildState(true, true, {});
    sawH->SetLevelSkin(2);
    sawH->SetLevelFlag(12);
    sawH->PutDownWood({});
    sawV->SetLevelSkin(4);
    sawV->SetLevelFlag(40);
    sawV->SetBubbleState(BubbleEvent::stuck, 1, true, {});
    // Twelve frames, 0.4 seconds, move the clips on from their first frame before the picture is
    // taken.
    Step(12);
    const auto dir = std::filesystem::path(Engine::Resources::GeneratedRoot()).parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    // Checks only that the picture was saved. Its content is not compared with anything, so a
    // wrong look does not fail here.
    EXPECT_TRUE(Engine::RenderSystem::Get().SaveScreenshot((dir / "machines.png").string()));
    Engine::Object::Destroy(camGo);
}
