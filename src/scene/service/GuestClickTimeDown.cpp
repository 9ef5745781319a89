/*
 * Turns a draining value into the width of a mask. FixTimeDownState sets value and total, then
 * Update lowers the value, reports it to the owner and redraws.
 */
#include "scene/service/GuestClickTimeDown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace Brenlow::Game {

void GuestClickTimeDown::OnAwake() {
    if (m_maskTf) {
        // The mask's starting x scale stands for a full bar, so 100 of 200 draws it at half that
        // width.
        m_scale = m_maskTf->localScale();
        m_srcScale = m_scale.x;
    }
}

bool GuestClickTimeDown::IsShown() const {
    return gameObject()->activeSelf();
}

float GuestClickTimeDown::Fill() const {
    return m_counTime > 0.0f ? std::clamp(m_curTime / m_counTime, 0.0f, 1.0f) : 0.0f;
}

void GuestClickTimeDown::FixTimeDownState(bool show, float current, float total) {
    m_curTime = current;
    m_counTime = total;
    gameObject()->SetActive(show);
    if (show) FixMask();
}

void GuestClickTimeDown::Pop() {
    Engine::Transform* t = transform();
    Engine::Tweens::Kill(t);
    t->SetLocalScale({PopScale, PopScale, 1.0f});
    Engine::Tweens::Scale(t, Engine::Vector3{1.0f, 1.0f, 1.0f}, PopSeconds).SetEase(Engine::Ease::OutBack);
}

void GuestClickTimeDown::FixMask() {
    if (!m_maskTf) return;
    m_scale.x = Fill() * m_srcScale;
    m_maskTf->SetLocalScale(m_scale);
}

void GuestClickTimeDown::Update() {
    // The value is not stopped at zero, so the callback can get a negative one; Fill clamps it for
    // drawing.
    m_curTime -= Engine::Time::deltaTime() * m_speed_sec;
    // The owner may hide the bar (and walk on) when it runs out.
    if (m_callback) m_callback(m_curTime);
    FixMask();
}

}  // namespace Brenlow::Game
