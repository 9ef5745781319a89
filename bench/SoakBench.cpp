#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/io/Log.h"
#include "engine/io/WallClock.h"
#include "game/StartupFailure.h"
#include "sim/SaveHelper.h"
#include "support/FullLevelMap.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/WindowID.h"
#include "ui/hud/SpeedUpBtn.h"
#include "ui/hud/UIMenuWindow.h"

// The soak: hours of play on the fully built fifth-level map at 30 frames a second on the fixed clock, the
// speed-up tapped whenever it is ready, as a player keeps it going. It takes minutes, so it is there only
// when BRENLOW_SOAK_HOURS names the simulated hours:
//   BRENLOW_SOAK_HOURS=8 build/release/bench/benchmarks --benchmark_filter=BM_Soak

namespace {

constexpr float kFrame = 1.0f / 30.0f;
constexpr int kFramesPerMinute = 30 * 60;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Kilobytes of the files under the game's data folder: the saves and the preferences, or (`journal`) the
// desktop's journal of reports, which is bounded by its own rotation.
double SavedKilobytes(const std::filesystem::path& dir, bool journal = false) {
    std::error_code ec;
    uintmax_t total = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) &&
            (it->path().filename().string().rfind("native_journal", 0) == 0) == journal)
            total += it->file_size(ec);
    return static_cast<double>(total) / 1024.0;
}

// The HUD's speed-up button tapped as a player does, once it is ready again.
void TapSpeedUpWhenReady() {
    using namespace Brenlow::UI;
    if (SaveHelper::IsSpeedUp() || SaveHelper::IsSpeedUpPrepare()) return;
    UIManager* ui = UIManager::I();
    UIMenuWindow* menu = ui ? ui->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu) : nullptr;
    if (SpeedUpBtn* button = menu ? menu->GetSpeedUpBtn() : nullptr) {
        Engine::WallClock::Advance(1000);  // past the click throttle
        button->SpeedUpBtnOnClick();
    }
}

void BM_SoakFullLevel(benchmark::State& state) {
    Engine::Log::SetEchoToStderr(false);
    const int hours = std::max(1, std::atoi(std::getenv("BRENLOW_SOAK_HOURS")));
    const auto dir = std::filesystem::temp_directory_path() / "brenlow-bench-soak";
    std::filesystem::remove_all(dir);
    Engine::RuntimeOptions o;
    o.dataRoot = dir.string();
    o.usePreferenceFile = false;
    o.logToFile = false;
    o.seed = 11;

    for (auto _ : state) {
        auto rt = std::make_unique<Engine::Runtime>(o);
        TestSupport::FullLevelMap map(*rt, 5);
        std::string why;
        if (!map.Boot(&why) || !map.BuildEverything(&why)) {
            state.SkipWithError(why.empty() ? "map05 did not come up" : why.c_str());
            break;
        }
        double peak = 0, afterFirstHour = 0, savedAfterFirstHour = 0, slowest = 0, slowestAt = 0, total = 0;
        std::vector<double> residentByHour;
        const int frames = hours * 60 * kFramesPerMinute;
        for (int frame = 1; frame <= frames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            Engine::WallClock::Advance(33);
            rt->Step(kFrame);
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            total += us;
            if (us > slowest) slowest = us, slowestAt = frame * kFrame;
            if (frame % kFramesPerMinute) continue;
            TapSpeedUpWhenReady();
            const double resident = ResidentMegabytes();
            peak = std::max(peak, resident);
            if (frame % (60 * kFramesPerMinute)) continue;
            residentByHour.push_back(resident);
            std::fprintf(stderr, "soak: hour %zu, %.1f MB resident, %.1f KB saved, %.0f us a frame\n",
                         residentByHour.size(), resident, SavedKilobytes(dir), total / frame);
            if (residentByHour.size() == 1) {
                afterFirstHour = resident;
                savedAfterFirstHour = SavedKilobytes(dir);
            }
        }
        const double final = ResidentMegabytes();
        const double saved = SavedKilobytes(dir);
        state.counters["frame_mean_us"] = total / frames;
        state.counters["frame_max_us"] = slowest;
        state.counters["frame_max_at_s"] = slowestAt;
        state.counters["rss_peak_MB"] = peak;
        state.counters["rss_hour1_MB"] = afterFirstHour;
        state.counters["rss_final_MB"] = final;
        state.counters["saved_hour1_KB"] = savedAfterFirstHour;
        state.counters["saved_final_KB"] = saved;
        state.counters["journal_final_KB"] = SavedKilobytes(dir, true);
        state.SetIterationTime(total / 1e6);
        // Flat after the first hour: within 5% (allocator noise); the saves may not keep growing either.
        if (final > afterFirstHour * 1.05 + 4.0)
            state.SkipWithError("resident memory grew after the first hour");
        if (saved > savedAfterFirstHour * 1.25 + 16.0)
            state.SkipWithError("the saves grew after the first hour");
        rt.reset();
    }
    Engine::WallClock::UseSystem();
    StartupFailure::Reset();
}
const bool soakRegistered =
    std::getenv("BRENLOW_SOAK_HOURS") && benchmark::RegisterBenchmark("BM_SoakFullLevel", BM_SoakFullLevel)
                                             ->Unit(benchmark::kSecond)
                                             ->Iterations(1)
                                             ->UseManualTime();

}  // namespace
