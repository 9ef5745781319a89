/*
 * Switches child objects on and off as the camera moves or zooms. Awake collects the children and
 * registers for camera changes, each change tests every child's position against the widened view,
 * and OnDestroy ends the registration.
 */
#include "scene/TfManager.h"

#include <algorithm>
#include <cmath>

#include "core/StateManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "scene/GestureControl.h"

namespace Brenlow::Game {

void TfManager::Awake() {
    // The list is filled once: children added later are not switched, and the listed ones must
    // stay alive while the callback is registered.
    mTfs.clear();
    for (size_t i = 0; i < gameObject()->childCount(); ++i)
        mTfs.push_back(gameObject()->child(i)->transform());
    StateManager::AddICameraStateCallback(this);
}

void TfManager::OnDestroy() {
    StateManager::RemoveICameraStateCallback(this);
}

void TfManager::OnCameraStateChange(Engine::Camera* gameCamera, float /*orthographicRatio*/) {
    if (!gameCamera) return;
    const Engine::Vector3 c = gameCamera->transform()->position();
    const float h = 2.0f * gameCamera->orthographicSize();
    const auto* gesture = Modules::Core::touch::GestureControl::m_Instance;
    const float margin = std::max(0.25f * h, gesture ? gesture->GetMinOrthographicSize() : 0.0f);
    const float aspect =
        static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    // Only a child's position is tested, not its size, so the margin keeps objects visible that
    // reach in from outside. With an orthographic size of 5, an aspect of 2 and a margin of 2.5,
    // halfW is 11.25 and halfH 6.25.
    const float halfW = (h * aspect + margin) * 0.5f;
    const float halfH = (h + margin) * 0.5f;
    for (Engine::Transform* t : mTfs) {
        const Engine::Vector3 p = t->position();
        t->gameObject()->SetActive(std::fabs(p.x - c.x) < halfW && std::fabs(p.y - c.y) < halfH);
    }
}

}  // namespace Brenlow::Game
