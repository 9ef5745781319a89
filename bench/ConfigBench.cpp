#include <benchmark/benchmark.h>

#include "config/ConfigManager.h"

// Reading every configuration asset: the tables, the furniture tables, the data check and the unit table.
static void BM_ConfigLoadAll(benchmark::State& state) {
    for (auto _ : state) {
        Brenlow::UI::ConfigManager config;
        if (!config.Initialize()) {
            state.SkipWithError(config.LastError().c_str());
            break;
        }
        benchmark::DoNotOptimize(config.PropIDtoNumDic);
    }
}
BENCHMARK(BM_ConfigLoadAll)->Unit(benchmark::kMillisecond);
