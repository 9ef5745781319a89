/*
 * Runs a guest's walking, tapping, moods and reveal on one active character skeleton and a dark
 * silhouette. SetGuestStateType is the centre: it picks the clips for a state, plays them on the
 * visible parts and sets the playing speed. A tap stops the run and raises a click value shown by
 * a bar; as the bar drains it reports back through OnProgressChanger, which resumes the stored run
 * at zero. Enough taps make OnClick return true, and the caller decides what follows.
 */
#include "scene/service/Guest.h"

#include <cmath>

#include "core/Debuger.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/io/Random.h"
#include "engine/tween/Tweens.h"
#include "media/AudioManager.h"
#include "scene/SkeletonUtil.h"
#include "scene/TimeDown.h"
#include "scene/service/CharacterCost.h"
#include "scene/service/GuestClickTimeDown.h"

namespace Brenlow::Game {

namespace {

// Accepts null, and skips SetActive when the object is already in the wanted state.
void Show(Engine::Component* c, bool shown) {
    if (c && c->gameObject()->activeSelf() != shown) c->gameObject()->SetActive(shown);
}

bool Shown(const Engine::Component* c) {
    return c && c->gameObject()->activeSelf();
}

// The clip of a state on the body, and the emote shown over the head (none when empty).
struct StateClips {
    const char* body;
    const char* emote;
    // False only for Sleep, where the silhouette keeps the clip it had.
    bool onSilhouette;
};

StateClips ClipsOf(GuestStateType state) {
    switch (state) {
        case GuestStateType::Run:
            return {"zou", "", true};
        case GuestStateType::Happy:
            return {"idle", "happy_1", true};
        case GuestStateType::Angry:
            return {"idle", "angry_1", true};
        case GuestStateType::Sleep:
            return {"sleep", "sleep_1", false};
        default:
            return {"idle", "", true};
    }
}

}  // namespace

// On an unknown id the outputs are left untouched, so callers preset them with their fallback.
bool Guest::FindLook(int characterID, int& animationIndex, std::string& skinName) {
    const CharacterBean* look = CharacterCost::GetGuest(characterID);
    if (!look) return false;
    animationIndex = look->animationIndex;
    skinName = look->skinName;
    return true;
}

void Guest::OnAwake() {
    BaseRole::OnAwake();
    m_Customize_Event = true;
    // The bar is hidden before its progress callback is set below, so this hide cannot reach
    // OnProgressChanger and start a run.
    if (GuestClickTimeDown* bar = m_ClickTimeDown.Get()) bar->FixTimeDownState(false, 0, 0);
    if (TimeDown* ring = m_TimeDown.Get()) ring->key(m_key);
    // Must come before ResetSpeed, which multiplies the new base speed by this ratio.
    m_speedRatio = MapSpeedRatio;
    ResetSpeed();
    if (GuestClickTimeDown* bar = m_ClickTimeDown.Get()) {
        bar->SetSpeedSec(ClickDrainPerSecond);
        bar->SetProgressChanger([this](float value) { OnProgressChanger(value); });
    }
}

void Guest::OnDestroy() {
    // Clips of the body and the silhouette are registered under two separate owner keys, so both
    // must be released.
    SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(transform()));
    SkeletonUtil::UnRegisterAll(SkeletonUtil::OwnerKey(m_BlackSkeletonAnimation.Get()));
    BaseRole::OnDestroy();
}

int Guest::GetAnimationIndex() const {
    int index = 0;
    std::string skin;
    return FindLook(m_characterID, index, skin) ? index : 0;
}

std::string Guest::SkinName() const {
    int index = 0;
    std::string skin;
    if (!FindLook(m_characterID, index, skin))
        Debuger::LogError("Guest: look " + std::to_string(m_characterID) +
                          " is no guest look; its skin stays");
    return skin;
}

