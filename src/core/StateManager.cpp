/*
 * Passes camera changes on to one static listener list, which handles listeners added or removed
 * during a pass. The raw pointers are not owned, and the list is emptied when a runtime ends.
 */
#include "core/StateManager.h"

#include "engine/core/Runtime.h"

void StateManager::AddICameraStateCallback(ICameraState* state) {
    _cameraStates.Add(state);
}

void StateManager::RemoveICameraStateCallback(ICameraState* state) {
    _cameraStates.Remove(state);
}

void StateManager::OnCallBackICameraState(Engine::Camera* camera, float orthographicRatio) {
    _cameraStates.ForEach([&](ICameraState* s) { s->OnCameraStateChange(camera, orthographicRatio); });
}

namespace {
// Back to the start values when a runtime ends.
const Engine::Runtime::StaticReset kReset([] { StateManager::_cameraStates.Clear(); });
}  // namespace
