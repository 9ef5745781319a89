#pragma once

#include <array>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "scene/actors/BaseAdorn.h"

namespace Brenlow::Game {

// A decorative tree that sways with one of five clips (a still variant of it when low-detail); the
// chosen clip is its look, which its place remembers.
class AdornTree : public BaseAdorn {
public:
    static const std::array<std::string, 5> Clips;
    static const std::array<std::string, 5> LowClips;

    std::string GetFlag() const override { return mAnimationName; }
    // A new, non-empty clip becomes the chosen one and plays.
    void SetFlag(const std::string& flag) override;
    void OnFixState() override;
    void OnShowAdorn() override;
    void ShowAnimation();
    void OnDestroy() override;

    Engine::SkeletonAnimation* skeleton() const override { return m_skeleton.Get(); }

    template <class V>
    void Fields(V& v) {
        v("m_skeleton", m_skeleton);
    }

private:
    Engine::Ref<Engine::SkeletonAnimation> m_skeleton;
    std::string mAnimationName;
};

}  // namespace Brenlow::Game
