#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Runtime.h"
#include "engine/io/Log.h"

namespace Fuzz {

namespace {

struct QuietRuntime {
    QuietRuntime() {
        Engine::Log::SetEchoToStderr(false);
        std::filesystem::create_directories(folder);
        Engine::RuntimeOptions options;
        options.dataRoot = folder.string();
        options.usePreferenceFile = false;
        options.logToFile = false;
        options.seed = 1;
        // Kept for the life of the process: ending it at exit would reset game statics that exit has
        // already destroyed.
        runtime = new Engine::Runtime(options);
    }
    ~QuietRuntime() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("brenlow-fuzz-" + std::to_string(::getpid()));
    Engine::Runtime* runtime = nullptr;
};

}  // namespace

void StartRuntime() {
    static QuietRuntime runtime;
}

void Fail(std::string_view what, std::string_view detail) {
    std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
    if (!detail.empty()) std::fprintf(stderr, "%.*s\n", static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace Fuzz

// Targets with more to set up define their own.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::StartRuntime();
    return 0;
}
