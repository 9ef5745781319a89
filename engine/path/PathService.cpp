/*
 * Queues path requests and answers them from a system that runs in the EarlyUpdate phase. Ids only
 * grow and requests are appended, so the front of the queue is the oldest, which ProcessPending
 * relies on.
 */
#include "engine/path/PathService.h"

#include <algorithm>

namespace Engine {

PathService::PathService() {
    system_ = Runtime::Current().AddSystem(FramePhase::EarlyUpdate, [this] { ProcessPending(); });
}

PathService::~PathService() {
    if (Runtime::Exists()) Runtime::Current().RemoveSystem(system_);
}

PathTicket PathService::RequestPath(Vector3 start, Vector3 end, PathCallback onDone, PathQuery query) {
    const uint64_t id = nextId_++;
    queue_.push_back({id, start, end, query, std::move(onDone)});
    return {id};
}

bool PathService::Cancel(PathTicket ticket) {
    auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Request& r) { return r.id == ticket.id; });
    if (it == queue_.end()) return false;
    queue_.erase(it);
    return true;
}

bool PathService::IsPending(PathTicket ticket) const {
    return std::any_of(queue_.begin(), queue_.end(), [&](const Request& r) { return r.id == ticket.id; });
}

void PathService::ProcessPending() {
    // Requests made by the callbacks below wait for the next frame.
    const uint64_t last = nextId_ - 1;
    int spent = 0;
    // The spent == 0 case lets one request through whatever the budget. With a budget of 100 and
    // searches closing 60, 70 and 10, two run (60, then 130) and the third waits.
    while (!queue_.empty() && queue_.front().id <= last && (spent == 0 || spent < frameBudget_)) {
        // Taken off the queue before its callback runs, so the callback may request or cancel
        // freely.
        Request req = std::move(queue_.front());
        queue_.pop_front();
        const PathResult result = finder_.FindPath(grid_, req.start, req.end, req.query);
        // Even a search that closed nothing is charged 1.
        spent += std::max(1, result.expanded);
        if (req.onDone) req.onDone(result);
    }
}

}  // namespace Engine
