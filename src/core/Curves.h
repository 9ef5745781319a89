#pragma once

#include "core/Singleton.h"
#include "engine/math/AnimationCurve.h"

// The animation curves windows and widgets ease with, kept on one scene object. Each runs from 0 to 1
// over time 0 to 1 unless its shape says otherwise; the scene may set other shapes.
class Curves : public Singleton<Curves> {
public:
    // Window opening: a slight overshoot, then settle.
    Engine::AnimationCurve WindowEnterCurve{
        {0.0f, 0.0f, 0.0f, 2.4f}, {0.65f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    // Window closing: slow start, fast end.
    Engine::AnimationCurve WindowExitCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 0.0f}};
    // A button's release bounce: up past the rest value and back.
    Engine::AnimationCurve ElasticityCurve{{0.0f, 0.0f, 0.0f, 3.0f},
                                           {0.4f, 1.15f, 0.0f, 0.0f},
                                           {0.7f, 0.95f, 0.0f, 0.0f},
                                           {1.0f, 1.0f, 0.0f, 0.0f}};
    // A bounded drag's damping by how far past its edge it is (0 to 1 of the allowed overshoot): none at
    // the edge, rising fast, then full at the limit, where the view stops following the finger.
    Engine::AnimationCurve AttenuationCurve{{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    Engine::AnimationCurve AcquireItemShowCurves = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::AnimationCurve TurnTableCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};
