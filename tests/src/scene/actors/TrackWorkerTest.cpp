/*
 * Drives a TrackWorker spawned from its prefab through actions, facing, walking, speed and mood
 * bubbles. Actions go through SetWorkerDoType, which picks a body clip from the action and the
 * goods held, and the goods stay stored for a later RunToPosition. Bubbles play on a second
 * skeleton, yet they also set the action and may change the body clip. Callbacks tied to a clip or
 * a walk need frames stepped before they arrive, while clip changes and facing can be read
 * straight after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/path/PathService.h"
#include "engine/text/TextMesh.h"
#include "scene/actors/TrackWorker.h"
#include "support/EngineTest.h"
#include "support/ShippedActor.h"

using namespace Brenlow::Game;
using Engine::Vector3;
using TestSupport::CurrentClip;

namespace {

class TrackWorkerTest : public TestSupport::EngineTest {
protected:
    // The grid is twelve rows of twelve open cells, so no walk below is blocked, and the worker
    // starts at the centre of a cell. A failed assertion here makes gtest skip the test body, so
    // tests can use worker without checking it.
    void SetUp() override {
        EngineTest::SetUp();
        Engine::PathService::Get().SetGrid(
            Engine::NavGrid::FromRows(std::vector<std::string>(12, "............")));
        worker =
            TestSupport::SpawnShipped<TrackWorker>("Prefabs/role/figure/TrackWorker.prefab", {5.5f, 5.5f, 0});
        ASSERT_NE(worker, nullptr);
        Step();
    }
    // Mirroring shows in the sign of the x scale; tests compare only that sign, so the size of the
    // scale does not matter.
    float BodyScaleX() const { return worker->body()->transform()->localScale().x; }

    TrackWorker* worker = nullptr;
};

TEST_F(TrackWorkerTest, EachActionPlaysItsClipForTheGoodsHeld) {
    struct Case {
        TrackWorkerDoType action;
        LoadType goods;
        const char* clip;
    };
    // The goods choose the ending of the clip name: nothing for Log, 1 for Wood, 2 for Plank and 3
    // for Strip. Idle ignores them, so Plank still gives plain idle, and carrying Empty falls back
    // to the name without a number.
    const Case cases[] = {
        {TrackWorkerDoType::Idle, LoadType::Plank, "idle"},
        {TrackWorkerDoType::Run, LoadType::Log, "zou"},
        {TrackWorkerDoType::PutUp, LoadType::Plank, "banqi2"},
        {TrackWorkerDoType::PutUp, LoadType::Log, "banqi"},
        {TrackWorkerDoType::CarryRun, LoadType::Empty, "zou_banyun"},
        {TrackWorkerDoType::CarryRun, LoadType::Wood, "zou_banyun1"},
        {TrackWorkerDoType::CarryIdle, LoadType::Strip, "idle_banyun3"},
        {TrackWorkerDoType::PutDown, LoadType::Wood, "fangxia1"},
        {TrackWorkerDoType::PutDown, LoadType::Strip, "fangxia3"},
    };
    for (const Case& c : cases) {
        // No frame passes between the rows, so each action must replace the clip of the one before
        // within the call.
        worker->SetWorkerDoType(c.action, c.goods, true, nullptr);
        EXPECT_EQ(CurrentClip(worker->body()), c.clip) << c.clip;
        EXPECT_EQ(worker->loadType(), c.goods);
    }
    // A mood plays nothing and never calls back; the body keeps its clip.
    int called = 0;
    // Not looping and given a callback, this would report an end if it played a clip. The 90
    // frames stepped next leave time for that, and only the stored action changes.
    worker->SetWorkerDoType(TrackWorkerDoType::Sleep, LoadType::Strip, false, [&] { ++called; });
    Step(90);
    EXPECT_EQ(CurrentClip(worker->body()), "fangxia3");
    EXPECT_EQ(called, 0);
    EXPECT_EQ(worker->doType(), TrackWorkerDoType::Sleep);
}

TEST_F(TrackWorkerTest, AClipCallsBackWhenItEndsAndANewActionCancelsTheCallback) {
    int first = 0, second = 0;
    worker->SetWorkerDoType(TrackWorkerDoType::PutUp, LoadType::Plank, false, [&] { ++first; });
    Step(60);
    EXPECT_EQ(first, 1);
    // Asking for the same action again starts it anew. Two frames in, PutDown replaces it, so its
    // callback must be dropped and first stays at 1 while second is counted.
    worker->SetWorkerDoType(TrackWorkerDoType::PutUp, LoadType::Plank, false, [&] { ++first; });
    Step(2);
    worker->SetWorkerDoType(TrackWorkerDoType::PutDown, LoadType::Plank, false, [&] { ++second; });
    Step(60);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(TrackWorkerTest, WalkingLeftOrStraightUpMirrorsTheBodyRightOrDownUnmirrorsIt) {
    struct Case {
        const char* what;
        Vector3 towards;
        float scaleX;  // the sign of the body's x scale after facing
    };
    // The order of the rows matters, as the facing carries over from one to the next. The last row
    // expects 1 because walking straight down has just left the body unmirrored.
    const Case cases[] = {
        {"left", {3.5f, 7.5f, 0}, -1},
        {"straight up", {5.5f, 8.5f, 0}, -1},
        {"right", {8.5f, 2.5f, 0}, 1},
        {"straight down", {5.5f, 1.5f, 0}, 1},
        {"the same point keeps the facing", {5.5f, 5.5f, 0}, 1},
    };
    for (const Case& c : cases) {
        bool answered = false;
        // The answer arrives inside the call, with no frame stepped. It is true in each row, even
        // for the worker's own position, where the facing stays as it was.
        worker->FixOrientation(c.towards, [&](bool turned) { answered = turned; });
        EXPECT_TRUE(answered) << c.what;  // walks on at once
        EXPECT_EQ(BodyScaleX() > 0, c.scaleX > 0) << c.what;
    }
    // Any change of position counts here, even a purely vertical one; equal points need no turn.
    EXPECT_TRUE(worker->IsNeedTurn({1, 1, 0}, {1, 2, 0}));
    EXPECT_FALSE(worker->IsNeedTurn({1, 1, 0}, {1, 1, 0}));
}

TEST_F(TrackWorkerTest, RunToPositionWalksWithTheGoodsHeldAndCallsBackOnArrival) {
    // RunToPosition takes no goods, so this call is what makes the worker hold Wood. The walking
    // clip then ends in 1, and it is set before the first frame.
    worker->SetWorkerDoType(TrackWorkerDoType::PutUp, LoadType::Wood, false, nullptr);
    int arrived = 0;
    worker->RunToPosition(TrackWorkerDoType::CarryRun, {9.5f, 5.5f, 0}, [&] { ++arrived; });
    EXPECT_EQ(CurrentClip(worker->body()), "zou_banyun1");
    Step(120);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(worker->transform()->position().x, 9.5f, 1e-4f);
    EXPECT_GT(BodyScaleX(), 0.0f);  // walked right
}

TEST_F(TrackWorkerTest, SpeedAndClipSpeedFollowTheRatiosWhileWalking) {
    worker->SetAloneSpeedRatio(1.5f);
    worker->SetSkinSpeedRatio(0.1f);
    worker->SetSpeedRation(2.0f);
    // The alone and skin ratios add up and the sum is multiplied by the general ratio: 2.0 * (1.5
    // + 0.1) = 3.2 times the base speed. While walking, the clip runs at the same 3.2, so the
    // steps keep pace with the ground covered.
    EXPECT_FLOAT_EQ(worker->speed(), GameConfig::TRACK_BASE_SPEED * 2.0f * 1.6f);
    EXPECT_FLOAT_EQ(worker->body()->timeScale(), 1.0f);  // standing
    worker->RunToPosition(TrackWorkerDoType::Run, {10.5f, 10.5f, 0}, nullptr);
    Step();
    ASSERT_TRUE(worker->IsRunning());
    EXPECT_FLOAT_EQ(worker->body()->timeScale(), 3.2f);
    // Two seconds are enough to finish the diagonal at this speed; the clip then drops back to its
    // normal rate.
    Step(60);
    EXPECT_FALSE(worker->IsRunning());
    EXPECT_FLOAT_EQ(worker->body()->timeScale(), 1.0f);
}

TEST_F(TrackWorkerTest, MoodBubblesShowOnTheirOwnSkeletonAndSetTheBodyClip) {
    Engine::SkeletonAnimation* mood = worker->moodSkeleton();
    ASSERT_NE(mood, nullptr);
    EXPECT_FALSE(mood->gameObject()->activeSelf());
    // Gives the body a clip other than idle, so that the check after the daydream can tell an
    // untouched body from one that was reset.
    worker->SetWorkerDoType(TrackWorkerDoType::Run, LoadType::Log, true, nullptr);

    // The second argument is the number at the end of the bubble's clip name, so 0 gives dream_0
    // here.
    worker->SetBubbleState(BubbleEvent::daydream, 0, false, nullptr);
    EXPECT_TRUE(mood->gameObject()->activeSelf());
    EXPECT_EQ(CurrentClip(mood), "dream_0");
    EXPECT_EQ(CurrentClip(worker->body()), "zou");  // daydream leaves the body alone

    // Unlike the daydream, sleep puts the body into a clip of its own.
    worker->SetBubbleState(BubbleEvent::Sleep, 1, true, nullptr);
    EXPECT_EQ(CurrentClip(mood), "sleep_1");
    EXPECT_TRUE(worker->moodSkeleton()->state()->GetCurrent(0)->loop());
    EXPECT_EQ(CurrentClip(worker->body()), "bq_sleep");

    int ended = 0;
    // With 2 the body returns to idle at once, but the bubble stays until sleep_2 has ended; only
    // then is it hidden and the callback run.
    worker->SetBubbleState(BubbleEvent::Sleep, 2, false, [&] { ++ended; });
    EXPECT_EQ(CurrentClip(mood), "sleep_2");
    EXPECT_EQ(CurrentClip(worker->body()), "idle");
    Step(60);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(mood->gameObject()->activeSelf());
    EXPECT_EQ(worker->doType(), TrackWorkerDoType::Sleep);  // until the next action
}

TEST_F(TrackWorkerTest, LevelLabelAndItsZoomFit) {
    worker->SetLevelFlag(12);
    EXPECT_EQ(worker->levelText()->text(), "Lv12");
    // A null camera is enough here: the label's largest text size comes out of the ratio alone.
    worker->OnCameraTouchEvent(nullptr, 0.5f);
    EXPECT_EQ(worker->levelText()->resizeTextMaxSize(), 10);
    EXPECT_TRUE(worker->IsCustomizeEvent());
    int flashed = 0;
    // The callback must come once within two seconds, not at the call and not again on later
    // frames.
    worker->ShowLvUpAnimation([&] { ++flashed; });
    Step(60);
    EXPECT_EQ(flashed, 1);
}

}  // namespace
