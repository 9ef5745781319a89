/*
 * Shows one of three states, which RefreshShow takes from SaveHelper and Apply draws. Taps, the
 * end of the fill tween, a countdown below zero and the skip window's close action all lead back
 * to RefreshShow, the one place that sets the state. Between refreshes OnUpdate and Tick only move
 * the displayed time on. Awake registers the button for updates but does not refresh it, so the
 * owner has to call RefreshShow for the first state.
 */
#include "ui/hud/SpeedUpBtn.h"

#include <cstdio>
#include <memory>

#include "config/ConfigManager.h"
#include "core/UpdateList.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "media/AudioManager.h"
#include "save/SystemDefine.h"
#include "sim/SaveHelper.h"
#include "ui/area/ADSKipWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"

namespace Brenlow::UI {

namespace {

// The float result keeps the fill divisions below from being cut to whole numbers.
float Global(int id) {
    return static_cast<float>(ConfigManager::I()->GetGlobalInt(id));
}

void Show(Engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

void SpeedUpBtn::Awake() {
    HideSpeedUpCover();
    if (Engine::UI::Button* b = m_selfBtn.Get()) b->onClick().AddListener([this] { SpeedUpBtnOnClick(); });
    UpdateList::RegisterUpdateableObject(this);
}

void SpeedUpBtn::OnDestroy() {
    readySq.Kill();
    tw.Kill();
    UpdateList::DeregisterUpdateableObject(this);
}

void SpeedUpBtn::Apply() {
    // During the boost the button takes no taps; it stays tappable while cooling down, since a tap
    // then offers the skip.
    if (Engine::UI::Button* b = m_selfBtn.Get()) b->SetInteractable(state != SpeedUpState::SpeedUp);
    if (Engine::UI::Image* r = m_Ready.Get()) Show(r->gameObject(), state == SpeedUpState::Ready);
    Show(m_Wait.Get(), state == SpeedUpState::CoolDown);
    Show(m_Icon.Get(), state == SpeedUpState::Ready);
    Show(m_SpeedUp.Get(), state == SpeedUpState::SpeedUp);
}

void SpeedUpBtn::RefreshShow(bool /*showAnim*/) {
    // While this tutorial step is reported the whole object is off and the timers are not read.
    if (SystemDefine::HasTutorial(TutorialStep::Tul_6)) {
        HideSpeedUpCover();
        Show(gameObject(), false);
        return;
    }
    Show(gameObject(), true);
    // The boost branch plays this same key, so it is stopped before the new state is chosen.
    AudioManager::StopSoundFromKey(AudioClipKey::GE_receive_coin);
    // The boost is asked first, so it wins over the cooldown if both are reported.
    state = SaveHelper::IsSpeedUp()          ? SpeedUpState::SpeedUp
            : SaveHelper::IsSpeedUpPrepare() ? SpeedUpState::CoolDown
                                             : SpeedUpState::Ready;
    HideSpeedUpCover();
    // The pulse is stopped and its image restored for every state; the Ready branch then starts a
    // new pulse from the full look.
    HideReadyAnim();
    switch (state) {
        case SpeedUpState::Ready:
            ShowReadyAnim();
            Apply();
            startCountDown = false;
            break;
        case SpeedUpState::SpeedUp: {
            Apply();
            countDown = SaveHelper::GetSpeedUpRemainingTime();
            startCountDown = true;
            // The previous fill tween stops where it is: sending it to its end would empty the bar
            // set below and refresh the button from inside this refresh.
            tw.Kill();
            Engine::UI::Image* fill = m_SpeedUpFillImg.Get();
            // The bar starts at the share of the boost that is left: with 180 seconds configured
            // and 45 remaining it is 0.25.
            if (fill) fill->SetFillAmount(static_cast<float>(countDown) / Global(BoostSecondsId));
            AudioManager::PlayAudioFromKey(AudioClipKey::GE_receive_coin, true);
            if (fill) {
                // The extra half second lets the label reach 00:00 first. From 10, the label shows
                // zero after 10 s and the tween ends and refreshes at 10.5 s, ahead of the Tick
                // that would do so at 11 s.
                tw = Engine::Tweens::FillAmount(fill, 0.0f, static_cast<float>(countDown) + 0.5f)
                         .SetEase(Engine::Ease::Linear)
                         .SetTarget(gameObject())
                         .OnComplete([this] {
                             RefreshShow(false);
                             HideSpeedUpCover();
                         });
            }
            AudioManager::PlayAudioFromKey(AudioClipKey::GE_receive_coin);
            Tick();
            break;
        }
        case SpeedUpState::CoolDown:
            Apply();
            countDown = SaveHelper::GetSpeedUpPrepareRemainingTime();
            startCountDown = true;
            Tick();
            break;
    }
}

void SpeedUpBtn::OnUpdate(float /*at*/, float pt) {
    if (!startCountDown) return;
    timer += pt;
    if (timer < 1.0f) return;
    timer = 0.0f;
    --countDown;
    Tick();
}

void SpeedUpBtn::Tick() {
    if (countDown < 0) {
        // Cleared before the refresh, because only the boost and cooldown branches switch it on
        // again; the other paths must leave the countdown stopped.
        startCountDown = false;
        RefreshShow(false);
        return;
    }
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d", countDown / 60, countDown % 60);
    if (state == SpeedUpState::SpeedUp) {
        if (Engine::UI::Text* label = m_SpeedUpText.Get()) label->SetText(text);
        return;
    }
    if (state != SpeedUpState::CoolDown) return;
    if (Engine::UI::Text* label = m_WaitText.Get()) label->SetText(text);
    // The cooldown is configured in minutes, hence the 60: with 5 minutes configured and 75
    // seconds left the label reads 01:15 and the fill is 0.25. It moves in steps of a second, not
    // by a tween.
    if (Engine::UI::Image* fill = m_WaitFillImg.Get())
        fill->SetFillAmount(static_cast<float>(countDown) / (Global(CoolDownMinutesId) * 60.0f));
}

void SpeedUpBtn::SpeedUpBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn()) return;
    if (state == SpeedUpState::Ready) {
        // The boost has to start before the refresh, which reads the new state back from
        // SaveHelper.
        SaveHelper::StartSpeedUp();
        RefreshShow(false);
    } else if (state == SpeedUpState::CoolDown) {
        auto record = std::make_shared<ADSKipWindowContextData>();
        record->type = 1;
        record->areaType = AreaType::Invaild;
        // The button may be gone when the window closes, so the callback holds a Ref and checks
        // it. The refresh reads the timers and so needs no word on whether the wait was skipped.
        Engine::Ref<SpeedUpBtn> self = this;
        record->closeAction = [self] {
            if (SpeedUpBtn* b = self.Get()) b->RefreshShow(false);
        };
        ShowWindowData data;
        data.contextData = record;
        UIManager::I()->ShowWindow(WindowID::WindowID_ADSkip, data);
    }
}

void SpeedUpBtn::ShowReadyAnim() {
    Engine::UI::Image* ready = m_Ready.Get();
    if (!ready) return;
    // Fade and scale run side by side for 0.6 s and 0.8 s, so one pass lasts 0.8 s and a full
    // swing there and back 1.6 s. An old pulse must be stopped beforehand, as HideReadyAnim does
    // in RefreshShow, because readySq is overwritten.
    Engine::Sequence pulse = Engine::Tweens::NewSequence();
    pulse.SetTarget(ready->gameObject());
    pulse.Append(Engine::Tweens::Fade(ready, 0.0f, 0.6f).SetEase(Engine::Ease::Linear));
    pulse.Join(Engine::Tweens::Scale(ready->transform(), 0.7f, 0.8f).SetEase(Engine::Ease::Linear));
    pulse.SetLoops(-1, Engine::LoopType::Yoyo);
    readySq = pulse;
}

void SpeedUpBtn::HideReadyAnim() {
    readySq.Kill();
    if (Engine::UI::Image* ready = m_Ready.Get()) {
        ready->SetColor(Engine::Color::White());
        ready->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void SpeedUpBtn::HideSpeedUpCover() {
    Show(m_SpeedUpCover.Get(), false);
}

}  // namespace Brenlow::UI
