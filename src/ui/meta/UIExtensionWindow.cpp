/*
 * Shows what the next level of the site costs and requires, and starts the extension on confirm.
 * ShowWindow stores the current level and the row of the next one; RefreshShow then compares that
 * row with the player's stocks, and OnUpdate repeats this about once a second while the window
 * lives. The two checks share _canLvUp, which ends up as the state of the confirm button. The
 * confirm itself does not rely on that flag but asks ExtensionAction again. The window fades in
 * and out, with the back key off during each fade.
 */
#include "ui/meta/UIExtensionWindow.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "config/ConfigManager.h"
#include "core/BigNum.h"
#include "core/Debuger.h"
#include "core/ShownNumber.h"
#include "core/StringFormat.h"
#include "core/UpdateList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "events/EventRegister.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "save/SaveInfoManager.h"
#include "sim/ExtensionAction.h"
#include "sim/ManagerHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/hud/UIMenuWindow.h"

namespace Brenlow::UI {

namespace {

std::string Red(const std::string& text) {
    return "<color=red>" + text + "</color>";
}

// Accepts the text only if all of it is one number: "12" passes, while "", "12a" and a value too
// large for 64 bits fail. Callers must test the result and not out, since "12a" returns false with
// 12 already written.
bool ParseInt(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

void UIExtensionWindow::SetWindowId() {
    windowID = WindowID::WindowID_Extension;
    sortID = 1;
}

void UIExtensionWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

void UIExtensionWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_CloseBtn) m_CloseBtn->onClick().AddListener([this] { CloseBtnOnClick(); });
    if (m_ConfirmBtn) m_ConfirmBtn->onClick().AddListener([this] { ConfirmBtnOnClick(); });
    // The flag keeps the top bar from being placed a second time if this method runs again on the
    // same window.
    if (m_TopRoot && !placedBelowNotch) {
        placedBelowNotch = true;
        PlaceBelowNotch(m_TopRoot.Get());
    }
    // Both lists hold this window by raw pointer, so BeforeDestroyWindow has to undo the two
    // registrations.
    UpdateList::RegisterUpdateableObject(this);
    EventRegister::MMEventStartListening<PropChangeEvent>(this);
}

void UIExtensionWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    _level = PlayerHelper::GetProgressionLevel();
    // Read once per showing; the periodic refresh goes on comparing against this row.
    _config = ConfigManager::I()->GetProgressionConfig(_level + 1);
    // Everything starts hidden here because RefreshShow does not hide single rows or cells, and a
    // reused window could still show those of an earlier level.
    HideAll();
    ShowMap(_level);
    UIWindowBase::ShowWindow(std::move(contextData));
    RefreshShow();
    // Sizes are fitted after RefreshShow has filled in the texts.
    for (auto& fitter : fitterList)
        if (fitter) fitter->FitSize();
    EnterAnimation({});
}

void UIExtensionWindow::HideAll() {
    for (ConditionItem* row : {require1.Get(), require2.Get()})
        if (row) row->gameObject()->SetActive(false);
    for (IconNumItem* cell :
         {gold.Get(), peeledLog.Get(), diamond.Get(), fame.Get(), plank.Get(), strip.Get()})
        if (cell) cell->gameObject()->SetActive(false);
}

void UIExtensionWindow::ShowMap(int level) {
    for (auto& picture : mapList)
        if (picture) picture->gameObject()->SetActive(false);
    // Needed before the clamp, whose result is undefined when its upper bound, here 0, lies below
    // the lower bound 1.
    if (mapList.empty()) return;
    // Levels count from 1 and pictures from 0. With three pictures, level 2 gives index 1, level 5
    // stays on the last one at index 2, and level 0 gives index 0.
    const int index = std::clamp(level, 1, static_cast<int>(mapList.size())) - 1;
    if (mapList[index]) mapList[index]->gameObject()->SetActive(true);
}

void UIExtensionWindow::RefreshText() {
    UIWindowBase::RefreshText();
    if (m_TopInfo) m_TopInfo->RefreshShow(true);
}

