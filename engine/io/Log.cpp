#include "engine/io/Log.h"

#include <execinfo.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/io/WallClock.h"

namespace Engine {

namespace {

struct Slot {
    int token = 0;
    Log::Listener listener;
    std::atomic<bool> alive{true};
};

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<Slot>> slots;  // subscription order
    int nextToken = 1;
    std::FILE* file = nullptr;
    std::string path;
    bool echo = true;
};

// Never destroyed: code may still log while static objects are torn down at exit.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

// Messages logged by a listener are written but not delivered again, so a listener that logs cannot
// recurse without end.
thread_local int t_delivering = 0;

const char* TypeName(LogType type) {
    switch (type) {
        case LogType::Info:
            return "Info";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
    }
    return "?";
}

// The machine's own time, local, to the millisecond (a test's fixed clock does not move it).
std::string Stamp() {
    using namespace std::chrono;
    const LocalDateTime t =
        WallClock::ToLocal(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, t.millisecond);
    return buffer;
}

// A short native backtrace for errors; addresses only, enough for addr2line.
std::string CaptureBacktrace() {
    void* frames[24];
    const int count = ::backtrace(frames, 24);
    char** symbols = ::backtrace_symbols(frames, count);
    if (!symbols) return {};
    std::string trace;
    for (int i = 3; i < count; ++i) {  // skip the log's own frames
        trace += symbols[i];
        trace += '\n';
    }
    std::free(symbols);
    return trace;
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogType::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogType::Error, text);
}
void Log::Exception(std::string_view text, std::string_view stackTrace) {
    Write(LogType::Exception, text, stackTrace);
}

void Log::Write(LogType type, std::string_view text, std::string_view stackTrace) {
    LogState& s = State();
    std::string line = Stamp();
    line += " [";
    line += TypeName(type);
    line += "] ";
    line += text;
    line += '\n';
    if (!stackTrace.empty()) {
        line += stackTrace;
        if (stackTrace.back() != '\n') line += '\n';
    }

    std::vector<std::shared_ptr<Slot>> slots;
    {
        std::lock_guard lock(s.mutex);
        if (s.echo) std::fwrite(line.data(), 1, line.size(), stderr);
        if (s.file) {
            std::fwrite(line.data(), 1, line.size(), s.file);
            std::fflush(s.file);
        }
        if (t_delivering == 0) slots = s.slots;
    }
    if (slots.empty()) return;

    const std::string message(text);
    const std::string trace = !stackTrace.empty()
                                  ? std::string(stackTrace)
                                  : (type == LogType::Error ? CaptureBacktrace() : std::string());
    ++t_delivering;
    for (const auto& slot : slots) {
        if (!slot->alive.load()) continue;  // unsubscribed by an earlier listener of this message
        try {
            slot->listener(message, trace, type);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Log: a listener threw: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "Log: a listener threw\n");
        }
    }
    --t_delivering;
}

int Log::Subscribe(Listener listener) {
    LogState& s = State();
    auto slot = std::make_shared<Slot>();
    slot->listener = std::move(listener);
    std::lock_guard lock(s.mutex);
    slot->token = s.nextToken++;
    s.slots.push_back(std::move(slot));
    return s.slots.back()->token;
}

void Log::Unsubscribe(int token) {
    LogState& s = State();
    std::shared_ptr<Slot> removed;  // released outside the lock, after delivery let go of it
    std::lock_guard lock(s.mutex);
    for (auto it = s.slots.begin(); it != s.slots.end(); ++it) {
        if ((*it)->token != token) continue;
        (*it)->alive.store(false);
        removed = std::move(*it);
        s.slots.erase(it);
        return;
    }
}

void Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::string failure;
    {
        std::lock_guard lock(s.mutex);
        if (s.file) std::fclose(s.file);
        s.file = nullptr;
        s.path.clear();
        if (path.empty()) return;
        std::error_code ec;
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        s.file = std::fopen(path.c_str(), "ae");
        if (s.file)
            s.path = path;
        else
            failure = std::strerror(errno);
    }
    if (!failure.empty()) Error("Log: cannot open the log file " + path + ": " + failure);
}

const std::string& Log::FilePath() {
    return State().path;
}

void Log::SetEchoToStderr(bool on) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = on;
}

}  // namespace Engine
