#pragma once

#include <vector>

#include "scene/BaseSaveArea.h"

namespace Brenlow::Game {

// A storage area drawn as several piles (its children), filled from the first; when marked final it is a
// storage area of its own.
class BaseSaveAreaGroup : public BaseVarRes {
public:
    std::string GetResName() const override { return "BaseSaveAreaGroup"; }

    void SetFullState(bool full);
    // Spreads the count over the piles in order; units beyond the total capacity are not shown.
    void OnWoodCountChange(int count);
    // The pile at the index; an index outside the list gives the first pile (none without piles).
    BaseSaveArea* GetIndexArea(int index) const;
    // The pile a carrier walks to: to put down, the partly filled pile nearest the end, else the first
    // empty one; to take, the last pile holding anything. The first pile otherwise.
    BaseSaveArea* GetNotEmptyAndLeastArea(bool putDown) const;
    const std::vector<BaseSaveArea*>& areas() const { return m_areas; }
    bool IsFinallyArea() const { return m_isFinallyArea; }
    SaveAreaType GetSaveAreaType() const { return m_saveAreaType; }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_saveAreaType", m_saveAreaType);
        v("m_isFinallyArea", m_isFinallyArea);
    }

protected:
    void OnAwake() override;

    std::vector<BaseSaveArea*> m_areas;
    SaveAreaType m_saveAreaType = SaveAreaType::LogArea;
    bool m_isFinallyArea = false;
};

}  // namespace Brenlow::Game
