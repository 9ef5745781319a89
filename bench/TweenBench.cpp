/*
 * Times Runtime::Step over a scene of looping tweens. The objects and their tweens are set up
 * once, outside the timed loop, and each iteration moves the same runtime on by a thirtieth of a
 * second, so tween progress carries over from one iteration to the next.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace Engine;

// One frame of 10,000 running tweens on 10,000 objects: moves, scales and turns that loop forever.
void BM_Tweens10k(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "brenlow-bench-tween";
    RuntimeOptions o;
    o.dataRoot = dir.string();
    o.usePreferenceFile = false;
    o.logToFile = false;
    o.seed = 1;
    Runtime rt(o);
    for (int i = 0; i < 10000; ++i) {
        Transform* t = GameObject::Create("o")->transform();
        // Seven durations from 0.5 s to 2 s; as 7 and 3 share no factor, each kind of tween gets
        // all of them. For i = 8, d is 0.75 and the object turns.
        const float d = 0.5f + static_cast<float>(i % 7) * 0.25f;
        switch (i % 3) {
            case 0:
                Tweens::LocalMove(t, {10.0f, 20.0f, 0.0f}, d).SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tweens::Scale(t, 1.5f, d).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo);
                break;
            default:
                Tweens::LocalRotateZ(t, 360.0f, d, RotateMode::FastBeyond360)
                    .SetLoops(-1, LoopType::Incremental);
        }
    }
    rt.Step(1.0f / 30.0f);
    for (auto _ : state) rt.Step(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_Tweens10k)->Unit(benchmark::kMicrosecond);

}  // namespace
