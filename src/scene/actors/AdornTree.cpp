/*
 * Picks one clip per tree at a random playback speed and plays it once per showing; the end of the
 * clip starts the pause that BaseAdorn counts down before it asks for the next showing.
 */
#include "scene/actors/AdornTree.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/io/Random.h"
#include "scene/SkeletonUtil.h"

namespace Brenlow::Game {

const std::array<std::string, 5> AdornTree::Clips{"tree01", "tree02", "tree03", "tree04", "tree05"};
const std::array<std::string, 5> AdornTree::LowClips{"tree01_idle", "tree02_idle", "tree03_idle",
                                                     "tree04_idle", "tree05_idle"};

void AdornTree::OnFixState() {
    if (Engine::SkeletonAnimation* s = skeleton()) s->SetTimeScale(Engine::Random::Range(0.4f, 0.8f));
    // A look restored through SetFlag before the first FixState stays. Otherwise one pick indexes
    // both lists, so 2 gives tree03 or tree03_idle.
    if (!mAnimationName.empty()) return;
    const size_t pick = static_cast<size_t>(Engine::Random::Range(0, 5));
    mAnimationName = m_useLow ? LowClips[pick] : Clips[pick];
}

void AdornTree::OnShowAdorn() {
    if (CanPlay() && !m_isPlaying) ShowAnimation();
}

void AdornTree::ShowAnimation() {
    if (!CanPlay() || mAnimationName.empty()) return;
    m_isPlaying = true;
    SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(this), skeleton(), "", mAnimationName, false, [this] {
        m_isPlaying = false;
        m_timeDown = m_waitingTime;
    });
}

void AdornTree::SetFlag(const std::string& flag) {
    if (flag.empty() || flag == mAnimationName) return;
    mAnimationName = flag;
    ShowAnimation();
}

// The clip's end callback captures this, so it must not outlive the tree.
void AdornTree::OnDestroy() {
    SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(this));
}

}  // namespace Brenlow::Game
