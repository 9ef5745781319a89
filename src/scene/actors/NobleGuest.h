#pragma once

#include <string>
#include <vector>

#include "core/OnCallback.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "scene/BaseRole.h"

namespace Brenlow::Game {

enum class NobleType { PIG = 0, Shark = 1 };

// A special event's visitor at the reception, a pig or a shark: walks to a priority spot, stands there
// while the event lasts, scatters money and walks off. Unlike a guest it follows the global speed-up.
// One per event key, kept by the template pool; tapped through the game layer's own tap test.
//
//   visitor->SetNobleGuestType(NobleType::Shark);
//   visitor->ResetSpeed();
//   visitor->RunToPosition(spot.x, spot.y, 0, [=] { visitor->FixRunState(false); });
//   visitor->ShowCash([=] { ... });    // after the third "saqian"
class NobleGuest : public BaseRole {
public:
    // How many times the money clip plays.
    static constexpr int CashPlays = 3;

    // The special event it stands for while it can be tapped; empty otherwise.
    std::string uiId;

    std::string GetResName() const override { return "NobleGuest"; }

    // Stores the look and shows its skeleton only.
    void SetNobleGuestType(NobleType type);
    NobleType nobleType() const { return m_NobleType; }
    // The skeleton of the look: 1 for the shark, 0 otherwise.
    int GetAnimationIndex() const { return m_NobleType == NobleType::Shark ? 1 : 0; }
    // Draws a walking speed in [7, 12] and applies the speed ratio.
    void ResetSpeed();
    float baseSpeed() const { return m_baseSpeed; }
    // Walks a found path to the point; the callback runs on arrival.
    void RunToPosition(float x, float y, float z, Quorvel::Delegate::OnCallback<> callback);
    // The walking ("zou") or standing ("idle") clip, looping, at its animation speed.
    void FixRunState(bool running);
    // Plays "saqian" three times, then calls back.
    void ShowCash(Quorvel::Delegate::OnCallback<> callback);
    // Faces -x for an orientation below 1, +x otherwise: the horizontal scale is exactly -1 or +1.
    void FixOrientation(int orientation);

    Engine::SkeletonAnimation* ActiveSkeleton() const;

    void SetSpeedRation(float speedRatio) override;
    void OnAwake() override;
    void LateUpdate() override { SortByHeight(); }
    void OnDestroy() override;
    void OnRunStateChange() override;
    bool IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) override;
    void FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) override;

    template <class V>
    void Fields(V& v) {
        BaseRole::Fields(v);
        v("m_SkeletonAnimation", m_SkeletonAnimation);
    }

private:
    float AnimationSpeed() const;
    void PlayCash(int left, Quorvel::Delegate::OnCallback<> callback);

    std::vector<Engine::Ref<Engine::SkeletonAnimation>> m_SkeletonAnimation;
    Engine::Vector3 m_Scale{1.0f, 1.0f, 1.0f};
    float m_baseSpeed = 1.0f;
    NobleType m_NobleType = NobleType::PIG;
};

}  // namespace Brenlow::Game
