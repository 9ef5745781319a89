/*
 * Plays a tree's idle clip once at a time, at a pace drawn anew on each OnFixState.
 */
#include "scene/actors/NativeTree.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/io/Random.h"
#include "scene/SkeletonUtil.h"

namespace Brenlow::Game {

void NativeTree::OnFixState() {
    BaseAdorn::OnFixState();
    if (Engine::SkeletonAnimation* s = skeleton()) s->SetTimeScale(Engine::Random::Range(0.7f, 1.0f));
}

void NativeTree::OnShowAdorn() {
    BaseAdorn::OnShowAdorn();
    if (!CanPlay() || m_isPlaying) return;
    m_isPlaying = true;
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(this), skeleton(), "", "idle_level2", false, [this] {
        // The countdown is refilled when the clip ends, not when it starts, so the clip's length
        // does not eat into the wait.
        m_isPlaying = false;
        m_timeDown = m_waitingTime;
    });
}

void NativeTree::OnDestroy() {
    SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(this));
}

}  // namespace Brenlow::Game
