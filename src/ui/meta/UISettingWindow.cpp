/*
 * Binds the settings buttons by path and draws three switches from state kept elsewhere. A switch
 * tap reads the present state, writes the opposite and then redraws all three by reading the state
 * back, so the pictures cannot drift from what is stored. The other buttons pass straight to the
 * native bridge or to UIManager. Hiding and destroying go through DialogWindowBase, with
 * animations that complete at once.
 */
#include "ui/meta/UISettingWindow.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "media/AudioManager.h"
#include "platform/NativeBridgeManager.h"
#include "save/UIData.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/BindButton.h"

namespace Brenlow::UI {

using Brenlow::database::UIData;
using Brenlow::NativeBridge::NativeBridgeManager;

namespace {

// Sprite 0 when on, 1 when off; a list short of its two sprites leaves the image as it is.
void ShowSwitch(Engine::UI::Image* image, const std::vector<std::shared_ptr<Engine::Sprite>>& sprites,
                bool on) {
    if (!image) return;
    const size_t index = on ? 0 : 1;
    if (index < sprites.size() && sprites[index]) image->SetSprite(sprites[index]);
}

// Local y grows upward, so a positive amount lowers the rect.
void MoveDown(Engine::UI::RectTransform* rect, float by) {
    if (!rect) return;
    Engine::Vector3 p = rect->localPosition();
    p.y -= by;
    rect->SetLocalPosition(p);
}

}  // namespace

void UISettingWindow::SetWindowId() {
    windowID = WindowID::WindowID_Setting;
    sortID = 1;
}

void UISettingWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

// The member pointer lets one lambda serve each button. It holds a plain this, so the binding is
// valid only as long as the window lives.
void UISettingWindow::Bind(const char* path, void (UISettingWindow::*onClick)()) {
    BindButton(transform(), "UISettingWindow", path, [this, onClick] { (this->*onClick)(); });
}

void UISettingWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_Container) windowY = m_Container->anchoredPosition().y;
    Bind("Container/Close", &UISettingWindow::CloseBtnOnClick);
    Bind("Container/Sound/Switch", &UISettingWindow::OnClickSound);
    Bind("Container/Music/Switch", &UISettingWindow::OnClickBgm);
    Bind("Container/Vibration/Switch", &UISettingWindow::OnClickShock);
    Bind("Container/RateUs", &UISettingWindow::OnClickMarkUs);
    Bind("Container/Feedback", &UISettingWindow::OnClickFeedback);
    Bind("Container/Privacy", &UISettingWindow::OnClickPrivate);
    Bind("Container/Terms", &UISettingWindow::OnClickService);
    Bind("Container/Language", &UISettingWindow::OnClickLanguage);
}

void UISettingWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(std::move(contextData));
    // MoveDown is relative, so a second show would lower the layout again: with a notch of 80, y
    // goes from 100 to 20, and without the flag it would go on to -60.
    if (!placedBelowNotch) {
        placedBelowNotch = true;
        const float notch = static_cast<float>(NativeBridgeManager::GetSafeHeight());
        if (notch > 0.0f) {
            MoveDown(m_Top.Get(), notch);
            MoveDown(m_Container.Get(), notch);
        }
    }
    RefreshSwitches();
    EnterAnimation({});
}

void UISettingWindow::HideWindow(std::function<void()> action) {
    // The exchange leaves hideAction empty as it hands the action over, so it cannot be taken
    // twice.
    DialogWindowBase::HideInOrder(*this, std::move(action),
                                  [this] { return std::exchange(hideAction, nullptr); });
}

void UISettingWindow::HideWindowDirectly() {
    DialogWindowBase::HideDirectlyAndDestroy(*this);
}

void UISettingWindow::BeforeDestroyWindow() {}

// Without a tween to wait for, completion is reported before the call returns; a caller must be
// ready for that.
void UISettingWindow::EnterAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void UISettingWindow::QuitAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void UISettingWindow::RefreshSwitches() {
    // The names mislead here: the music image, sprites and state belong to the sound switch, and
    // the bgm ones to the music switch.
    ShowSwitch(musicImage.Get(), _musicSps, AudioManager::IsPlayMusic());
    ShowSwitch(bgmImage.Get(), _bgmSps, AudioManager::IsPlayBgm());
    ShowSwitch(shockImage.Get(), _shockSps, UIData::IsShockState());
}

void UISettingWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(WindowID::WindowID_Setting);
}

void UISettingWindow::OnClickSound() {
    const bool on = !AudioManager::IsPlayMusic();
    // The audio manager changes what is heard now and UIData records the choice. The redraw comes
    // last because it reads the state back.
    AudioManager::FixPlaySoundState(on);
    UIData::SetMusicState(on);
    RefreshSwitches();
}

void UISettingWindow::OnClickBgm() {
    const bool on = !AudioManager::IsPlayBgm();
    AudioManager::FixPlayBgmState(on);
    UIData::SetBgmState(on);
    RefreshSwitches();
}

void UISettingWindow::OnClickShock() {
    // Vibration has no manager to tell: UIData is both read and written.
    UIData::SetShockState(!UIData::IsShockState());
    RefreshSwitches();
}

void UISettingWindow::OnClickMarkUs() {
    NativeBridgeManager::ShowRate();
}

void UISettingWindow::OnClickFeedback() {
    NativeBridgeManager::ShowFeedback();
}

void UISettingWindow::OnClickPrivate() {
    // The argument selects the page: 0 for privacy here, 1 for the terms in OnClickService.
    NativeBridgeManager::ShowPolicy(0);
}

void UISettingWindow::OnClickService() {
    NativeBridgeManager::ShowPolicy(1);
}

void UISettingWindow::OnClickLanguage() {
    UIManager::I()->ShowWindow(WindowID::WindowID_Language);
}

}  // namespace Brenlow::UI
