/*
 * Links a map object to camera changes, sound changes and taps. Awake runs the subclass's OnAwake
 * first, then registers the object for camera changes, and for sound changes only if it has an
 * AudioSource. The volume factors are updated before OnVolumeRatioChange is called, so a subclass
 * can read them there. OnDestroy takes the registrations back.
 */
#include "scene/BaseRes.h"

#include <algorithm>

#include "core/StateManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/gesture/SimpleTap.h"
#include "engine/render/Camera.h"
#include "media/AudioManager.h"
#include "scene/GestureControl.h"

namespace Brenlow::Game {

Engine::Vector2 BaseRes::ScreenCenter() {
    return {Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f};
}

void BaseRes::Awake() {
    OnAwake();
    StateManager::AddICameraStateCallback(this);
    if (GetComponent<Engine::AudioSource>()) {
        AudioManager::AddSoundStateCallback(this);
        listensToSound_ = true;
        RefreshDistanceRatio();
        OnVolumeRatioChange();
    }
}

void BaseRes::OnDestroy() {
    StateManager::RemoveICameraStateCallback(this);
    // The flag records what Awake did, so removal does not depend on the AudioSource still being
    // there.
    if (listensToSound_) AudioManager::RemoveSoundStateCallback(this);
}

void BaseRes::OnCameraStateChange(Engine::Camera* gameCamera, float orthographicRatio) {
    // A zoom ratio of 0 gives the factor 1.0, a ratio of 1 gives 0.6.
    m_orthographicRatio = 0.6f + 0.4f * (1.0f - orthographicRatio);
    RefreshDistanceRatio();
    OnVolumeRatioChange();
    OnCameraTouchEvent(gameCamera, orthographicRatio);
}

Engine::Vector3 BaseRes::GetFocusPosition() const {
    return transform()->position();
}

void BaseRes::AddClickTouch() {
    auto* tap = GetComponent<Engine::SimpleTap>();
    if (!tap) tap = gameObject()->AddComponent<Engine::SimpleTap>();
    tap->triggerMode = Engine::TapTriggerMode::SimpleTap;
    // Without this, a second call would report one tap twice.
    tap->onTap.RemoveAllListeners();
    tap->onTap.AddListener([this](const Engine::TapGesture& g) {
        if (m_tapHandler) m_tapHandler(this, g.screenPosition);
    });
}

void BaseRes::UpDistanceRatio() {
    RefreshDistanceRatio();
    OnVolumeRatioChange();
}

void BaseRes::RefreshDistanceRatio() {
    auto* gesture = Modules::Core::touch::GestureControl::m_Instance;
    Engine::Camera* camera = gesture ? gesture->GetGesTureCamera() : nullptr;
    // With no camera the last ratio stays, 1 at the start.
    if (!camera) return;
    const Engine::Vector3 p = camera->WorldToScreenPoint(transform()->position());
    const Engine::Vector2 c = ScreenCenter();
    const float d = Engine::Vector2{p.x - c.x, p.y - c.y}.Magnitude();
    const float h = std::max(Engine::Screen::width(), Engine::Screen::height()) * 0.5f;
    // On a 1920 x 1080 screen h is 960: 240 pixels off centre gives 0.75, beyond 960 gives 0.
    m_ScreenDistanceRatio = d > h ? 0.0f : 1.0f - d / h;
}

}  // namespace Brenlow::Game
