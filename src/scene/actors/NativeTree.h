#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "scene/actors/BaseAdorn.h"

namespace Brenlow::Game {

// A native tree of the scenery: plays "idle_level2" now and then; it remembers no look in its place.
class NativeTree : public BaseAdorn {
public:
    void OnFixState() override;
    void OnShowAdorn() override;
    void OnDestroy() override;

    Engine::SkeletonAnimation* skeleton() const override { return m_skeleton.Get(); }

    template <class V>
    void Fields(V& v) {
        v("m_skeleton", m_skeleton);
    }

private:
    Engine::Ref<Engine::SkeletonAnimation> m_skeleton;
};

}  // namespace Brenlow::Game
