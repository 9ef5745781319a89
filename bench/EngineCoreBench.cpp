/*
 * Measures one engine step with 10,000 objects alive. Each carries a component whose update is a
 * single addition, which keeps the component's own share of the time small.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

class Spinner : public Engine::Component {
public:
    void Update() override { angle_ += 0.5f; }
    float angle_ = 0.0f;
};

// One frame over 10,000 objects, each with an updating component.
void BM_FrameUpdate10k(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "brenlow-bench-core";
    Engine::RuntimeOptions o;
    o.dataRoot = dir.string();
    o.usePreferenceFile = false;
    o.logToFile = false;
    o.seed = 1;
    Engine::Runtime rt(o);
    for (int i = 0; i < 10000; ++i) Engine::GameObject::Create("o")->AddComponent<Spinner>();
    // One untimed step comes first, so work done only on an object's first frame stays out of the
    // figure.
    rt.Step(1.0f / 30.0f);
    for (auto _ : state) rt.Step(1.0f / 30.0f);
    // Lets the report give objects per second, 10,000 for each timed step.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameUpdate10k)->Unit(benchmark::kMicrosecond);

}  // namespace
