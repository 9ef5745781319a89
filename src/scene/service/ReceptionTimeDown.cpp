/*
 * Scales the bar's mask to the share of time left, and makes the clock tappable on awake.
 */
#include "scene/service/ReceptionTimeDown.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Brenlow::Game {

void ReceptionTimeDown::OnAwake() {
    ClockTimeDown::OnAwake();
    AddClickTouch();
}

void ReceptionTimeDown::FixProgress() {
    Engine::Transform* mask = m_maskTf.Get();
    if (!mask) return;
    // With 30 of 120 seconds left the width is 0.25; a total of 0 skips the division.
    const float f = m_counTime > 0.0f ? std::max(m_curTime / m_counTime, 0.0f) : 0.0f;
    mask->SetLocalScale({f, m_scale.y, m_scale.z});
}

}  // namespace Brenlow::Game
