#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "scene/actors/AreaManager.h"
#include "scene/service/ManagerArea.h"
#include "support/EngineTest.h"
#include "support/ShippedActor.h"

using namespace Brenlow::Game;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kDt = 0.05f;

// A figure of the shipped template standing on a point of its own, away from the origin.
class AreaManagerTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        stand = Engine::GameObject::Create("Stand")->transform();
        stand->SetPosition({2, 3, 0});
        figure = TestSupport::SpawnShipped<AreaManager>("Prefabs/role/figure/manager/AreaManager.prefab",
                                                        stand->position());
        ASSERT_TRUE(figure);
        figure->gameObject()->SetActive(true);
    }

    // Where the figure stopped (the index of the path point, "w" when it rested there before walking on).
    std::vector<std::string> Patrol(const std::vector<Vector2>& paths, bool backtrack, float seconds) {
        ManagerInfo info;
        info.id = "510001";
        info.m_target = Engine::Ref<Engine::Transform>(stand);
        info.m_isPatrol = true;
        info.m_isBacktrack = backtrack;
        info.m_paths = paths;
        float now = 0, stoppedAt = -1;
        std::vector<std::string> stops;
        figure->SetOnRunStateListener([&](bool running) {
            if (!running) {
                const Vector3 p = figure->transform()->position();
                std::string at = "?";
                for (size_t i = 0; i < paths.size(); ++i)
                    if (Vector2::Distance({p.x, p.y}, {stand->position().x + paths[i].x,
                                                       stand->position().y + paths[i].y}) < 1e-3f)
                        at = std::to_string(i);
                stops.push_back(at);
                stoppedAt = now;
                return;
            }
            if (stoppedAt < 0) return;
            const float rest = now - stoppedAt;
            if (rest > kDt / 2) {
                stops.back() += "w";
                rests.push_back(rest);
            }
        });
        figure->SetManagerInfo(nullptr, info);
        for (; now < seconds; now += kDt) Step(1, kDt);
        return stops;
    }

    Engine::Transform* stand = nullptr;
    AreaManager* figure = nullptr;
    std::vector<float> rests;
};

// The patrol visits its points in order, resting 3 to 6 s at the path's ends; with backtrack it walks the
// path back (the repeat of the last point is a step of no length), without it goes straight back to the
// first point. One point is no patrol at all.
TEST_F(AreaManagerTest, PatrolsItsPathInOrderAndRestsAtTheEnds) {
    struct Case {
        const char* what;
        bool backtrack;
        std::vector<std::string> stops;
    } cases[] = {
        {"no backtrack", false, {"0w", "1", "2w", "0w", "1", "2w", "0w"}},
        {"backtrack", true, {"0w", "1", "2w", "1", "0w", "1", "2w", "1", "0w"}},
    };
    const std::vector<Vector2> three{{1, 0}, {2, 0}, {2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        rests.clear();
        std::vector<std::string> stops = Patrol(three, c.backtrack, 60);
        ASSERT_GE(stops.size(), c.stops.size());
        stops.resize(c.stops.size());
        EXPECT_EQ(stops, c.stops);
        ASSERT_GE(rests.size(), 4u);
        bool allEqual = true;
        for (float r : rests) {
            EXPECT_GE(r, 3.0f - kDt);
            EXPECT_LE(r, 6.0f + kDt);
            allEqual = allEqual && std::fabs(r - rests[0]) < kDt;
        }
        EXPECT_FALSE(allEqual) << "each rest is drawn anew";
    }
}

TEST_F(AreaManagerTest, OnePatrolPointLeavesTheFigureStanding) {
    const Vector3 before = figure->transform()->position();
    EXPECT_TRUE(Patrol({{1, 0}}, false, 20).empty());
    EXPECT_FALSE(figure->IsRunning());
    EXPECT_EQ(figure->transform()->position(), before);
}

// Facing mirrors the bodies' holder only: left and straight up face -1, right and straight down +1.
TEST_F(AreaManagerTest, FacesByTheDirectionOfTheWalk) {
    struct Case {
        Vector3 to;
        float facing;
    } cases[] = {{{2, 8, 0}, -1}, {{2, -2, 0}, 1}, {{5, 3, 0}, 1}, {{-1, 3, 0}, -1}};
    Engine::Transform* holder = figure->animationParent();
    ASSERT_TRUE(holder);
    const float size = std::fabs(holder->localScale().x);
    for (const Case& c : cases) {
        figure->FixOrientation(c.to, {});
        EXPECT_EQ(holder->localScale().x, c.facing * size) << c.to.x << "," << c.to.y;
        EXPECT_GT(figure->transform()->localScale().x, 0.0f);
    }
    figure->FixOrientation(figure->transform()->position(), {});
    EXPECT_EQ(holder->localScale().x, -size) << "the same point keeps the facing";
}

}  // namespace
