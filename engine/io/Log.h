#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogType { Info, Warning, Error, Exception };

// The engine's log: standard error plus a log file in the persistent data folder, with subscribers
// that see every message (the game forwards errors and exceptions through one).
class Log {
public:
    using Listener =
        std::function<void(const std::string& text, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // An exception that reached the engine: logged with its stack trace.
    static void Exception(std::string_view text, std::string_view stackTrace);
    static void Write(LogType type, std::string_view text, std::string_view stackTrace = {});

    // Returns a token for Unsubscribe. Listeners run on the calling thread, in subscription order; a listener
    // may unsubscribe (itself or others) while a message is delivered. Messages logged from inside a listener
    // are written but not delivered again. Errors reach listeners with a short native backtrace.
    static int Subscribe(Listener listener);
    static void Unsubscribe(int token);

    // Opens (appends to) the log file; "" closes it.
    static void SetFile(const std::string& path);
    // The log file of a new run, called by the runtime with the data folder: the file at `path`, the last
    // run's, is kept beside it as PreviousFile(path) (in place of the one before), and a new one opened.
    static void StartFile(const std::string& path);
    // "brenlow.log" -> "brenlow.prev.log".
    static std::string PreviousFile(const std::string& path);
    // The most a log file grows to: a bug report needs the start-up, the first faults and what led to them,
    // and at the developer log's heaviest (about 14 lines a second) 4 MB holds some 45 minutes of play.
    // At the cap the file says so once and takes no more lines; standard error still gets them all.
    static constexpr int64_t FileCap = 4 * 1024 * 1024;
    static const std::string& FilePath();
    // Off by default in tests that expect errors; on by default.
    static void SetEchoToStderr(bool on);
};

}  // namespace Engine
