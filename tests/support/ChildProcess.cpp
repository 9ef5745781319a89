/*
 * Forks a child that sends 64-bit values through a pipe and collects them in the parent. Drain()
 * does all the reading; WaitForReport(), ReadFor() and Wait() call it in loops, so values are put
 * together the same way however their bytes arrive. A positive pid_ marks a child not yet reaped,
 * while fd_ stays open until destruction.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace TestSupport {

ChildProcess::ChildProcess(const std::function<int(const Report&)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::close(fds[0]);
        const int out = fds[1];
        const Report report = [out](int64_t value) {
            const char* p = reinterpret_cast<const char*>(&value);
            size_t left = sizeof value;
            while (left > 0) {
                const ssize_t n = ::write(out, p, left);
                if (n < 0 && errno == EINTR) continue;
                // Any other failure ends the child with 90, which Wait() returns as its exit code.
                if (n <= 0) ::_exit(90);
                p += n;
                left -= static_cast<size_t>(n);
            }
        };
        ::_exit(body(report));
    }
    ::close(fds[1]);
    fd_ = fds[0];
    if (pid_ < 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) Kill();
    if (fd_ >= 0) ::close(fd_);
}

// Reads what arrives within timeoutMs: 1 when something came, 0 on time-out, -1 at the end of the stream.
int ChildProcess::Drain(int timeoutMs) {
    if (fd_ < 0) return -1;
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, timeoutMs);
    // An interrupted poll counts as a time-out, so the timed callers go round again with the time
    // they have left.
    if (ready < 0) return errno == EINTR ? 0 : -1;
    if (ready == 0) return 0;
    unsigned char buffer[4096];
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0) return errno == EINTR ? 0 : -1;
    if (n == 0) return -1;
    // A read may stop inside a value: 20 bytes give two reports and leave 4 in partial_, which the
    // next read completes.
    for (ssize_t i = 0; i < n; ++i) {
        partial_[partialSize_++] = buffer[i];
        if (partialSize_ == 8) {
            std::memcpy(&last_, partial_, 8);
            reports_.push_back(last_);
            ++count_;
            partialSize_ = 0;
        }
    }
    return 1;
}

bool ChildProcess::WaitForReport(int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (count_ == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                .count();
        if (left <= 0 || Drain(static_cast<int>(left)) < 0) break;
    }
    return count_ > 0;
}

void ChildProcess::ReadFor(int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())
                .count();
        if (left <= 0 || Drain(static_cast<int>(left)) < 0) break;
    }
}

void ChildProcess::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    Wait();
}

int ChildProcess::Wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // Makes a later Kill() or Wait() return at once instead of acting on a process id the system
    // may have given away.
    pid_ = -1;
    // Reports the child wrote before it ended can still sit in the pipe after it is reaped.
    while (Drain(1000) > 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace TestSupport
