/*
 * Shows a tree spot's state by playing skeletal clips. InitTreeState does the work for each
 * change: it stores the state and idle flag, hides or shows the skeleton's object, picks a clip by
 * state and hands it to SkeletonUtil under a key made from the transform. OnDestroy unregisters
 * with that same key. Idle clips run at scale 1, action clips at the product of the two speed
 * ratios.
 */
#include "scene/Tree.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Random.h"
#include "scene/SkeletonUtil.h"

namespace Brenlow::Game {

// Both tables are indexed by the number of a TreeState, so their order must follow the enum. The
// later two cutting states share the idle clips of the first two.
const std::array<std::string, 9> Tree::AnimationNameIdle = {"idle_level0",   "idle_level1",   "idle_level2",
                                                            "idle_level2_1", "idle_level2_2", "idle_level2_1",
                                                            "idle_level2_2", "idle_level3",   ""};
const std::array<std::string, 9> Tree::AnimationName = {
    "level0", "level1", "level2", "level2_1", "level2_2", "level2_3", "level2_4", "level3", "level4"};

std::string Tree::GetTreeType(int id) {
    if (id == 201002) return "Pine";
    if (id == 201003) return "Oak";
    return "Default";
}

Engine::Vector3 Tree::GetLumberPos() const {
    return transform()->TransformPoint({m_lumberPos.x, m_lumberPos.y, 0});
}

Engine::Vector3 Tree::GetPlanterPos() const {
    return transform()->TransformPoint({m_planterPos.x, m_planterPos.y, 0});
}

void Tree::InitTreeState(TreeState state, bool isIdle, bool loop, bool animClear,
                         Quorvel::Delegate::OnCallback<> callback) {
    m_isIdle = isIdle;
    m_TreeState = state;
    Engine::SkeletonAnimation* skeleton = m_SkeletonAnimation.Get();
    if (state == TreeState::Clear && !animClear) {
        if (skeleton) skeleton->gameObject()->SetActive(false);
        return;
    }
    if (skeleton && !skeleton->gameObject()->activeSelf()) skeleton->gameObject()->SetActive(true);
    auto index = static_cast<size_t>(state);
    // An index past the table plays the Seedling clip, though m_TreeState keeps the value it was
    // given.
    if (index >= AnimationName.size()) index = static_cast<size_t>(TreeState::Seedling);
    const std::string& clip = isIdle ? AnimationNameIdle[index] : AnimationName[index];
    // With no clip to play, the callback runs at once, so a caller waiting for the end still goes
    // on.
    if (clip.empty()) {
        if (callback) callback();
        return;
    }
    if (skeleton) skeleton->SetTimeScale(isIdle ? 1.0f : m_speedRatio * GetSpeedUpRatio());
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(transform()), skeleton, {}, clip, loop,
                                std::move(callback));
}

void Tree::SetSpeedRation(float speedRatio) {
    m_speedRatio = speedRatio;
    if (Engine::SkeletonAnimation* skeleton = m_SkeletonAnimation.Get())
        skeleton->SetTimeScale(m_isIdle ? 1.0f : GetSpeedUpRatio() * speedRatio);
}

void Tree::Start() {
    // A tree outside the forests only sways, each at its own pace.
    if (!m_key.empty()) return;
    SetTreeState(m_TreeState, true, true, {});
    // Must come after SetTreeState, which resets the scale to 1 for idle clips.
    if (Engine::SkeletonAnimation* skeleton = m_SkeletonAnimation.Get())
        skeleton->SetTimeScale(Engine::Random::Range(0.8f, 1.5f));
}

void Tree::OnDestroy() {
    SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(transform()));
    BaseVarRes::OnDestroy();
}

}  // namespace Brenlow::Game
