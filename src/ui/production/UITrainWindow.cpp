/*
 * Draws one train according to its saved state and turns the player's taps into train actions.
 * ShowWindow stores the area id, and RefreshShow looks the train up by it, switches everything off
 * and then shows what the state calls for. Train events lead back to RefreshShow, while Mineral
 * events go to RefreshOrderItem, which updates the existing order rows in place. While the train
 * travels, OnUpdate counts the seconds down locally from a start value taken from the server
 * clock. Order rows and reward cells are copies of hidden templates and are reused when hidden.
 */
#include "ui/production/UITrainWindow.h"

#include "config/MineralTrainOrderConfig.h"
#include "core/Debuger.h"
#include "core/ShownNumber.h"
#include "core/StringFormat.h"
#include "core/UpdateList.h"
#include "events/MMEventManager.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "events/window/CommonTipWindowContextData.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "platform/ADManager.h"
#include "platform/DKHelper.h"
#include "platform/TimeUtility.h"
#include "save/SystemDefine.h"
#include "save/TrainDetailInfo.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/TrainHelper.h"
#include "sim/TrainSkipAction.h"
#include "ui/area/TrainWindowContextData.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/TargetWindowShownEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/production/UILevelWindowBase.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

namespace {

// Takes a reference to an object or to a component, which is switched through its object. The if
// constexpr compiles just the branch that fits T. An empty reference is ignored, so callers need
// no test of their own.
template <class T>
void SetActive(const Engine::Ref<T>& ref, bool on) {
    if (!ref) return;
    if constexpr (std::is_same_v<T, Engine::GameObject>)
        ref->SetActive(on);
    else
        ref->gameObject()->SetActive(on);
}

UIMenuWindow* Hud() {
    UIManager* ui = UIManager::I();
    return ui ? ui->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu) : nullptr;
}

bool ClickAccepted() {
    return UIWindowGuard::CanClickBtn();
}

}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------------------

void UITrainWindow::SetWindowId() {
    windowID = WindowID::WindowID_Train;
    sortID = 1;
}

void UITrainWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UITrainWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    // These two listeners, the update registration and the hidden HUD are each undone in
    // BeforeDestroyWindow; anything added here needs its counterpart there.
    MMEventManager::AddListener<AnimEndEvent>(this);
    MMEventManager::AddListener<AnimStartEvent>(this);
    UpdateList::RegisterUpdateableObject(this);
    for (Engine::UI::Button* close : {m_CloseBtn.Get(), m_CloseBtn2.Get()})
        if (close) close->onClick().AddListener([this] { CloseBtnOnClick(); });
    if (m_GetBtn) m_GetBtn->onClick().AddListener([this] { GetBtnOnClick(); });
    if (m_SkipBtn) m_SkipBtn->onClick().AddListener([this] { SKipBtnOnClick(); });
    if (m_RewardBtn) m_RewardBtn->onClick().AddListener([this] { RewardBtnOnClick(); });
    if (m_ADBtn) m_ADBtn->onClick().AddListener([this] { ADBtnOnClick(); });
    // Measured before the banner height is added below. With a height of 900 and a banner of 100
    // the panel grows to 1000, but rectSizeY stays 900 and both slides use that.
    if (m_Container) {
        windowY = m_Container->anchoredPosition().y;
        rectSizeY = m_Container->rect().height;
    }
    SetActive(m_GiftEffect, false);
    // The order item and the prop item are templates for copying. They stay hidden, so only their
    // copies are seen.
    SetActive(m_TrainOrderItem, false);
    SetActive(m_PropItem, false);
    // The panel reaches down over the banner; the slide starts below the panel's own height.
    if (m_Container) {
        Engine::Vector2 size = m_Container->sizeDelta();
        size.y += static_cast<float>(ADManager::GetBannerHeight());
        m_Container->SetSizeDelta(size);
    }
    if (UIMenuWindow* hud = Hud()) hud->HideMenu(false, true, true);
}

void UITrainWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    // A null or differently typed record gives null here, and the window then closes just as it
    // does for an unknown train.
    auto* record = dynamic_cast<TrainWindowContextData*>(contextData.get());
    _info = record ? TrainHelper::GetTrainInfo(record->areaID) : nullptr;
    if (!_info) {
        Debuger::LogError(record
                              ? "WindowID_Train: no saved train " + record->areaID + "; it closes"
                              : std::string("WindowID_Train was opened without its train record; it closes"));
        UIWindowBase::ShowWindow(contextData);
        UIManager::I()->CloseWindow(WindowID::WindowID_Train);
        return;
    }
    // Has to be set before RefreshShow, which finds the train by this id.
    _areaID = record->areaID;
    // A reward that comes after the window has gone still skips this train's wait: the train windows hold
    // the tag as one owner, each replacing the last one's action.
    static const char trainWindows = 0;
    // The address of the static char is the owner key, shared by all instances. The lambda copies
    // the area id and does not capture this, so it stays valid after the window is destroyed; that
    // is why BeforeDestroyWindow leaves it registered.
    if (ADManager* ads = ADManager::I())
        ads->RegistVideoAction(VideoTag, &trainWindows, [areaID = _areaID] { ADRewardAction(areaID); });
    RefreshShow();
    // RefreshShow fills the reward cells in the Free state alone; this call fills them whatever
    // state the train is opened in.
    RefreshReward();
    UIWindowBase::ShowWindow(contextData);
    EnterAnimation([this] { OnEntered(); });
}

void UITrainWindow::OnEntered() {
    // Runs once the slide has ended, so the tutorial is told of the window when it stands in its
    // final place.
    if (SystemDefine::HasTutorial(TutorialStep::Tul_21))
        MMEventManager::TriggerEvent(TargetWindowShownEvent{AreaType::Train});
}

void UITrainWindow::EnterAnimation(std::function<void()> onComplete) {
    const bool lockClose = UIWindowGuard::IsInTutorial;
    if (lockClose) SetCloseButtonsInteractable(false);
    // The tween is kept so that QuitAnimation can stop it. onComplete runs first, then the close
    // buttons come back if this call had locked them.
    enterTwn = BottomSlide::In(m_Container.Get(), windowY, rectSizeY, Engine::Ease::Flash,
                               [this, lockClose, onComplete = std::move(onComplete)] {
                                   if (onComplete) onComplete();
                                   if (lockClose) SetCloseButtonsInteractable(true);
                               });
}

void UITrainWindow::QuitAnimation(std::function<void()> onComplete) {
    // A window closed while still sliding in would otherwise have two tweens moving the same
    // container.
    enterTwn.Kill();
    BottomSlide::Out(m_Container.Get(), rectSizeY, Engine::Ease::Flash, std::move(onComplete));
}

void UITrainWindow::HideWindow(std::function<void()> action) {
    // The base hide and the destruction wait for the end of the slide, since the panel has to
    // exist until then. The lambda is mutable so that action can be moved on instead of copied.
    QuitAnimation([this, action = std::move(action)]() mutable {
        UIWindowBase::HideWindow(std::move(action));
        DestroyWindow();
    });
}

void UITrainWindow::HideWindowDirectly() {
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

void UITrainWindow::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    MMEventManager::RemoveListener<AnimEndEvent>(this);
    MMEventManager::RemoveListener<AnimStartEvent>(this);
    UpdateList::DeregisterUpdateableObject(this);
    if (UIMenuWindow* hud = Hud()) hud->ShowMenu();
}

void UITrainWindow::SetCloseButtonsInteractable(bool on) {
    for (Engine::UI::Button* close : {m_CloseBtn.Get(), m_CloseBtn2.Get()})
        if (close) close->SetInteractable(on);
}

Engine::UI::RectTransform* UITrainWindow::GetRewardRT() const {
    return m_DownBG ? m_DownBG->rectTransform() : nullptr;
}

// ---- Drawing ----------------------------------------------------------------------------------------------

