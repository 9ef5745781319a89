#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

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

// One WriteSaveInfo of the largest kind: serialised, written to a temporary file, synced and renamed.
void BM_SaveWrite(benchmark::State& state) {
    SaveFolder f;
    state.SetLabel(std::string("saved") + SaveInfoKinds::FileName(f.largest));
    for (auto _ : state) benchmark::DoNotOptimize(f.save.WriteSaveInfo(f.largest));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.largestSize));
    state.counters["file_kB"] = static_cast<double>(f.largestSize) / 1000.0;
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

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

}  // namespace
