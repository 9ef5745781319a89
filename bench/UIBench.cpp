/*
 * Times the UI's layout, hit testing, draw-list building and whole frames, each in a benchmark
 * with a runtime of its own made from the same options. The UI is built and brought through a
 * first pass or frame before the timed loop, so the loops measure repeated work on a standing
 * tree. The layout benchmark builds its own list, while the other three share the showcase window.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/samples/UIShowcase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using namespace Engine;
using namespace Engine::UI;

RuntimeOptions Options() {
    RuntimeOptions o;
    o.dataRoot = (std::filesystem::temp_directory_path() / "brenlow-bench-ui").string();
    o.usePreferenceFile = false;
    o.logToFile = false;
    o.seed = 1;
    return o;
}

// A null parent makes the node a root, as for the list's content; the RectTransform is returned so
// that callers can nest nodes under it or reach its object to add components.
RectTransform* Node(const std::string& name, Transform* parent) {
    auto* rt = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    return rt;
}

// A column of 100 rows, each a row of an icon, a label and a value: one full layout pass.
void BM_UILayoutList100(benchmark::State& state) {
    Runtime rt(Options());
    RectTransform* content = Node("content", nullptr);
    content->SetSizeDelta({900, 0});
    auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    column->SetSpacing(8);
    for (int i = 0; i < 100; ++i) {
        RectTransform* row = Node("row", content);
        row->gameObject()->AddComponent<HorizontalLayoutGroup>()->SetSpacing(10);
        // The fixed preferred height sets the size of the column: 100 rows of 120 with 99 gaps of
        // 8 come to 12,792 units.
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(120);
        Node("icon", row)->gameObject()->AddComponent<UI::Image>();
        Node("name", row)->gameObject()->AddComponent<Text>()->SetText("Row " + std::to_string(i));
        Node("value", row)->gameObject()->AddComponent<Text>()->SetText(std::to_string(i * 37));
    }
    // An untimed pass first, so that work done only on a new tree stays out of the figures.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_UILayoutList100)->Unit(benchmark::kMicrosecond);

// A hit test of a screen point over the sample window (every raycaster, sorted).
void BM_UIRaycastSample(benchmark::State& state) {
    Runtime rt(Options());
    UIShowcase::Build();
    rt.Step(1.0f / 30.0f);
    // Read after the showcase is built and stepped, since the loop needs a current event system.
    EventSystem* es = EventSystem::current();
    PointerEventData probe;
    probe.position = {880, 1005};
    // Kept outside the loop so that the vector's storage can be reused from one hit test to the
    // next.
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        es->RaycastAll(probe, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_UIRaycastSample)->Unit(benchmark::kMicrosecond);

// The sample window's drawing emitted into a draw list (no rasterization).
void BM_UIDrawSample(benchmark::State& state) {
    Runtime rt(Options());
    UIShowcase::Build();
    rt.Step(1.0f / 30.0f);
    DrawList list;
    const RectInt screen{0, 0, 1080, 1920};
    for (auto _ : state) {
        // Without this, each iteration would add its items to those of the one before, and both
        // the list and the time would grow with the iteration count.
        list.Clear();
        UIRenderer::DrawCanvases(list, screen);
        benchmark::DoNotOptimize(list.items().data());
    }
    // The list still holds the last iteration's drawing, so this is the item count of one drawing,
    // not a sum over the run.
    state.counters["items"] = static_cast<double>(list.size());
}
BENCHMARK(BM_UIDrawSample)->Unit(benchmark::kMicrosecond);

// A whole runtime frame with the sample window up (events, updates, layout; headless, not drawn).
void BM_UIFrameSample(benchmark::State& state) {
    Runtime rt(Options());
    UIShowcase::Build();
    rt.Step(1.0f / 30.0f);
    for (auto _ : state) rt.Step(1.0f / 30.0f);
}
BENCHMARK(BM_UIFrameSample)->Unit(benchmark::kMicrosecond);

}  // namespace
