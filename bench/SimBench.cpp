#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/LogUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "game/GameManager.h"
#include "save/SaveInfoManager.h"
#include "save/TutorialStep.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "support/SceneStandIn.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;

// The standard level fully built: huts at level 100 (ten lumberjacks, six planters), machines at level 100,
// the log trucks at 40, carriers and forklifts at 50 (thirty-odd carriers in all), progression level 5.
UIContextData FullLevel() {
    UIContextData data = TestSupport::StandardLayout::Build();
    for (AreaInfo& a : data.areaInfos) {
        switch (a.type) {
            case AreaType::Harvest:
            case AreaType::Planter:
            case AreaType::Peeling:
            case AreaType::Cutting:
                a.level = 100;
                break;
            case AreaType::Storage:
                a.level = std::max(a.level, 1);
                break;
            case AreaType::Porter:
                a.level = a.porterType == UIPorterType::LogTruck ? 40 : 50;
                break;
            default:
                break;
        }
    }
    return data;
}

// A game on that level with the scene stand-in answering every step at once, in a data folder in memory.
class SimWorld {
public:
    SimWorld() {
        std::string pattern = (std::filesystem::path(Memory()) / "brenlow-bench-sim-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        Engine::RuntimeOptions o;
        o.dataRoot = root_;
        o.logToFile = false;
        o.seed = 7;
        runtime_ = std::make_unique<Engine::Runtime>(o);
        Engine::WallClock::UseFixed(int64_t{1709805600} * 1000);
        LogUtil::_isDebug = false;  // as a store build
        Engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>()->Initialize();
        for (int s = static_cast<int>(TutorialStep::None); s <= static_cast<int>(TutorialStep::Tul_22); ++s)
            Engine::PlayerPrefs::SetString("TutorialSaveKey" + ToString(static_cast<TutorialStep>(s)), "1");
        for (int i = 0; i <= 5; ++i) Engine::PlayerPrefs::SetString("Tutorial_00" + std::to_string(i), "1");
        Engine::PlayerPrefs::SetString("Tul_14_completeAlready", "1");
        PlayerHelper::ProgressionLevelUp(4);
        GameManager::I()->Initialize(FullLevel());
        ok_ = GameManager::I()->InitializeOver();
        Debuger::EnableDebugLog(false);
        scene_ = TestSupport::SceneStandIn::Create(0);
    }
    ~SimWorld() {
        runtime_.reset();
        Engine::WallClock::UseSystem();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    bool ok() const { return ok_; }

    // Frames of 1/30 s with the device clock keeping pace. Every minute the customers take the products, so
    // the chain never stands still for full storages.
    void Run(int seconds) {
        for (int s = 0; s < seconds; ++s) {
            for (int f = 0; f < 30; ++f) {
                Engine::WallClock::Advance(f % 3 == 2 ? 34 : 33);
                runtime_->StepFrames(1, 1.0f / 30.0f);
            }
            steps_ += static_cast<int64_t>(scene_->Answers().size());
            scene_->ClearRecord();
            if (s % 60 == 59) {
                sold_ += PropsHelper::GetPlankNum() + PropsHelper::GetStripNum();
                for (const char* id :
                     {TestSupport::StandardLayout::PlankStorage, TestSupport::StandardLayout::StripStorage})
                    PropsHelper::ClearStorageResNum(id, false);
            }
        }
    }
    int sold() const { return sold_; }
    int64_t steps() const { return steps_; }

private:
    static std::string Memory() {
        std::error_code ec;
        return std::filesystem::is_directory("/dev/shm", ec)
                   ? "/dev/shm"
                   : std::filesystem::temp_directory_path().string();
    }

    std::string root_;
    std::unique_ptr<Engine::Runtime> runtime_;
    TestSupport::SceneStandIn* scene_ = nullptr;
    bool ok_ = false;
    int sold_ = 0;
    int64_t steps_ = 0;
};

// One simulated hour of the fully built level at 30 frames per second: 108,000 frames of the production
// engine's schedule, every forest, porter and machine step answered at once, the save files written as the
// game writes them.
void BM_SimHour(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<SimWorld>();
        if (!world->ok()) {
            state.SkipWithError("the level did not start");
            break;
        }
        state.ResumeTiming();
        world->Run(3600);
        state.PauseTiming();
        state.counters["steps"] = static_cast<double>(world->steps());  // answered animation steps
        state.counters["products"] = world->sold();
        state.counters["planks"] = PlayerHelper::GetTarDataCount(PlayerHelper::Add_Plank_SaveKey, 0);
        state.counters["gold_M"] = PropsHelper::GetGoldNum() / BigNum(1000000);
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SimHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
