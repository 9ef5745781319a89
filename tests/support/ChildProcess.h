#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace TestSupport {

// A forked copy of the test process that runs a body and reports numbers back through a pipe, for tests
// that kill a writer at an arbitrary moment. The child ends with _exit and never returns into the test.
class ChildProcess {
public:
    using Report = std::function<void(int64_t)>;

    // Forks and runs body(report) in the child; the child exits with the body's result.
    explicit ChildProcess(const std::function<int(const Report&)>& body);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // Reads reports until the first one arrives (or timeoutMs passes); true when one came.
    bool WaitForReport(int timeoutMs);
    // Keeps reading reports for ms milliseconds.
    void ReadFor(int ms);
    // SIGKILL, then reaps the child and reads what it reported before dying.
    void Kill();
    // Waits for a normal end; the exit code, or -1 when it died of a signal.
    int Wait();

    int64_t ReportCount() const { return count_; }
    int64_t LastReport() const { return last_; }
    // Every value reported so far, in order.
    const std::vector<int64_t>& Reports() const { return reports_; }

private:
    int Drain(int timeoutMs);

    pid_t pid_ = -1;
    int fd_ = -1;
    int64_t count_ = 0;
    int64_t last_ = -1;
    std::vector<int64_t> reports_;
    unsigned char partial_[8] = {};
    int partialSize_ = 0;
};

}  // namespace TestSupport
