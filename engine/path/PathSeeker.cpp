/*
 * Keeps at most one request waiting in the path service and drops answers that no longer belong to
 * it.
 */
#include "engine/path/private/PathSeeker.h"

#include "engine/core/Object.h"

namespace Engine {

void PathSeeker::StartPath(Vector3 start, Vector3 end, PathCallback onDone) {
    PathService& service = PathService::Get();
    if (pending_) service.Cancel(pending_);
    const uint64_t generation = ++generation_;
    // The callback can outlive the seeker, so it holds a Ref and tests it instead of capturing
    // this.
    Ref<PathSeeker> self(this);
    pending_ = service.RequestPath(
        start, end,
        [self, generation, onDone = std::move(onDone)](const PathResult& r) {
            PathSeeker* s = self.Get();
            if (!s || s->IsDestroying() || s->generation_ != generation || !s->pending_) return;  // stale
            // Cleared before onDone runs, so the callback sees IsDone as true and may start a new
            // path without its ticket being wiped.
            s->pending_ = {};
            if (onDone) onDone(r);
        },
        query_);
}

void PathSeeker::CancelCurrentPath() {
    if (!pending_) return;
    if (Runtime::Exists())
        if (auto* s = Runtime::Current().FindService<PathService>()) s->Cancel(pending_);
    pending_ = {};
}

bool PathSeeker::IsDone() const {
    return !pending_;
}

}  // namespace Engine
