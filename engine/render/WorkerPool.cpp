#include "engine/render/WorkerPool.h"

#include <algorithm>

namespace Engine {

WorkerPool::WorkerPool(int threads) : threads_(std::max(1, threads)) {}

WorkerPool::~WorkerPool() {
    // Each helper's stop is requested and waited for (jthread); a sleeping helper wakes on it.
    helpers_.clear();
}

void WorkerPool::SetThreadCount(int threads) {
    threads = std::max(1, threads);
    if (threads == threads_) return;
    helpers_.clear();
    threads_ = threads;
}

void WorkerPool::RunJobs(int count, Call call, void* context) {
    if (count <= 0) return;
    if (threads_ <= 1 || count == 1) {
        for (int job = 0; job < count; ++job) call(context, job);
        return;
    }
    if (helpers_.empty()) {
        helpers_.reserve(static_cast<size_t>(threads_ - 1));
        for (int i = 1; i < threads_; ++i)
            helpers_.emplace_back([this](std::stop_token stop) { Help(stop); });
    }
    {
        std::lock_guard lock(mutex_);
        call_ = call;
        context_ = context;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        open_ = true;
        ++generation_;
    }
    wake_.notify_all();
    Claim(call, context, count);
    // Every job is claimed; those on helpers are done once the helpers have left. The run closes in the
    // same hold of the lock, so a helper waking late finds it closed and touches nothing.
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return active_ == 0; });
    open_ = false;
}

void WorkerPool::Help(std::stop_token stop) {
    uint64_t seen = 0;
    for (;;) {
        Call call;
        void* context;
        int count;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [&] { return open_ && generation_ != seen; })) return;
            seen = generation_;
            ++active_;
            call = call_;
            context = context_;
            count = count_;
        }
        Claim(call, context, count);
        std::lock_guard lock(mutex_);
        if (--active_ == 0) idle_.notify_one();
    }
}

void WorkerPool::Claim(Call call, void* context, int count) {
    for (int job; (job = next_.fetch_add(1, std::memory_order_relaxed)) < count;) call(context, job);
}

}  // namespace Engine
