#pragma once

#include "core/OnCallback.h"
#include "engine/core/Object.h"
#include "scene/BaseRes.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Brenlow::Game {

// The coin pop-up shown where gold is earned, taken from the gold pool.
class Golds : public BaseRes {
public:
    std::string GetResName() const override { return "gold"; }

    // Shows the pop-up and plays its collect clip once, then calls back. Ignored (never calling back)
    // while the clip of an earlier one-shot still runs.
    void ShowGetGold(Quorvel::Delegate::OnCallback<> onCallback);
    // The same with the hide clip.
    void ShowGoldHide(Quorvel::Delegate::OnCallback<> onCallback);
    // Shows the pop-up appearing, then waiting in a loop.
    void ShowWaitingGold();
    bool isAnimation() const { return m_isAnimation; }
    // A coin skeleton's appear clip, then its waiting loop, under the owner's completion handlers.
    static void PlayAppearThenWait(int owner, Engine::SkeletonAnimation* skeleton);
    void OnDestroy() override;

    template <class V>
    void Fields(V& v) {
        BaseRes::Fields(v);
        v("m_golds", m_golds);
    }

private:
    void PlayOnce(const char* clip, Quorvel::Delegate::OnCallback<> onCallback);
    Engine::SkeletonAnimation* Skeleton() const;

    Engine::Ref<Engine::SkeletonAnimation> m_golds;
    bool m_isAnimation = false;
};

}  // namespace Brenlow::Game
