/*
 * Puts a small map together in code, lets a worker and a truck move on it for some frames, raises
 * a warning tip, and saves the picture as a PNG that is then read back. The order matters: the
 * navigation grid is in place before the worker asks for a path, and the prefabs are loaded before
 * actors are added. The checks before the screenshot make sure that the picture shows the actors
 * under way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/path/NavigationGrid.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "scene/BaseCar.h"
#include "scene/BaseRole.h"
#include "scene/GamePrefabs.h"
#include "scene/WarmTip.h"
#include "support/EngineTest.h"

using namespace Brenlow::Game;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// A small map drawn with the shipped actor templates: grass, a road with a corner, a building the
// worker's path goes round, a log pile with its "full" warning, and a log truck turning at the corner.
class TestMapScreenshot : public TestSupport::EngineTest {
protected:
    // Needs map and common to be set already. The sorting order decides what covers what: grass 0,
    // road 1, path dots 5, log pile 15, building 20.
    Engine::SpriteRenderer* Tile(const char* sprite, Vector3 at, Engine::Vector2 scale, Color tint,
                                 int order) {
        GameObject* go = GameObject::Create(sprite, map->transform());
        go->transform()->SetLocalPosition(at);
        go->transform()->SetLocalScale({scale.x, scale.y, 1});
        auto* r = go->AddComponent<Engine::SpriteRenderer>();
        r->SetSprite(common->GetSprite(sprite));
        r->SetColor(tint);
        r->SetSortingOrder(order);
        return r;
    }

    std::shared_ptr<Engine::SpriteAtlas> common;
    GameObject* map = nullptr;
};

TEST_F(TestMapScreenshot, AWorkerWalksAFoundPathATruckTurnsAndAWarningRises) {
    common = Engine::SpriteAtlas::Load("Atlas/Common");
    ASSERT_TRUE(common);
    GameObject* camGo = GameObject::Create("GameCamera");
    camGo->SetTag("MainCamera");
    auto* cam = camGo->AddComponent<Engine::Camera>();
    cam->SetOrthographicSize(6.0f);
    cam->SetBackgroundColor(Color::FromRGB(0x6FA64C));

    map = GameObject::Create("map_test");
    // Cells of half a unit over 8 x 12 units; the building blocks its footprint.
    map->SetActive(false);
    // The sizes are counted in cells: 16 and 24 cells of 0.5 make 8 x 12 units, which from the
    // origin (-4, -6) reach to (4, 6). The fields are set while the map is inactive, so the grid
    // is complete when it is switched on.
    auto* nav = map->AddComponent<Engine::NavigationGrid>();
    nav->width = 16;
    nav->height = 24;
    nav->cellSize = 0.5f;
    nav->origin = {-4, -6};
    // First column and row, then last column and row, with the last ones included: x runs from -4
    // + 3 * 0.5 = -2.5 to -4 + 9 * 0.5 = 0.5, and y from -6 + 10 * 0.5 = -1 to -6 + 15 * 0.5 =
    // 1.5.
    nav->blocked = {{3, 10, 8, 14}};  // x -2.5 .. 0.5, y -1 .. 1.5
    map->SetActive(true);

    const Color grass = Color::FromRGB(0x7DB65A), road = Color::FromRGB(0xC9BFA8),
                path = Color::FromRGB(0xE9E2CF);
    Tile("white", {0, 0, 0}, {100, 160}, grass, 0);
    Tile("white", {2.2f, -1.0f, 0}, {18, 125}, road, 1);  // the road north ...
    Tile("white", {0.2f, 3.8f, 0}, {68, 18}, road, 1);    // ... and its corner to the west
    Tile("building", {-1.0f, 0.5f, 0}, {1.6f, 1.6f}, Color::White(), 20);
    Tile("log_pile", {-1.6f, -3.6f, 0}, {1.2f, 1.2f}, Color::White(), 15);

    auto* prefabs = GameObject::Create("Prefabs")->AddComponent<GamePrefabs>();
    bool loaded = false;
    prefabs->InitPrefab([&] { loaded = true; });
    // Loading reports through the callback, possibly some frames later. The limit of ten steps
    // turns a load that never ends into a failed check instead of a hang.
    for (int i = 0; i < 10 && !loaded; ++i) Step();
    ASSERT_TRUE(loaded);

    auto* worker = prefabs->AddRole<BaseRole>("Worker", map->transform(), {-2.6f, -2.0f, 0});
    ASSERT_NE(worker, nullptr);
    worker->SetSpeed(1.2f);
    // The straight line from the start to this target crosses the blocked cells, so the path needs
    // at least one bend.
    worker->MoveToTarget({-0.6f, 2.6f, 0}, {});
    worker->GetComponentInChildren<Engine::SkeletonAnimation>()->state()->SetAnimation(0, "zou", true);
    Step();
    ASSERT_TRUE(worker->IsRunning());
    ASSERT_GE(worker->pathPos().size(), 3u);  // round the building
    for (size_t i = 1; i < worker->pathPos().size(); ++i) {
        const Vector3 a = worker->pathPos()[i - 1], b = worker->pathPos()[i];
        // The dots divide the leg evenly and leave out its ends: a leg of 1.5 units gets 4 dots,
        // at 1/5 to 4/5 of its length and 0.3 apart. A leg shorter than 0.35 gets none.
        const int dots = static_cast<int>(Vector3::Distance(a, b) / 0.35f);
        for (int k = 1; k <= dots; ++k)
            Tile("circle", a + (b - a) * (static_cast<float>(k) / (dots + 1)), {0.18f, 0.18f}, path, 5);
    }

    auto* truck = prefabs->AddRole<BaseCar>("LogTruck", map->transform(), {2.2f, -4.5f, 0});
    ASSERT_NE(truck, nullptr);
    truck->SetSpeed(5.5f);
    truck->MoveToPosition({2.2f, 3.8f, 0}, {});
    auto* truckSkin = truck->GetComponentInChildren<Engine::SkeletonAnimation>();

    Step(30);
    prefabs->ShowWarmTip(map->transform(), {-1.6f, -2.6f, 0}, "GE_tip_full", "", true, {});
    Step(5);
    // At the corner the truck shows its quarter turn from north to west, half done.
    truckSkin->state()->SetAnimation(0, "B2", false)->SetTrackTime(0.25f);
    Step();

    EXPECT_TRUE(worker->IsRunning());
    // The truck started at y -4.5, so this shows that it really drove up the road.
    EXPECT_GT(truck->transform()->position().y, 2.0f);
    ASSERT_EQ(prefabs->GetWarmTips().size(), 1u);
    // The tip was placed at y -2.6, so any greater height means it has begun to rise.
    EXPECT_GT(prefabs->GetWarmTips()[0]->transform()->position().y, -2.6f);

    // Into the build folder, beside the generated assets.
    const auto dir = std::filesystem::path(Engine::Resources::GeneratedRoot()).parent_path() / "screenshots";
    // Does nothing when the folder is there already, so the test can run again and write the same
    // file anew.
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "scene_test_map.png").string();
    ASSERT_TRUE(Engine::RenderSystem::Get().SaveScreenshot(file));
    Engine::Image png;
    std::string error;
    // Loading the file back shows that a readable PNG was written, which the result of
    // SaveScreenshot alone would not prove.
    ASSERT_TRUE(Engine::Image::LoadPng(file, png, error)) << error;
    EXPECT_EQ(png.width(), 1080);
}

}  // namespace
