#pragma once

#include "scene/BaseControl.h"

namespace Brenlow::Game {

class BaseRes;

// The last control offered a tap, which takes every tap the others leave: a worker opens its hut's
// window, the reception's coin pile is collected, a full pile shows the full tip, a noble guest opens its
// event's window, and any other object with an area kind opens the area's window through the facade. It
// also ends the tutorial operations that wait for such a tap.
class ClickControl : public BaseControl {
public:
    using BaseControl::BaseControl;

    bool OnClickTarget(BaseRes* res, Engine::Vector2 worldPos) override;
    // The action every area window opened from a tap carries; it does nothing.
    static void OnAreaUpLevel(BaseRes* res);

private:
    bool OnClickWorker(BaseRes* res);
    bool OnClickReceptionGold(BaseRes* res);
    // Ends the pending tutorial operation: the camera's gestures back on, no operation, the hand hidden.
    static void EndTutorialOperation();
};

}  // namespace Brenlow::Game
