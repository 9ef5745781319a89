#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/text/TextMesh.h"
#include "scene/BaseRole.h"
#include "scene/service/ManagerArea.h"

namespace Brenlow::Game {

// The figure of one hired manager in the hall: one of fourteen animal bodies chosen by the catalogue, an
// outfit look 1 to 3 (held in m_Level), a "Lv" label and, when its slot asks for it, an endless patrol
// with rests of 3 to 6 s at the path's ends. Its pace is its own: neither the speed-up boost nor manager
// bonuses change it.
//
//   figure->SetManagerInfo(hall, *hall->GetManagerInfo("510001"));   // starts the patrol
//   figure->SetLevelSkin(2);                                          // flashes the level-up light
//   figure->SetCharacterID(510001);                                   // the shark body
class AreaManager : public BaseRole {
public:
    static const std::array<std::string, 3> OutWardSkin;

    // The label's height (its parent's local y) for a body index.
    static float LabelHeight(int animationIndex);

    std::string GetResName() const override { return "AreaManager"; }
    Engine::Vector3 GetFocusPosition() const override;
    // The middle of the figure's body, where a tap reaches it (its position when it has no collider).
    Engine::Vector3 GetBodyCentre() const;
    // Whether a tap at the world point lands on the figure.
    bool Covers(Engine::Vector2 worldPoint) const;
    void OnAwake() override;
    void OnDestroy() override;
    void OnCameraTouchEvent(Engine::Camera* gameCamera, float orthographicRatio) override;
    float GetSpeedUpRatio() const override { return 1.0f; }
    void SetLevelSkin(int look) override;
    void SetLevelFlag(int lv) override;
    void ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> onCallback) override;
    Engine::Vector3 GetBubblePosition() const override;
    void OnRunStateChange() override;
    bool IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) override;
    void FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) override;
    // Figures lower in the hall stand in front of those behind them.
    void LateUpdate() override;

    // Hands the figure its hall and slot; starts the patrol when the slot has one of two or more points.
    void SetManagerInfo(ManagerArea* area, const ManagerInfo& info);
    // Chooses the body of the manager id (body 0 for an id the catalogue lacks).
    void SetCharacterID(int id);
    int GetCharacterId() const { return m_characterID; }
    // The body plays the look's action clip once, then idles and calls back.
    void ShowAction(Quorvel::Delegate::OnCallback<> onCallback);
    int GetSkinIndex() const { return m_Level > 1 ? m_Level - 1 : 0; }
    int GetAnimationIndex() const { return m_animationIndex; }
    Engine::SkeletonAnimation* GetSkeleton() const;
    Engine::TextMesh* levelText() const { return m_LevelText.Get(); }
    Engine::SkeletonAnimation* levelUpSkeleton() const { return m_SkeletonAnimationLvUp.Get(); }
    Engine::Transform* animationParent() const { return m_animationParent.Get(); }
    const std::vector<Engine::Ref<Engine::SkeletonAnimation>>& bodies() const { return m_SkeletonAnimation; }
    const ManagerInfo& managerInfo() const { return m_managerInfo; }
    ManagerArea* managerArea() const { return m_managerArea.Get(); }
    int nextPathIndex() const { return m_nextPathIndex; }

    template <class V>
    void Fields(V& v) {
        BaseRole::Fields(v);
        v("m_animationParent", m_animationParent);
        v("m_SkeletonAnimationLvUp", m_SkeletonAnimationLvUp);
        v("m_state_Animation", m_state_Animation);
        v("m_LevelText", m_LevelText);
        v("m_SkeletonAnimation", m_SkeletonAnimation);
    }

private:
    void StartPatrol();
    void MoveToIndexPath(int index, Quorvel::Delegate::OnCallback<> action);
    // Plays "zou" while walking, else "idle", looping, in the skin of the look.
    void FixState();
    const std::string& LookSkin() const;

    Engine::Ref<Engine::Transform> m_animationParent;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimationLvUp;
    Engine::Ref<Engine::SkeletonAnimation> m_state_Animation;
    Engine::Ref<Engine::TextMesh> m_LevelText;
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> m_SkeletonAnimation;
    int m_characterID = 0;
    int m_animationIndex = 0;
    ManagerInfo m_managerInfo;
    Engine::Ref<ManagerArea> m_managerArea;
    int m_nextPathIndex = 0;
};

}  // namespace Brenlow::Game
