/*
 * Checks the service that queues path requests and answers them through callbacks as frames are
 * stepped, and the component that issues requests for one object. The service is a single shared
 * instance, so the fixture gives it a new grid before each test. Callbacks write to locals
 * captured by reference, so each test steps the frames while those locals are still alive.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/path/PathService.h"
#include "engine/path/private/PathSeeker.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class PathServiceTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PathService::Get().SetGrid(NavGrid::FromRows({
            "..........",
            "#########.",
            "..........",
        }));
    }
    // The points lie on opposite sides of the wall, so a path between them must use the gap at x =
    // 9.
    const Vector3 a{0.5f, 0.5f}, b{0.5f, 2.5f};
};

}  // namespace

TEST_F(PathServiceTest, ResultArrivesOnALaterFrame) {
    std::optional<PathResult> got;
    PathService::Get().RequestPath(a, b, [&](const PathResult& r) { got = r; });
    EXPECT_FALSE(got) << "never answered inside the request";
    Step();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->found);
    EXPECT_EQ(got->points.back(), b);
    EXPECT_EQ(PathService::Get().pendingCount(), 0u);
}

TEST_F(PathServiceTest, NoPathIsAnAnswerToo) {
    // Closes the only gap, which cuts a off from b.
    PathService::Get().grid().SetWalkable(9, 1, false);
    std::optional<PathResult> got;
    PathService::Get().RequestPath(a, b, [&](const PathResult& r) { got = r; });
    Step();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->found);
    EXPECT_TRUE(got->points.empty());
}

TEST_F(PathServiceTest, CancelledRequestNeverCallsBack) {
    int calls = 0;
    const PathTicket t = PathService::Get().RequestPath(a, b, [&](const PathResult&) { ++calls; });
    EXPECT_TRUE(PathService::Get().IsPending(t));
    EXPECT_TRUE(PathService::Get().Cancel(t));
    // The first call already removed the request, so the ticket matches nothing now.
    EXPECT_FALSE(PathService::Get().Cancel(t));
    Step(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(PathServiceTest, RequestsFromACallbackWaitForTheNextFrame) {
    std::vector<int> order;
    PathService::Get().RequestPath(a, b, [&](const PathResult&) {
        order.push_back(1);
        // Queued while the service is handing out answers. It must wait, or a callback that always
        // asks again could keep one frame going forever.
        PathService::Get().RequestPath(b, a, [&](const PathResult&) { order.push_back(2); });
    });
    Step();
    EXPECT_EQ(order, (std::vector<int>{1}));
    Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(PathServiceTest, BudgetSpreadsRequestsOverFrames) {
    PathService::Get().SetFrameBudget(1);  // one search per frame
    int done = 0;
    for (int i = 0; i < 3; ++i) PathService::Get().RequestPath(a, b, [&](const PathResult&) { ++done; });
    Step();
    EXPECT_EQ(done, 1);
    Step(2);
    EXPECT_EQ(done, 3);
}

TEST_F(PathServiceTest, SeekerDropsTheSupersededResult) {
    auto* seeker = GameObject::Create("walker")->AddComponent<PathSeeker>();
    std::vector<Vector3> ends;
    seeker->StartPath(a, b, [&](const PathResult& r) { ends.push_back(r.points.back()); });
    // Lies on a's side of the wall and differs from b, so the end point tells which request was
    // answered.
    const Vector3 c{9.5f, 0.5f};
    seeker->StartPath(a, c, [&](const PathResult& r) { ends.push_back(r.points.back()); });
    EXPECT_FALSE(seeker->IsDone());
    Step(2);
    ASSERT_EQ(ends.size(), 1u) << "only the newer request answers";
    EXPECT_EQ(ends[0], c);
    EXPECT_TRUE(seeker->IsDone());
}

TEST_F(PathServiceTest, DestroyedSeekerHearsNothing) {
    auto* go = GameObject::Create("walker");
    auto* seeker = go->AddComponent<PathSeeker>();
    int calls = 0;
    seeker->StartPath(a, b, [&](const PathResult&) { ++calls; });
    // The request is still queued here, so destroying the object has to withdraw it as well as
    // silence the callback.
    Object::Destroy(go);
    Step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(PathService::Get().pendingCount(), 0u);
}
