#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace Engine {

// A timed routine: a C++20 coroutine that a component owns and the runtime resumes once per frame,
// after Update. Inside, wait with:
//   co_await WaitForSeconds{1.5f};          game time (scaled)
//   co_await WaitForSecondsRealtime{1.5f};  real time (unscaled)
//   co_await NextFrame{};                   one frame
//   co_await WaitUntil{[&] { return ready; }};
//   co_await OtherRoutine();                runs it to its end first
// A routine is started with Component::StartRoutine, runs at once up to its first wait, and is stopped
// when its owner is disabled or destroyed (its frame is destroyed, so locals are released).
class Routine {
public:
    enum class Wait { None, Frame, GameTime, RealTime, Until };

    struct promise_type {
        Wait wait = Wait::None;
        double until = 0.0;
        int64_t frame = 0;
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;  // a nested routine this one waits for; owned
        bool failed = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        ~promise_type() {
            if (child) child.destroy();
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) noexcept {
        parent.promise().child = Release();
        parent.promise().wait = Wait::None;
    }
    void await_resume() const noexcept {}

    // True when the routine (and any nested one) may run in this frame.
    static bool Ready(promise_type& p);
    // Advances a routine: runs the innermost ready step; a finished nested routine hands control back to
    // its parent in the same frame. Returns true when the whole routine is done.
    static bool Advance(Handle h);

private:
    Handle handle_;
};

struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate && predicate(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Identifies a started routine; empty when default-made.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace Engine