void Guest::SetCharacterID(int id) {
    m_characterID = id;
    const int index = GetAnimationIndex();
    // At most one skeleton stays active. An unknown look falls back to index 0; an index beyond
    // the list hides them all, and ActiveSkeleton then returns null.
    for (size_t i = 0; i < m_SkeletonAnimation.size(); ++i)
        Show(m_SkeletonAnimation[i].Get(), static_cast<int>(i) == index);
}

Engine::SkeletonAnimation* Guest::ActiveSkeleton() const {
    const auto index = static_cast<size_t>(GetAnimationIndex());
    return index < m_SkeletonAnimation.size() ? m_SkeletonAnimation[index].Get() : nullptr;
}

void Guest::ResetSpeed() {
    m_baseSpeed = Engine::Random::Range(5.0f, 9.0f);
    SetSpeedRation(m_speedRatio);
}

void Guest::SetSpeedRation(float speedRatio) {
    m_speedRatio = speedRatio;
    // A base speed of 6 with ratio 1.5 and speed-up 2 gives 18. The base is kept apart so that a
    // new ratio does not pile up on the old one.
    m_speed = m_baseSpeed * speedRatio * GetSpeedUpRatio();
    // A standing guest's clip keeps its normal pace; OnRunStateChange applies the walking pace
    // once it runs.
    if (IsRunning()) SetAnimationTimeScale(WalkAnimationSpeed());
}

void Guest::OnRunStateChange() {
    BaseRole::OnRunStateChange();
    SetAnimationTimeScale(IsRunning() ? WalkAnimationSpeed() : 1.0f);
}

void Guest::SetAnimationTimeScale(float scale) {
    if (Engine::SkeletonAnimation* body = ActiveSkeleton()) body->SetTimeScale(scale);
    if (Engine::SkeletonAnimation* dark = m_BlackSkeletonAnimation.Get()) dark->SetTimeScale(scale);
}

void Guest::RunToPosition(float x, float y, float z, Quorvel::Delegate::OnCallback<> callback) {
    m_RunTarget = {x, y, z};
    // Copied before the move below, so that ResumeRun can hand the same callback to a resumed run.
    m_runCallback = callback;
    // Set before the move starts, so a state chosen by the arrival callback is not overwritten by
    // Run.
    SetGuestStateType(GuestStateType::Run, true, {});
    MoveToTarget(m_RunTarget, std::move(callback));
}

// Needs an earlier RunToPosition, which stores the target and callback used here.
void Guest::ResumeRun() {
    RunToPosition(m_RunTarget.x, m_RunTarget.y, m_RunTarget.z, m_runCallback);
}

bool Guest::OnClick() {
    StopRun();
    SetGuestStateType(GuestStateType::Idle, true, {});
    Hop();
    AudioManager::PlayAudioFromKey(AudioClipKey::GE_click, false);
    // If a tap added 30 towards a maximum of 100, with no drain between taps, the bar would show
    // 30, 60 and 90, and the fourth tap would return true.
    const float value = m_ClickValue + AddClickValue;
    GuestClickTimeDown* bar = m_ClickTimeDown.Get();
    if (value < MaxClickValue) {
        if (bar) {
            bar->FixTimeDownState(true, value, MaxClickValue);
            bar->Pop();
        }
        // Written after the bar calls, so this value holds even if the bar reports progress while
        // being set up.
        m_ClickValue = value;
        return false;
    }
    if (bar) bar->FixTimeDownState(false, 0, 0);
    m_ClickValue = 0;
    return true;
}

