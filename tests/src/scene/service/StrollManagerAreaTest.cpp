#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GameConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/path/PathService.h"
#include "scene/actors/StrollManager.h"
#include "scene/service/StrollManagerArea.h"
#include "support/EngineTest.h"
#include "support/SetField.h"
#include "support/SkeletonClip.h"

using namespace Brenlow::Game;
using Engine::GameObject;
using Engine::Ref;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kDt = 0.05f;

// A market manager's area on open ground, strolling its figure between (-2, -1) and (2, -1) of its frame.
class StrollManagerAreaTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::PathService::Get().SetGrid(
            Engine::NavGrid::FromRows(std::vector<std::string>(40, std::string(40, '.')), 0.5f, {-10, -10}));
        GameObject* go = GameObject::Create("market_manager_area");
        go->SetActive(false);
        go->transform()->SetPosition({1, 2, 0});
        GameObject* figureObject = GameObject::Create("MarketManager", go->transform());
        GameObject* body = GameObject::Create("Body", figureObject->transform());
        auto* skeleton = body->AddComponent<Engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset("Skeletons/MarketManager");
        figure = figureObject->AddComponent<MarketManager>();
        TestSupport::SetField(*figure, "m_SkeletonAnimation", Ref<Engine::SkeletonAnimation>(skeleton));
        area = go->AddComponent<MarketManagerArea>();
        TestSupport::SetField(*area, "m_role", Ref<StrollManager>(figure));
        TestSupport::SetField(*area, "m_startPos", Vector2{-2, -1});
        TestSupport::SetField(*area, "m_endPos", Vector2{2, -1});
        figure->SetOnRunStateListener([this](bool running) {
            if (running) return;
            const Vector3 p = figure->transform()->position();
            arrivals.push_back(p.x == 3.0f ? "end" : p.x == -1.0f ? "start" : "elsewhere");
        });
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kDt) Step(1, kDt);
    }

    MarketManagerArea* area = nullptr;
    MarketManager* figure = nullptr;
    std::vector<std::string> arrivals;
};

// The first leg goes to the end point, then start and end alternate; each end is a rest or a short work.
TEST_F(StrollManagerAreaTest, LegsAlternateFromTheEndPoint) {
    area->gameObject()->SetActive(true);
    Run(80);
    ASSERT_GE(arrivals.size(), 4u);
    for (size_t i = 0; i < arrivals.size(); ++i) EXPECT_EQ(arrivals[i], i % 2 ? "start" : "end") << i;
}

// Shown again in the middle of a rest, the area drops the rest and walks the next leg at once, once.
TEST_F(StrollManagerAreaTest, ShowingTheAreaAgainCancelsTheRestAndWalksOn) {
    area->gameObject()->SetActive(true);
    for (int i = 0;
         i < 400 && (arrivals.empty() || figure->IsRunning() || TestSupport::Clip(figure->body()) != "idle");
         ++i)
        Step(1, kDt);  // until it stands resting at the end point (a work clip is not a rest)
    ASSERT_EQ(arrivals, std::vector<std::string>{"end"});
    ASSERT_EQ(TestSupport::Clip(figure->body()), "idle");
    area->gameObject()->SetActive(false);
    Run(2);
    area->gameObject()->SetActive(true);
    Step(3, kDt);
    EXPECT_TRUE(figure->IsRunning()) << "the next leg starts at once";
    EXPECT_EQ(area->posIndex(), 1);
    Run(8.5f);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"end", "start"})) << "the dropped rest starts no leg";
}

// The figure walks at 7 times its ratio whatever the speed-up, its walk clip at time scale 0.7 and its
// standing clip at 1, and faces by its x scale alone: -1 up or left, +1 down or right.
TEST_F(StrollManagerAreaTest, PaceClipsAndFacing) {
    GameConfig::m_globalSpeedRatio = 2.0f;
    area->gameObject()->SetActive(true);
    Step(3, kDt);
    EXPECT_FLOAT_EQ(figure->speed(), 7.0f);
    EXPECT_TRUE(figure->IsRunning());
    EXPECT_EQ(TestSupport::Clip(figure->body()), "zou");
    EXPECT_FLOAT_EQ(figure->body()->timeScale(), 0.7f);
    figure->SetSpeedRation(0.5f);
    EXPECT_FLOAT_EQ(figure->speed(), 3.5f);
    figure->FixRunState(false);
    figure->StopRun();
    EXPECT_FLOAT_EQ(figure->body()->timeScale(), 1.0f);
    EXPECT_EQ(TestSupport::Clip(figure->body()), "idle");
    GameConfig::m_globalSpeedRatio = 1.0f;

    struct Case {
        Vector3 to;
        float x;
    } cases[] = {{{0, 9, 0}, -1}, {{0, -9, 0}, 1}, {{9, 0, 0}, 1}, {{-9, 0, 0}, -1}};
    for (const Case& c : cases) {
        figure->transform()->SetPosition({0, 0, 0});
        figure->FixOrientation(c.to, {});
        EXPECT_EQ(figure->transform()->localScale().x, c.x) << c.to.x << "," << c.to.y;
        EXPECT_EQ(figure->transform()->localScale().y, 1.0f);
    }
    EXPECT_TRUE(figure->IsCustomizeEvent()) << "the market manager is tapped as a moving actor";
}

}  // namespace
