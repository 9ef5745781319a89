/*
 * Times two movement costs: a path search across a large obstacle map, and an engine step with 300
 * animated skeletons. Both scenes are built before the timed loop and from fixed values, a fixed
 * random seed for the map and the actor index for the skeletons, so repeated runs measure the same
 * work.
 */
#include <benchmark/benchmark.h>

#include "engine/io/Random.h"
#include "engine/path/GridPathFinder.h"
#include "engine/path/NavGrid.h"

namespace {

// A 256 x 256 map: walls across every 32 rows with two gaps each, and 300 random blocks up to 6 x 6.
Engine::NavGrid ObstacleGrid256() {
    // A fixed seed gives the same map on each run. Adding, removing or reordering a Range call
    // below changes the map, and timings taken before and after no longer compare.
    Engine::Random::InitState(256);
    Engine::NavGrid g(256, 256);
    for (int wy = 32; wy < 256; wy += 32) {
        g.SetRect(0, wy, 255, wy, false);
        // SetRect includes both corners, so gap to gap + 3 opens four cells. The two gaps of a
        // wall may overlap.
        for (int k = 0; k < 2; ++k) {
            const int gap = Engine::Random::Range(4, 248);
            g.SetRect(gap, wy, gap + 3, wy, true);
        }
    }
    for (int i = 0; i < 300; ++i) {
        const int x = Engine::Random::Range(0, 250), y = Engine::Random::Range(0, 250);
        // The upper bound of Range is excluded, so sizes are 1 to 6 and x is at most 249; the
        // farthest cell covered is 249 + 6 - 1 = 254, still on the map.
        const int w = Engine::Random::Range(1, 7), h = Engine::Random::Range(1, 7);
        g.SetRect(x, y, x + w - 1, y + h - 1, false);
    }
    // The corners are opened last because a random block may have covered them, and the search
    // starts and ends there.
    g.SetRect(0, 0, 3, 3, true);
    g.SetRect(252, 252, 255, 255, true);
    return g;
}

// One path request from corner to corner, smoothed.
void BM_Path256(benchmark::State& state) {
    const Engine::NavGrid grid = ObstacleGrid256();
    Engine::GridPathFinder finder;
    int expanded = 0;
    size_t points = 0;
    for (auto _ : state) {
        auto r = finder.FindPath(grid, {1.5f, 1.5f}, {254.5f, 254.5f});
        expanded = r.expanded;
        points = r.points.size();
        benchmark::DoNotOptimize(r);
    }
    // The counters hold the last search's figures; grid and end points are the same for each pass.
    state.counters["expanded"] = expanded;
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_Path256)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <filesystem>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

// One frame of 300 animated actors: workers walking, chopping and carrying, and log trucks driving, each
// advanced, posed and measured for drawing.
void BM_Skeletons300(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "brenlow-bench-motion";
    Engine::RuntimeOptions o;
    o.dataRoot = dir.string();
    o.usePreferenceFile = false;
    o.logToFile = false;
    o.seed = 3;
    Engine::Runtime rt(o);
    const char* clips[] = {"zou", "kanshu_futou", "jushu_dianju", "idle"};
    for (int i = 0; i < 300; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create("actor");
        // Lays the actors out 20 to a row in 15 rows: actor 47 stands at (7, 2).
        go->transform()->SetPosition({static_cast<float>(i % 20), static_cast<float>(i / 20)});
        auto* s = go->AddComponent<Engine::SkeletonAnimation>();
        // Every fifth actor is a truck, 60 in all; the other 240 are workers, 60 on each of the
        // four clips.
        if (i % 5 == 4) {
            s->SetSkeletonDataAsset("Skeletons/LogTruck");
            s->state()->SetAnimation(0, "B_start", true);
        } else {
            s->SetSkeletonDataAsset("Skeletons/Worker");
            s->state()->SetAnimation(0, clips[i % 4], true);
        }
        // Staggers the clips so that the actors do not move in step: actor 100 starts 1.3 seconds
        // in. It has to follow SetAnimation, which puts the entry on track 0.
        s->state()->GetCurrent(0)->SetTrackTime(0.013f * static_cast<float>(i));
    }
    // An untimed first step keeps first-frame work out of the measurement.
    rt.Step(1.0f / 60.0f);
    for (auto _ : state) rt.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_Skeletons300)->Unit(benchmark::kMicrosecond);

}  // namespace
