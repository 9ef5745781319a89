#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Brenlow::Game {

// Base of the decorative trees of the scenery pools: decides once whether the tree is low-detail (a still
// variant that is never replayed) and, for a full-detail tree, replays its clip after a pause drawn once.
class BaseAdorn : public Engine::Component {
public:
    // The look to remember in a place; none in the base.
    virtual std::string GetFlag() const { return {}; }
    virtual void SetFlag(const std::string& /*flag*/) {}
    virtual void OnFixState() {}
    virtual void OnShowAdorn() {}
    // Stops a full-detail tree's clip at once (no mix).
    virtual void OnDismissAdorn();
    // The tree's skeleton; none in the base.
    virtual Engine::SkeletonAnimation* skeleton() const { return nullptr; }

    // Once per instance: the pause, the detail choice, then OnFixState.
    void FixState();
    bool IsUseLow() const { return m_useLow; }
    void SetUseLow(bool useLow) { m_useLow = useLow; }
    bool IsInitState() const { return m_IsInitedState; }
    bool isPlaying() const { return m_isPlaying; }
    float waitingTime() const { return m_waitingTime; }

    void Start() override;
    void OnEnable() override { OnShowAdorn(); }
    void OnDisable() override { OnDismissAdorn(); }
    void Update() override;

protected:
    // The skeleton's object is on and it has an animation state.
    bool CanPlay() const;

    bool m_IsInitedState = false;
    bool m_useLow = true;
    bool m_isPlaying = false;
    float m_waitingTime = 5.0f;
    float m_timeDown = 0.0f;
};

}  // namespace Brenlow::Game
