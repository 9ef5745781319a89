#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/StartupFailure.h"
#include "engine/core/Runtime.h"
#include "engine/io/Log.h"
#include "engine/io/WallClock.h"
#include "engine/render/RenderSystem.h"
#include "events/window/WindowID.h"
#include "game/GameStartup.h"
#include "scene/GameControl.h"
#include "scene/GameLayer.h"
#include "support/FullLevelMap.h"
#include "ui/framework/UIManager.h"

namespace {

using Brenlow::Game::GameControl;
using Brenlow::Game::GameLayer;

constexpr float kFrame = 1.0f / 30.0f;

std::unique_ptr<Engine::Runtime> FreshRuntime(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    Engine::RuntimeOptions o;
    o.dataRoot = dir.string();
    o.usePreferenceFile = false;
    o.logToFile = false;
    o.seed = 11;
    return std::make_unique<Engine::Runtime>(o);
}

// The level's map is in, its scene root made its controls and the loading window has closed.
bool Interactive() {
    GameLayer* layer = GameLayer::instance;
    return layer && layer->GetMap() && !layer->GetLoadingWindow() && layer->GetLoadingProgress() == 1.0f &&
           GameControl::instance && !GameControl::instance->GetControlList().empty();
}

// Boots the game as the desktop program does and runs frames until it can be played; false when it does
// not get there within a minute of game time.
bool BootToInteractive(Engine::Runtime& rt) {
    GameStartup::Boot();
    for (int frame = 0; frame < 1800; ++frame) {
        if (Interactive()) return true;
        rt.Step(kFrame);
    }
    return false;
}

// From nothing to a playable level-1 map: engine and game start-up, configuration, a new save, map01
// loaded and restored, the loading window closed.
void BM_StartToInteractive(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    StartupFailure::SetHandler([&](const std::string& what) { state.SkipWithError(what.c_str()); });
    for (auto _ : state) {
        auto rt = FreshRuntime("brenlow-bench-start");
        if (!BootToInteractive(*rt)) state.SkipWithError("the level-1 map did not become interactive");
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
    StartupFailure::SetHandler({});
}
BENCHMARK(BM_StartToInteractive)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// One frame of the running level-1 game, 20 s after it became interactive (its actors out and working,
// the HUD up); `draw` also renders the frame headless at 1080 x 1920.
void GameFrame(benchmark::State& state, bool draw) {
    Engine::Log::SetEchoToStderr(false);
    auto rt = FreshRuntime(draw ? "brenlow-bench-frame-draw" : "brenlow-bench-frame");
    if (!BootToInteractive(*rt)) {
        state.SkipWithError("the level-1 map did not become interactive");
        return;
    }
    rt->StepFrames(600, kFrame);
    Engine::RenderSystem& rs = Engine::RenderSystem::Get();
    if (draw) rs.RenderFrame();  // labels laid out and glyphs rasterized once
    for (auto _ : state) {
        rt->Step(kFrame);
        if (draw) rs.RenderFrame();
    }
}

void BM_GameFrameLevel1(benchmark::State& state) {
    GameFrame(state, false);
}
BENCHMARK(BM_GameFrameLevel1)->Unit(benchmark::kMicrosecond)->Iterations(900);

void BM_GameFrameLevel1Draw(benchmark::State& state) {
    GameFrame(state, true);
}
BENCHMARK(BM_GameFrameLevel1Draw)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

// The shop opened as the HUD's button opens it, loaded and slid in.
bool OpenShop(TestSupport::FullLevelMap& map) {
    auto* ui = Brenlow::UI::UIManager::I();
    Engine::WallClock::Advance(1000);  // past the click throttle
    ui->ShowWindow(WindowID::WindowID_Shop);
    for (int i = 0; i < 30; ++i) map.Frame();
    return ui->IsWindowShown(WindowID::WindowID_Shop);
}

// What stands over the fully built map while its frames are measured.
enum class Over { Nothing, Shop };

// One frame of map05 with every area built and at the top of its rows (all workers, porters, trucks,
// forklifts and machines out and running, the HUD up), 20 s after the last level was bought; `draw` also
// renders it headless at 1080 x 1920, and reports the median frame as "median_ms". With `over` Shop the
// shop window is open over the map, slid in and idle. Runs on the fixed wall clock the build-up needs.
void FullLevelFrame(benchmark::State& state, bool draw, Over over = Over::Nothing) {
    Engine::Log::SetEchoToStderr(false);
    auto rt = FreshRuntime(over == Over::Shop ? "brenlow-bench-full-shop"
                           : draw             ? "brenlow-bench-full-draw"
                                              : "brenlow-bench-full");
    TestSupport::FullLevelMap map(*rt, 5);
    std::string why;
    if (!map.Boot()) {
        state.SkipWithError("map05 did not come up");
    } else if (!map.BuildEverything(&why)) {
        state.SkipWithError(why.c_str());
    } else if (over == Over::Shop && !OpenShop(map)) {
        state.SkipWithError("the shop window did not open");
    } else {
        for (int i = 0; i < 200; ++i) map.Frame();
        Engine::RenderSystem& rs = Engine::RenderSystem::Get();
        if (draw) rs.RenderFrame();
        std::vector<double> frames;
        frames.reserve(static_cast<size_t>(state.max_iterations));
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            Engine::WallClock::Advance(33);
            rt->Step(kFrame);
            if (draw) rs.RenderFrame();
            frames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        if (draw && !frames.empty()) {
            std::nth_element(frames.begin(), frames.begin() + frames.size() / 2, frames.end());
            state.counters["median_ms"] = frames[frames.size() / 2];
        }
    }
    rt.reset();
    Engine::WallClock::UseSystem();
}

void BM_GameFrameFullLevel(benchmark::State& state) {
    FullLevelFrame(state, false);
}
BENCHMARK(BM_GameFrameFullLevel)->Unit(benchmark::kMicrosecond)->Iterations(900);

void BM_GameFrameFullLevelDraw(benchmark::State& state) {
    FullLevelFrame(state, true);
}
BENCHMARK(BM_GameFrameFullLevelDraw)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

// The same drawn frame with the shop window open over the map.
void BM_GameFrameShopDraw(benchmark::State& state) {
    FullLevelFrame(state, true, Over::Shop);
}
BENCHMARK(BM_GameFrameShopDraw)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

}  // namespace
