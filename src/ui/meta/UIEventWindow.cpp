/*
 * Offers the reward of a live event for a rewarded video or for diamonds. ShowWindow takes the
 * record, and RefreshShow uses its id to find the saved event and its config row, then sets up the
 * visitor, the texts and one of the two pay buttons. Both ways of paying meet in ADRewardAction,
 * which reads useAD to tell them apart, so each click handler sets that flag first. A taken or
 * declined offer closes the window, and for the buyer the hide action then sets the porters moving
 * again.
 */
#include "ui/meta/UIEventWindow.h"

#include <charconv>

#include "config/ConfigManager.h"
#include "config/EventConfig.h"
#include "core/Debuger.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/math/ColorUtility.h"
#include "events/AnimStartEvent.h"
#include "events/anim/PorterAnimContext.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "platform/ADManager.h"
#include "platform/DKHelper.h"
#include "save/SaveInfoManager.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/SpecialEventAction.h"
#include "ui/framework/MenuTipManager.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/MetaWidgets.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

using NativeBridge::DKHelper;

namespace {

using MetaWidgets::SetActive;
using MetaWidgets::SetText;

// Yields an empty string for a missing row or an index past its end: index 3 of a row with three
// entries gives "".
std::string Info(const EventConfig* config, size_t i) {
    return config && i < config->eventInfos.size() ? config->eventInfos[i] : std::string();
}

// The texts of each kind of event.
struct Kind {
    const char* title;
    const char* line;
    const char* profit;  // the HUD tip of the gold, none for the growth
};

// Null means the type has no offer here, and callers also use that as their test for a supported
// type. The entries are static, so the returned pointer stays valid.
const Kind* KindOf(UIEventType type) {
    static const Kind sponsor{LangTextKey::ui_Event_title_shark, LangTextKey::ui_Event_text_shark01,
                              LangTextKey::ui_Event_text_shark_profit};
    static const Kind buyer{LangTextKey::ui_Event_title_pig, LangTextKey::ui_Event_text_pig01,
                            LangTextKey::ui_Event_text_pig_profit};
    static const Kind growth{LangTextKey::ui_Event_title_instantgrow,
                             LangTextKey::ui_Event_text_instantgrow01, nullptr};
    switch (type) {
        case UIEventType::richsponsor:
            return &sponsor;
        case UIEventType::bossbuyall:
            return &buyer;
        case UIEventType::instantgrow:
            return &growth;
        default:
            return nullptr;
    }
}

}  // namespace

void UIEventWindow::SetWindowId() {
    windowID = WindowID::WindowID_Event;
    sortID = 3;
}

void UIEventWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UIEventWindow::InitWindowOnAwake() {
    DialogWindowBase::InitWindowOnAwake();
    if (auto* b = m_ADBtn.Get()) b->onClick().AddListener([this] { ADBtnOnClick(); });
    if (auto* b = m_CloseBtn.Get()) b->onClick().AddListener([this] { CloseBtnOnClick(); });
    if (auto* b = m_SkipBtn.Get()) b->onClick().AddListener([this] { SKipBtnOnClick(); });
    SetActive(m_GrowBG.Get(), false);
    if (ADManager* ads = ADManager::I()) ads->RegistVideoAction(VideoTag, this, [this] { ADRewardAction(); });
}

void UIEventWindow::BeforeDestroyWindow() {
    DialogWindowBase::BeforeDestroyWindow();
    if (ADManager* ads = ADManager::Find()) ads->DeregisterVideoAction(VideoTag, this);
}

void UIEventWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    // Switched off before the record is checked, so the back key is already dead during the
    // pop-in.
    SetEscapeValid(false);
    data = std::dynamic_pointer_cast<EventWindowContextData>(contextData);
    // Must come before RefreshShow: PlayLoop starts no clip unless the window is already active in
    // the hierarchy.
    UIWindowBase::ShowWindow(std::move(contextData));
    if (!data) {
        Debuger::LogError("UIEventWindow opened without an EventWindowContextData");
        return;
    }
    RefreshShow();
    // The back key stays off for as long as the window is shown.
    EnterAnimation([] { SetEscapeValid(false); });
}

// Switches the graphic on and loops the clip on track 0. An empty skin name keeps the skin it has.
// If the window is not active in the hierarchy, the graphic is switched on but its skin and clip
// are left alone; a clip the skeleton lacks is logged.
void UIEventWindow::PlayLoop(Engine::UI::SkeletonGraphic* graphic, const std::string& skin,
                             const std::string& clip) {
    if (!graphic) return;
    SetActive(graphic, true);
    if (!gameObject()->activeInHierarchy()) return;
    if (!skin.empty()) graphic->SetSkin(skin);
    if (auto* state = graphic->state(); state && graphic->HasAnimation(clip)) {
        state->SetAnimation(0, clip, true);
    } else {
        Debuger::LogError("UIEventWindow: the skeleton has no clip " + clip);
    }
}

