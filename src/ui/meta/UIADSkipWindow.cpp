/*
 * Shows a countdown that a video, or a free button during the tutorial, can cut short. ShowWindow
 * takes the context, whose type picks the ad ids and the reward. RefreshShow prepares the buttons
 * and the starting seconds; OnUpdate then counts down and Tick shows the time or closes the window
 * once it has run out. The free button and the registered video actions all end in ADRewardAction,
 * which gives the reward once and closes the window. The registrations made on awake are undone in
 * BeforeDestroyWindow.
 */
#include "ui/meta/UIADSkipWindow.h"

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "core/UpdateList.h"
#include "engine/core/GameObject.h"
#include "events/MMEventManager.h"
#include "platform/ADManager.h"
#include "platform/AdjustHelper.h"
#include "platform/DKHelper.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/SaveHelper.h"
#include "ui/framework/TargetWindowShownEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/framework/UIWindowGuard.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

namespace {

constexpr const char* SPEED_UP = "SPEED_UP";
constexpr const char* MACHINE_BUILD = "MACHINE_BUILD";
constexpr const char* ORDER_WAIT = "ORDER_WAIT";
constexpr const char* AreaId = "WindowID_ADSkip";

// The build end of a machine under construction, from its saved record; 0 when it has none.
int64_t BuildOverTime(AreaType type, const std::string& areaID) {
    // The result is a point in time, not a duration: RefreshShow subtracts the current timestamp
    // from it. The 0 of a missing record therefore gives a count far below zero, which Tick treats
    // as run out.
    SaveInfoManager* save = SaveInfoManager::I();
    if (!save) return 0;
    if (type == AreaType::Peeling) {
        const auto* set = save->PeelingInfo_Save();
        const auto* info = set ? set->TryGet(areaID) : nullptr;
        if (info) return info->buildOverTime;
    } else if (type == AreaType::Cutting) {
        const auto* set = save->CuttingInfo_Save();
        const auto* info = set ? set->TryGet(areaID) : nullptr;
        if (info) return info->buildOverTime;
    }
    Debuger::LogError("UIADSkipWindow: no machine under construction " + areaID);
    return 0;
}

}  // namespace

// These tags are the keys under which video actions are registered, so ShowVideo must be given the
// same strings. AdId has to cover the same types.
const char* UIADSkipWindow::VideoTag(int type) {
    switch (type) {
        case 1:
            return SPEED_UP;
        case 2:
            return MACHINE_BUILD;
        case 3:
            return ORDER_WAIT;
        default:
            return "";
    }
}

const char* UIADSkipWindow::AdId(int type) {
    switch (type) {
        case 1:
            return "ADID_SPEED_UP";
        case 2:
            return "ADID_SKIP_MACHINE_BUILD";
        case 3:
            return "ADID_SKIP_ORDER_WAIT";
        default:
            return "";
    }
}

