/*
 * Sorts each frame's touches by phase and keeps the state that tells tap, pan, fling and pinch
 * apart. Finger 0 opens a possible tap; leaving the tap rectangle makes it a pan, and a second
 * finger makes it a pinch. A lift ends what is running, and the finger left after a pinch carries
 * on as a pan. The velocity tracker starts over with finger 0 and again when a pinch ends.
 */
#include "devtools/input/GestureDetector.h"

#include <cmath>

#include "engine/core/Time.h"

// Seconds become whole milliseconds with the fraction dropped: 1.2345 gives 1234.
int64_t GestureDetector::CurrentTimeMillis() {
    return static_cast<int64_t>(static_cast<float>(Engine::Time::fixedTime() * 1000.0));
}

void GestureDetector::Update() {
    // Stored before any touch is handled, because touchDown reads it to see whether another finger
    // is already down.
    touchCount = Engine::Input::touchCount();
    if (touchCount < 1) return;
    for (const Engine::Touch& touch : Engine::Input::touches()) {
        switch (touch.phase) {
            case Engine::TouchPhase::Ended:
            case Engine::TouchPhase::Canceled:
                touchEnd(touch);
                break;
            case Engine::TouchPhase::Moved:
                touchMove(touch);
                break;
            case Engine::TouchPhase::Began:
                touchDown(touch);
                break;
            case Engine::TouchPhase::Stationary:
                break;
        }
    }
}

bool GestureDetector::isWithinTapRectangle(float x, float y, float centerX, float centerY) const {
    return std::fabs(x - centerX) < tapRectangleWidth && std::fabs(y - centerY) < tapRectangleHeight;
}

bool GestureDetector::touchDown(const Engine::Touch& touch) {
    const float x = touch.position.x, y = touch.position.y;
    const int pointer = touch.fingerId;
    if (pointer > 1) return false;
    if (pointer == 1) {
        inTapRectangle_ = false;
        pinching = true;
        pointer2 = {x, y};
        // Both start points are taken at this moment, so what finger 0 moved before the second
        // finger landed does not count towards the pinch.
        initialPointer1 = pointer1;
        initialPointer2 = {x, y};
    } else {
        pointer1 = {x, y};
        tracker_.start(x, y, CurrentTimeMillis());
        if (touchCount >= 2) {
            // A second finger is down already: a pinch from where it last was.
            pinching = true;
            inTapRectangle_ = false;
            initialPointer1 = pointer1;
            initialPointer2 = pointer2;
        } else {
            inTapRectangle_ = true;
            pinching = false;
            tapRectangleCenterX = x;
            tapRectangleCenterY = y;
        }
    }
    return listener && listener->touchDown(x, y, pointer, 0);
}

bool GestureDetector::touchMove(const Engine::Touch& touch) {
    const float x = touch.position.x, y = touch.position.y;
    const int pointer = touch.fingerId;
    if (pointer > 1) return false;
    if (pointer == 0)
        pointer1 = {x, y};
    else
        pointer2 = {x, y};
    if (pinching) {
        if (!listener) return false;
        // Both results are stored before they are combined, so a pinch the listener handled does
        // not keep zoom from being called.
        const bool pinched = listener->pinch(initialPointer1, initialPointer2, pointer1, pointer2);
        const bool zoomed = listener->zoom((initialPointer1 - initialPointer2).Magnitude(),
                                           (pointer1 - pointer2).Magnitude());
        return pinched || zoomed;
    }
    tracker_.update(x, y, CurrentTimeMillis());
    // Leaving the rectangle is final for this touch: a finger that comes back goes on panning and
    // cannot end as a tap.
    if (inTapRectangle_ && !isWithinTapRectangle(x, y, tapRectangleCenterX, tapRectangleCenterY))
        inTapRectangle_ = false;
    if (inTapRectangle_) return false;
    panning = true;
    return listener && listener->pan(x, y, tracker_.deltaX, tracker_.deltaY);
}

bool GestureDetector::touchEnd(const Engine::Touch& touch) {
    const float x = touch.position.x, y = touch.position.y;
    const int pointer = touch.fingerId;
    if (pointer > 1) return false;
    if (inTapRectangle_ && !isWithinTapRectangle(x, y, tapRectangleCenterX, tapRectangleCenterY))
        inTapRectangle_ = false;
    // Copied before the flag is cleared, since panStop below depends on it.
    const bool wasPanning = panning;
    panning = false;
    const int64_t now = CurrentTimeMillis();
    if (inTapRectangle_) {
        // The gap runs from lift to lift. With the default 400 ms, lifts on one spot at 1000, 1300
        // and 1800 count 1, 2 and then 1 again.
        const bool continues = lastTapPointer == pointer && now - lastTapTime <= tapCountInterval &&
                               isWithinTapRectangle(x, y, lastTapX, lastTapY);
        tapCount = continues ? tapCount + 1 : 1;
        lastTapTime = now;
        lastTapX = x;
        lastTapY = y;
        lastTapPointer = pointer;
        return listener && listener->tap(x, y, tapCount, 0);
    }
    if (pinching) {
        // The finger that stays down goes on as a pan.
        pinching = false;
        if (listener) listener->pinchStop();
        panning = true;
        // The tracker starts from the remaining finger's last position, at the time of this lift,
        // ready for the pan that follows.
        const Engine::Vector2 stays = pointer == 0 ? pointer2 : pointer1;
        tracker_.start(stays.x, stays.y, now);
        return false;
    }
    bool handled = false;
    if (wasPanning && listener) handled = listener->panStop(x, y, pointer, 0) || handled;
    // The age of the latest sample is tested before the lift itself is added. With the default 150
    // ms, a sample at 1000 allows a fling at 1149 but not at 1150.
    if (now - tracker_.lastTime < maxFlingDelay) {
        tracker_.update(x, y, now);
        if (listener)
            handled = listener->fling(tracker_.getVelocityX(), tracker_.getVelocityY(), 0) || handled;
    }
    return handled;
}

void GestureDetector::reset() {
    panning = false;
    inTapRectangle_ = false;
    // Once the clock has passed maxFlingDelay, a zero here makes the latest sample too old for a
    // fling.
    tracker_.lastTime = 0;
}