void Guest::Hop() {
    Engine::Transform* character = m_animationParent.Get();
    if (!character) return;
    Engine::Transform* dark = m_BlackSkeletonAnimation ? m_BlackSkeletonAnimation->transform() : nullptr;
    // Ends the previous hop first, so that two tweens never write the same height. The new tween
    // takes the character as its target so that this call can find it.
    Engine::Tweens::Kill(character);
    // Moves character and silhouette together, changing only y. The tween's curve gives 0.75 of
    // HopHeight at k = 0.25, the full height at k = 0.5 and 0 at both ends.
    auto lift = [character, dark](float y) {
        for (Engine::Transform* t : {character, dark}) {
            if (!t) continue;
            Engine::Vector3 p = t->localPosition();
            p.y = y;
            t->SetLocalPosition(p);
        }
    };
    lift(0.0f);
    // Up and down again on a parabola.
    Engine::Tweens::Float(0.0f, 1.0f, HopSeconds,
                          [lift](float k) { lift(4.0f * HopHeight * k * (1.0f - k)); })
        .SetTarget(character)
        .SetEase(Engine::Ease::Linear)
        .OnKill([lift] { lift(0.0f); });
}

float Guest::HopLift() const {
    return m_animationParent ? m_animationParent->localPosition().y : 0.0f;
}

void Guest::OnProgressChanger(float value) {
    m_ClickValue = value;
    if (value > 0.0f) return;
    m_ClickValue = 0;
    if (GuestClickTimeDown* bar = m_ClickTimeDown.Get()) bar->FixTimeDownState(false, 0, 0);
    // A blocked guest stays where it is even when the bar has run out.
    if (!m_blockMove) ResumeRun();
}

void Guest::SetGuestStateType(GuestStateType state, bool loop, Quorvel::Delegate::OnCallback<> callback) {
    m_guestStateType = state;
    // Clears a walking pace left by the previous state; Run gets its own pace back at the end,
    // after the clips are started.
    SetAnimationTimeScale(1.0f);
    const StateClips clips = ClipsOf(state);
    if (Engine::SkeletonAnimation* emote = m_state_Animation.Get()) {
        const bool hasEmote = *clips.emote != '\0';
        Show(emote, hasEmote);
        if (hasEmote)
            SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(emote), emote, {}, clips.emote, loop, {});
    }
    SetRoleAnimation(clips.body, clips.onSilhouette, loop, std::move(callback));
    if (state == GuestStateType::Run) SetAnimationTimeScale(WalkAnimationSpeed());
}

void Guest::SetRoleAnimation(const std::string& clip, bool alsoSilhouette, bool loop,
                             Quorvel::Delegate::OnCallback<> callback) {
    // The callback travels only with the body clip: while the character is hidden it is dropped
    // uncalled. The silhouette gets none, so one state change cannot call back twice.
    if (IsCharacterShown())
        SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(transform()), ActiveSkeleton(), SkinName(), clip,
                                    loop, std::move(callback));
    if (alsoSilhouette && IsSilhouetteShown()) {
        Engine::SkeletonAnimation* dark = m_BlackSkeletonAnimation.Get();
        SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(dark), dark, {}, clip, loop, {});
    }
}

bool Guest::IsCharacterShown() const {
    return m_animationParent && m_animationParent->gameObject()->activeSelf();
}

bool Guest::IsSilhouetteShown() const {
    return Shown(m_BlackSkeletonAnimation.Get());
}

// With animation, the silhouette plays "emerge" while the character is hidden, and the two swap
// when the clip ends. Otherwise, or without a silhouette, the swap is immediate and the callback
// runs before returning.
void Guest::FixGuideState(bool shown, bool animated, Quorvel::Delegate::OnCallback<> callback) {
    Engine::SkeletonAnimation* dark = m_BlackSkeletonAnimation.Get();
    Engine::Transform* character = m_animationParent.Get();
    if (shown && animated && dark) {
        Show(dark, true);
        dark->SetTimeScale(1.0f);
        if (character) character->gameObject()->SetActive(false);
        Engine::Ref<Guest> self(this);
        SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(dark), dark, {}, "emerge", false,
                                    [self, callback = std::move(callback)] {
                                        // If the guest is gone by the end of the clip, nothing is
                                        // touched and the callback is not called.
                                        if (!self) return;
                                        Show(self->m_BlackSkeletonAnimation.Get(), false);
                                        if (Engine::Transform* c = self->m_animationParent.Get())
                                            c->gameObject()->SetActive(true);
                                        // The body clip is skipped while the character is hidden,
                                        // so the state is played again now that it shows. It is
                                        // read here, not captured, to pick up a change made during
                                        // the clip.
                                        self->SetGuestStateType(self->m_guestStateType, true, {});
                                        if (callback) callback();
                                    });
        return;
    }
    // Character and silhouette are opposites: showing one hides the other. The state is replayed
    // only afterwards, because clips start only on visible parts.
    Show(dark, !shown);
    if (character && character->gameObject()->activeSelf() != shown)
        character->gameObject()->SetActive(shown);
    SetGuestStateType(m_guestStateType, true, {});
    if (callback) callback();
}