std::string UIADSkipWindow::CountDownText(int64_t seconds) {
    // Minutes are not split into hours: 125 seconds read 02:05 and 3725 seconds read 62:05.
    return StringFormat::Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

void UIADSkipWindow::SetWindowId() {
    windowID = WindowID::WindowID_ADSkip;
    sortID = 2;
}

void UIADSkipWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

bool UIADSkipWindow::BuildingTutorialPending() {
    // Both parts are needed: the overlay is up, and one of the two building steps is reported by
    // HasTutorial. Tick uses this to keep the window open for the tutorial even after the time has
    // run out.
    return UIOutManager::IsTutorialOverlayUp() &&
           (SystemDefine::HasTutorial(TutorialStep::Tul_6) || SystemDefine::HasTutorial(TutorialStep::Tul_7));
}

void UIADSkipWindow::InitWindowOnAwake() {
    DialogWindowBase::InitWindowOnAwake();
    Engine::Ref<UIADSkipWindow> self = this;
    // Binds a button to a method and skips a button that is not set. The listener tests its Ref
    // first, so a late click does not reach a window that is gone.
    auto bind = [self](const Engine::Ref<Engine::UI::Button>& button, void (UIADSkipWindow::*f)()) {
        if (!button) return;
        button->onClick().AddListener([self, f] {
            if (UIADSkipWindow* w = self.Get()) (w->*f)();
        });
    };
    bind(m_ADBtn, &UIADSkipWindow::ADBtnOnClick);
    bind(m_CloseBtn, &UIADSkipWindow::CloseBtnOnClick);
    bind(m_FreeBtn, &UIADSkipWindow::ADRewardAction);
    // This and the video actions below store the window itself, so each needs its counterpart in
    // BeforeDestroyWindow.
    UpdateList::RegisterUpdateableObject(this);
    if (ADManager* ads = ADManager::I()) {
        for (const char* tag : {SPEED_UP, MACHINE_BUILD})
            ads->RegistVideoAction(tag, this, [self] {
                if (UIADSkipWindow* w = self.Get()) w->ADRewardAction();
            });
    }
    enterAnimShowOver = false;
    // A building tutorial waits for this window before it points at the free button.
    if (SystemDefine::HasTutorial(TutorialStep::Tul_6))
        MMEventManager::TriggerEvent(TargetWindowShownEvent{AreaType::Peeling});
    else if (SystemDefine::HasTutorial(TutorialStep::Tul_7))
        MMEventManager::TriggerEvent(TargetWindowShownEvent{AreaType::Cutting});
}

void UIADSkipWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    data = std::dynamic_pointer_cast<ADSKipWindowContextData>(contextData);
    if (!data) {
        Debuger::LogError("UIADSkipWindow: opened without its ADSKipWindowContextData");
        // A default context stands in for a missing or wrong one, because RefreshShow reads
        // data->type without a null test.
        data = std::make_shared<ADSKipWindowContextData>();
    }
    // Chained behind whatever hide action is already set, so neither replaces the other.
    if (data->closeAction) AddHideAction(data->closeAction);
    RefreshShow();
    UIWindowBase::ShowWindow(contextData);
    EnterAnimation([this] { enterAnimShowOver = true; });
}

void UIADSkipWindow::RefreshShow() {
    const bool tutorial = UIWindowGuard::IsInTutorial;
    // In the tutorial the free button is the only one of the three on show, so the player can
    // neither start a video nor close the window by hand.
    if (m_ADBtn) m_ADBtn->gameObject()->SetActive(!tutorial);
    if (m_CloseBtn) m_CloseBtn->gameObject()->SetActive(!tutorial);
    if (m_FreeBtn) m_FreeBtn->gameObject()->SetActive(tutorial);
    if (tutorial && m_Container) {
        const Engine::Vector2 size = m_Container->sizeDelta();
        m_Container->SetSizeDelta({size.x, size.y - TutorialShrink});
    }
    switch (data->type) {
        case 3:
            NativeBridge::DKHelper::SendCountingReport("enter_skip_order_wait", 0, "");
            PlayerHelper::AddTarDataCount(PlayerHelper::Add_OrderRefresh_SaveKey, 1);
            break;
        case 2:
            // For another area kind countDown keeps its value. A build that ends at 1000 with the
            // clock at 940 starts at 60.
            if (data->areaType == AreaType::Peeling || data->areaType == AreaType::Cutting)
                countDown = BuildOverTime(data->areaType, data->areaID) - TimeUtility::GetCurrentTimestamp();
            break;
        case 1:
            countDown = SaveHelper::GetSpeedUpPrepareRemainingTime();
            break;
        default:
            // An unknown type updates the display but skips the ad button report, as AdId has no
            // id for it.
            Tick();
            return;
    }
    NativeBridge::DKHelper::AdBtnShowReport(AdId(data->type), AreaId);
    Tick();
}

