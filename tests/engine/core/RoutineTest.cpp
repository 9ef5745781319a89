/*
 * Starts coroutines on a component and checks when they resume, what ends them, and that their
 * frames are released. StartRoutine runs a routine up to its first wait, and each Step() then
 * moves it on once its wait is over. The routines report progress through vectors and flags passed
 * by reference, so those must outlive the routine. Liveness is checked through Guard flags and the
 * runtime's count of live routines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

// Adds nothing to Component; the tests just need an owner for routines.
class Host : public Component {};

// Raises a flag when its frame is destroyed, so tests see routines released.
struct Guard {
    // Points at a variable of the test, which has to live until the frame is destroyed.
    bool* released;
    explicit Guard(bool* r) : released(r) {}
    ~Guard() { *released = true; }
};

Routine Count(std::vector<std::string>& log, std::string tag, int steps, bool* released) {
    // Lives in the coroutine frame, so the flag is raised both when the routine runs to its end
    // and when it is dropped while suspended.
    Guard g(released);
    for (int i = 0; i < steps; ++i) {
        log.push_back(tag + std::to_string(i));
        co_await NextFrame{};
    }
    log.push_back(tag + "done");
}

// Both stamps are in game time whichever wait is used; the caller tells from the second stamp that
// the wait is over.
Routine Timed(std::vector<double>& stamps, float seconds, bool realtime) {
    stamps.push_back(Time::time());
    if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
    } else {
        co_await WaitForSeconds{seconds};
    }
    stamps.push_back(Time::time());
}

Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await NextFrame{};
    log.push_back("inner end");
}

Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    // Inner runs at once up to its own wait, and this routine goes on in the same frame in which
    // Inner ends.
    co_await Inner(log);
    log.push_back("outer after inner");
}

class Routines : public TestSupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        go = GameObject::Create("host");
        host = go->AddComponent<Host>();
    }
    GameObject* go = nullptr;
    Host* host = nullptr;
    std::vector<std::string> log;
};

TEST_F(Routines, RunsAtOnceUpToFirstWaitThenOncePerFrame) {
    bool released = false;
    host->StartRoutine(Count(log, "a", 2, &released));
    EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
    Step();
    EXPECT_EQ(log.back(), "a1");
    Step();
    // Two steps give "a0" at the start, "a1" after one frame and "adone" after the second.
    EXPECT_EQ(log.back(), "adone");
    EXPECT_TRUE(released);
    EXPECT_EQ(runtime->liveRoutineCount(), 0u);
}

TEST_F(Routines, WaitsMeasureGameOrRealTime) {
    struct Case {
        const char* name;
        bool realtime;
        float timeScale;
        int framesUntilDone;  // at 10 fps, waiting 0.5 s
    };
    // A frame is 0.1 s long. At half speed it adds 0.05 s of game time, so 0.5 s takes 10 frames,
    // while real time still needs 5.
    const Case cases[] = {
        {"game time", false, 1.0f, 5},
        {"game time at half speed", false, 0.5f, 10},
        {"real time ignores scale", true, 0.5f, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        std::vector<double> stamps;
        host->StartRoutine(Timed(stamps, 0.5f, c.realtime));
        int frames = 0;
        // The limit of 100 frames turns a wait that never ends into a failed comparison instead of
        // a hang.
        while (stamps.size() < 2 && frames < 100) {
            Step(1, 0.1f);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesUntilDone);
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(Routines, WaitUntilAndNestedRoutines) {
    bool ready = false;
    // The flag and the log come in as parameters, not captures: parameters are kept in the
    // coroutine frame, whereas captures belong to the lambda object.
    auto waiter = [](bool& flag, std::vector<std::string>& out) -> Routine {
        co_await WaitUntil{[&flag] { return flag; }};
        out.push_back("ready");
    };
    host->StartRoutine(waiter(ready, log));
    Step(3);
    EXPECT_TRUE(log.empty());
    ready = true;
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"ready"}));

    log.clear();
    host->StartRoutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner"}));
}

TEST_F(Routines, StoppedWhenOwnerDisabledOrDestroyed) {
    struct Case {
        const char* name;
        // Takes the fixture, not an object, because `go` and `host` are replaced for each case.
        std::function<void(Routines&)> stop;
    };
    const Case cases[] = {
        {"object deactivated", [](Routines& t) { t.go->SetActive(false); }},
        {"component disabled", [](Routines& t) { t.host->SetEnabled(false); }},
        {"object destroyed", [](Routines& t) { Object::Destroy(t.go); }},
        {"component destroyed", [](Routines& t) { Object::Destroy(t.host); }},
        {"stopped by handle", [](Routines& t) { t.host->StopAllRoutines(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        go = GameObject::Create("host");
        host = go->AddComponent<Host>();
        log.clear();
        bool released = false;
        // With 100 steps the routine cannot finish by itself during the test, so a raised flag
        // means it was stopped.
        host->StartRoutine(Count(log, "r", 100, &released));
        Step();
        c.stop(*this);
        // Object::Destroy takes effect at the end of a frame, so release is checked after this
        // step for all the cases alike.
        Step();
        EXPECT_TRUE(released);
        EXPECT_EQ(log.size(), 2u);  // r0 at start, r1 on the first frame, nothing after
        Step(3);
        EXPECT_EQ(log.size(), 2u);
    }
}

TEST_F(Routines, StopOneByHandleLeavesOthers) {
    bool r1 = false, r2 = false;
    RoutineHandle h1 = host->StartRoutine(Count(log, "x", 10, &r1));
    host->StartRoutine(Count(log, "y", 10, &r2));
    host->StopRoutine(h1);
    // Stopping a suspended routine frees its frame at once, with no Step between.
    EXPECT_TRUE(r1);
    EXPECT_FALSE(r2);
    EXPECT_EQ(runtime->liveRoutineCount(), 1u);
    host->StopAllRoutines();  // the running one points at r2, which ends with this scope
    EXPECT_TRUE(r2);
}

TEST_F(Routines, RoutineMayStopItselfAndStartOthers) {
    auto selfStopper = [](Host* h, std::vector<std::string>& out) -> Routine {
        out.push_back("before");
        co_await NextFrame{};
        // A coroutine may be destroyed only while it is suspended, so the stop has to wait for the
        // next co_await. The line after the call therefore still runs, and "never" is not reached.
        h->StopAllRoutines();  // takes effect once this step returns
        out.push_back("after stop call");
        co_await NextFrame{};
        out.push_back("never");
    };
    host->StartRoutine(selfStopper(host, log));
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after stop call"}));
}

TEST_F(Routines, RefusedOnInactiveOwnerAndInvokeRunsOnce) {
    go->SetActive(false);
    bool released = false;
    // Count() is called all the same, so the empty log shows that its body does not begin until an
    // owner accepts the routine.
    EXPECT_FALSE(host->StartRoutine(Count(log, "z", 1, &released)));
    EXPECT_TRUE(log.empty());
    go->SetActive(true);

    int calls = 0;
    host->Invoke([&] { ++calls; }, 0.25f);
    // Two frames make 0.2 s, short of the 0.25 s delay; the third makes 0.3 s and fires the call.
    Step(2, 0.1f);
    EXPECT_EQ(calls, 0);
    Step(1, 0.1f);
    EXPECT_EQ(calls, 1);
    Step(5, 0.1f);
    EXPECT_EQ(calls, 1);

    host->Invoke([&] { ++calls; }, 0.25f);
    go->SetActive(false);  // cancels the pending call
    Step(5, 0.1f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