void UIEventWindow::RefreshShow() {
    // Both visitors go off first, so a window shown again for another kind does not keep the
    // earlier one on screen.
    SetActive(jiangyuAnim.Get(), false);
    SetActive(skeleton.Get(), false);
    // The row is found through the saved event, not through the record, so an event that has ended
    // in the meantime gives no row. That is logged, and the code below runs on with a null
    // _config.
    const EventDetailInfo* live = SaveInfoManager::I()->GetEventDetialInfo(data->id);
    _config = live ? ConfigManager::I()->GetEventConfig(live->eventID) : nullptr;
    if (!_config) Debuger::LogError("UIEventWindow: no live event or row for " + data->id);
    // The fourth entry of the row's eventInfos is the daily video limit of this kind.
    const int limit = MetaWidgets::IntOrZero(Info(_config, 3));
    cost = SpecialEventAction::QuerySkip(_config).price;
    SetText(m_SkipBtnText.Get(), cost.ToString());
    RefreshText();
    if (KindOf(data->type)) ADID = SpecialEventAction::VideoID(data->type);
    switch (data->type) {
        case UIEventType::richsponsor:
        case UIEventType::bossbuyall: {
            SetActive(m_CoinText.Get(), true);
            SetText(m_CoinText.Get(), "+" + data->coinNum.ToString());
            // The visitor's skin is named after its clip.
            const char* clip = data->type == UIEventType::richsponsor ? "shayu" : "zhu";
            PlayLoop(skeleton.Get(), clip, clip);
            // Set for the buyer alone, and it runs after either outcome, since taking and
            // declining both close the window.
            if (data->type == UIEventType::bossbuyall) hideAction = &UIEventWindow::RestartPorters;
            break;
        }
        case UIEventType::instantgrow:
            SetActive(m_CoinText.Get(), false);
            PlayLoop(jiangyuAnim.Get(), "", "animation");
            break;
        default:
            break;
    }
    // Strictly below the limit: with a limit of 3 the video is offered after 0, 1 or 2 videos
    // today, and from the third on the diamond button takes its place. Exactly one of the two
    // buttons is visible.
    const bool video = PlayerHelper::GetTarVideoTodayCount(ADID) < limit;
    if (video) DKHelper::AdBtnShowReport(ADID, "WindowID_Event");
    SetActive(m_ADBtn.Get(), video);
    SetActive(m_SkipBtn.Get(), !video);
}

void UIEventWindow::RefreshText() {
    DialogWindowBase::RefreshText();
    const Kind* kind = data ? KindOf(data->type) : nullptr;
    if (!kind) return;
    SetText(m_TitleText.Get(), LangTextManager::GetText(kind->title));
    SetText(m_DialogText.Get(), LangTextManager::GetText(kind->line));
}

void UIEventWindow::ADBtnOnClick() {
    if (IsClosing() || !data || !UIWindowGuard::CanClickBtn()) return;
    if (!KindOf(data->type)) return;
    // Must be set before the video starts, because ADRewardAction reads it when the reward comes
    // back.
    useAD = true;
    ADManager::ShowVideo(VideoTag, SpecialEventAction::VideoID(data->type), "WindowID_Event", "Main", "-1");
}

void UIEventWindow::SKipBtnOnClick() {
    if (IsClosing() || !data || !UIWindowGuard::CanClickBtn()) return;
    // Queried again at the tap, as the balance may have changed since RefreshShow wrote the price
    // on the button.
    if (!SpecialEventAction::QuerySkip(_config).CanDo()) return;
    useAD = false;
    ADRewardAction();
}

// The common end of both ways to pay: the registered video action calls it, and so does the
// diamond button. Take does the work; if it reports nothing done, the window stays open without a
// tip.
void UIEventWindow::ADRewardAction() {
    if (IsClosing() || !data) return;
    const SpecialEventAction::Taken taken =
        SpecialEventAction::Take(data->id, _config, data->type, data->coinNum, useAD);
    if (!taken.done) return;
    static const Engine::Color kGoldTip = Engine::Color::FromRGB(0xFFD400);
    const Kind* kind = KindOf(data->type);
    // The growth has no profit text, so it closes without a gold tip.
    if (kind && kind->profit)
        MenuTipManager::AddTip(LangTextManager::GetText(kind->profit), data->coinNum.ToString(), kGoldTip);
    UIManager::I()->CloseWindow(windowID);
}

void UIEventWindow::CloseBtnOnClick() {
    if (IsClosing() || !data || !UIWindowGuard::CanClickBtn()) return;
    // Ends the event before the window closes; nothing is charged or granted here.
    SpecialEventAction::Decline(data->id);
    UIManager::I()->CloseWindow(windowID);
}

void UIEventWindow::RestartPorters() {
    PorterInfoSet* porters = SaveInfoManager::I()->PorterInfo_Save();
    if (!porters) return;
    // Iterates by reference because detailInfo points at the porter entry in the save itself; with
    // a copy it would dangle after each pass. Each porter gets a context of its own.
    for (auto& [areaID, porter] : *porters) {
        auto context = std::make_shared<PorterAnimContext>();
        context->type = PorterAnimType::StartMove;
        context->detailInfo = &porter;
        context->areaID = porter.areaID;
        AnimStartEvent::Trigger(UIAnimType::Porter, context);
    }
}

}  // namespace Brenlow::UI
