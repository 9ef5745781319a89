#pragma once

#include "engine/math/Vector2.h"

// What a gesture detector reports. Each answer but pinchStop's says whether the listener handled it.
class GestureListener {
public:
    virtual ~GestureListener() = default;
    virtual bool touchDown(float x, float y, int pointer, int button) = 0;
    // `count`: 1 for the first tap of a sequence, then 2, 3...
    virtual bool tap(float x, float y, int count, int button) = 0;
    virtual bool longPress(float x, float y) = 0;
    // Pixels per second.
    virtual bool fling(float velocityX, float velocityY, int button) = 0;
    virtual bool pan(float x, float y, float deltaX, float deltaY) = 0;
    virtual bool panStop(float x, float y, int pointer, int button) = 0;
    virtual bool zoom(float initialDistance, float distance) = 0;
    virtual bool pinch(Engine::Vector2 initialPointer1, Engine::Vector2 initialPointer2,
                       Engine::Vector2 pointer1, Engine::Vector2 pointer2) = 0;
    virtual void pinchStop() = 0;
};