void UIADSkipWindow::EnterAnimation(std::function<void()> onComplete) {
    // The close button stays off until the animation has ended and the caller's onComplete has
    // run.
    SetBtnInteractable(false);
    Engine::Ref<UIADSkipWindow> self = this;
    DialogWindowBase::EnterAnimation([self, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        if (UIADSkipWindow* w = self.Get()) w->SetBtnInteractable(true);
    });
}

void UIADSkipWindow::OnUpdate(float, float pt) {
    // Adds up frame times until a second is reached: three frames of 0.4 make 1.2, so the third
    // one ticks.
    timer += pt;
    if (timer < 1.0f) return;
    timer = 0.0f;
    countDown -= 1;
    Tick();
}

void UIADSkipWindow::Tick() {
    // Zero still counts as time left, so 00:00 is shown for a second and the close comes at -1.
    if (countDown >= 0) {
        if (m_CountDownText) m_CountDownText->SetText(CountDownText(countDown));
        return;
    }
    // A close held back here is tried again at the next tick, since countDown stays below zero.
    // Once the building tutorial is no longer pending, the window closes within about a second.
    if (!isShown || BuildingTutorialPending() || IsClosing()) return;
    UIManager::I()->CloseWindow(WindowID::WindowID_ADSkip);
}

void UIADSkipWindow::ADBtnOnClick() {
    if (IsClosing() || !UIWindowGuard::CanClickBtn() || !data) return;
    // Keeps types for which VideoTag and AdId return empty strings away from ShowVideo.
    if (data->type < 1 || data->type > 3) return;
    ADManager::ShowVideo(VideoTag(data->type), AdId(data->type), AreaId, "Main", "-1");
}

void UIADSkipWindow::ADRewardAction() {
    // The reward of this window, once: a second video or a tap on the free button while closing is void.
    if (rewarded || !data) return;
    // Set before the reward is given, so a call that arrives while it is being handed out returns
    // at once.
    rewarded = true;
    switch (data->type) {
        case 3:
            NativeBridge::DKHelper::SendCountingReport("recruit_guests", 0, "");
            NativeBridge::AdjustHelper::SendReport("u3hse6");
            break;
        case 2:
            if (ProfitManager* profit = ProfitManager::I()) {
                // The area kind decides which unlock runs; a context with another kind unlocks
                // nothing, but the window still closes.
                if (data->areaType == AreaType::Peeling) profit->UnlockPeeling(data->areaID, true);
                if (data->areaType == AreaType::Cutting) profit->UnlockCutting(data->areaID, true);
            }
            NativeBridge::AdjustHelper::SendReport("r8nvb3");
            break;
        case 1:
            SaveHelper::StartSpeedUpPrepare(true);
            NativeBridge::AdjustHelper::SendReport("w5fqg8");
            break;
        default:
            break;
    }
    UIManager::I()->CloseWindow(WindowID::WindowID_ADSkip);
}

void UIADSkipWindow::CloseBtnOnClick() {
    if (!IsClosing() && UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(WindowID::WindowID_ADSkip);
}

void UIADSkipWindow::SetBtnInteractable(bool interactable) {
    if (m_CloseBtn) m_CloseBtn->SetInteractable(interactable);
}

void UIADSkipWindow::AddHideAction(std::function<void()> action) {
    if (!action) return;
    // Wraps the earlier action and the new one in a single function that runs them in the order
    // they were added. The earlier one is moved into the closure before hideAction is overwritten,
    // and may be empty, hence the test.
    hideAction = [before = std::move(hideAction), action = std::move(action)] {
        if (before) before();
        action();
    };
}

void UIADSkipWindow::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    // Takes the window out of the update list and the video actions, so neither calls into it
    // after it is destroyed. A tag added on awake needs its own line here.
    UpdateList::DeregisterUpdateableObject(this);
    if (ADManager* ads = ADManager::Find()) {
        ads->DeregisterVideoAction(SPEED_UP, this);
        ads->DeregisterVideoAction(MACHINE_BUILD, this);
    }
}

}  // namespace Brenlow::UI
