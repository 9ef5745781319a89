#pragma once

#include <functional>

namespace Brenlow::UI {

// A countdown ticked by its owner. While time is left, each tick runs the update action (unless paused);
// once it has run out, each tick runs the call action, and a repeating timer starts its next period.
// Pausing holds back only the update action: time keeps running.
class Timer {
public:
    using Action = std::function<void()>;

    // Runs initialAction at once when given.
    Timer(float duration, bool repeat, Action updateAction, Action callAction, Action initialAction = {});

    void OnUpdate(float deltaTime);
    void SetTimerTrick(bool pause) { _isPause = pause; }

    float Duration = 0;
    float LeftTime = 0;

private:
    Action _updateAction;
    Action _callAction;
    bool _isPause = false;
    bool _repeat = false;
};

}  // namespace Brenlow::UI