void UITrainWindow::RefreshShow() {
    // Looked up again on each draw, so the pointer and the state behind it are current.
    _info = TrainHelper::GetTrainInfo(_areaID);
    // Starting with everything off lets each case below name just what it shows. Clearing
    // needCountDown stops OnUpdate from ticking until a travelling state sets it again.
    DisableAll();
    needCountDown = false;
    if (!_info) {
        Debuger::LogError("WindowID_Train: no saved train " + _areaID + " to draw");
        return;
    }
    switch (_info->animState) {
        case TrainAnimState::Free:
            SetActive(m_GetBtn, true);
            SetActive(m_RequireRoot, true);
            SetOrderItem();
            RefreshReward();
            break;
        case TrainAnimState::Leave:
            SetCountDownTime();
            // Ticking at once writes the text without waiting a second, and it also takes one
            // second off: 90 seconds left appear as 00:01:29.
            Tick();
            needCountDown = true;
            if (m_WaitLabel)
                m_WaitLabel->SetText(LangTextManager::GetText(LangTextKey::ui_mine_text_train_departure));
            SetActive(m_WaitLabel, true);
            SetActive(m_LeaveLabel, true);
            SetActive(m_CountDownText, true);
            break;
        case TrainAnimState::WaitForback:
            SetCountDownTime();
            Tick();
            needCountDown = true;
            SetActive(m_LeaveLabel, true);
            SetActive(m_CountDownText, true);
            if (countDown <= 0) break;  // due back: no hurrying
            // One way to hurry is offered at a time: a count above zero for this ad today gives
            // the skip button with its price, a count of zero gives the video button.
            if (PlayerHelper::GetTarVideoTodayCount(VideoAdID) > 0) {
                SetActive(m_SkipBtn, true);
                // The Tick above ran while the button was still off and so skipped the price,
                // which is why it is written here.
                RefreshSkipTextShow();
            } else {
                SetActive(m_ADBtn, true);
                // Reported on each redraw that shows the button, not once per window.
                NativeBridge::DKHelper::AdBtnShowReport(VideoAdID, ToString(WindowID::WindowID_Train));
            }
            break;
        case TrainAnimState::Back:
            if (m_WaitLabel)
                m_WaitLabel->SetText(LangTextManager::GetText(LangTextKey::ui_mine_text_train_arrival));
            SetActive(m_WaitLabel, true);
            SetActive(m_RewardLabel, true);
            break;
        case TrainAnimState::Reward:
            SetActive(m_RewardBtn, true);
            SetActive(m_RewardLabel, true);
            SetActive(m_GiftEffect, true);
            break;
        default:
            break;
    }
}

void UITrainWindow::DisableAll() {
    SetActive(m_GetBtn, false);
    SetActive(m_ADBtn, false);
    SetActive(m_SkipBtn, false);
    SetActive(m_RewardBtn, false);
    SetActive(m_LeaveLabel, false);
    SetActive(m_RewardLabel, false);
    SetActive(m_WaitLabel, false);
    SetActive(m_CountDownText, false);
    SetActive(m_GiftEffect, false);
    SetActive(m_RequireRoot, false);
    // Hiding a row also returns it to the pool, as GetTrainOrderItem hands out hidden rows. The
    // reward cells are left alone and stay visible through a redraw.
    for (const Engine::Ref<TrainOrderItem>& row : _orderList) SetActive(row, false);
}

// Hands out the first hidden row, or a new copy of the template when all are in use. It relies on
// DisableAll having hidden the rows first; otherwise each redraw would add more copies. Null means
// the template, its parent or the component on the copy is missing.
TrainOrderItem* UITrainWindow::GetTrainOrderItem() {
    for (const Engine::Ref<TrainOrderItem>& row : _orderList)
        if (row && !row->gameObject()->activeSelf()) {
            row->gameObject()->SetActive(true);
            return row.Get();
        }
    if (!m_TrainOrderItem || !m_RequireRoot) return nullptr;
    Engine::GameObject* copy =
        Engine::Object::Instantiate(m_TrainOrderItem->gameObject(), m_RequireRoot.Get());
    auto* row = copy ? copy->GetComponent<TrainOrderItem>() : nullptr;
    if (!row) return nullptr;
    // The copy comes from a hidden template, so it has to be switched on.
    copy->SetActive(true);
    _orderList.emplace_back(row);
    return row;
}

void UITrainWindow::SetOrderItem() {
    // Needs a valid _info and hidden rows; RefreshShow sees to both before calling.
    for (const TrainOrderInfo& line : _info->props) {
        TrainOrderItem* row = GetTrainOrderItem();
        if (!row) return;
        row->Init(line.propID, line.curValue, line.maxValue);
        if (TrainHelper::HasAnyCaveMoveToTrain(_areaID, line.propID))
            row->ShowAnim();
        else
            row->HideAnim();
    }
}

