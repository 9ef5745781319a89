#pragma once

#include "engine/core/Component.h"
#include "engine/path/PathService.h"

namespace Engine {

// A mover's handle on the path service: one request at a time. A new request supersedes the pending one,
// whose result is dropped; disabling or destroying the seeker drops it too.
class PathSeeker : public Component {
public:
    PathSeeker() = default;
    PathSeeker(const PathSeeker& other) : Component(other), query_(other.query_) {}

    void StartPath(Vector3 start, Vector3 end, PathCallback onDone);
    void CancelCurrentPath();
    bool IsDone() const;

    const PathQuery& query() const { return query_; }
    void SetQuery(PathQuery query) { query_ = query; }

    void OnDisable() override { CancelCurrentPath(); }

private:
    PathTicket pending_;
    uint64_t generation_ = 0;
    PathQuery query_;
};

}  // namespace Engine
