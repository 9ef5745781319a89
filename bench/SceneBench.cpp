#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "engine/path/NavGrid.h"
#include "engine/path/PathService.h"
#include "engine/render/Camera.h"
#include "scene/BaseCar.h"
#include "scene/BaseRole.h"
#include "scene/GestureControl.h"

namespace {

using Engine::Vector3;

// A vehicle that drives through its turns, as the trucks and carts do.
class DrivingCar : public Brenlow::Game::BaseCar {
public:
    bool IsStopRunOnTurn() override { return false; }
};

// Sends a mover along a found path to a random far point; on arrival it walks straight back and forth
// between there and its start, so the timed frames measure movement, not path finding.
template <class T>
void Shuttle(T* m, Vector3 home, Vector3 away) {
    m->MoveToPosition(away, [m, home, away] { Shuttle(m, away, home); });
}

// One frame of 1,000 movers (half walkers, half vehicles) on a 256 x 256 map under the game camera:
// every mover steps, places itself and takes its distance to the screen centre; nothing is drawn.
void BM_Walkers1000(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "brenlow-bench-scene";
    Engine::RuntimeOptions o;
    o.dataRoot = dir.string();
    o.usePreferenceFile = false;
    o.logToFile = false;
    o.seed = 7;
    Engine::Runtime rt(o);
    Engine::NavGrid grid(256, 256);
    for (int wy = 32; wy < 256; wy += 32)
        grid.SetRect(8, wy, 247, wy, false);  // walls with gaps at both ends
    Engine::PathService::Get().SetGrid(grid);

    auto* cameraGo = Engine::GameObject::Create("GameCamera");
    auto* camera = cameraGo->AddComponent<Engine::Camera>();
    auto* gestureGo = Engine::GameObject::Create("Gesture");
    gestureGo->SetActive(false);
    auto* gesture = gestureGo->AddComponent<Modules::Core::touch::GestureControl>();
    gesture->m_Camera_Game = camera;
    gestureGo->SetActive(true);
    gesture->SetCameraRect({0, 256}, {256, 0});

    Engine::Random::InitState(1000);
    for (int i = 0; i < 1000; ++i) {
        const Vector3 start{Engine::Random::Range(1.0f, 255.0f), Engine::Random::Range(1.0f, 255.0f), 0};
        const Vector3 end{Engine::Random::Range(1.0f, 255.0f), Engine::Random::Range(1.0f, 255.0f), 0};
        auto* go = Engine::GameObject::Create(i % 2 ? "Car" : "Walker");
        go->transform()->SetPosition(start);
        auto launch = [&](auto* m, float speed) {
            m->SetSpeed(speed);
            m->MoveToTarget(end, [m, end] { Shuttle(m, end, end + Vector3{8, 8, 0}); });
        };
        if (i % 2)
            launch(go->AddComponent<DrivingCar>(), 7.0f);
        else
            launch(go->AddComponent<Brenlow::Game::BaseRole>(), 3.5f);
    }
    // Every path found before the timed frames.
    while (Engine::PathService::Get().pendingCount() > 0) rt.Step(1.0f / 30.0f);
    for (auto _ : state) rt.Step(1.0f / 30.0f);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Walkers1000)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
