#include "core/StateManager.h"

#include <algorithm>

void StateManager::AddICameraStateCallback(ICameraState* state) {
    if (!state) return;
    if (std::find(_cameraStates.begin(), _cameraStates.end(), state) == _cameraStates.end())
        _cameraStates.push_back(state);
}

void StateManager::RemoveICameraStateCallback(ICameraState* state) {
    auto it = std::find(_cameraStates.begin(), _cameraStates.end(), state);
    if (it != _cameraStates.end()) _cameraStates.erase(it);
}

void StateManager::OnCallBackICameraState(Engine::Camera* camera, float orthographicRatio) {
    // By index, with the length read at every step: listeners may add or remove others as they are told.
    for (size_t i = 0; i < _cameraStates.size(); ++i)
        _cameraStates[i]->OnCameraStateChange(camera, orthographicRatio);
}
