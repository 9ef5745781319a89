#pragma once

#include "devtools/input/GestureListener.h"

// A listener that handles nothing: derive from it and override the gestures you care about.
class GestureAdapter : public GestureListener {
public:
    bool fling(float, float, int) override { return false; }
    bool longPress(float, float) override { return false; }
    bool pan(float, float, float, float) override { return false; }
    bool panStop(float, float, int, int) override { return false; }
    bool pinch(Engine::Vector2, Engine::Vector2, Engine::Vector2, Engine::Vector2) override { return false; }
    void pinchStop() override {}
    bool tap(float, float, int, int) override { return false; }
    bool touchDown(float, float, int, int) override { return false; }
    bool zoom(float, float) override { return false; }
};
