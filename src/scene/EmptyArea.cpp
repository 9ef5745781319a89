/*
 * Shows the first marker of a factory plot and hides the rest; on any other plot all markers are
 * hidden and there is no target.
 */
#include "scene/EmptyArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Brenlow::Game {

Engine::Transform* EmptyArea::GetTargetArea() const {
    if (m_AreaType != AreaType::Factory || m_Transforms.empty()) return nullptr;
    return m_Transforms.front().Get();
}

void EmptyArea::RefreshArea() {
    for (size_t i = 0; i < m_Transforms.size(); ++i)
        if (Engine::Transform* t = m_Transforms[i].Get())
            t->gameObject()->SetActive(i == 0 && m_AreaType == AreaType::Factory);
}

}  // namespace Brenlow::Game
