#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/path/PathService.h"
#include "scene/BaseCar.h"
#include "scene/BaseRole.h"
#include "support/EngineTest.h"

using namespace Brenlow::Game;
using Engine::Vector3;

namespace {

// A walker that records what it is told; it turns wherever the direction of travel changes.
class ProbeRole : public BaseRole {
public:
    std::vector<bool> heard;  // IsRunning at each OnRunStateChange
    bool turns = false;
    int facings = 0;
    void OnRunStateChange() override { heard.push_back(IsRunning()); }
    bool IsNeedTurn(Vector3 cur, Vector3 dst) override { return turns && dst.x < cur.x; }
    void FixOrientation(Vector3, Quorvel::Delegate::OnCallback<bool> done) override {
        ++facings;
        if (done) done(true);
    }
};

// A vehicle that drives through its turns at half speed; its turn ends when the test says so.
class ProbeCar : public BaseCar {
public:
    std::vector<bool> turnNotices;
    Quorvel::Delegate::OnCallback<bool> pendingTurn;
    bool IsStopRunOnTurn() override { return false; }
    float GetTurnSpeed() override { return m_speed * 0.5f; }
    void OnTurnStateChange(bool state) override { turnNotices.push_back(state); }
    bool IsNeedTurn(Vector3 cur, Vector3 dst) override { return dst.y > cur.y + 0.01f; }
    void FixOrientation(Vector3, Quorvel::Delegate::OnCallback<bool> done) override {
        if (done) pendingTurn = std::move(done);
    }
};

class WalkerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A 10 x 10 field with a wall at x = 5 open only at the top row.
        std::vector<std::string> rows(10, "..........");
        for (int y = 1; y < 10; ++y) rows[y][5] = '#';
        Engine::PathService::Get().SetGrid(Engine::NavGrid::FromRows(rows));
    }
    template <class T>
    T* Make(Vector3 at, float speed) {
        auto* go = Engine::GameObject::Create("Mover");
        go->transform()->SetPosition(at);
        T* m = go->AddComponent<T>();
        m->SetSpeed(speed);
        return m;
    }
    // Frames until the mover stops running, at most `limit`.
    template <class T>
    int RunUntilStopped(T* m, int limit = 600) {
        int frames = 0;
        while (frames < limit && (m->IsRunning() || m->IsWaitingForPath())) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST(WaypointTrim, DropsPointsTheMoverIsPastAndTheDestinationIsBefore) {
    const Vector3 a{0, 0, 0}, b{4, 0, 0}, c{4, 4, 0};
    struct Case {
        const char* what;
        Vector3 here;
        std::vector<Vector3> path;
        Vector3 dest;
        std::vector<Vector3> expected;
    };
    const Case cases[] = {
        {"one point", {1, 1, 0}, {b}, {6, 0, 0}, {{1, 1, 0}, b, {6, 0, 0}}},
        {"nothing trimmed", {-1, 0, 0}, {a, b, c}, {4, 6, 0}, {{-1, 0, 0}, a, b, c, {4, 6, 0}}},
        {"past the first", {3, 0, 0}, {a, b, c}, {4, 6, 0}, {{3, 0, 0}, b, c, {4, 6, 0}}},
        {"destination before the last", {3, 0, 0}, {a, b, c}, {4, 3, 0}, {{3, 0, 0}, b, {4, 3, 0}}},
        // Exactly as far as the leg counts as no farther.
        {"ties trim", {4, -4, 0}, {a, b, c}, {4, 4, 0}, {{4, -4, 0}, b, {4, 4, 0}}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(WaypointWalker::TrimmedWaypoints(k.here, k.path, k.dest), k.expected) << k.what;
}

TEST_F(WalkerTest, PathWalkReachesOneWaypointAFrameAndTellsRunningAndStoppedOnce) {
    auto* role = Make<ProbeRole>({1.5f, 1.5f, 0}, 1000.0f);  // each frame's step spans any leg
    std::vector<bool> outside;
    role->SetOnRunStateListener([&](bool running) { outside.push_back(running); });
    int arrived = 0;
    const Vector3 dest{8.5f, 1.5f, 0};
    role->MoveToTarget(dest, [&] { ++arrived; });
    EXPECT_FALSE(role->IsRunning());  // waiting for its path
    Step();
    ASSERT_TRUE(role->IsRunning());
    const std::vector<Vector3> waypoints = role->pathPos();
    ASSERT_GE(waypoints.size(), 4u);  // around the wall
    for (size_t i = 1; i < waypoints.size(); ++i) {
        Step();
        EXPECT_EQ(role->transform()->position(), waypoints[i]) << "waypoint " << i;
    }
    EXPECT_EQ(arrived, 0);  // the arrival is noticed in the next frame
    Step();
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(outside, (std::vector<bool>{true, false}));
    EXPECT_EQ(role->heard, (std::vector<bool>{true, false}));
}

TEST_F(WalkerTest, TurnPausesTellTheListenersNothing) {
    auto* role = Make<ProbeRole>({8.5f, 8.5f, 0}, 1000.0f);
    role->turns = true;
    role->MoveToTarget({1.5f, 8.5f, 0}, {});
    RunUntilStopped(role);
    EXPECT_GT(role->facings, 1);
    EXPECT_EQ(role->heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(role->transform()->position(), (Vector3{1.5f, 8.5f, 0}));
}

TEST_F(WalkerTest, RedirectedByAPathMoveARunnerIsToldItRunsAgain) {
    auto* role = Make<ProbeRole>({1.5f, 1.5f, 0}, 1.0f);
    role->MoveToPosition({1.5f, 8.5f, 0}, {});
    Step(3);
    role->MoveToTarget({3.5f, 1.5f, 0}, {});
    Step();
    EXPECT_TRUE(role->IsRunning());
    EXPECT_EQ(role->heard, (std::vector<bool>{true, false, true}));
    RunUntilStopped(role);
    EXPECT_EQ(role->heard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(WalkerTest, NewerMoveWinsOverAPathStillBeingFound) {
    struct Case {
        const char* what;
        bool straight;  // the newer move: straight, else another path move
        bool stop;      // or StopRun instead of a newer move
    };
    const Case cases[] = {
        {"straight move", true, false}, {"path move", false, false}, {"StopRun", false, true}};
    for (const Case& c : cases) {
        auto* role = Make<ProbeRole>({1.5f, 1.5f, 0}, 20.0f);
        int stale = 0, fresh = 0;
        role->MoveToTarget({8.5f, 1.5f, 0}, [&] { ++stale; });
        const Vector3 other{3.5f, 4.5f, 0};
        if (c.stop)
            role->StopRun();
        else if (c.straight)
            role->MoveToPosition(other, [&] { ++fresh; });
        else
            role->MoveToTarget(other, [&] { ++fresh; });
        Step(2);
        RunUntilStopped(role);
        Step(2);
        EXPECT_EQ(stale, 0) << c.what;
        EXPECT_EQ(fresh, c.stop ? 0 : 1) << c.what;
        EXPECT_EQ(role->transform()->position(), c.stop ? (Vector3{1.5f, 1.5f, 0}) : other) << c.what;
        EXPECT_EQ(Engine::PathService::Get().pendingCount(), 0u) << c.what;
        Engine::Object::DestroyImmediate(role->gameObject());
    }
}

TEST_F(WalkerTest, NoPathCallsBackAtOnceAndStaysPut) {
    auto* role = Make<ProbeRole>({1.5f, 1.5f, 0}, 5.0f);
    int called = 0;
    role->MoveToTarget({40.0f, 40.0f, 0}, [&] { ++called; });  // off the grid
    Step(2);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(role->IsRunning());
    EXPECT_TRUE(role->heard.empty());
    // A move to where it stands calls back in the same call.
    role->MoveToPosition({1.5f, 1.5f, 0}, [&] { ++called; });
    EXPECT_EQ(called, 2);
}

// A move to where the mover stands answers at once, but one made while an arrival is being told answers
// in the mover's next frame, whichever move it is: a caller that moves again from the arrival (a truck
// whose next stop resolves to where it stands) goes one leg a frame instead of recursing. A newer move or
// a stop drops the arrival due.
TEST_F(WalkerTest, AMoveAlreadyAtItsGoalFromInsideAnArrivalAnswersInTheNextFrame) {
    const Vector3 here{1.5f, 1.5f, 0};
    for (bool path : {false, true}) {
        SCOPED_TRACE(path ? "path move" : "straight move");
        auto* role = Make<ProbeRole>(here, 5.0f);
        auto move = [&](Vector3 to, std::function<void()> done) {
            if (path)
                role->MoveToTarget(to, std::move(done));
            else
                role->MoveToPosition(to, std::move(done));
        };
        int legs = 0;
        std::function<void()> again = [&] {
            ++legs;
            move(here, again);  // the next leg, from inside the arrival
        };
        move(here, again);
        EXPECT_EQ(legs, 1) << "the first answers at once, the next waits";
        EXPECT_TRUE(role->IsArrivalDue());
        for (int frame = 1; frame <= 5; ++frame) {
            Step();
            EXPECT_EQ(legs, 1 + frame) << "one leg a frame";
        }
        // A move of its own replaces the leg due; one made from its arrival waits again, until a stop.
        const int legsBefore = legs;
        int own = 0, afterStop = 0;
        move(here, [&] {
            ++own;
            move(here, [&] { ++afterStop; });
        });
        EXPECT_EQ(own, 1);
        EXPECT_TRUE(role->IsArrivalDue());
        role->StopRun();
        Step(2);
        EXPECT_EQ(legs, legsBefore) << "a replaced leg went on";
        EXPECT_EQ(afterStop, 0) << "a stopped mover told an arrival";
        EXPECT_FALSE(role->IsArrivalDue());
        EXPECT_FALSE(role->IsRunning());
        EXPECT_TRUE(role->heard.empty()) << "a mover that never moved was told it ran or stopped";
        Engine::Object::DestroyImmediate(role->gameObject());
    }
}

TEST_F(WalkerTest, AVehicleDrivesThroughItsTurnAtTurnSpeedWithOneNoticePairPerTurn) {
    auto* car = Make<ProbeCar>({0.5f, 0.5f, 0}, 3.0f);
    car->MoveToTarget({9.5f, 9.5f, 0}, {});  // right, then up over the wall's opening, then down
    Step();
    // Drive to the first turn waypoint.
    int guard = 0;
    while (!car->IsTurnState() && guard++ < 300) Step();
    ASSERT_TRUE(car->IsTurnState());
    EXPECT_EQ(car->turnNotices, (std::vector<bool>{true}));
    const Vector3 before = car->transform()->position();
    Step();
    const float moved = Vector3::Distance(before, car->transform()->position());
    EXPECT_NEAR(moved, 1.5f / 30.0f, 1e-4f);  // half of 3 units a second, for one frame
    ASSERT_TRUE(car->pendingTurn);
    auto done = std::move(car->pendingTurn);
    done(true);
    EXPECT_FALSE(car->IsTurnState());
    EXPECT_EQ(car->turnNotices, (std::vector<bool>{true, false}));
    const Vector3 after = car->transform()->position();
    Step();
    EXPECT_NEAR(Vector3::Distance(after, car->transform()->position()), 3.0f / 30.0f, 1e-4f);
    // Every later turn: one pair, also when the turn shows nothing.
    while (car->IsRunning() && guard++ < 600) {
        Step();
        if (car->pendingTurn) {
            auto next = std::move(car->pendingTurn);
            car->pendingTurn = {};
            next(false);
        }
    }
    ASSERT_FALSE(car->IsRunning());
    ASSERT_EQ(car->turnNotices.size() % 2, 0u);
    for (size_t i = 0; i < car->turnNotices.size(); ++i) EXPECT_EQ(car->turnNotices[i], i % 2 == 0) << i;
}

TEST_F(WalkerTest, SpeedUpRule) {
    struct Case {
        float global, alone, skin, expected;
    };
    const Case cases[] = {
        {2.0f, 1.0f, 0.2f, 2.2f},  // no per-area speed-up: the global one
        {2.0f, 3.0f, 0.2f, 3.2f},  // a per-area one replaces the global one
        {1.0f, 1.0f, 0.0f, 1.0f},  // a fresh object
        {1.5f, 0.5f, 0.0f, 0.5f},
    };
    auto* role = Make<ProbeRole>({}, 1.0f);
    const float saved = GameConfig::m_globalSpeedRatio;
    for (const Case& c : cases) {
        GameConfig::m_globalSpeedRatio = c.global;
        role->SetAloneSpeedRatio(c.alone);
        role->SetSkinSpeedRatio(c.skin);
        EXPECT_FLOAT_EQ(role->GetSpeedUpRatio(), c.expected) << c.global << " " << c.alone << " " << c.skin;
    }
    GameConfig::m_globalSpeedRatio = saved;
    EXPECT_EQ(role->GetConfigId(), -1);
}

}  // namespace
