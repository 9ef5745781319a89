/*
 * Draws the construction bar by scaling its cover in x.
 */
#include "scene/BuildTimeDown.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace Brenlow::Game {

void BuildTimeDown::OnAwake() {
    ClockTimeDown::OnAwake();
    // Needs the base OnAwake to have read m_scale first.
    if (m_maskTf) m_srcScale = m_scale.x;
}

void BuildTimeDown::FixProgress() {
    Engine::Transform* mask = m_maskTf.Get();
    if (!mask) return;
    // With 30 of 120 s left f is 0.25, so the cover has 0.75 of its width; a total of 0 gives the
    // full cover.
    const float f = m_counTime > 0.0f ? std::clamp(m_curTime / m_counTime, 0.0f, 1.0f) : 0.0f;
    mask->SetLocalScale({(1.0f - f) * m_srcScale, m_scale.y, m_scale.z});
}

}  // namespace Brenlow::Game
