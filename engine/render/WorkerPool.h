#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

// A few helper threads that share numbered jobs with the calling thread: Run(count, fn) calls fn(job)
// once for every job in [0, count), each on whichever thread claims it first, and returns when all of
// them are done. Helpers start on the first run that needs them and sleep between runs; a run
// allocates nothing. Run and SetThreadCount are called from one thread at a time.
class WorkerPool {
public:
    // `threads` counts the calling thread: 1 runs every job on the caller.
    explicit WorkerPool(int threads = 1);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threadCount() const { return threads_; }
    void SetThreadCount(int threads);

    template <class Fn>
    void Run(int count, Fn& fn) {
        RunJobs(
            count, [](void* f, int job) { (*static_cast<Fn*>(f))(job); }, &fn);
    }

private:
    using Call = void (*)(void*, int);
    void RunJobs(int count, Call call, void* context);
    void Help(std::stop_token stop);
    void Claim(Call call, void* context, int count);

    int threads_ = 1;
    std::vector<std::jthread> helpers_;
    std::mutex mutex_;
    std::condition_variable_any wake_;  // a run has opened
    std::condition_variable idle_;      // a helper has left the run
    // The run, guarded by mutex_; helpers join it only while it is open.
    uint64_t generation_ = 0;
    bool open_ = false;
    int active_ = 0;  // helpers inside the run
    Call call_ = nullptr;
    void* context_ = nullptr;
    int count_ = 0;
    std::atomic<int> next_{0};  // the next job to claim
};

}  // namespace Engine
