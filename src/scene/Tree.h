#pragma once

#include <array>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

enum class TreeState {
    Seedling = 0,
    Medium = 1,
    Mature = 2,
    Cutting_01 = 3,
    Cutting_02 = 4,
    Cutting_03 = 5,
    Cutting_04 = 6,
    Chopped = 7,
    Clear = 8,
};

// One plantable tree spot of a forest, with a skeletal look per growth and damage state; the map gives
// its group, its first state and the stand points of its lumberjack and planter.
class Tree : public BaseVarRes {
public:
    // Idle and action clips by TreeState; the cleared spot has no idle clip.
    static const std::array<std::string, 9> AnimationNameIdle;
    static const std::array<std::string, 9> AnimationName;

    std::string GetResName() const override { return "Tree"; }

    const std::string& treeGroupId() const { return m_Tree_Group_Id; }
    TreeState treeState() const { return m_TreeState; }
    const std::string& treeType() const { return m_TreeType; }
    bool isIdle() const { return m_isIdle; }

    // World stand points of the lumberjack and the planter.
    Engine::Vector3 GetLumberPosition() const;
    Engine::Vector3 GetPlanterPosition() const;

    // Shows the idle look of a state at once.
    void SetIdleState(TreeState state);

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_Tree_Group_Id", m_Tree_Group_Id);
        v("m_TreeState", m_TreeState);
        v("m_lumberPos", m_lumberPos);
        v("m_planterPos", m_planterPos);
        v("m_SkeletonAnimation", m_SkeletonAnimation);
    }

protected:
    void OnAwake() override;

    std::string m_Tree_Group_Id;
    TreeState m_TreeState = TreeState::Mature;
    Engine::Vector2 m_lumberPos;
    Engine::Vector2 m_planterPos;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimation;
    std::string m_TreeType = "Default";
    bool m_isIdle = true;
};

}  // namespace Brenlow::Game
