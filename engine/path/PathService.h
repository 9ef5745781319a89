#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "engine/core/Runtime.h"
#include "engine/path/GridPathFinder.h"
#include "engine/path/NavGrid.h"

namespace Engine {

// Names one path request; empty when default-made.
struct PathTicket {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const PathTicket&) const = default;
};

using PathCallback = std::function<void(const PathResult&)>;

// The runtime's path-finding service. A request is answered on the main thread, at the start of a later
// frame (never inside the call that made it), over the grid as it stands then. Requests are answered in the
// order made; a frame answers requests until its search budget is spent (at least one), the rest wait.
class PathService : public RuntimeService {
public:
    PathService();
    ~PathService() override;

    static PathService& Get() { return Runtime::Current().Service<PathService>(); }

    void SetGrid(NavGrid grid) { grid_ = std::move(grid); }
    NavGrid& grid() { return grid_; }
    const NavGrid& grid() const { return grid_; }

    PathTicket RequestPath(Vector3 start, Vector3 end, PathCallback onDone, PathQuery query = {});
    // Drops a request that has not been answered; its callback never runs. False when none was pending.
    bool Cancel(PathTicket ticket);
    bool IsPending(PathTicket ticket) const;
    size_t pendingCount() const { return queue_.size(); }

    // Cells a frame may close before it leaves the remaining requests to the next frame.
    void SetFrameBudget(int cells) { frameBudget_ = cells; }

    // Answers the requests made before this call (the frame's early phase calls it).
    void ProcessPending();

private:
    struct Request {
        uint64_t id;
        Vector3 start, end;
        PathQuery query;
        PathCallback onDone;
    };

    NavGrid grid_;
    GridPathFinder finder_;
    std::deque<Request> queue_;
    uint64_t nextId_ = 1;
    int frameBudget_ = 400000;
    int system_ = 0;
};

}  // namespace Engine
