#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "config/ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "save/PathUtilsEx.h"
#include "save/SaveInfoManager.h"
#include "save/SaveJson.h"
#include "support/LateGameSave.h"
#include "support/TempFolder.h"

namespace {

using Brenlow::UI::SaveInfoKinds;
using Brenlow::UI::SaveInfoManager;
using Brenlow::UI::SaveInfoType;

// A late-game save written into a data folder of its own, in a running engine with the shipped
// configuration (the load checks its layout against it). Each benchmark makes its own: one runtime
// exists at a time, and the other benchmarks make theirs.
struct SaveFolder {
    // On disk, not in memory: the writes' syncs are part of what is measured.
    TestSupport::TempFolder root{std::filesystem::temp_directory_path().string()};
    std::unique_ptr<Engine::Runtime> runtime;
    TestSupport::LateGameSave game;
    SaveInfoManager save;
    SaveInfoType largest = SaveInfoType::Invaild;
    size_t largestSize = 0;
    size_t totalSize = 0;

    SaveFolder() {
        Engine::RuntimeOptions options;
        options.dataRoot = root.Path();
        options.logToFile = false;
        options.seed = 7;
        runtime = std::make_unique<Engine::Runtime>(options);
        Engine::GameObject::Create("ConfigManager")->AddComponent<Brenlow::UI::ConfigManager>()->Initialize();
        Engine::PlayerPrefs::SetString("CheckPorterBornAreaID", "value");  // the one-time repair is done
        Brenlow::UI::PathUtilsEx::InitDir();
        game.Fill(save);
        for (int k = 1; k <= SaveInfoKinds::Count; ++k) {
            const auto type = static_cast<SaveInfoType>(k);
            if (type == SaveInfoType::Machine) continue;
            save.WriteSaveInfo(type);
            const size_t size = Engine::FileSystem::ReadAllText(SaveInfoManager::GetSavePath(type))->size();
            totalSize += size;
            if (size > largestSize) {
                largestSize = size;
                largest = type;
            }
        }
    }
};

// Every kind of a late-game save read, checked against the layout and derived into the lookup tables.
void BM_SaveLoadAll(benchmark::State& state) {
    SaveFolder f;
    SaveInfoManager save;
    for (auto _ : state) {
        save.Initialize(f.game.layout);
        if (!save.InitializeOver()) {
            state.SkipWithError("the late-game save did not load");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.totalSize));
    state.counters["files_kB"] = static_cast<double>(f.totalSize) / 1000.0;
}
BENCHMARK(BM_SaveLoadAll)->Unit(benchmark::kMillisecond);

// One WriteSaveInfo of the largest kind: serialised, committed with the preferences (the text as the
// store's journal), written to a temporary file, synced and renamed.
void BM_SaveWrite(benchmark::State& state) {
    SaveFolder f;
    state.SetLabel(std::string("saved") + SaveInfoKinds::FileName(f.largest));
    for (auto _ : state) benchmark::DoNotOptimize(f.save.WriteSaveInfo(f.largest));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.largestSize));
    state.counters["file_kB"] = static_cast<double>(f.largestSize) / 1000.0;
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

// A bare durable replace of the same bytes BM_SaveWrite writes: a temporary file written, synced, renamed
// over the file, the folder synced. BM_SaveWrite (serialising, the preference store's commit with the text
// as its journal, this replace) stays within 1.3 times of it.
void BM_DurableReplaceLargest(benchmark::State& state) {
    SaveFolder f;
    state.SetLabel(std::string("saved") + SaveInfoKinds::FileName(f.largest));
    const std::string path = SaveInfoManager::GetSavePath(f.largest);
    const std::string text = *Engine::FileSystem::ReadAllText(path);
    const std::string temp = path + ".replace";
    const std::string folder = std::filesystem::path(path).parent_path().string();
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        bool ok = fd >= 0;
        for (size_t done = 0; ok && done < text.size();) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            ok = n > 0;
            done += ok ? static_cast<size_t>(n) : 0;
        }
        ok = ok && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ok = ok && dir >= 0 && ::fsync(dir) == 0;
        if (dir >= 0) ::close(dir);
        if (!ok) {
            state.SkipWithError("the durable replace failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["file_kB"] = static_cast<double>(text.size()) / 1000.0;
}
BENCHMARK(BM_DurableReplaceLargest)->Unit(benchmark::kMicrosecond);

// The serialising part of BM_SaveWrite alone, without the disk (the forests are the largest kind).
void BM_SaveSerialize(benchmark::State& state) {
    SaveFolder f;
    state.SetLabel("savedForestInfo");
    std::string text;
    for (auto _ : state) {
        text.clear();
        Brenlow::UI::SaveJson::Append(text, *f.save.ForestInfo_Save());
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveSerialize)->Unit(benchmark::kMicrosecond);

// The frame that flushes a gathered second of writes (every kind changed) on a slow disk, one whose every
// sync takes 20 ms as a busy phone's storage can: written in that frame (0), or handed to the background
// writer (1), which leaves the frame its serialising alone.
void BM_SaveFlushFrameSlowDisk(benchmark::State& state) {
    SaveFolder f;
    const bool background = state.range(0) != 0;
    state.SetLabel(background ? "in the background" : "in the frame");
    f.save.WriteDelay(SaveInfoManager::GameWriteDelay);
    f.save.WriteInBackground(background);
    Engine::FileSystem::SetSyncHook([] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    for (auto _ : state) {
        for (int k = 1; k <= SaveInfoKinds::Count; ++k)
            if (static_cast<SaveInfoType>(k) != SaveInfoType::Machine)
                f.save.WriteSaveInfo(static_cast<SaveInfoType>(k));
        f.runtime->Step(SaveInfoManager::GameWriteDelay + 0.1f);  // the second is up
        const auto start = std::chrono::steady_clock::now();
        f.save.LateUpdate();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!f.save.SaveAll()) {  // the background write finished before the next
            state.SkipWithError("the flush failed");
            break;
        }
    }
    Engine::FileSystem::SetSyncHook(nullptr);
}
BENCHMARK(BM_SaveFlushFrameSlowDisk)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