void Guest::ShowSpecialEffect() {
    Show(m_lightTopSke.Get(), true);
    Show(m_lightBottomSke.Get(), true);
    if (Engine::SkeletonAnimation* top = m_lightTopSke.Get())
        SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(top), top, {}, "qian", true, {});
    if (Engine::SkeletonAnimation* bottom = m_lightBottomSke.Get())
        SkeletonUtil::PlayAnimation(SkeletonUtil::OwnerKey(bottom), bottom, {}, "hou", true, {});
}

void Guest::HideSpecialEffect() {
    for (Engine::SkeletonAnimation* light : {m_lightTopSke.Get(), m_lightBottomSke.Get()}) {
        if (!Shown(light)) continue;
        // Cleared before hiding, so the looping clip is not still on the track when the light is
        // next activated.
        if (Engine::AnimationState* state = light->state()) state->ClearTrack(0);
        Show(light, false);
    }
}

bool Guest::IsSpecialEffectShown() const {
    return Shown(m_lightTopSke.Get()) || Shown(m_lightBottomSke.Get());
}

void Guest::FixTimeDownState(bool shown, int current, int total) {
    if (TimeDown* ring = m_TimeDown.Get()) ring->FixTimeDownState(shown, current, total);
}

Engine::Vector3 Guest::GetHeadTopPosition() const {
    // Uses the overhead anchor if there is one, else the guest's own position; z is flattened to 0
    // either way.
    const Engine::Vector3 p = m_overheadTf ? m_overheadTf->position() : transform()->position();
    return {p.x, p.y, 0.0f};
}

Engine::Vector3 Guest::GetBubblePosition() const {
    const Engine::SkeletonAnimation* emote = m_state_Animation.Get();
    return emote ? emote->transform()->position() : transform()->position();
}

void Guest::FixOrientation(int orientation) {
    const float sign = orientation < 0 ? -1.0f : 1.0f;
    Engine::Transform* parts[] = {m_animationParent.Get(),
                                  m_BlackSkeletonAnimation ? m_BlackSkeletonAnimation->transform() : nullptr};
    for (Engine::Transform* t : parts) {
        if (!t) continue;
        Engine::Vector3 s = t->localScale();
        // Taking the absolute value first makes repeated calls harmless and keeps the size: x =
        // -0.8 with orientation 1 becomes 0.8. Orientation 0 counts as positive.
        s.x = sign * std::fabs(s.x);
        t->SetLocalScale(s);
    }
}

int Guest::Orientation() const {
    const Engine::Transform* t = m_animationParent.Get();
    return t && t->localScale().x < 0.0f ? -1 : 1;
}

bool Guest::IsNeedTurn(Engine::Vector3 curPos, Engine::Vector3 dstPos) {
    return Differs(curPos, dstPos);
}

void Guest::FixOrientation(Engine::Vector3 dstPos, Quorvel::Delegate::OnCallback<bool> onCallback) {
    // The base gets an empty callback, so onCallback runs just once, below, before this method
    // returns.
    BaseRole::FixOrientation(dstPos, {});
    // A result of 0 gives no direction to turn to and leaves the facing as it is.
    if (const int facing = FacingToward(transform()->position(), dstPos)) FixOrientation(facing);
    if (onCallback) onCallback(true);
}

}  // namespace Brenlow::Game
