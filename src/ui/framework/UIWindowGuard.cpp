/*
 * Throttles button clicks and window openings by comparing the current time with the last accepted
 * one, each with its own timer. The state is static and shared by all callers, so one button's
 * click also blocks the others for 300 ms.
 */
#include "ui/framework/UIWindowGuard.h"

#include "engine/core/Runtime.h"
#include "media/AudioManager.h"
#include "platform/TimeUtility.h"

namespace Brenlow::UI {

bool UIWindowGuard::CanClickBtn() {
    const int64_t now = TimeUtility::GetCurTimeM();
    const int64_t d = now - _BtnClickTimer;
    if (d >= BtnClickInterval) {
        _BtnClickTimer = now;
        AudioManager::PlayAudioFromKey(AudioClipKey::GE_click);
        return true;
    }
    if (d < 0) _BtnClickTimer = now;  // the clock went back
    return false;
}

void UIWindowGuard::ForceBtnClick() {
    // 600 ms back is beyond the 300 ms interval, so a click right after this passes.
    _BtnClickTimer = TimeUtility::GetCurTimeM() - 600;
}

void UIWindowGuard::StampBtnClick() {
    _BtnClickTimer = TimeUtility::GetCurTimeM();
}

bool UIWindowGuard::CanEnterWindow() {
    const int64_t now = TimeUtility::GetCurTimeM();
    const int64_t d = now - _EnterWindowTimer;
    if (d < EnterWindowInterval && !_forceEnterWindow) {
        if (d < 0) _EnterWindowTimer = now;
        return false;
    }
    // The force is spent here even if the ban then refuses the opening; a refused opening leaves
    // the timer alone.
    _forceEnterWindow = false;
    if (_forbidEnterWindow) return false;
    _EnterWindowTimer = now;
    AudioManager::PlayAudioFromKey(AudioClipKey::GE_click);
    return true;
}

void UIWindowGuard::Reset() {
    _BtnClickTimer = 0;
    _EnterWindowTimer = 0;
    _forceEnterWindow = false;
    _forbidEnterWindow = false;
    EscapeValid = true;
    IsInTutorial = false;
}

namespace {
const Engine::Runtime::StaticReset kReset(&UIWindowGuard::Reset);
}  // namespace

}  // namespace Brenlow::UI