// Finds each row by its prop id and changes only its numbers and animation, so the rows keep their
// places. Afterwards noneMoveToOrder tells whether the get button may send for ore again.
void UITrainWindow::RefreshOrderItem() {
    _info = TrainHelper::GetTrainInfo(_areaID);
    if (!_info) return;
    bool anyOnTheWay = false;
    for (const TrainOrderInfo& line : _info->props) {
        TrainOrderItem* row = nullptr;
        for (const Engine::Ref<TrainOrderItem>& r : _orderList)
            if (r && r->PropID() == line.propID) row = r.Get();
        if (!row) continue;
        row->RefreshData(line.curValue, line.maxValue);
        if (TrainHelper::HasAnyCaveMoveToTrain(_areaID, line.propID)) {
            row->ShowAnim();
            anyOnTheWay = true;
        } else {
            row->HideAnim();
        }
    }
    noneMoveToOrder = !anyOnTheWay;
}

PropItem* UITrainWindow::GetPropItem(int propID) {
    // A cell already showing this prop is taken first, then a hidden one, then a new copy. In the
    // Free state opening the window fills the rewards twice, and the first search keeps the second
    // pass from adding duplicates.
    for (const Engine::Ref<PropItem>& cell : _rewardList)
        if (cell && cell->PropID() == propID) {
            cell->gameObject()->SetActive(true);
            return cell.Get();
        }
    for (const Engine::Ref<PropItem>& cell : _rewardList)
        if (cell && !cell->gameObject()->activeSelf()) {
            cell->gameObject()->SetActive(true);
            return cell.Get();
        }
    if (!m_PropItem || !m_RewardRoot) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(m_PropItem->gameObject(), m_RewardRoot.Get());
    auto* cell = copy ? copy->GetComponent<PropItem>() : nullptr;
    if (!cell) return nullptr;
    copy->SetActive(true);
    _rewardList.emplace_back(cell);
    return cell;
}

void UITrainWindow::RefreshReward() {
    if (!_info) return;
    const MineralTrainOrderConfig* order = TrainHelper::GetMineralOrderConfig(_info->orderID);
    // With no config for the order the cells stay as they were.
    if (!order) return;
    for (const IntTypeKey& reward : order->rewardInfos)
        if (PropItem* cell = GetPropItem(reward.type))
            cell->SetInfo(reward.type, ShownNumber::Count(reward.value));
}

// ---- Countdown --------------------------------------------------------------------------------------------

void UITrainWindow::SetCountDownTime() {
    // Whole seconds until the return, the fraction dropped: 5900 ms gives 5. The value can be
    // negative once the time has passed; Tick brings it back to 0.
    countDown = _info ? _info->backTime.MillisecondsSince(TimeUtility::GetCurrentServerTime()) / 1000 : 0;
}

void UITrainWindow::Tick() {
    // Counts first and then writes the text. From 3725 it goes to 3724, which is 1 hour, 2 minutes
    // and 4 seconds, shown as 01:02:04. Below zero it is held at 0 and shows 00:00:00.
    --countDown;
    if (countDown < 0) {
        countDown = 0;
        if (m_CountDownText) m_CountDownText->SetText("00:00:00");
    } else if (m_CountDownText) {
        const int64_t hours = countDown / 3600;
        const int64_t minutes = (countDown - hours * 3600) / 60;
        m_CountDownText->SetText(
            StringFormat::Format("{0:00}:{1:00}:{2:00}", hours, minutes, countDown % 60));
    }
    // The price is asked for again on each tick, so the button keeps up if the cost changes during
    // the wait.
    if (m_SkipBtn && m_SkipBtn->gameObject()->activeSelf()) RefreshSkipTextShow();
    // Back any moment now: nothing is left to hurry, by video or diamonds, until the rules bring it in.
    if (countDown == 0 && _info && _info->animState == TrainAnimState::WaitForback) {
        SetActive(m_ADBtn, false);
        SetActive(m_SkipBtn, false);
    }
}

void UITrainWindow::OnUpdate(float /*at*/, float pt) {
    if (!needCountDown) return;
    timer += pt;
    if (timer < 1.0f) return;
    // The part beyond a full second is dropped, so the local count can lag a little; the next
    // RefreshShow sets it right from the server clock.
    timer = 0.0f;
    Tick();
}

BigNum UITrainWindow::GetSkipCost() const {
    // Comes from the same query that SKipBtnOnClick makes before paying.
    return TrainSkipAction::Query(_areaID).price;
}

void UITrainWindow::RefreshSkipTextShow() {
    if (m_SkipNumText) m_SkipNumText->SetText(ShownNumber::OfText(GetSkipCost().ToValueStr()));
}

// ---- Buttons ----------------------------------------------------------------------------------------------

void UITrainWindow::CloseBtnOnClick() {
    if (ClickAccepted()) UIManager::I()->CloseWindow(WindowID::WindowID_Train);
}

