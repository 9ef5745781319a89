/*
 * Decides when a suspended coroutine may go on, and resumes it. The awaiters at the end store a
 * wait condition in the promise, Ready tests it, and Advance clears it before resuming. With
 * nested routines both work on the innermost child.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Time.h"
#include "engine/io/Log.h"

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        // Rethrown only to sort it by type. The routine then counts as done, so a parent awaiting
        // it carries on.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine ended with an unknown exception");
    }
}

bool Routine::Ready(promise_type& p) {
    if (p.child) return Ready(p.child.promise());
    switch (p.wait) {
        case Wait::None:
            return true;
        case Wait::Frame:
            return Time::frameCount() > p.frame;
        case Wait::GameTime:
            return Time::time() >= p.until;
        case Wait::RealTime:
            return Time::realtimeSinceStartup() >= p.until;
        case Wait::Until:
            return !p.predicate || p.predicate();
    }
    return true;
}

bool Routine::Advance(Handle h) {
    promise_type& p = h.promise();
    if (p.child) {
        // Recurses to the innermost routine. Once the child is done its frame is freed and the
        // parent resumes within the same call.
        if (!Advance(p.child)) return false;
        p.child.destroy();
        p.child = {};
    }
    p.wait = Wait::None;
    p.predicate = nullptr;
    h.resume();
    if (h.done()) return true;
    // A nested routine just awaited runs at once up to its own first wait.
    if (p.child) return Advance(h);
    return false;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::GameTime;
    p.until = Time::time() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::RealTime;
    p.until = Time::realtimeSinceStartup() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Frame;
    // Awaited in frame 7, this is ready from frame 8 on.
    p.frame = Time::frameCount();
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::Wait::Until;
    p.predicate = predicate;
}

}  // namespace Engine
