#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/NativeLayer.h"

namespace Engine {

// A JSON-lines file in the persistent data folder ("native_journal.jsonl") with one line per reporting
// call handed to the native layer: {"time":<unix ms>,"call":"<method>","<arg name>":<arg>,...}. Only
// methods described here are written, with their arguments named. The stand-in layer writes every
// described call it receives; builds that run without a device write what they would have sent.
// Lines are written only while a runtime (and so a data folder of its own) exists. A game left running
// keeps reporting, so the file is bounded: once it holds MaxBytes it becomes PreviousFileName (replacing
// the one before) and a new file begins.
class NativeJournal {
public:
    static constexpr const char* FileName = "native_journal.jsonl";
    static constexpr const char* PreviousFileName = "native_journal.1.jsonl";
    static constexpr uintmax_t MaxBytes = 1u << 20;

    // Describes a method to journal, for calls with as many arguments as names; a method may have one
    // description per argument count, a later one replacing the earlier. A call of another count takes the
    // first description, and an argument beyond its names is written as "arg<N>".
    static void Describe(const std::string& method, std::vector<std::string> argNames);
    static bool Describes(const std::string& method);
    // Appends the line of a described method; other methods are ignored.
    static void Write(const std::string& method, const NativeArgs& args);
    // The file of the current data folder.
    static std::string Path();
};

}  // namespace Engine
