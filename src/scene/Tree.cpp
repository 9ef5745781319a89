#include "scene/Tree.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Transform.h"

namespace Brenlow::Game {

const std::array<std::string, 9> Tree::AnimationNameIdle = {"idle_level0",   "idle_level1",   "idle_level2",
                                                            "idle_level2_1", "idle_level2_2", "idle_level2_1",
                                                            "idle_level2_2", "idle_level3",   ""};
const std::array<std::string, 9> Tree::AnimationName = {
    "level0", "level1", "level2", "level2_1", "level2_2", "level2_3", "level2_4", "level3", "level4"};

namespace {

Engine::Vector3 Carried(const Engine::Transform* tf, Engine::Vector2 offset) {
    return tf->TransformPoint({offset.x, offset.y, 0});
}

}  // namespace

Engine::Vector3 Tree::GetLumberPosition() const {
    return Carried(transform(), m_lumberPos);
}

Engine::Vector3 Tree::GetPlanterPosition() const {
    return Carried(transform(), m_planterPos);
}

void Tree::SetIdleState(TreeState state) {
    if (static_cast<size_t>(state) >= AnimationNameIdle.size()) state = TreeState::Mature;
    m_TreeState = state;
    m_isIdle = true;
    Engine::SkeletonAnimation* skeleton = m_SkeletonAnimation.Get();
    if (!skeleton || !skeleton->state()) return;
    const std::string& clip = AnimationNameIdle[static_cast<size_t>(state)];
    if (clip.empty() || !skeleton->HasAnimation(clip)) {
        skeleton->state()->ClearTracks();
        return;
    }
    skeleton->state()->SetAnimation(0, clip, true);
}

void Tree::OnAwake() {
    SetIdleState(m_TreeState);
}

}  // namespace Brenlow::Game
