#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// A workers' hut of the forest: its level, and the door its workers come out of. Its look does not
// change with the level.
class Hostel : public BaseVarRes {
public:
    // The spawn point of the hut's workers (the hut's own position without a door).
    Engine::Vector3 GetBothPosition() const {
        const Engine::Transform* door = m_bothTf.Get();
        return door ? door->position() : transform()->position();
    }
    void UpgradeLevelSkin(int level, bool anim) override {
        if (level == m_Level) return;
        BaseVarRes::UpgradeLevelSkin(level, anim);
        m_Level = level;
        SetLevelSkin(level);
    }
    void SetLevelSkin(int level) override {
        BaseVarRes::SetLevelSkin(level);
        m_Level = level;
    }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_bothTf", m_bothTf);
    }

protected:
    Engine::Ref<Engine::Transform> m_bothTf;
};

}  // namespace Brenlow::Game
