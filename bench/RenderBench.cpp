#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"

namespace {

using namespace Engine;

// A busy map at the 1080 x 1920 reference screen, zoomed out: a full-screen ground, 2,000 sprites of the
// placeholder atlases (trees, machines, people, vehicles, goods; 40 to 130 pixels, some mirrored, some
// faded, sorted top-down, a fifth outside the view) and 200 static labels in several scripts.
struct BusyMap {
    explicit BusyMap(int sprites = 2000, int labels = 200, bool withGround = true) {
        SortingLayer::Define("World");
        RenderSystem::Get().SetTransparencySortAxis({0, 1, 0});
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        auto* camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(9.6f);  // 100 pixels per unit
        cam->transform()->SetPosition({0, 0, -10});

        std::vector<std::shared_ptr<Sprite>> pool;
        for (const char* atlas : {"Atlas/TreeType", "Atlas/Machines", "Atlas/Porter", "Atlas/Product",
                                  "Atlas/Character", "Atlas/Props", "Atlas/Common", "Atlas/Miner"}) {
            if (auto a = SpriteAtlas::Load(atlas))
                for (const auto& s : a->sprites()) pool.push_back(s);
        }
        auto ground = GameObject::Create("ground")->AddComponent<SpriteRenderer>();
        ground->SetEnabled(withGround);
        ground->SetSprite(SpriteAtlas::Load("Atlas/Common")->GetSprite("white"));
        ground->transform()->SetLocalScale({140, 250, 1});
        ground->SetColor(Color::FromRGB(0x8CC265));
        ground->SetSortingOrder(-100);

        Random::InitState(42);
        for (int i = 0; i < sprites; ++i) {
            GameObject* go = GameObject::Create("s");
            go->transform()->SetLocalPosition({Random::Range(-6.5f, 6.5f), Random::Range(-11.5f, 11.5f), 0});
            const float scale = Random::Range(0.4f, 0.8f);
            go->transform()->SetLocalScale({scale, scale, 1});
            auto* r = go->AddComponent<SpriteRenderer>();
            r->SetSprite(pool[static_cast<size_t>(Random::Range(0, static_cast<int>(pool.size())))]);
            r->SetSortingLayerName("World");
            r->SetFlipX(Random::Value() < 0.3f);
            if (Random::Value() < 0.1f) r->SetColor(Color(1, 1, 1, 0.6f));
        }
        const char* texts[] = {
            "Lv.12 Sawmill", "1.25M",      "Лесопилка", "الربح × 25",
            "लकड़ी",          "ไม้แปรรูป 10", "木板 x3",   "<color=#FFD54F>+350</color> gold"};
        for (int i = 0; i < labels; ++i) {
            GameObject* go = GameObject::Create("label");
            go->transform()->SetLocalPosition({Random::Range(-4.5f, 4.5f), Random::Range(-9.0f, 9.0f), 0});
            auto* t = go->AddComponent<TextMesh>();
            t->SetText(texts[i % 8]);
            t->SetFontSize(static_cast<float>(26 + (i % 4) * 4));
            t->SetSortingLayerName("World");
            t->SetSortingOrder(10);
        }
    }
};

RuntimeOptions BenchRuntime(const char* name) {
    RuntimeOptions o;
    o.dataRoot = (std::filesystem::temp_directory_path() / name).string();
    o.usePreferenceFile = false;
    o.logToFile = false;
    o.seed = 1;
    return o;
}

// One headless frame: culling, sorting, draw list and software rasterization at 1080 x 1920. The
// rasterizer draws bands on worker threads, so the figure is the frame's wall time (UseRealTime); the
// CPU column is the calling thread's share only.
void BM_RenderFrame(benchmark::State& state) {
    Screen::SetResolution(1080, 1920);
    Runtime rt(BenchRuntime("brenlow-bench-render"));
    BusyMap map;
    RenderSystem& rs = RenderSystem::Get();
    rs.RenderFrame();  // labels laid out and glyphs rasterized once
    for (auto _ : state) rs.RenderFrame();
    state.counters["visible"] = static_cast<double>(rs.visibleCount());
    state.counters["items"] = static_cast<double>(rs.drawList().size());
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same frame in parts, for tuning: sprites, labels, ground (0 or 1) as arguments.
void BM_RenderFrameParts(benchmark::State& state) {
    Screen::SetResolution(1080, 1920);
    Runtime rt(BenchRuntime("brenlow-bench-render"));
    BusyMap map(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    RenderSystem& rs = RenderSystem::Get();
    rs.RenderFrame();
    for (auto _ : state) rs.RenderFrame();
}
BENCHMARK(BM_RenderFrameParts)
    ->Args({0, 0, 0})
    ->Args({0, 0, 1})
    ->Args({2000, 0, 0})
    ->Args({0, 200, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
