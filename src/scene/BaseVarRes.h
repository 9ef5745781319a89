#pragma once

#include <functional>

#include "core/OnCallback.h"
#include "scene/BaseRes.h"
#include "scene/BubbleEvent.h"

namespace Engine {
class SkeletonAnimation;
}

namespace Brenlow::Game {

// A map object with a level: the level look it shows, its per-area speed-up and its manager bonus, and
// the level hooks its subclasses give a body.
class BaseVarRes : public BaseRes {
public:
    int GetLevel() const { return m_Level; }
    // The level look of a skin or tool id: 2 to 4 for ids 1 to 3, look 1 for any other id.
    static int LookIndex(int skinOrToolId) {
        return skinOrToolId >= 1 && skinOrToolId <= 3 ? skinOrToolId + 1 : 1;
    }

    virtual void SetAloneSpeedRatio(float ratio) { m_aloneSpeedRatio = ratio; }
    virtual void SetSkinSpeedRatio(float ratio) { m_skinSpeedRatio = ratio; }
    // The per-area ratio when it is not exactly 1, else the global one; plus the manager bonus.
    virtual float GetSpeedUpRatio() const;
    virtual int GetConfigId() const { return -1; }
    virtual void UpgradeLevelSkin(int /*level*/, bool /*anim*/) {}
    virtual void SetLevelSkin(int /*level*/) {}
    virtual void SetLevelFlag(int /*lv*/) {}
    // Plays the level-up effect, then calls back; the base has none and never calls back.
    virtual void ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> /*onCallback*/) {}
    virtual Engine::Vector3 GetBubblePosition() const { return {}; }
    // The skeleton that shows the mood bubble, if the object has one; a tap on it counts as one on the
    // object.
    virtual Engine::SkeletonAnimation* GetBubbleSkeleton() const { return nullptr; }
    virtual void SetBubbleState(BubbleEvent /*bubbleState*/, int /*state*/, bool /*loop*/,
                                Quorvel::Delegate::OnCallback<> /*onCallback*/) {}

    template <class V>
    void Fields(V& v) {
        BaseRes::Fields(v);
        v("m_Level", m_Level);
    }

protected:
    int m_Level = 0;
    float m_aloneSpeedRatio = 1.0f;
    float m_skinSpeedRatio = 0.0f;
};

}  // namespace Brenlow::Game
