#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/text/TextMesh.h"
#include "scene/BaseCar.h"
#include "scene/actors/CarDirection.h"
#include "scene/actors/IPorterAble.h"

namespace Brenlow::Game {

// What the two porter vehicles (log truck and forklift) share: driving in four directions with the
// run-state and turn clips of their facing, the engine sound while driving, the level label, the
// level-up flash and the mood bubbles.
class PorterCar : public BaseCar, public IPorterAble {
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
    void OnCameraTouchEvent(Engine::Camera* gameCamera, float orthographicRatio) override;
    void OnSoundChange(bool open) override;
    void OnVolumeRatioChange() override;

    void SetLevelFlag(int lv) override;
    void ShowLvUpAnimation(Quorvel::Delegate::OnCallback<> onCallback) override;
    Engine::Vector3 GetBubblePosition() const override;
    void SetBubbleState(BubbleEvent bubbleState, int state, bool loop,
                        Quorvel::Delegate::OnCallback<> onCallback) override;

    bool IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) override;
    void FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) override;
    void OnCarRunStateChange() override;

    // The direction's "_start" clip looped while running, else its "_idle" clip once.
    void SetCarRunState(bool run);
    // Drives a found path to the point; Running until arrival, then Idle, then the callback.
    void RunToPosition(Engine::Vector3 worldPos, Quorvel::Delegate::OnCallback<> onCallback);
    // Plays the turn clips to `direction`, then calls back: true when a turn was shown.
    void TurnTo(CarDirection direction, Quorvel::Delegate::OnCallback<bool> onCallback);

    void SetAreaPorterIndex(int index) override { m_areaPorterIndex = index; }
    int GetAreaPorterIndex() const override { return m_areaPorterIndex; }

    // The skin every body clip is played with; none keeps the skeleton's.
    virtual std::string GetSkinName() const { return {}; }

    CarDirection direction() const { return m_CarDirection; }
    CarDoType doType() const { return m_doType; }
    Engine::SkeletonAnimation* body() const { return m_SkeletonAnimation.Get(); }
    Engine::SkeletonAnimation* moodSkeleton() const { return m_state_Animation.Get(); }
    Engine::TextMesh* levelText() const { return m_LevelText.Get(); }
    Engine::AudioSource* engineSound() const { return m_AudioSource.Get(); }

    template <class V>
    void Fields(V& v) {
        WaypointWalker::Fields(v);
        v("m_state_Animation", m_state_Animation);
        v("m_SkeletonAnimation", m_SkeletonAnimation);
        v("m_SkeletonAnimationLvUp", m_SkeletonAnimationLvUp);
        v("m_LevelText", m_LevelText);
        v("m_CarDirection", m_CarDirection);
    }

protected:
    PorterCar();

    // Where a turn sets the facing: at the start of each of its clips, with the direction that clip
    // reaches and the turn's final one.
    virtual void OnTurnClipStart(CarDirection reaches, CarDirection final) = 0;
    // The body's clip speed now.
    virtual float BodyClipSpeed();
    void ApplyClipSpeed();
    void PlayBody(const std::string& clip, bool loop, Quorvel::Delegate::OnCallback<> onCallback);

    Engine::Ref<Engine::SkeletonAnimation> m_state_Animation;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimation;
    Engine::Ref<Engine::SkeletonAnimation> m_SkeletonAnimationLvUp;
    Engine::Ref<Engine::TextMesh> m_LevelText;
    Engine::Ref<Engine::AudioSource> m_AudioSource;
    std::shared_ptr<Engine::AudioClip> m_audio_car;  // the engine sound: the audio source's clip
    CarDirection m_CarDirection = CarDirection::Bottom;
    CarDoType m_doType = CarDoType::Idle;
    int m_areaPorterIndex = 0;

    const int bodyKey_;
    const int moodKey_;
    const int flashKey_;

private:
    void PlayTurn(std::shared_ptr<std::vector<TurnClip>> clips, size_t index, CarDirection final,
                  Quorvel::Delegate::OnCallback<bool> onCallback);
};

}  // namespace Brenlow::Game
