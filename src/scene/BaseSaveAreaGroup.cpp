/*
 * Treats the child piles as one store, in child order. OnAwake collects them and hands them the
 * group's key; the other methods work on that list, so they find no piles before it has run. The
 * counts set by OnWoodCountChange are what GetNotEmptyAndLeastArea later chooses by.
 */
#include "scene/BaseSaveAreaGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Brenlow::Game {

void BaseSaveAreaGroup::OnAwake() {
    m_areas.clear();
    for (int i = 0; i < transform()->childCount(); ++i) {
        auto* pile = transform()->GetChild(i)->gameObject()->GetComponent<BaseSaveArea>();
        if (!pile) continue;
        // A tap on a pile is looked up by its key, so it must carry the group's.
        pile->key(m_key);
        m_areas.push_back(pile);
    }
}

void BaseSaveAreaGroup::SetFullState(bool full) {
    for (BaseSaveArea* pile : m_areas) pile->isFull(full);
}

void BaseSaveAreaGroup::OnWoodCountChange(int count) {
    for (BaseSaveArea* pile : m_areas) {
        // With two piles of 10 and a count of 13, the first shows 10 and the second 3. A negative
        // count shows 0.
        const int shown = std::max(0, std::min(pile->GetMaxSaveCount(), count));
        pile->OnWoodCountChange(shown);
        count -= shown;
    }
}

BaseSaveArea* BaseSaveAreaGroup::GetIndexArea(int index) const {
    if (m_areas.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(m_areas.size())) return m_areas.front();
    return m_areas[static_cast<size_t>(index)];
}

BaseSaveArea* BaseSaveAreaGroup::GetNotEmptyAndLeastArea(bool putDown) const {
    if (m_areas.empty()) return nullptr;
    if (m_areas.size() < 2) return m_areas.front();
    if (putDown) {
        // With piles at 10/10, 3/10 and 0/10 this picks the second; a full or empty pile is passed
        // over.
        for (auto it = m_areas.rbegin(); it != m_areas.rend(); ++it)
            if ((*it)->GetCurCount() != (*it)->GetMaxSaveCount() && (*it)->GetCurCount() > 0) return *it;
        for (BaseSaveArea* pile : m_areas)
            if (pile->GetCurCount() == 0) return pile;
        // Reached when every pile is full.
        return m_areas.front();
    }
    for (auto it = m_areas.rbegin(); it != m_areas.rend(); ++it)
        if ((*it)->GetCurCount() > 0) return *it;
    return m_areas.front();
}

}  // namespace Brenlow::Game
