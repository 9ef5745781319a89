#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "scene/BaseCar.h"
#include "scene/SkeletonUtil.h"
#include "scene/actors/CarDirection.h"

namespace Brenlow::Game {

// A vehicle drawn in four isometric facings on one skeleton: the run and idle clips of its facing, the
// quarter-turn clips between facings, the automatic facing toward each leg of a move (which a caller may
// switch off), and the looping engine sound while it drives, its volume following the camera zoom and the
// vehicle's distance from the screen centre.
class FacingCar : public BaseCar {
public:
    // One clip of a turn and the direction it reaches.
    struct TurnClip {
        std::string clip;
        CarDirection reaches;
    };
    // The clips that turn from `from` to `to`: none for the same direction, one for a quarter turn (a
    // letter turns forward from its direction, the letter and 2 turns back into it), two forward quarters
    // for a half turn.
    static std::vector<TurnClip> TurnClips(CarDirection from, CarDirection to);
    // The direction the vehicle faces to drive from `from` towards `to`; none when they share an x or a y.
    static std::optional<CarDirection> DirectionTo(Engine::Vector3 from, Engine::Vector3 to);
    static char Letter(CarDirection d) { return static_cast<char>('A' + static_cast<int>(d)); }

    void OnAwake() override;
    void OnDestroy() override;
    // The base speed times the speed ratio and the speed-up; the body's clips follow.
    void SetSpeedRation(float speedRatio) override;
    // A vehicle that drives on through its turns turns at its driving speed.
    float GetTurnSpeed() override;
    // A vehicle that drives on through its turns takes its driving speed back at every turn, which ends any
    // speed a caller set directly.
    void OnTurnStateChange(bool state) override;
    void OnSoundChange(bool open) override;
    void OnVolumeRatioChange() override;

    bool IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) override;
    // Faces the leg toward dstPos; reports false at once while the automatic facing is off or the leg is
    // level in x or y.
    void FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) override;
    void OnCarRunStateChange() override;

    // The direction's "_start" clip looped while running, else its "_idle" clip once.
    void SetCarRunState(bool run);
    // Plays the turn clips to `direction`, then calls back: true when a turn was shown.
    void TurnTo(CarDirection direction, Quorvel::Delegate::OnCallback<bool> onCallback);
    // While off, the vehicle keeps its facing through every leg of its moves.
    void SetAutoDirection(bool on) { m_AudoDirection = on; }
    bool IsAutoDirection() const { return m_AudoDirection; }

    // The skin every body clip is played with; none keeps the skeleton's.
    virtual std::string GetSkinName() const { return {}; }

    CarDirection direction() const { return m_CarDirection; }
    Engine::SkeletonAnimation* body() const { return m_SkeletonAnimation.Get(); }
    Engine::AudioSource* engineSound() const { return m_AudioSource.Get(); }

    template <class V>
    void Fields(V& v) {
        WaypointWalker::Fields(v);
        v("m_SkeletonAnimation", m_SkeletonAnimation);
        v("m_CarDirection", m_CarDirection);
    }

protected:
    FacingCar() = default;

    // Where a turn sets the facing: at the start of each of its clips, with the direction that clip
    // reaches and the turn's final one. The base takes the final one before the first clip.
    virtual void OnTurnClipStart(CarDirection /*reaches*/, CarDirection final) { m_CarDirection = final; }
    // World units per second at speed ratio 1 without speed-up.
    virtual float BaseSpeed() const = 0;
    // For a vehicle that drives on through its turns, the clip speed of a shown turn is its base speed
    // times the speed-up over 10, times this.
    virtual float TurnClipFactor() const { return 1.0f; }
    // The body's clip speed now: the turn's while a turn is driven through, the speed ratio times the
    // speed-up while running, else 1.
    float BodyClipSpeed();
    void ApplyClipSpeed();
    void PlayBody(const std::string& clip, bool loop, Quorvel::Delegate::OnCallback<> onCallback);

    // Calls `visit(index, slot, bone name)` for each body slot that holds an attachment, in skeleton
    // order: how a vehicle collects its cargo slots. False, visiting none, while the body has no skeleton.
    bool VisitAttachedSlots(
        const std::function<void(int index, const Engine::Slot& slot, const std::string& bone)>& visit) const;
    // Shows the listed body slots for which `shown(k, slot)` holds for the k-th of them and hides the
    // others; each keeps its colour.
    void ShowSlots(const std::vector<int>& slots,
                   const std::function<bool(size_t k, const Engine::Slot& slot)>& shown) const;

    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimation;
    Engine::Ref<Engine::AudioSource> m_AudioSource;
    std::shared_ptr<Engine::AudioClip> m_audio_car;  // the engine sound: the audio source's clip
    CarDirection m_CarDirection = CarDirection::Bottom;
    bool m_AudoDirection = true;

    // The owner keys of this object's clip callbacks, taken from its own address: a copy made from a
    // template must not share (and so drop) its original's callbacks.
    int BodyKey() const { return SkeletonUtil::OwnerKey(this); }

private:
    void PlayTurn(std::shared_ptr<std::vector<TurnClip>> clips, size_t index, CarDirection final,
                  Quorvel::Delegate::OnCallback<bool> onCallback);
};

}  // namespace Brenlow::Game
