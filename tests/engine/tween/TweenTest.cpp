/*
 * Steps an engine runtime frame by frame and compares the values tweens write, and the callbacks
 * they fire, with figures worked out by hand. A tween reads and writes its value through a getter
 * and a setter or through members of a target object; a sequence puts tweens, pauses and callbacks
 * on one timeline and drives its parts itself. A test builds the tween, ticks the clock, then
 * reads the target, because creating a tween does not move it unless From is applied. The returned
 * handles tell whether a tween is still alive, even after it has finished or its runtime is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class TweenTest : public TestSupport::EngineTest {
protected:
    // Quarter-second frames keep every time exact.
    void Tick(int frames = 1) { Step(frames, 0.25f); }

    // The tween holds a reference to v, so the float must outlive every frame stepped while the
    // tween is active. Linear easing makes the expected values plain proportions of the time.
    Tween Linear(float& v, float to, float duration) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, to, duration).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, FollowsTheClockFromTheNextFrame) {
    float v = 0.0f;
    Tween t = Linear(v, 10.0f, 1.0f);
    EXPECT_EQ(v, 0.0f);  // nothing moves inside the call
    const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
    for (float e : expected) {
        Tick();
        EXPECT_FLOAT_EQ(v, e);
    }
    // Reaching the end kills a tween unless SetAutoKill(false) was set, so the handle is dead and
    // nothing stays in the system.
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float v = 0.0f;
    Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f);
    // A single frame of half the duration: OutQuad gives 1 - (1 - 0.5)^2 = 0.75, where a linear
    // ease would give 0.5.
    Step(1, 0.5f);
    EXPECT_FLOAT_EQ(v, 0.75f);
}

TEST_F(TweenTest, DelayThenRelativeStartReadWhenItBegins) {
    float v = 0.0f;
    int starts = 0;
    Linear(v, 5.0f, 1.0f).SetRelative().SetDelay(0.5f).OnStart([&] { ++starts; });
    Tick();
    EXPECT_EQ(v, 0.0f);
    v = 100.0f;  // changed while waiting: the tween starts from here
    // This frame reaches the delay of 0.5 s exactly: the tween starts and reads 100, but no time
    // of its own has passed yet. Being relative, it then heads for 100 + 5, not for 5.
    Tick();
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(v, 100.0f);
    Tick(2);
    EXPECT_FLOAT_EQ(v, 102.5f);
    Tick(2);
    EXPECT_FLOAT_EQ(v, 105.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, FromStartsAtTheGivenValueAtOnce) {
    float v = 10.0f;
    // From swaps the ends: v jumps to the given 0 inside the call, and the 10 it held before
    // becomes the end value.
    Linear(v, 0.0f, 1.0f).From();
    EXPECT_EQ(v, 0.0f);
    Tick(2);
    EXPECT_FLOAT_EQ(v, 5.0f);
    Tick(2);
    EXPECT_FLOAT_EQ(v, 10.0f);
}

// Each case takes one sample per loop, so the number of samples must equal the number of loops for
// the tween to end exactly with the last one.
TEST_F(TweenTest, LoopTypes) {
    struct Case {
        const char* name;
        LoopType type;
        int loops;
        std::vector<float> atQuarterPastEachSecond;  // t = 0.25, 1.25, 2.25
        float end;
    };
    // In the second loop, at 1.25 s, Yoyo is a quarter of the way back from 10, at 7.5, and an
    // even number of loops therefore ends at the start value. Incremental begins each loop where
    // the last one ended: 10 + 2.5 = 12.5, and after three loops 30.
    const Case cases[] = {
        {"restart", LoopType::Restart, 3, {2.5f, 2.5f, 2.5f}, 10.0f},
        {"yoyo odd", LoopType::Yoyo, 3, {2.5f, 7.5f, 2.5f}, 10.0f},
        {"yoyo even", LoopType::Yoyo, 2, {2.5f, 7.5f}, 0.0f},
        {"incremental", LoopType::Incremental, 3, {2.5f, 12.5f, 22.5f}, 30.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0.0f;
        int steps = 0, completes = 0;
        Tween t =
            Linear(v, 10.0f, 1.0f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
                ++completes;
            });
        for (float e : c.atQuarterPastEachSecond) {
            Tick();
            EXPECT_FLOAT_EQ(v, e);
            // Three more frames finish the second, so the next sample again falls a quarter into a
            // loop.
            Tick(3);
        }
        EXPECT_FLOAT_EQ(v, c.end);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
    float v = 0.0f;
    Tween t = Linear(v, 360.0f, 1.0f).SetLoops(-1, LoopType::Incremental);
    Tick(41);  // 10.25 s
    // Ten whole loops add 3600 and the quarter of the eleventh adds 90.
    EXPECT_FLOAT_EQ(v, 3690.0f);
    EXPECT_EQ(t.CompletedLoops(), 10);
    // An endless tween has no total length and reports -1 in its place.
    EXPECT_EQ(t.Duration(), -1.0f);
    t.Complete();  // no end to jump to
    EXPECT_TRUE(t.IsActive());
    t.Kill();
    Tick();
    EXPECT_FLOAT_EQ(v, 3690.0f);
}

// Each action hits the tween halfway, at 5. A plain kill leaves the value there and skips
// OnComplete; the other two jump to the end and fire it. OnKill fires once in all three cases.
TEST_F(TweenTest, KillVersusComplete) {
    struct Case {
        const char* name;
        void (*act)(Tween&);
        float value;
        int completes;
    };
    const Case cases[] = {
        {"kill", [](Tween& t) { t.Kill(); }, 5.0f, 0},
        {"kill completing", [](Tween& t) { t.Kill(true); }, 10.0f, 1},
        {"complete", [](Tween& t) { t.Complete(); }, 10.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float v = 0.0f;
        int completes = 0, kills = 0;
        Tween t = Linear(v, 10.0f, 1.0f).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
        Tick(2);
        c.act(t);
        EXPECT_FLOAT_EQ(v, c.value);
        EXPECT_FALSE(t.IsActive());
        // Four more frames would have been enough to finish the tween, so an unchanged value shows
        // it has really stopped.
        Tick(4);
        EXPECT_FLOAT_EQ(v, c.value);  // stays where it was left
        EXPECT_EQ(completes, c.completes);
        EXPECT_EQ(kills, 1);
    }
}

TEST_F(TweenTest, CompleteWithoutAutoKillKeepsItForARestart) {
    float v = 0.0f;
    Tween t = Linear(v, 10.0f, 1.0f).SetAutoKill(false);
    Tick(4);
    // Without auto-kill a finished tween is both active and complete, so its handle stays usable;
    // Restart puts the start value back inside the call, before any frame runs.
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    EXPECT_EQ(v, 0.0f);
    Tick(2);
    EXPECT_FLOAT_EQ(v, 5.0f);
}

TEST_F(TweenTest, CallbackOrder) {
    std::vector<std::string> log;
    float v = 0.0f;
    Linear(v, 1.0f, 0.5f)
        .SetLoops(2)
        .OnStart([&] { log.push_back("start"); })
        .OnUpdate([&] { log.push_back("update"); })
        .OnStepComplete([&] { log.push_back("step"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    // Two loops of 0.5 s take four frames. OnUpdate fires in each of them, and in the frames that
    // end a loop it comes before OnStepComplete; the last frame then adds OnComplete and OnKill,
    // in that order.
    Tick(4);
    const std::vector<std::string> expected = {"start",  "update", "update",   "step", "update",
                                               "update", "step",   "complete", "kill"};
    EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, SequenceLaysOutAppendJoinInsertAtExactTimes) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    std::vector<std::string> log;
    // Makes a callback that logs its label with the time at which it is called, not the time at
    // which it was made.
    auto note = [&](const char* what) {
        return [&log, what] { log.push_back(std::string(what) + "@" + std::to_string(Time::time())); };
    };
    // Append goes to the end of the timeline and Join to the start of the part appended last: A
    // runs 0 to 1, B 0 to 0.5, C 1 to 2. D, inserted at 0.25, does not move the end, so the
    // interval runs from 2 to 2.5, which is where the "end" callback sits.
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(x, 1.0f, 1.0f).OnStart(note("A")))
        .Join(Linear(y, 1.0f, 0.5f).OnStart(note("B")))
        .Append(Linear(x, 2.0f, 1.0f).OnStart(note("C")))
        .Insert(0.25f, Linear(z, 1.0f, 0.5f).OnStart(note("D")))
        .AppendInterval(0.5f)
        .AppendCallback(note("end"))
        .InsertCallback(1.5f, note("mid"))
        .OnComplete(note("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);

    struct Row {
        float x, y, z;
    };
    // One row per frame. D starts in the first frame but has had no time yet, so z is still 0
    // there; from 2 s on the interval holds the values as they are.
    const Row rows[] = {
        {0.25f, 0.5f, 0.0f}, {0.5f, 1.0f, 0.5f}, {0.75f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f},
        {1.25f, 1.0f, 1.0f}, {1.5f, 1.0f, 1.0f}, {1.75f, 1.0f, 1.0f}, {2.0f, 1.0f, 1.0f},
        {2.0f, 1.0f, 1.0f},  {2.0f, 1.0f, 1.0f},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        Tick();
        SCOPED_TRACE("t=" + std::to_string((i + 1) * 0.25));
        EXPECT_FLOAT_EQ(x, rows[i].x);
        EXPECT_FLOAT_EQ(y, rows[i].y);
        EXPECT_FLOAT_EQ(z, rows[i].z);
    }
    // The order follows the timeline and not the order of the calls: "mid" was added after "end"
    // but fires a second earlier. Parts that start in the same frame fire in the order they were
    // added.
    const std::vector<std::string> expected = {"A@0.250000",   "B@0.250000",   "D@0.250000",   "C@1.000000",
                                               "mid@1.500000", "end@2.500000", "done@2.500000"};
    EXPECT_EQ(log, expected);  // a part starts in the frame that reaches its time
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRewindOrPlayBackwards) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> values;  // every quarter second over two loops
    };
    // The second part reads x when it begins, so it runs from 1 to 3 and is at 2 halfway. At the
    // loop boundary after four frames Restart already shows the rewound 0, while Yoyo shows the
    // far end, 3, before turning back. The last frame of Restart stays at 3, as there is no loop
    // left to rewind for.
    const Case cases[] = {
        {"restart", LoopType::Restart, {0.5f, 1.0f, 2.0f, 0.0f, 0.5f, 1.0f, 2.0f, 3.0f}},
        {"yoyo", LoopType::Yoyo, {0.5f, 1.0f, 2.0f, 3.0f, 2.0f, 1.0f, 0.5f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        float x = 0.0f;
        int callbacks = 0, steps = 0;
        Sequence s = Tweens::NewSequence();
        s.Append(Linear(x, 1.0f, 0.5f)).Append(Linear(x, 3.0f, 0.5f)).AppendCallback([&] { ++callbacks; });
        s.SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
        std::vector<float> seen;
        for (int i = 0; i < 8; ++i) {
            Tick();
            seen.push_back(x);
        }
        EXPECT_EQ(seen, c.values);
        EXPECT_EQ(steps, 2);
        // The callback sits at the very end of the timeline. Restart passes it forwards in both
        // loops; Yoyo passes it forwards once and then plays away from it.
        EXPECT_EQ(callbacks, c.type == LoopType::Restart ? 2 : 1);  // callbacks fire going forwards only
    }
}

TEST_F(TweenTest, SequenceRefusesChangesOnceStarted) {
    float x = 0.0f;
    Sequence s = Tweens::NewSequence();
    Tween a = Linear(x, 1.0f, 1.0f);
    s.Append(a);
    // A tween can be in a sequence once: the second Append is ignored, so the duration stays 1 and
    // not 2.
    s.Append(a);  // already inside
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    a.Kill();  // parts are driven by their sequence only
    EXPECT_TRUE(a.IsActive());
    // The first frame starts the sequence and so closes its timeline; the interval added next has
    // no effect.
    Tick();
    s.AppendInterval(5.0f);
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    s.Kill();
    // Killing the sequence also kills its parts, which is the way to stop a part early.
    EXPECT_FALSE(a.IsActive());
}

TEST_F(TweenTest, TargetDestroyedMidFlight) {
    GameObject* go = GameObject::Create("mover");
    GameObject* other = GameObject::Create("other");
    int updates = 0, completes = 0, kills = 0;
    Tween t = Tweens::LocalMoveX(go->transform(), 10.0f, 1.0f)
                  .OnUpdate([&] { ++updates; })
                  .OnComplete([&] { ++completes; })
                  .OnKill([&] { ++kills; });
    // One part moves the object about to be destroyed and the other a living one, so the sequence
    // has to drop the first and finish the second.
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(go->transform(), 2.0f, 1.0f))
        .Join(Tweens::LocalMoveY(other->transform(), 4.0f, 1.0f));
    s.SetEase(Ease::Linear);
    Tick();
    EXPECT_EQ(updates, 1);
    Object::Destroy(go);
    Tick();  // still alive this frame; gone at its end
    EXPECT_EQ(updates, 2);
    Tick(4);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(kills, 0);                                           // no callback reaches a dead target
    EXPECT_FLOAT_EQ(other->transform()->localPosition().y, 4.0f);  // the sequence went on without it
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceDiesWithItsTarget) {
    GameObject* go = GameObject::Create("owner");
    float x = 0.0f;
    int completes = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(x, 1.0f, 1.0f)).SetTarget(go).OnComplete([&] { ++completes; });
    Tick();
    // DestroyImmediate takes effect at once, with no last frame as with Destroy. The part moves a
    // plain float that is still there, but the sequence's own target is gone, so the whole
    // sequence stops with x where it was, and OnComplete does not fire.
    Object::DestroyImmediate(go);
    Tick(4);
    EXPECT_FALSE(s.IsActive());
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(completes, 0);
}

TEST_F(TweenTest, TransformTargets) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({100.0f, 0.0f, 0.0f});
    GameObject* go = GameObject::Create("child", parent->transform());
    Transform* t = go->transform();
    // Move works in world space. With the parent at x = 100, world 110 is local 10, so halfway the
    // local x is 5.
    Tweens::Move(t, {110.0f, 20.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Tweens::Scale(t, 3.0f, 1.0f).SetEase(Ease::Linear);
    Tick(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(t->position().y, 10.0f);
    EXPECT_FLOAT_EQ(t->localScale().z, 2.0f);
    Tick(2);
    EXPECT_FLOAT_EQ(t->position().x, 110.0f);
    Tweens::LocalMoveY(t, -4.0f, 0.5f).SetEase(Ease::Linear);
    Tick(2);
    EXPECT_FLOAT_EQ(t->localPosition().y, -4.0f);
    // Moving y alone keeps the x that the earlier move left.
    EXPECT_FLOAT_EQ(t->localPosition().x, 10.0f);
}

TEST_F(TweenTest, RotationModes) {
    struct Case {
        const char* name;
        float start, end;
        RotateMode mode;
        float mid, final;
    };
    // Fast takes the shorter way round: from 350 to 10 is +20, so it passes 360 and ends at 370,
    // as the angles are not wrapped. FastBeyond360 takes the end as given, and Add counts it from
    // the start: 30 + 90 = 120, with 75 halfway.
    const Case cases[] = {
        {"fast across zero", 350.0f, 10.0f, RotateMode::Fast, 360.0f, 370.0f},
        {"fast backwards", 10.0f, 350.0f, RotateMode::Fast, 0.0f, -10.0f},
        {"beyond 360", 0.0f, 720.0f, RotateMode::FastBeyond360, 360.0f, 720.0f},
        {"add", 30.0f, 90.0f, RotateMode::Add, 75.0f, 120.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = GameObject::Create("spinner")->transform();
        t->SetLocalEulerAngles({0.0f, 0.0f, c.start});
        Tweens::LocalRotateZ(t, c.end, 1.0f, c.mode).SetEase(Ease::Linear);
        Tick(2);
        EXPECT_NEAR(t->localEulerAngles().z, c.mid, 1e-3f);
        Tick(2);
        EXPECT_NEAR(t->localEulerAngles().z, c.final, 1e-3f);
    }
    Transform* wheel = GameObject::Create("wheel")->transform();
    Tweens::LocalRotateZ(wheel, 360.0f, 1.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Tick(10);
    // Ten frames are 2.5 turns: 2 * 360 + 180.
    EXPECT_NEAR(wheel->localEulerAngles().z, 900.0f, 1e-3f);
}

TEST_F(TweenTest, AdditiveMovesStack) {
    Transform* t = GameObject::Create("boat")->transform();
    Tweens::BlendableLocalMoveBy(t, {10.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Tweens::BlendableLocalMoveBy(t, {-4.0f, 2.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);
    // After 0.5 s the first move has added half of 10 and the second all of -4, so x is 5 - 4 = 1.
    Tick(2);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
    t->SetLocalPosition(t->localPosition() + Vector3{100.0f, 0.0f, 0.0f});  // moved by someone else meanwhile
    Tick(2);
    // The move adds its share of each frame to the current position instead of writing an absolute
    // one, so the outside shift survives: 1 + 100 + 5. An ordinary LocalMoveX would overwrite it.
    EXPECT_FLOAT_EQ(t->localPosition().x, 106.0f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 2.0f);
}

TEST_F(TweenTest, IgnoringTheTimeScale) {
    Time::SetTimeScale(0.0f);
    float scaled = 0.0f, unscaled = 0.0f;
    bool called = false;
    Linear(scaled, 1.0f, 1.0f);
    Linear(unscaled, 1.0f, 1.0f).SetIgnoreTimeScale();
    // The last argument makes the delayed call ignore the time scale too; with the scale at 0 it
    // would otherwise never come due.
    Tweens::DelayedCall(
        0.5f, [&] { called = true; }, true);
    Tick(2);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_TRUE(called);
}

TEST_F(TweenTest, KillAndCompleteByTarget) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    Tweens::LocalMoveX(a, 10.0f, 1.0f);
    Tweens::Scale(a, 2.0f, 1.0f);
    Tween other = Tweens::LocalMoveX(b, 10.0f, 1.0f);
    Tick();
    EXPECT_TRUE(Tweens::IsTweening(a));
    // Complete and Kill by target return how many tweens they acted on: here the move and the
    // scale of a, but not the move of b.
    EXPECT_EQ(Tweens::Complete(a), 2);
    EXPECT_FLOAT_EQ(a->localPosition().x, 10.0f);
    EXPECT_FLOAT_EQ(a->localScale().x, 2.0f);
    EXPECT_FALSE(Tweens::IsTweening(a));
    Tweens::LocalMoveY(a, 5.0f, 1.0f);
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_TRUE(other.IsActive());
    Tick();
    // The move in y was killed before its first frame, so it never wrote anything.
    EXPECT_EQ(a->localPosition().y, 0.0f);
}

// What moves a branch: tweens and sequences (by a part's target too) on the root or below it, that end;
// not endless loops, paused ones, others' branches, nor what has finished.
TEST_F(TweenTest, FiniteWithinFindsWhatMovesABranchAndEnds) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* child = GameObject::Create("child", root)->transform();
    Transform* grandchild = GameObject::Create("grandchild", child)->transform();
    Transform* outside = GameObject::Create("outside")->transform();
    Tween own = Tweens::Scale(grandchild, 2.0f, 0.5f);
    // The sequence has no target of its own and is found through its part on child. It lasts 0.2 +
    // 0.5 = 0.7 s.
    Sequence parts = Tweens::NewSequence();
    parts.AppendInterval(0.2f).Append(Tweens::LocalMoveX(child, 3.0f, 0.5f));
    Tweens::Scale(child, 1.5f, 0.3f).SetLoops(-1, LoopType::Yoyo);  // a pulse: never ends
    Tween paused = Tweens::LocalMoveY(root, 1.0f, 0.5f);
    paused.Pause();
    Tweens::LocalMoveX(outside, 1.0f, 0.5f);
    std::vector<TweenRef> found = Tweens::FiniteWithin(root);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], TweenRef(own));
    EXPECT_EQ(found[1], TweenRef(parts));
    // The search goes downwards only: the sequence moves child, which is above grandchild, so just
    // the scale is found.
    EXPECT_EQ(Tweens::FiniteWithin(grandchild).size(), 1u);
    EXPECT_TRUE(Tweens::FiniteWithin(nullptr).empty());
    Tick(2);  // 0.5 s: the scale has ended, the 0.7 s sequence has not
    EXPECT_FALSE(found[0].IsActive());
    EXPECT_EQ(Tweens::FiniteWithin(root).size(), 1u);
    Tick();
    EXPECT_TRUE(Tweens::FiniteWithin(root).empty());
}

TEST_F(TweenTest, CurveAsEase) {
    float v = 0.0f;
    // A smooth curve over two seconds of curve time, mapped onto the tween's one second.
    Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
        .SetEase(AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 1.0f));
    Tick();
    // A quarter of the tween is curve time 0.5 of 2, and the smooth curve gives 3 * 0.25^2 - 2 *
    // 0.25^3 = 0.15625.
    EXPECT_NEAR(v, 0.15625f, 1e-5f);
    Tick();
    EXPECT_NEAR(v, 0.5f, 1e-5f);
}

// Components with the members the generic targets look for.
class Tinted : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float fillAmount() const { return fill_; }
    void SetFillAmount(float f) { fill_ = f; }

private:
    // The channels differ so that a fade that disturbs the colour shows up in the test.
    Color color_{1.0f, 0.5f, 0.25f, 1.0f};
    float fill_ = 0.0f;
};

// Has an alpha of its own and no colour, so Fade must use SetAlpha here, while on Tinted it has to
// go through the colour's alpha.
class Group : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }

private:
    float alpha_ = 1.0f;
};

TEST_F(TweenTest, GenericTargets) {
    GameObject* go = GameObject::Create("ui");
    auto* tint = go->AddComponent<Tinted>();
    auto* group = go->AddComponent<Group>();
    Tweens::Fade(tint, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.5f, 1.0f).SetEase(Ease::Linear);
    Tweens::FillAmount(tint, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tick(2);
    EXPECT_FLOAT_EQ(tint->color().a, 0.5f);
    EXPECT_FLOAT_EQ(tint->color().g, 0.5f);  // fading leaves the colour
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
    EXPECT_FLOAT_EQ(tint->fillAmount(), 0.5f);
    Tweens::ColorTo(tint, Color::Black(), 0.5f).SetEase(Ease::Linear);
    EXPECT_TRUE(Tweens::IsTweening(tint));
    Tick(2);
    // The earlier fade is still running and writes the alpha of the same colour, so the check
    // looks at red, which the fade leaves alone.
    EXPECT_FLOAT_EQ(tint->color().r, 0.0f);
}

TEST_F(TweenTest, TargetsOfTheEngineComponents) {
    GameObject* go = GameObject::Create("panel");
    auto* rect = go->AddComponent<UI::RectTransform>();
    auto* group = go->AddComponent<UI::CanvasGroup>();
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    auto* camera = GameObject::Create("camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(5.0f);
    Tweens::AnchorPosY(rect, 40.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.0f, 1.0f).SetEase(Ease::Linear);
    Tweens::Fade(sprite, 0.5f, 1.0f).SetEase(Ease::Linear);
    Tweens::OrthoSize(camera, 7.0f, 1.0f).SetEase(Ease::Linear);
    // Halfway through, each value is the middle of its start and end, for example the camera's
    // size between 5 and 7. The sprite and the group start from their default alpha of 1.
    Tick(2);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 20.0f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.75f);
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 6.0f);
}

TEST_F(TweenTest, CallbacksMayKillAndCreate) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // The handle is declared before the tween is made so that the callback can capture it by
    // reference; by the time OnUpdate runs it holds the finished handle.
    Tween self;
    self = Linear(a, 10.0f, 1.0f).OnUpdate([&] {
        if (a >= 5.0f) self.Kill();
    });
    Linear(b, 1.0f, 0.25f).OnComplete([&] { Linear(c, 1.0f, 0.5f); });
    Tick();
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);  // made in this frame: moves from the next
    // In the second frame a reaches 5 and kills itself from inside its own update, while c,
    // created in the first frame, gets its first 0.25 s of 0.5 s.
    Tick();
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Tick(4);
    EXPECT_FLOAT_EQ(a, 5.0f);
    // KillAll runs in the middle of the frame's update, from the first tween's start, and must
    // also stop the second one.
    Linear(a, 0.0f, 1.0f).OnStart([] { Tweens::KillAll(); });
    Linear(b, 0.0f, 1.0f);
    Tick(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, HandlesOfAnEarlierRuntimeAreDead) {
    float v = 0.0f;
    Tween t = Linear(v, 1.0f, 1.0f);
    // The reset comes first because assigning straight away would build the new runtime while the
    // old one still exists.
    runtime.reset();
    runtime = std::make_unique<Runtime>(RuntimeOptions{dir.Path(), false, false, 1});
    float w = 0.0f;
    Linear(w, 1.0f, 1.0f);  // takes the same slot in the new runtime's tween system
    EXPECT_FALSE(t.IsActive());
    // Killing through the old handle must not touch the tween that now holds its slot: w still
    // advances by its quarter.
    t.Kill();
    Tick();
    EXPECT_FLOAT_EQ(w, 0.25f);
}

}  // namespace
