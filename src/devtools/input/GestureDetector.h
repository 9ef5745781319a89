#pragma once

#include <cstdint>

#include "devtools/input/GestureListener.h"
#include "devtools/input/VelocityTracker.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/math/Vector2.h"

// Turns the first two fingers (ids 0 and 1) into gestures for one listener: touch down, taps with a
// running count, pans and their end, flings with a speed, pinches with their zoom and their end. Times are
// the fixed-step clock in milliseconds, so every touch of a frame carries the same time. No game code
// makes one or sets its listener.
class GestureDetector : public Engine::Component {
public:
    int touchCount = 0;  // touches of the current frame, stored at its start
    GestureListener* listener = nullptr;
    float tapRectangleWidth = 20.0f;   // half-width of the tap rectangle, pixels
    float tapRectangleHeight = 20.0f;  // half-height
    int64_t tapCountInterval = 400;    // longest gap between two taps of a sequence, ms
    int64_t maxFlingDelay = 150;       // a lift flings only this soon after the latest sample, ms
    bool pinching = false;
    bool panning = false;

    // Every frame: the touches of the frame in the engine's order, by phase.
    void Update() override;

    bool touchDown(const Engine::Touch& touch);
    bool touchMove(const Engine::Touch& touch);
    bool touchEnd(const Engine::Touch& touch);
    // Strictly inside the rectangle of half-size tapRectangleWidth x tapRectangleHeight around the centre.
    bool isWithinTapRectangle(float x, float y, float centerX, float centerY) const;
    void reset();
    static int64_t CurrentTimeMillis();

    const VelocityTracker& tracker() const { return tracker_; }
    bool inTapRectangle() const { return inTapRectangle_; }

private:
    bool inTapRectangle_ = false;
    int tapCount = 0;
    int64_t lastTapTime = 0;
    float lastTapX = 0.0f, lastTapY = 0.0f;
    int lastTapPointer = 0;
    VelocityTracker tracker_;
    float tapRectangleCenterX = 0.0f, tapRectangleCenterY = 0.0f;
    Engine::Vector2 pointer1, pointer2;
    Engine::Vector2 initialPointer1, initialPointer2;
};
