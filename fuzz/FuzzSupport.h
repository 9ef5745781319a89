#pragma once

// What every fuzz target shares: a quiet runtime of its own and the failure of a checked property.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Fuzz {

// Starts (once per process) a seeded runtime in a temporary data folder, with the preference store in
// memory and the log kept off standard error, so each input runs against the engine as the game does.
// Every target's set-up does this (the default LLVMFuzzerInitialize does nothing else).
void StartRuntime();

// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A property the code under test broke: prints what and the text that shows it, then aborts, which the
// fuzzer reports as a crash with the input saved.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

inline void Check(bool holds, std::string_view what, std::string_view detail = {}) {
    if (!holds) Fail(what, detail);
}

}  // namespace Fuzz
