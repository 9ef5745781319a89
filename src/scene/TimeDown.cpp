/*
 * Keeps a remaining time and a total, and writes their ratio into the sprite's material.
 * FixTimeDownState sets both values; with m_autoDown the fixed update then lowers the remaining
 * time, and regained focus subtracts the time spent away.
 */
#include "scene/TimeDown.h"

#include <algorithm>

#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Brenlow::Game {

int TimeDown::Angle() {
    static const int id = Engine::Shader::PropertyToID(Engine::Material::FracProperty);
    return id;
}

void TimeDown::OnAwake() {
    // Without a sprite renderer the material stays null; the time still runs, but FixProgress
    // draws nothing.
    m_spMat = m_spriteRenderer ? m_spriteRenderer->material() : nullptr;
}

void TimeDown::FixTimeDownState(bool show, int64_t cur, int64_t count) {
    m_start_TimeDown = show;
    m_counTime = static_cast<float>(count);
    m_curTime = static_cast<float>(cur);
    if (show) foucsTime = Quorvel::Util::TimeUtil::GetCurTimeM();
    gameObject()->SetActive(show);
    if (show) FixProgress();
}

float TimeDown::fraction() const {
    // 3000 of 12000 gives 0.25. m_curTime itself may fall below zero; only the fraction is held at
    // 0.
    return m_counTime > 0.0f ? std::max(m_curTime / m_counTime, 0.0f) : 0.0f;
}

void TimeDown::FixProgress() {
    if (m_spMat) m_spMat->SetFloat(Angle(), fraction());
}

void TimeDown::FixedUpdate() {
    if (!m_autoDown || (!m_start_TimeDown && m_counTime <= 0.0f)) return;
    m_curTime -= Engine::Time::deltaTime() * m_speed_sec;
    FixProgress();
}

void TimeDown::OnApplicationFocus(bool focused) {
    if (!m_autoDown) return;
    const int64_t now = Quorvel::Util::TimeUtil::GetCurTimeM();
    if (!focused)
        foucsTime = now;
    else
        m_curTime -= m_speed_sec * static_cast<float>(now - foucsTime) / 1000.0f;
}

}  // namespace Brenlow::Game
