#pragma once

#include <functional>
#include <string>

// A start-up step that failed must not leave the game idling without a word: it is logged as an error
// naming what failed, and the program's handler tells the player (the desktop program prints it and
// stops with a failure code).
struct StartupFailure {
    using Handler = std::function<void(const std::string& what)>;

    static void SetHandler(Handler handler) { handler_ = std::move(handler); }
    static void Report(const std::string& what);
    // True once a failure was reported (until Reset).
    static bool Failed() { return failed_; }
    static void Reset() { failed_ = false; }

private:
    static inline Handler handler_;
    static inline bool failed_ = false;
};
