#pragma once

#include <string>
#include <vector>

#include "core/OnCallback.h"
#include "core/RecordRef.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "scene/BaseRole.h"

namespace Brenlow::UI {
struct OrderInfo;
}

namespace Brenlow::Game {

class GuestClickTimeDown;
class TimeDown;

enum class GuestStateType { Idle = 0, Run = 1, Happy = 2, Angry = 3, Sleep = 4 };

// A customer at the reception: one of the catalogue's animal looks, in colour or as a dark silhouette
// (which "emerges" into the colour when its order is taken), its tap meter, the progress ring of its order
// and the light of a multiple reward. Pooled by the desk, driven by the reception control.
//
//   guest->SetCharacterID(500306);                      // the dog in skin 6
//   guest->FixGuideState(false, false, {});             // a silhouette
//   guest->RunToPosition(x, y, 0, [=] { ... });         // walks a found path
//   if (guest->OnClick()) { /* the third tap within the second, or two in one frame */ }
class Guest : public BaseRole {
public:
    static constexpr float AddClickValue = 100.0f;
    static constexpr float MaxClickValue = 200.0f;
    // The meter's drain per second.
    static constexpr float ClickDrainPerSecond = 100.0f;
    // The drawn walking speeds were set for a world 33/9 times the size of our maps (the camera was scaled
    // by the same factor); this ratio brings the pace to the map, so a guest stays in view for its taps.
    static constexpr float MapSpeedRatio = 9.0f / 33.0f;
    // Every tap is answered with a hop of the figure (and the tap sound).
    static constexpr float HopHeight = 0.15f;
    static constexpr float HopSeconds = 0.22f;

    // The order this walking guest offers to a tap; set and cleared by the reception control.
    UI::RecordRef<UI::OrderInfo> orderInfo;

    std::string GetResName() const override { return "Guest"; }

    // Stores the look and shows exactly its animal's skeleton.
    void SetCharacterID(int id);
    int characterID() const { return m_characterID; }
    // The look's skeleton index in the catalogue, 0 for an id that is no guest look.
    int GetAnimationIndex() const;
    // Draws a walking speed in [5, 9] and applies the speed ratio (MapSpeedRatio from creation).
    void ResetSpeed();
    float baseSpeed() const { return m_baseSpeed; }
    // Walks a found path to the point; the callback runs on arrival (at once when already there).
    void RunToPosition(float x, float y, float z, Quorvel::Delegate::OnCallback<> callback);
    Engine::Vector3 runTarget() const { return m_RunTarget; }
    // One tap: stops the guest, answers with a hop and the tap sound, and fills the meter (its bar pops);
    // true when it reaches 200 (the meter is then emptied).
    bool OnClick();
    // How high the figure stands in its hop now (0 at rest).
    float HopLift() const;
    float clickValue() const { return m_ClickValue; }
    // Walks on to where the last walk was heading, with its arrival callback.
    void ResumeRun();

    void SetGuestStateType(GuestStateType state, bool loop, Quorvel::Delegate::OnCallback<> callback);
    GuestStateType guestStateType() const { return m_guestStateType; }
    // The coloured character (shown) or the silhouette; shown and animated plays the silhouette's
    // "emerge" first and calls back when it ends, otherwise calls back at once.
    void FixGuideState(bool shown, bool animated, Quorvel::Delegate::OnCallback<> callback);
    bool IsCharacterShown() const;
    bool IsSilhouetteShown() const;
    void ShowSpecialEffect();
    void HideSpecialEffect();
    bool IsSpecialEffectShown() const;
    // The order's progress ring: current over total, or hidden.
    void FixTimeDownState(bool shown, int current, int total);
    Engine::Vector3 GetHeadTopPosition() const;
    void SetAnimationTimeScale(float scale);
    // Plays the body clip on the shown character (in the look's skin), and on the shown silhouette too
    // when asked; the callback follows the character's clip.
    void SetRoleAnimation(const std::string& clip, bool alsoSilhouette, bool loop,
                          Quorvel::Delegate::OnCallback<> callback);
    // Faces +x (1) or -x (-1).
    void FixOrientation(int orientation);
    int Orientation() const;

    // The catalogue's look of an id: its skeleton index and skin, or false for an id that is no guest look.
    static bool FindLook(int characterID, int& animationIndex, std::string& skinName);

    void SetSpeedRation(float speedRatio) override;
    float GetSpeedUpRatio() const override { return 1.0f; }
    Engine::Vector3 GetBubblePosition() const override;
    void OnRunStateChange() override;
    bool IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) override;
    void FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) override;
    void OnAwake() override;
    void LateUpdate() override { SortByHeight(); }
    void OnDestroy() override;

    Engine::SkeletonAnimation* ActiveSkeleton() const;
    Engine::SkeletonAnimation* silhouette() const { return m_BlackSkeletonAnimation.Get(); }
    Engine::SkeletonAnimation* emote() const { return m_state_Animation.Get(); }
    GuestClickTimeDown* clickBar() const { return m_ClickTimeDown.Get(); }
    TimeDown* progressRing() const { return m_TimeDown.Get(); }

    template <class V>
    void Fields(V& v) {
        BaseRole::Fields(v);
        v("m_animationParent", m_animationParent);
        v("m_SkeletonAnimation", m_SkeletonAnimation);
        v("m_BlackSkeletonAnimation", m_BlackSkeletonAnimation);
        v("m_state_Animation", m_state_Animation);
        v("m_lightTopSke", m_lightTopSke);
        v("m_lightBottomSke", m_lightBottomSke);
        v("m_overheadTf", m_overheadTf);
        v("m_TimeDown", m_TimeDown);
        v("m_ClickTimeDown", m_ClickTimeDown);
    }

private:
    void OnProgressChanger(float value);
    void Hop();
    // The walk clip's speed: the drawn speed on the map's scale, over ten.
    float WalkAnimationSpeed() const { return m_baseSpeed * MapSpeedRatio * GetSpeedUpRatio() / 10.0f; }
    std::string SkinName() const;

    Engine::Ref<Engine::Transform> m_animationParent;
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> m_SkeletonAnimation;
    Engine::Ref<Engine::SkeletonAnimation> m_BlackSkeletonAnimation;
    Engine::Ref<Engine::SkeletonAnimation> m_state_Animation;
    Engine::Ref<Engine::SkeletonAnimation> m_lightTopSke;
    Engine::Ref<Engine::SkeletonAnimation> m_lightBottomSke;
    Engine::Ref<Engine::Transform> m_overheadTf;
    Engine::Ref<TimeDown> m_TimeDown;
    Engine::Ref<GuestClickTimeDown> m_ClickTimeDown;

    int m_characterID = 500001;
    GuestStateType m_guestStateType = GuestStateType::Idle;
    float m_baseSpeed = 1.0f;
    Engine::Vector3 m_RunTarget{};
    Quorvel::Delegate::OnCallback<> m_runCallback;
    float m_ClickValue = 0.0f;
};

}  // namespace Brenlow::Game