void UITrainWindow::GetBtnOnClick() {
    // While ore is on its way noneMoveToOrder is false, so a second tap sends nothing more.
    if (!ClickAccepted() || !noneMoveToOrder || !_info) return;
    std::vector<int> wanted;
    // A line counts when it is still short and the mineral is at hand: 3 of 10 qualifies, 10 of 10
    // does not. The ids are collected first because the requests below can make RefreshOrderItem
    // replace _info, which must not happen in the middle of this loop.
    for (const TrainOrderInfo& line : _info->props)
        if (line.curValue < line.maxValue && MineralCaveHelper::HasTarMineral(line.propID))
            wanted.push_back(line.propID);
    if (wanted.empty()) {
        auto tip = std::make_shared<NormalTipWindowContextData>();
        tip->tipStr = LangTextManager::GetText(LangTextKey::ui_mine_text_ore_insufficient);
        ShowWindowData data;
        data.contextData = tip;
        UIManager::I()->ShowWindow(WindowID::WindowID_NormalTip, data);
        return;
    }
    // Set before the requests, because a redraw during them works the flag out from the real
    // movements; setting it afterwards would overwrite that result.
    noneMoveToOrder = false;
    const std::string areaID = _areaID;  // the carts' requests redraw this window on the way
    for (int propID : wanted) TrainHelper::GetOrderItem(areaID, propID);
}

void UITrainWindow::SKipBtnOnClick() {
    if (!ClickAccepted() || !_info) return;
    // The train may have come back since the window drew the button: then there is nothing to pay for.
    const ActionQuote quote = TrainSkipAction::Query(_areaID);
    // A skip no longer on offer is not a lack of gems, so the window is redrawn and no tip
    // appears.
    if (quote.refusal == ActionRefusal::NotOffered) {
        RefreshShow();
        return;
    }
    // On success nothing is left to do here. A false result is shown to the player as too few
    // gems.
    if (TrainSkipAction::Execute(_areaID)) return;
    auto tip = std::make_shared<CommonTipWindowContextData>();
    tip->commonTipStyle = CommonTipStyle::Default;
    tip->title = LangTextManager::GetText(LangTextKey::ui_GE_title_tip);
    tip->content = LangTextManager::GetText(LangTextKey::ui_GE_text_insufficient_gem);
    tip->buttonText = LangTextManager::GetText(LangTextKey::ui_GE_text_confirm);
    ShowWindowData data;
    data.contextData = tip;
    UIManager::I()->ShowWindow(WindowID::WindowID_CommonTip, data);
}

void UITrainWindow::ADBtnOnClick() {
    if (!ClickAccepted()) return;
    // Only starts the video; the wait is skipped later by the action ShowWindow registered under
    // the same tag.
    ADManager::ShowVideo(VideoTag, VideoAdID, ToString(WindowID::WindowID_Train), "Main", "-1");
}

void UITrainWindow::RewardBtnOnClick() {
    if (!ClickAccepted()) return;
    // The cells are hidden before the claim. Should the claim bring a redraw with the next order,
    // GetPropItem can reuse them, and hiding them afterwards would blank the new rewards.
    for (const Engine::Ref<PropItem>& cell : _rewardList) SetActive(cell, false);
    TrainHelper::GetTrainOrderReward(_areaID, true);
}

// Called from the registered video action with just the train's id, so it must not depend on a
// living window.
void UITrainWindow::ADRewardAction(const std::string& trainAreaID) {
    TrainSkipAction::ExecuteVideo(trainAreaID);
}

// ---- Events -----------------------------------------------------------------------------------------------

void UITrainWindow::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType == UIAnimType::Train) {
        const auto* c = dynamic_cast<const TrainAnimContext*>(e.context.get());
        // Events of other trains are ignored, as this window draws a single one.
        if (c && c->areaID == _areaID) RefreshShow();
    } else if (e.animType == UIAnimType::Mineral) {
        const auto* c = dynamic_cast<const MineralAnimContext*>(e.context.get());
        // Mineral events are not matched to this train; the refresh reads this train's own lines,
        // so one meant for another changes nothing wrongly.
        if (c && c->state != MineralCaveAnimState::Free) RefreshOrderItem();
    }
}

// End events need no redraw here, since the state changes are picked up from the start events.
void UITrainWindow::OnMMEvent(const AnimEndEvent& /*e*/) {}

}  // namespace Brenlow::UI
