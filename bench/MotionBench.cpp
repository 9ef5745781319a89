#include <benchmark/benchmark.h>

#include "engine/io/Random.h"
#include "engine/path/GridPathFinder.h"
#include "engine/path/NavGrid.h"

namespace {

// A 256 x 256 map: walls across every 32 rows with two gaps each, and 300 random blocks up to 6 x 6.
Engine::NavGrid ObstacleGrid256() {
    Engine::Random::InitState(256);
    Engine::NavGrid g(256, 256);
    for (int wy = 32; wy < 256; wy += 32) {
        g.SetRect(0, wy, 255, wy, false);
        for (int k = 0; k < 2; ++k) {
            const int gap = Engine::Random::Range(4, 248);
            g.SetRect(gap, wy, gap + 3, wy, true);
        }
    }
    for (int i = 0; i < 300; ++i) {
        const int x = Engine::Random::Range(0, 250), y = Engine::Random::Range(0, 250);
        const int w = Engine::Random::Range(1, 7), h = Engine::Random::Range(1, 7);
        g.SetRect(x, y, x + w - 1, y + h - 1, false);
    }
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
    state.counters["expanded"] = expanded;
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_Path256)->Unit(benchmark::kMicrosecond);

}  // namespace
