#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/StartupFailure.h"
#include "engine/core/Runtime.h"
#include "engine/io/Log.h"
#include "engine/io/WallClock.h"
#include "events/window/WindowID.h"
#include "save/SaveInfoManager.h"
#include "sim/SaveHelper.h"
#include "support/FullLevelMap.h"
#include "ui/framework/UIManager.h"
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

// Frame times counted in buckets 2% wide from 1 us up, so the percentiles come without keeping every
// frame (a list of them would grow the very memory the soak watches).
class FrameTimes {
public:
    void Add(double us) {
        ++buckets_[Bucket(us)];
        ++count_;
    }
    // The frame time that `fraction` of the frames do not exceed, to the bucket's width.
    double Percentile(double fraction) const {
        const auto rank = static_cast<uint64_t>(std::ceil(fraction * static_cast<double>(count_)));
        uint64_t seen = 0;
        for (size_t b = 0; b < buckets_.size(); ++b)
            if ((seen += buckets_[b]) >= std::max<uint64_t>(rank, 1)) return std::pow(kWidth, b + 1.0);
        return 0;
    }

private:
    static constexpr double kWidth = 1.02;
    static size_t Bucket(double us) {
        const double b = us <= 1.0 ? 0.0 : std::floor(std::log(us) / std::log(kWidth));
        return std::min(static_cast<size_t>(b), kBuckets - 1);
    }
    static constexpr size_t kBuckets = 1024;  // past 1 s of frame
    std::array<uint64_t, kBuckets> buckets_{};
    uint64_t count_ = 0;
};

// What a frame did that the soak can see from outside: whether the gathered save files were written, what
// it logged, whether root objects came or went (a map or template load), whether the speed-up turned.
struct FrameNote {
    double us = 0, at = 0;
    bool saved = false, speedUpTurned = false;
    int logLines = 0, errors = 0, rootsChange = 0;

    std::string Text() const {
        char line[160];
        std::snprintf(line, sizeof line,
                      "%.1f ms at %.0f s (%.2f h):%s%s %d log lines (%d errors), %+d roots", us / 1000, at,
                      at / 3600, saved ? " the gathered saves flushed," : "",
                      speedUpTurned ? " speed-up turned," : "", logLines, errors, rootsChange);
        return line;
    }
};

// The slowest frames seen, slowest first.
class SlowestFrames {
public:
    static constexpr size_t kKept = 5;
    void Offer(const FrameNote& note) {
        if (count_ == kKept && note.us <= frames_[kKept - 1].us) return;
        size_t i = count_ < kKept ? count_++ : kKept - 1;
        for (; i > 0 && frames_[i - 1].us < note.us; --i) frames_[i] = frames_[i - 1];
        frames_[i] = note;
    }
    size_t size() const { return count_; }
    const FrameNote& operator[](size_t i) const { return frames_[i]; }

private:
    std::array<FrameNote, kKept> frames_{};
    size_t count_ = 0;
};

size_t RootCount(Engine::Runtime& rt) {
    size_t roots = 0;
    for (const auto& scene : rt.scenes()) roots += scene->rootCount();
    return roots;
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
        double peak = 0, afterFirstHour = 0, savedAfterFirstHour = 0, total = 0;
        std::vector<double> residentByHour;
        FrameTimes times;
        SlowestFrames slowest;
        FrameNote note;
        const int logToken =
            Engine::Log::Subscribe([&note](const std::string&, const std::string&, Engine::LogType type) {
                ++note.logLines;
                if (type == Engine::LogType::Error || type == Engine::LogType::Exception) ++note.errors;
            });
        const int frames = hours * 60 * kFramesPerMinute;
        for (int frame = 1; frame <= frames; ++frame) {
            note = FrameNote{};
            using Brenlow::UI::SaveHelper;
            using Brenlow::UI::SaveInfoManager;
            const SaveInfoManager* save = SaveInfoManager::Find();
            const bool savePending = save && save->HasPendingWrites();
            const bool speedUp = SaveHelper::IsSpeedUp();
            const size_t roots = RootCount(*rt);
            const auto start = std::chrono::steady_clock::now();
            Engine::WallClock::Advance(33);
            rt->Step(kFrame);
            const double us =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            total += us;
            times.Add(us);
            note.us = us;
            note.at = frame * kFrame;
            note.saved = savePending && (save = SaveInfoManager::Find()) && !save->HasPendingWrites();
            note.speedUpTurned = speedUp != SaveHelper::IsSpeedUp();
            note.rootsChange = static_cast<int>(RootCount(*rt)) - static_cast<int>(roots);
            slowest.Offer(note);
            if (frame % kFramesPerMinute) continue;
            TapSpeedUpWhenReady();
            const double resident = ResidentMegabytes();
            peak = std::max(peak, resident);
            if (frame % (60 * kFramesPerMinute)) continue;
            residentByHour.push_back(resident);
            std::fprintf(stderr,
                         "soak: hour %zu, %.1f MB resident, %.1f KB saved, frames %.0f us mean, %.0f us p99, "
                         "%.1f ms max\n",
                         residentByHour.size(), resident, SavedKilobytes(dir), total / frame,
                         times.Percentile(0.99), slowest[0].us / 1000);
            if (residentByHour.size() == 1) {
                afterFirstHour = resident;
                savedAfterFirstHour = SavedKilobytes(dir);
            }
        }
        Engine::Log::Unsubscribe(logToken);
        for (size_t i = 0; i < slowest.size(); ++i)
            std::fprintf(stderr, "soak: slow frame %zu: %s\n", i + 1, slowest[i].Text().c_str());
        const double final = ResidentMegabytes();
        const double saved = SavedKilobytes(dir);
        state.counters["frame_mean_us"] = total / frames;
        state.counters["frame_p50_us"] = times.Percentile(0.50);
        state.counters["frame_p99_us"] = times.Percentile(0.99);
        state.counters["frame_p999_us"] = times.Percentile(0.999);
        state.counters["frame_max_us"] = slowest[0].us;
        state.counters["frame_max_at_s"] = slowest[0].at;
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
