#include "engine/io/Log.h"

#include <execinfo.h>
#include <sys/stat.h>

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
    int64_t fileSize = 0;  // bytes in the file, up to the cap
    bool capped = false;   // the file reached its cap: it takes no more lines
    bool echo = true;
};

// Never destroyed: code may still log while static objects are torn down at exit.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

// Kept free below the cap for the line that says the file reached it.
constexpr int64_t kCapNoteRoom = 256;

// Opens `path` for appending; "" closes. With the lock held.
std::string OpenFile(LogState& s, const std::string& path) {
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    s.path.clear();
    s.fileSize = 0;
    s.capped = false;
    if (path.empty()) return {};
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    s.file = std::fopen(path.c_str(), "ae");
    if (!s.file) return std::strerror(errno);
    s.path = path;
    struct stat st {};
    if (::fstat(fileno(s.file), &st) == 0) s.fileSize = static_cast<int64_t>(st.st_size);
    // A file already at its cap (an older build's) takes nothing more.
    s.capped = s.fileSize >= Log::FileCap - kCapNoteRoom;
    return {};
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
        if (s.file && !s.capped) {
            if (s.fileSize + static_cast<int64_t>(line.size()) <= Log::FileCap - kCapNoteRoom) {
                std::fwrite(line.data(), 1, line.size(), s.file);
            } else {
                s.capped = true;
                const std::string note = Stamp() + " [Warning] Log: this file reached its cap of " +
                                         std::to_string(Log::FileCap / (1024 * 1024)) +
                                         " MB; the run's later lines go to standard error only\n";
                std::fwrite(note.data(), 1, note.size(), s.file);
            }
            s.fileSize += static_cast<int64_t>(line.size());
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
        failure = OpenFile(s, path);
    }
    if (!failure.empty()) Error("Log: cannot open the log file " + path + ": " + failure);
}

void Log::StartFile(const std::string& path) {
    LogState& s = State();
    std::string notKept, failure;
    {
        std::lock_guard lock(s.mutex);
        OpenFile(s, "");
        std::error_code ec;
        if (!path.empty() && std::filesystem::exists(path, ec))
            std::filesystem::rename(path, PreviousFile(path), ec);
        if (ec) notKept = ec.message();
        failure = OpenFile(s, path);
    }
    if (!notKept.empty())
        Warning("Log: cannot keep the last run's log as " + PreviousFile(path) + " (" + notKept +
                "); this run appends to " + path);
    if (!failure.empty()) Error("Log: cannot open the log file " + path + ": " + failure);
}

std::string Log::PreviousFile(const std::string& path) {
    const std::filesystem::path p(path);
    std::filesystem::path previous = p;
    previous.replace_filename(p.stem().string() + ".prev" + p.extension().string());
    return previous.string();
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
