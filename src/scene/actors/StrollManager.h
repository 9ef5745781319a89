#pragma once

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "scene/BaseRole.h"

namespace Brenlow::Game {

// A global manager's figure that strolls in its own area (the market and offline managers): walks at 7
// world units a second times its ratio, never faster for the speed-up boost, plays "zou" at time scale
// 0.7 while walking, "idle" while standing and "idle2" once for a short work.
class StrollManager : public BaseRole {
public:
    static constexpr float BaseSpeed = 7.0f;

    void OnAwake() override;
    void SetSpeedRation(float speedRatio) override;
    float GetSpeedUpRatio() const override { return 1.0f; }
    // Walking or standing clip, looping, with the time scale that goes with it.
    void FixRunState(bool running);
    // "idle2" once at time scale 1, then the callback.
    void SetWorkState(Quorvel::Delegate::OnCallback<> onCallback);
    // Walks a found path there with the walking clip, stands on arrival, then calls back.
    void RunToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback);
    void ResetSpeed();
    void OnRunStateChange() override;
    bool IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) override;
    void FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) override;
    void OnDestroy() override;

    Engine::SkeletonAnimation* body() const { return m_SkeletonAnimation.Get(); }
    float baseSpeed() const { return m_baseSpeed; }

    template <class V>
    void Fields(V& v) {
        BaseRole::Fields(v);
        v("m_SkeletonAnimation", m_SkeletonAnimation);
    }

protected:
    // Whether the game layer's own tap recognition picks the figure.
    virtual bool IsTappable() const { return false; }

private:
    void FixTimeScale();

    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimation;
    Engine::Vector3 m_Scale{1.0f, 1.0f, 1.0f};
    float m_baseSpeed = 1.0f;
};

// The auto-order manager's figure in the market manager's area; a tap on it opens the reception's
// auto-order tab.
class MarketManager : public StrollManager {
public:
    std::string GetResName() const override { return "MarketManager"; }

protected:
    bool IsTappable() const override { return true; }
};

// The offline manager's figure in the offline area.
class OfflineManager : public StrollManager {
public:
    std::string GetResName() const override { return "OfflineManager"; }
};

}  // namespace Brenlow::Game