void UIExtensionWindow::RefreshShow() {
    RefreshText();
    // Covers both a missing row and a row that is not above the current level. In either case the
    // locked panel replaces the costs, and the checks below, which use _config without testing it,
    // are not reached.
    const bool nextExists = _config && _level < _config->level;
    if (m_Costs) m_Costs->SetActive(nextExists);
    if (m_Locked) m_Locked->SetActive(!nextExists);
    if (m_ConfirmBtn) m_ConfirmBtn->gameObject()->SetActive(nextExists);
    if (!nextExists) return;
    // Has to be reset before the checks, since they can only lower it; otherwise one shortage
    // would keep the button off after the stock is filled up.
    _canLvUp = true;
    CheckCondition();
    CheckCost();
    if (m_ConfirmBtn) m_ConfirmBtn->SetInteractable(_canLvUp);
}

// Looks at the first condition alone, and only if its key is "porter"; otherwise it counts as met
// and the row stays hidden. An unmet condition colours the name and the number red and clears
// _canLvUp.
bool UIExtensionWindow::CheckCondition() {
    if (_config->upgradeCondition.empty() || _config->upgradeCondition[0].key != "porter") return true;
    if (require1) require1->gameObject()->SetActive(true);
    const std::string& value = _config->upgradeCondition[0].value;
    int64_t need = 0;
    ParseInt(value, need);
    const std::string format = LangTextManager::GetText(LangTextKey::ui_progress_condition_01);
    const std::string porter = LangTextManager::GetText(LangTextKey::ui_GE_name_carrier);
    bool met = PlayerHelper::CheckCondition(*_config);
    if (!met) _canLvUp = false;
    if (require1)
        require1->SetInfo(met ? StringFormat::Format(format, porter, value)
                              : StringFormat::Format(format, Red(porter), Red(value)),
                          met);
    return met;
}

bool UIExtensionWindow::CheckCost() {
    bool covered = true;
    for (const StringKeyValue& price : _config->upgradePrice) {
        int64_t propID = 0;
        // A price whose key is not a number is left out and does not hold the confirm back.
        if (!ParseInt(price.key, propID)) continue;
        IconNumItem* cell = nullptr;
        std::string text;
        bool shortOf = false;
        switch (propID) {
            case PropsHelper::PROPID_GOLD:
            case PropsHelper::PROPID_DIAMOND: {
                const bool isGold = propID == PropsHelper::PROPID_GOLD;
                const BigNum have = isGold ? PropsHelper::GetGoldNum() : PropsHelper::GetDiamondNum();
                const BigNum need{std::string_view(price.value)};
                // Having exactly the price is enough: 500 of 500 is covered, 499 of 500 is short,
                // turns the text red and clears _canLvUp. Gold and diamonds are compared as
                // BigNum, the goods below as 64-bit integers.
                shortOf = need > have;
                text = have.ToString() + "/" + need.ToString();
                cell = isGold ? gold.Get() : diamond.Get();
                break;
            }
            case PropsHelper::PROPID_FAME:
            case PropsHelper::PROPID_PEELEDLOG:
            case PropsHelper::PROPID_WOOD_PLANK:
            case PropsHelper::PROPID_WOOD_STRIP: {
                int64_t need = 0;
                ParseInt(price.value, need);
                const int64_t have = propID == PropsHelper::PROPID_FAME
                                         ? PropsHelper::GetFame()
                                         : PlayerHelper::StoredGoods(static_cast<int>(propID));
                shortOf = need > have;
                text = ShownNumber::Count(have) + "/" + ShownNumber::Count(need);
                cell = propID == PropsHelper::PROPID_FAME         ? fame.Get()
                       : propID == PropsHelper::PROPID_PEELEDLOG  ? peeledLog.Get()
                       : propID == PropsHelper::PROPID_WOOD_PLANK ? plank.Get()
                                                                  : strip.Get();
                break;
            }
            case PropsHelper::PROPID_MANAGER_TICKET:
                // No cell of its own: it only holds the confirm back.
                shortOf = !PropsHelper::CheckPrice(static_cast<int>(propID), price.value);
                break;
            default:
                // Leaves the switch and this pass of the loop, so an unknown prop neither blocks
                // the confirm nor shows a cell.
                continue;
        }
        if (shortOf) {
            text = Red(text);
            _canLvUp = false;
            covered = false;
        }
        if (cell) cell->SetInfo(text);
    }
    return covered;
}

