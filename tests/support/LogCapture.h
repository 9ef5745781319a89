#pragma once

#include <string>
#include <vector>

#include "engine/io/Log.h"

namespace TestSupport {

// Records every log message while it lives and keeps standard error quiet, for tests that expect errors.
class LogCapture {
public:
    struct Entry {
        std::string text;
        std::string stackTrace;
        Engine::LogType type;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return entries_; }
    int Count(Engine::LogType type) const;
    // True when some message of the type contains the fragment.
    bool Has(Engine::LogType type, const std::string& fragment) const;

private:
    std::vector<Entry> entries_;
    int token_ = 0;
};

}  // namespace TestSupport
