/*
 * Times turning a small JSON object, built once before the loop, into text.
 */
#include <benchmark/benchmark.h>

#include "engine/json/Json.h"

static void BM_JsonDump(benchmark::State& state) {
    Engine::Json::Value v = {{"a", 1}, {"b", 2.5}, {"c", "text"}};
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Json::Dump(v));
}
BENCHMARK(BM_JsonDump);
