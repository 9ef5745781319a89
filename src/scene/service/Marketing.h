#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

// The marketing building: a tappable map object with a level; its area kind opens no window.
class Marketing : public BaseVarRes {
public:
    std::string GetResName() const override { return "Marketing"; }
    void OnAwake() override { AddClickTouch(); }
    void SetLevelSkin(int level) override { m_Level = level; }
    void UpgradeLevelSkin(int level, bool /*anim*/) override {
        if (level != m_Level) SetLevelSkin(level);
    }
    int GetAnimationIndex() const { return std::max(m_Level - 1, 0); }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("lvTfs", lvTfs);
    }

private:
    std::vector<Engine::Ref<Engine::Transform>> lvTfs;  // one per level; not switched
};

}  // namespace Brenlow::Game
