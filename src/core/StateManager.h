#pragma once

#include "core/ICameraState.h"
#include "core/ListenerList.h"

// The camera-zoom listeners. A listener removes itself before it is destroyed.
struct StateManager {
    static inline ListenerList<ICameraState*, ListenerPass::AddedHeardInPass> _cameraStates;

    // Adds only when absent.
    static void AddICameraStateCallback(ICameraState* state);
    static void RemoveICameraStateCallback(ICameraState* state);
    // Tells every listener, in order; one added during the pass is told in the same pass, and one
    // removed during it is not told after its removal.
    static void OnCallBackICameraState(Engine::Camera* camera, float orthographicRatio);
};