void UIExtensionWindow::OnUpdate(float /*at*/, float pt) {
    timer += pt;
    // Steps of 0.4 add up to 0.4, 0.8 and 1.2, so the third one refreshes. The timer restarts at
    // zero and drops the extra 0.2.
    if (timer <= 1.0f) return;
    timer = 0.0f;
    RefreshShow();
}

// Updates the top bar at once for the three props it shows; the price cells and the confirm button
// follow with the next timed refresh.
void UIExtensionWindow::OnMMEvent(const PropChangeEvent& e) {
    if (!m_TopInfo) return;
    switch (e.EventType) {
        case PropChangeType::Gold:
            m_TopInfo->RefreshGoldShow();
            break;
        case PropChangeType::Diamond:
            m_TopInfo->RefreshDiamondShow();
            break;
        case PropChangeType::Fame:
            m_TopInfo->RefreshFameShow();
            break;
        default:
            break;
    }
}

void UIExtensionWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(WindowID::WindowID_Extension);
}

void UIExtensionWindow::ConfirmBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn()) return;
    const ExtensionAction::Quote quote = ExtensionAction::Query();
    if (!quote.next) return;
    // Reached when the stock no longer covers the price at the tap, for example after goods were
    // used since the last refresh. The player gets a tip and the window stays open.
    if (!quote.costCovered) {
        auto tip = std::make_shared<NormalTipWindowContextData>();
        tip->tipStr = LangTextManager::GetText(LangTextKey::ui_progress_desc_cantbuild);
        ShowWindowData data;
        data.contextData = tip;
        UIManager::I()->ShowWindow(WindowID::WindowID_NormalTip, data);
        return;
    }
    // Captures nothing from this window, so the callback stays valid even if the window is gone
    // when it runs.
    ExtensionAction::Execute([](int level) {
        UIManager* ui = UIManager::I();
        if (UIMenuWindow* hud = ui->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu))
            hud->RefreshBtnShow();
        UIOutManager::I()->CompleteLvTul(level - 1);
        ui->HideAllShownWindow(true);
    });
}

// Ends a running fade, then holds the back key off until the new one completes. Without a canvas
// group the completion runs at once, inside this call, so hiding still reaches its end.
void UIExtensionWindow::Fade(float from, float to, std::function<void()> onComplete) {
    fade.Kill();
    SetEscapeValid(false);
    Engine::UI::CanvasGroup* group = m_CanvasGroup();
    auto end = [onComplete = std::move(onComplete)] {
        SetEscapeValid(true);
        if (onComplete) onComplete();
    };
    if (!group) {
        end();
        return;
    }
    // A negative start keeps the present alpha: closing at 0.4 during the fade-in goes from 0.4 to
    // 0 without a jump.
    if (from >= 0.0f) group->SetAlpha(from);
    fade = Engine::Tweens::Fade(group, to, FadeSeconds)
               .SetEase(Engine::Ease::Flash)
               .SetTarget(gameObject())
               .OnComplete(std::move(end));
}

void UIExtensionWindow::EnterAnimation(std::function<void()> onComplete) {
    Fade(0.0f, 1.0f, std::move(onComplete));
}

void UIExtensionWindow::QuitAnimation(std::function<void()> onComplete) {
    Fade(-1.0f, 0.0f, std::move(onComplete));  // from where it stands
}

void UIExtensionWindow::HideWindow(std::function<void()> action) {
    QuitAnimation([this, action = std::move(action)]() mutable {
        // Hiding and destroying wait for the fade-out, and the destruction comes last because the
        // base hide still needs the window. The lambda is mutable so that the action can be moved
        // out of it.
        UIWindowBase::HideWindow(std::move(action));
        DestroyWindow();
    });
}

void UIExtensionWindow::HideWindowDirectly() {
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

void UIExtensionWindow::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    UpdateList::DeregisterUpdateableObject(this);
    EventRegister::MMEventStopListening<PropChangeEvent>(this);
}

}  // namespace Brenlow::UI
