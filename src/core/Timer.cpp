#include "core/Timer.h"

namespace Brenlow::UI {

Timer::Timer(float duration, bool repeat, Action updateAction, Action callAction, Action initialAction)
    : Duration(duration),
      LeftTime(duration),
      _updateAction(std::move(updateAction)),
      _callAction(std::move(callAction)),
      _isPause(false),
      _repeat(repeat) {
    if (initialAction) initialAction();
}

void Timer::OnUpdate(float deltaTime) {
    LeftTime -= deltaTime;
    if (LeftTime <= 0) {
        if (_callAction) _callAction();
        if (_repeat) LeftTime = Duration;
    } else if (!_isPause && _updateAction) {
        _updateAction();
    }
}

}  // namespace Brenlow::UI
