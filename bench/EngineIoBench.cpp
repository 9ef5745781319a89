/*
 * Times the preference store, the atomic file write and the random generator. The store is reached
 * through static calls and shared by the benchmarks, so those that use it end with DeleteAll to
 * leave no keys for the next. The ones that write files work in a new temporary folder and remove
 * it after the loop.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"

namespace {

std::string MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brenlow-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX inside the buffer it is given, so pattern itself holds the
    // finished path afterwards. A failure gives an empty string.
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

// A set with the store open on a file: memory plus the pending-change record.
void BM_PrefsSetInt(benchmark::State& state) {
    const std::string dir = MakeTempFolder();
    Engine::PlayerPrefs::Open(dir + "/prefs.db");
    int i = 0;
    // The value grows on each pass, so no set repeats the one already stored.
    for (auto _ : state) Engine::PlayerPrefs::SetInt("Gold_SaveKey", ++i);
    Engine::PlayerPrefs::Close();
    Engine::PlayerPrefs::DeleteAll();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsGetInt(benchmark::State& state) {
    // No Open here: the benchmark itself attaches no file, and one key is set before timing
    // starts.
    Engine::PlayerPrefs::SetInt("Gold_SaveKey", 5);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::PlayerPrefs::GetInt("Gold_SaveKey"));
    Engine::PlayerPrefs::DeleteAll();
}
BENCHMARK(BM_PrefsGetInt);

// One frame's end: a few changed keys committed to the file.
void BM_PrefsFlushFrame(benchmark::State& state) {
    const std::string dir = MakeTempFolder();
    Engine::PlayerPrefs::Open(dir + "/prefs.db");
    const int keys = static_cast<int>(state.range(0));
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The frame number as value makes each key differ from the last commit, so with 10 keys a
        // flush has 10 changes to write. Building the key strings is part of the measured time.
        for (int k = 0; k < keys; ++k) Engine::PlayerPrefs::SetInt("key" + std::to_string(k), frame);
        Engine::PlayerPrefs::Flush();
    }
    Engine::PlayerPrefs::Close();
    Engine::PlayerPrefs::DeleteAll();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsFlushFrame)->Arg(1)->Arg(10);

// The atomic write of a 64 KB save file, syncs included.
void BM_AtomicWrite64K(benchmark::State& state) {
    const std::string dir = MakeTempFolder();
    const std::string text(64 * 1024, 'x');
    // The path is the same on each pass, so after the first write the others replace an existing
    // file.
    for (auto _ : state) benchmark::DoNotOptimize(Engine::FileSystem::WriteAllText(dir + "/save.json", text));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AtomicWrite64K);

void BM_RandomRange(benchmark::State& state) {
    Engine::Random::InitState(1);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Random::Range(0, 1000));
}
BENCHMARK(BM_RandomRange);

}  // namespace
