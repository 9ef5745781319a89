/*
 * Shows a storage pile by switching child objects on and off. m_GroupIndex picks one look from
 * m_wood_Groups, and the children of that look are the units, so their number is the capacity. The
 * stand points are stored in local space and turned into world points on request.
 */
#include "scene/BaseSaveArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Brenlow::Game {

void BaseSaveArea::OnAwake() {
    AddClickTouch();
    for (size_t i = 0; i < m_wood_Groups.size(); ++i)
        if (Engine::Transform* look = m_wood_Groups[i].Get())
            look->gameObject()->SetActive(static_cast<int>(i) == m_GroupIndex);
    if (Engine::Transform* marker = m_warmTf.Get()) marker->gameObject()->SetActive(m_isFull);
}

void BaseSaveArea::isFull(bool full) {
    m_isFull = full;
    if (Engine::Transform* marker = m_warmTf.Get()) marker->gameObject()->SetActive(full);
}

Engine::Transform* BaseSaveArea::GetWoodGroup() const {
    // An index outside the list means no look: the capacity is then 0 and no sprites are switched.
    if (m_GroupIndex < 0 || m_GroupIndex >= static_cast<int>(m_wood_Groups.size())) return nullptr;
    return m_wood_Groups[static_cast<size_t>(m_GroupIndex)].Get();
}

int BaseSaveArea::GetMaxSaveCount() const {
    Engine::Transform* look = GetWoodGroup();
    return look ? look->childCount() : 0;
}

void BaseSaveArea::OnWoodCountChange(int count) {
    // With 5 children and a count of 3, children 0 to 2 are shown and 3 and 4 hidden.
    if (Engine::Transform* look = GetWoodGroup())
        for (int i = 0; i < look->childCount(); ++i) look->GetChild(i)->gameObject()->SetActive(i < count);
    // Stored as given, without a limit, so callers must keep it between 0 and GetMaxSaveCount.
    m_CurCount = count;
}

Engine::Vector3 BaseSaveArea::GetStartPosition() const {
    return transform()->TransformPoint({m_startPos.x, m_startPos.y, 0});
}

Engine::Vector3 BaseSaveArea::GetEndPosition() const {
    return transform()->TransformPoint({m_endPos.x, m_endPos.y, 0});
}

Engine::Vector2 BaseSaveArea::GetCenterPos() const {
    const Engine::Vector3 p = transform()->TransformPoint({m_centerPos.x, m_centerPos.y, 0});
    return {p.x, p.y};
}

}  // namespace Brenlow::Game
