/*
 * Runs the cycle of showing and pausing: Start draws the random settings and shows the tree, a
 * subclass marks its clip as playing and sets m_timeDown when it ends, and Update counts that down
 * and shows the tree again.
 */
#include "scene/actors/BaseAdorn.h"

#include "core/BuildInfo.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Random.h"

namespace Brenlow::Game {

void BaseAdorn::Start() {
    FixState();
    OnShowAdorn();
}

void BaseAdorn::FixState() {
    if (m_IsInitedState) return;
    m_IsInitedState = true;
    m_waitingTime = Engine::Random::Range(1.0f, 2.5f);
    m_useLow = BuildInfo::m_IsLowOs || Engine::Random::Range(0, 10) > 4;
    OnFixState();
}

bool BaseAdorn::CanPlay() const {
    Engine::SkeletonAnimation* s = skeleton();
    return s && s->gameObject()->activeSelf() && s->state();
}

void BaseAdorn::OnDismissAdorn() {
    if (!CanPlay() || m_useLow) return;
    // Cleared so that the next OnEnable can start the clip again.
    m_isPlaying = false;
    skeleton()->state()->SetEmptyAnimation(0, 0.0f);
}

void BaseAdorn::Update() {
    // Below zero no pause is running; the next one starts when a clip ends.
    if (!m_IsInitedState || m_useLow || m_isPlaying || m_timeDown < 0.0f) return;
    m_timeDown -= Engine::Time::deltaTime();
    if (m_timeDown <= 0.0f) OnShowAdorn();
}

}  // namespace Brenlow::Game
