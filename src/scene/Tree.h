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

    // The kind tag of a tree configuration id.
    static std::string GetTreeType(int id);

    std::string GetResName() const override { return "Tree"; }

    const std::string& treeGroupId() const { return m_Tree_Group_Id; }
    void treeGroupId(const std::string& value) { m_Tree_Group_Id = value; }
    TreeState treeState() const { return m_TreeState; }
    TreeState GetTreeState() const { return m_TreeState; }
    const std::string& treeType() const { return m_TreeType; }
    void treeType(const std::string& value) { m_TreeType = value; }
    bool isIdle() const { return m_isIdle; }
    Engine::SkeletonAnimation* skeleton() const { return m_SkeletonAnimation.Get(); }

    // World stand points of the lumberjack and the planter.
    Engine::Vector3 GetLumberPos() const;
    Engine::Vector3 GetPlanterPos() const;

    // Shows a state: its idle or action clip, with the callback at each end of the clip. The cleared spot
    // is hidden (and never calls back) unless `animClear` asks for its clearing clip.
    void InitTreeState(TreeState state, bool isIdle, bool loop, bool animClear,
                       Quorvel::Delegate::OnCallback<> callback);
    void SetTreeState(TreeState state, bool isIdle, bool loop, Quorvel::Delegate::OnCallback<> callback) {
        InitTreeState(state, isIdle, loop, false, std::move(callback));
    }
    // The countdown over a tree; this tree shows none.
    void FixTimeDownState(bool /*shown*/, int /*current*/, int /*total*/) {}

    void SetSpeedRation(float speedRatio) override;
    void Start() override;
    void OnDestroy() override;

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
    std::string m_Tree_Group_Id;
    TreeState m_TreeState = TreeState::Mature;
    Engine::Vector2 m_lumberPos;
    Engine::Vector2 m_planterPos;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimation;
    std::string m_TreeType = "Default";
    bool m_isIdle = true;
};

}  // namespace Brenlow::Game
