/*
 * Shows one offer whose texts, price and actions come in the record passed to ShowWindow. The
 * record's type picks the button: 1 for a rewarded video, 2 for a price in a prop. A video tap
 * just starts the video, and its reward comes back through the action registered under VideoTag; a
 * prop tap queries the price again and pays at once. Diamond changes arrive as events and switch
 * the prop button on or off.
 */
#include "ui/meta/UIBubbleEventWindow.h"

#include "core/BigNum.h"
#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "platform/ADManager.h"
#include "sim/BubbleEventAction.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/MetaWidgets.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

namespace {

using MetaWidgets::SetActive;

bool CanTap(const DialogWindowBase& w) {
    return !w.IsClosing() && UIWindowGuard::CanClickBtn();
}

}  // namespace

void UIBubbleEventWindow::SetWindowId() {
    windowID = WindowID::WindowID_BubbleEvent;
    sortID = 2;
}

void UIBubbleEventWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Top;
}

void UIBubbleEventWindow::InitWindowOnAwake() {
    DialogWindowBase::InitWindowOnAwake();
    if (auto* b = m_CloseBtn.Get()) b->onClick().AddListener([this] { CloseBtnOnClick(); });
    if (auto* b = m_ADBtn.Get()) b->onClick().AddListener([this] { ADBtnOnClick(); });
    if (auto* b = m_PropBtn.Get()) b->onClick().AddListener([this] { PropBtnOnClick(); });
    // The registered action holds a raw pointer to this window, so BeforeDestroyWindow must
    // deregister it under the same tag and owner.
    if (ADManager* ads = ADManager::I()) ads->RegistVideoAction(VideoTag, this, [this] { ADRewardAction(); });
    MMEventManager::AddListener<PropChangeEvent>(this);
}

void UIBubbleEventWindow::BeforeDestroyWindow() {
    DialogWindowBase::BeforeDestroyWindow();
    // Gives back the key that EnterAnimation took away, however the window came to be destroyed.
    SetEscapeValid(true);
    if (ADManager* ads = ADManager::Find()) ads->DeregisterVideoAction(VideoTag, this);
    MMEventManager::RemoveListener<PropChangeEvent>(this);
}

void UIBubbleEventWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    // A record of another type casts to null and is logged. Without a usable record the window
    // still opens, but both offer buttons stay hidden.
    data = std::dynamic_pointer_cast<BubbleEventWindowContextData>(contextData);
    if (!data && contextData) Debuger::LogError("UIBubbleEventWindow opened with a record of another window");
    RefreshShow();
    RefreshText();
    UIWindowBase::ShowWindow(std::move(contextData));
    EnterAnimation(nullptr);
}

void UIBubbleEventWindow::EnterAnimation(std::function<void()> onComplete) {
    // The back key stays off until the quit animation ends.
    DialogWindowBase::EnterAnimation([onComplete = std::move(onComplete)] {
        // Runs ahead of the caller's callback, which therefore already finds the back key off.
        SetEscapeValid(false);
        if (onComplete) onComplete();
    });
}

// Just a shortage of diamonds counts as "cannot pay"; another refusal leaves the button usable and
// is dealt with at the tap. No live check is passed here.
bool UIBubbleEventWindow::CanPay() const {
    return data && BubbleEventAction::Query(data->propID, data->propStr, nullptr).refusal !=
                       ActionRefusal::ShortOfDiamonds;
}

void UIBubbleEventWindow::RefreshShow() {
    SetActive(m_PropBtn.Get(), false);
    SetActive(m_ADBtn.Get(), false);
    if (!data) return;
    if (data->type == 2) {
        SetActive(m_PropBtn.Get(), true);
        if (auto* b = m_PropBtn.Get()) b->SetInteractable(CanPay());
    } else if (data->type == 1) {
        SetActive(m_ADBtn.Get(), true);
    }
}

void UIBubbleEventWindow::RefreshText() {
    DialogWindowBase::RefreshText();
    if (!data) return;
    if (auto* t = m_TitleText.Get()) t->SetText(data->titleStr);
    if (auto* t = m_DesText.Get()) t->SetText(data->desStr);
    if (auto* t = m_CloseText.Get()) t->SetText(data->closeStr);
    if (data->type == 2)
        if (auto* t = m_PropBtnText.Get()) t->SetText(data->propStr);
    if (auto* u = unerline.Get()) u->CreatUnderLine();
}

void UIBubbleEventWindow::OnMMEvent(const PropChangeEvent& e) {
    if (e.EventType == PropChangeType::Diamond && data && data->type == 2)
        if (auto* b = m_PropBtn.Get()) b->SetInteractable(CanPay());
}

void UIBubbleEventWindow::ADBtnOnClick() {
    if (!CanTap(*this) || !data) return;
    ADManager::ShowVideo(VideoTag, data->ADID, "WindowID_BubbleEvent", "Main", "-1");
}

// Tests IsClosing but not the click guard, because it is called by the finished video and not by a
// tap. A reward that arrives while the window closes is ignored, so the action cannot run again
// then.
void UIBubbleEventWindow::ADRewardAction() {
    if (IsClosing() || !data) return;
    BubbleEventAction::RewardVideo(data->ADAction);
    UIManager::I()->CloseWindow(windowID);
}

void UIBubbleEventWindow::PropBtnOnClick() {
    if (!CanTap(*this) || !data) return;
    // Checked again now: the balance may have fallen, or the bubble ended, since the window opened.
    const ActionQuote quote = BubbleEventAction::Query(data->propID, data->propStr, data->IsLive);
    // With a price of 50 and a balance that fell to 30, the window stays open and RefreshShow
    // turns the button off.
    if (quote.refusal == ActionRefusal::ShortOfDiamonds) {
        RefreshShow();
        return;
    }
    if (!quote.CanDo()) {
        Debuger::Log("bubble event over before its price was paid; nothing charged");
        UIManager::I()->CloseWindow(windowID);
        return;
    }
    BubbleEventAction::Pay(data->propID, data->propStr, data->IsLive, data->PropAction);
    UIManager::I()->CloseWindow(windowID);
}

void UIBubbleEventWindow::CloseBtnOnClick() {
    if (!CanTap(*this)) return;
    if (data && data->CloseAction) data->CloseAction();
    UIManager::I()->CloseWindow(windowID);
}

}  // namespace Brenlow::UI
