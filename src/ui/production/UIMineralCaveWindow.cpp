/*
 * Runs the window of one mineral cave, from finding its saved record to drawing it and passing on
 * clicks. ShowWindow resolves the record, keeps its area ID, lets RefreshShow draw the level part
 * and SetOnce build the title, miner rows and cart button, and closes the window if either the
 * record or the ore kind is unusable. After that, prop and animation events drive partial
 * refreshes. The area ID is the lasting key: the refreshes and event handlers look _info up again
 * by it. Level-ups go through MineLevelUpAction and cart trips through MineralCaveHelper, and the
 * window then redraws from the record.
 */
#include "ui/production/UIMineralCaveWindow.h"

#include <algorithm>

#include "config/ConfigCheck.h"
#include "config/MineralCaveConfig.h"
#include "config/MineralCaveLevelConfig.h"
#include "core/BigNum.h"
#include "core/Debuger.h"
#include "core/ShownNumber.h"
#include "core/StringFormat.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRebuilder.h"
#include "events/MMEventManager.h"
#include "events/anim/MineralAnimContext.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "media/AudioManager.h"
#include "platform/NativeBridgeManager.h"
#include "save/SystemDefine.h"
#include "sim/MineLevelUpAction.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PropsHelper.h"
#include "ui/framework/TargetWindowShownEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/meta/MineralCaveWindowContextData.h"

namespace Brenlow::UI {

namespace {

void SetActive(Engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

bool ClickAccepted() {
    return UIWindowGuard::CanClickBtn();
}

// A missing row counts as a cap of 0, so callers can subtract the result without a null check.
int CapOf(const MineralCaveLevelConfig* row) {
    return row ? ConfigCheck::IntOrZero(row->mineralCap, "Caves", "mineralCap") : 0;
}

}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------------------

void UIMineralCaveWindow::SetWindowId() {
    windowID = WindowID::WindowID_MineralCave;
    sortID = 1;
}

void UIMineralCaveWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
}

// Wires the buttons and hides what must not show before data arrives. The event listeners added
// here are taken off in BeforeDestroyWindow, so a new event type needs a line in both places.
void UIMineralCaveWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    if (m_CloseBtn) m_CloseBtn->onClick().AddListener([this] { CloseBtnOnClick(); });
    if (m_LvUpBtn) m_LvUpBtn->onClick().AddListener([this] { LvUpBtnOnClick(); });
    if (m_TramcarBtn) m_TramcarBtn->onClick().AddListener([this] { TramcarBtnOnClick(); });
    if (m_TieCover) m_TieCover->gameObject()->SetActive(false);
    if (m_TongCover) m_TongCover->gameObject()->SetActive(false);
    // This item is the template that SetOnce clones. It stays hidden itself, and each copy is
    // switched on there.
    if (m_MinerItem) m_MinerItem->gameObject()->SetActive(false);
    if (m_ProgressItem) m_ProgressItem->Init(true, Engine::Color(1, 1, 1, 1));
    MMEventManager::AddListener<PropChangeEvent>(this);
    MMEventManager::AddListener<AnimEndEvent>(this);
    MMEventManager::AddListener<AnimStartEvent>(this);
    PlaceBelowNotch(m_TopRoot.Get());
}

// Accepts only a MineralCaveWindowContextData. Another context type, or none, leaves record null
// and ends in the same close path as a cave without a saved record or config row.
void UIMineralCaveWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    auto* record = dynamic_cast<MineralCaveWindowContextData*>(contextData.get());
    _info = record ? MineralCaveHelper::GetMineralCaveInfo(record->areaID) : nullptr;
    _config = _info ? MineralCaveHelper::GetMineralCaveConfig(_info->id) : nullptr;
    if (!_info || !_config) {
        Debuger::LogError(
            record ? "WindowID_MineralCave: no saved cave or cave row for " + record->areaID + "; it closes"
                   : std::string("WindowID_MineralCave was opened without its cave record; it closes"));
        // Even a failed opening goes through the base show before CloseWindow is called, and the
        // same order is kept when SetOnce fails below.
        UIWindowBase::ShowWindow(contextData);
        UIManager::I()->CloseWindow(WindowID::WindowID_MineralCave);
        return;
    }
    // Must be set before RefreshShow, which looks up _info by _areaID and would otherwise search
    // with the wrong key.
    _areaID = record->areaID;
    RefreshShow();
    if (!SetOnce()) {
        UIWindowBase::ShowWindow(contextData);
        UIManager::I()->CloseWindow(WindowID::WindowID_MineralCave);
        return;
    }
    // The sound starts only once both checks have passed, so a window that closes itself never
    // starts it. BeforeDestroyWindow stops it.
    AudioManager::PlayAudioFromKey(AudioClipKey::Se_Mining, true);
    UIWindowBase::ShowWindow(contextData);
    EnterAnimation({});
    if (SystemDefine::HasTutorial(TutorialStep::Tul_21))
        MMEventManager::TriggerEvent(TargetWindowShownEvent{AreaType::MineralCave});
}

// There is no transition to play, so the callback runs at once. An empty callback is allowed, as
// ShowWindow passes one.
void UIMineralCaveWindow::EnterAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void UIMineralCaveWindow::QuitAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

// Hiding also destroys the window. Nothing in this class clears itemList or resets maxLevelShown,
// so the one-time work in SetOnce and the one-time panel shrink count on a new instance for each
// opening.
void UIMineralCaveWindow::HideWindow(std::function<void()> action) {
    UIWindowBase::HideWindow(std::move(action));
    DestroyWindow();
}

void UIMineralCaveWindow::HideWindowDirectly() {
    UIWindowBase::HideWindowDirectly();
    DestroyWindow();
}

// The next-level line contains a translated label, so the level part is redrawn together with the
// title. Before a cave has been resolved _info is null and only the base and any existing rows are
// refreshed.
void UIMineralCaveWindow::RefreshText() {
    UIWindowBase::RefreshText();
    if (_info) {
        RefreshShow();
        if (m_TitleText)
            m_TitleText->SetText(LangTextManager::GetText(_info->mineralId == PropsHelper::PROPID_COPPER_MINE
                                                              ? LangTextKey::ui_mine_cave_copper
                                                              : LangTextKey::ui_mine_cave_iron));
    }
    for (const Engine::Ref<MinerItem>& row : itemList)
        if (row) row->RefreshText();
}

void UIMineralCaveWindow::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    MMEventManager::RemoveListener<PropChangeEvent>(this);
    MMEventManager::RemoveListener<AnimEndEvent>(this);
    MMEventManager::RemoveListener<AnimStartEvent>(this);
    AudioManager::StopSoundFromKey(AudioClipKey::Se_Mining);
}

// ---- Drawing ----------------------------------------------------------------------------------------------

void UIMineralCaveWindow::RefreshShow() {
    _info = MineralCaveHelper::GetMineralCaveInfo(_areaID);
    if (!_info) return;
    _config = MineralCaveHelper::GetMineralCaveConfig(_info->id);
    if (!_config) return;
    _currentConfig = MineralCaveHelper::GetMineralCaveLevelConfig(*_config, _info->level);
    _nextConfig = MineralCaveHelper::GetMineralCaveLevelConfig(*_config, _info->level + 1);
    // The fill is drawn before the quote is checked, so it is up to date even when no level-up can
    // be offered.
    RefreshFill();
    const MineLevelUpQuote quote = MineLevelUpAction::Query(Target());
    if (!quote.found || !_nextConfig) return;
    const bool top = quote.topLevel;
    // Exactly one of the two panels is on: the next-level offer below the top level, the maximum
    // notice at it.
    SetActive(m_NextLevel.Get(), !top);
    SetActive(m_LeveMax.Get(), top);
    if (top) {
        // The panel shrinks once, when the top level is first shown.
        if (!maxLevelShown && m_CaveLevelRT) {
            // With maxCaveOffY at 50, a panel 300 high becomes 250. The maxLevelShown flag keeps
            // later refreshes from taking off another 50 each time.
            Engine::Vector2 size = m_CaveLevelRT->sizeDelta();
            size.y -= maxCaveOffY;
            m_CaveLevelRT->SetSizeDelta(size);
            Engine::UI::LayoutRebuilder::MarkLayoutForRebuild(m_CaveLevelRT.Get());
        }
        maxLevelShown = true;
        // Runs after the shrink and the rebuild request, because the list's height is worked out
        // from its position on screen.
        RefreshListSize();
        return;
    }
    // Shows the gain, not the new total: with a current maximum of 100 and a next row of 150 the
    // line ends in +50.
    if (m_NextLevelText)
        m_NextLevelText->SetText(StringFormat::Format(
            "{0}：+{1}", LangTextManager::GetText(LangTextKey::ui_mine_label_cave_capacity),
            ShownNumber::Count(CapOf(_nextConfig) - _info->mineralCapMax)));
    if (m_LvUpText) m_LvUpText->SetText(quote.cost.price.ToString());
    if (m_PropIcon) m_PropIcon->SetSprite(PropsHelper::GetPropsSprite(quote.cost.propID, 1));
    RefreshLvUpBtn();
}

// The maximum passed on is at least 1, so a cave whose cap is 0 is drawn as 0 of 1 rather than
// against a zero maximum.
void UIMineralCaveWindow::RefreshFill() {
    if (m_ProgressItem && _info)
        m_ProgressItem->Refresh(_info->mineralCapCur, std::max(1, _info->mineralCapMax));
}

// Asks for a new quote on each call instead of keeping one, so the answer follows the current gold
// and level.
bool UIMineralCaveWindow::CheckCanLvUp() const {
    return MineLevelUpAction::Query(Target()).CanDo();
}

void UIMineralCaveWindow::RefreshLvUpBtn() {
    if (m_LvUpBtn) m_LvUpBtn->SetInteractable(CheckCanLvUp());
}

// Builds the parts that are made once per window. It needs a valid _info, which it reads without a
// check, and must not run twice, since it appends to itemList and would double the rows. It
// returns false for an ore that is neither copper nor iron, before any row has been created.
bool UIMineralCaveWindow::SetOnce() {
    if (m_TopInfo) m_TopInfo->RefreshShow(false);
    const int mineral = _info->mineralId;
    if (mineral != PropsHelper::PROPID_COPPER_MINE && mineral != PropsHelper::PROPID_IRON_MINE) {
        Debuger::LogError("WindowID_MineralCave: cave " + _areaID + " holds " + std::to_string(mineral) +
                          ", neither iron nor copper ore; it closes");
        return false;
    }
    if (m_TitleText)
        m_TitleText->SetText(LangTextManager::GetText(mineral == PropsHelper::PROPID_COPPER_MINE
                                                          ? LangTextKey::ui_mine_cave_copper
                                                          : LangTextKey::ui_mine_cave_iron));
    RefreshListSize();
    if (m_MinerItem && m_MinerListRoot)
        for (const MinerDetailInfo& miner : _info->workers) {
            Engine::GameObject* copy =
                Engine::Object::Instantiate(m_MinerItem->gameObject(), m_MinerListRoot.Get());
            auto* row = copy ? copy->GetComponent<MinerItem>() : nullptr;
            // A copy without a MinerItem component is left out of itemList, so later refreshes
            // never meet it.
            if (!row) continue;
            // The template is inactive, so its copy is switched on here before it gets its data.
            copy->SetActive(true);
            itemList.emplace_back(row);
            row->SetInfo(miner.caveID, miner.id, this);
        }
    if (m_BannerSpace) {
        Engine::Vector2 size = m_BannerSpace->sizeDelta();
        // The spacer takes the banner height reported by the platform and goes last among its
        // siblings.
        size.y = static_cast<float>(NativeBridge::NativeBridgeManager::GetBannerHeight());
        m_BannerSpace->SetSizeDelta(size);
        m_BannerSpace->gameObject()->SetActive(true);
        m_BannerSpace->SetAsLastSibling();
    }
    // Sets the starting state of the cart button from the record; from here on the animation
    // events and the send click change it.
    SetCartButton(_info->animState == MineralCaveAnimState::Free);
    RefreshMiner();
    return true;
}

// Fits the list's height on screens taller than 16:9 (1.7777778) and leaves others alone. The
// list's screen height is scaled to a width of 1080 units: on a 1440 by 3200 screen the ratio is
// about 2.22, and a list position at 1600 pixels gives 1600 * 1080 / 1440 = 1200. The width check
// also keeps the division from meeting zero.
void UIMineralCaveWindow::RefreshListSize() {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    if (!m_MinerListRT || w <= 0.0f || h / w <= 1.7777778f) return;
    UIManager* ui = UIManager::I();
    Engine::Camera* camera = ui ? ui->UIRenderCamera() : nullptr;
    if (!camera) return;
    const float screenY = camera->WorldToScreenPoint(m_MinerListRT->position()).y;
    Engine::Vector2 size = m_MinerListRT->sizeDelta();
    size.y = screenY * 1080.0f / w;
    m_MinerListRT->SetSizeDelta(size);
}

void UIMineralCaveWindow::RefreshMiner() {
    _info = MineralCaveHelper::GetMineralCaveInfo(_areaID);
    if (!_info || !m_MinerAnimController) return;
    m_MinerAnimController->RefreShow(*_info);
    m_MinerAnimController->CheckMineralCur();
}

// Null when there are no rows or the first one is gone, so the caller has to check the result.
Engine::UI::Button* UIMineralCaveWindow::GetUnlockBtn() const {
    return itemList.empty() || !itemList.front() ? nullptr : itemList.front()->GetUnlockBtn();
}

void UIMineralCaveWindow::SetCartButton(bool interactable) {
    if (m_TramcarBtn) m_TramcarBtn->SetInteractable(interactable);
}

// ---- Buttons ----------------------------------------------------------------------------------------------

void UIMineralCaveWindow::CloseBtnOnClick() {
    if (ClickAccepted()) UIManager::I()->CloseWindow(WindowID::WindowID_MineralCave);
}

// The outcome of Execute is not read. RefreshShow fetches the record and quote again, so the
// window shows the true state whether or not the level rose.
void UIMineralCaveWindow::LvUpBtnOnClick() {
    if (!ClickAccepted() || !_info) return;
    MineLevelUpAction::Execute(Target());
    RefreshShow();
}

// A trip starts only when the cart is free, the cave holds some ore and the cave rules accept this
// ore for the end region. Otherwise the click does nothing.
void UIMineralCaveWindow::TramcarBtnOnClick() {
    if (!ClickAccepted() || !_info) return;
    if (_info->animState != MineralCaveAnimState::Free || _info->mineralCapCur <= 0 ||
        !MineralCaveHelper::CanSendMineral(_info->endRegion, _info->mineralId))
        return;
    // The button goes off before the send, so a state set by events during the send is not
    // overwritten. It comes back when an AnimStartEvent finds the cart Free.
    SetCartButton(false);
    MineralCaveHelper::SendMineral(_areaID);
}

// ---- Events -----------------------------------------------------------------------------------------------

void UIMineralCaveWindow::OnMMEvent(const PropChangeEvent& e) {
    switch (e.EventType) {
        case PropChangeType::Gold:
        case PropChangeType::Diamond:
            if (m_TopInfo) {
                if (e.EventType == PropChangeType::Gold)
                    m_TopInfo->RefreshGoldShow();
                else
                    m_TopInfo->RefreshDiamondShow();
            }
            // Gold and diamonds can change what is affordable, so the level-up button and the
            // visible miner rows are checked again, not just the top bar.
            RefreshLvUpBtn();
            for (const Engine::Ref<MinerItem>& row : itemList)
                if (row && row->gameObject()->activeSelf()) row->RefreshShow();
            break;
        case PropChangeType::Mineral:
            // Ore changes are reported for all areas; those of another area are ignored.
            if (e.areaID != _areaID) break;
            _info = MineralCaveHelper::GetMineralCaveInfo(_areaID);
            RefreshFill();
            break;
        default:
            break;
    }
}

// Handles only mineral animations of this cave, and checks the context for null before reading its
// area. If the record then says Back, the cart is still on its way and the button stays off.
void UIMineralCaveWindow::OnMMEvent(const AnimEndEvent& e) {
    if (e.animType != UIAnimType::Mineral || !e.context || e.context->areaID != _areaID) return;
    _info = MineralCaveHelper::GetMineralCaveInfo(_areaID);
    if (_info && _info->animState == MineralCaveAnimState::Back) SetCartButton(false);
}

void UIMineralCaveWindow::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Mineral || !e.context || e.context->areaID != _areaID) return;
    _info = MineralCaveHelper::GetMineralCaveInfo(_areaID);
    if (!_info) return;
    // The event only says that something started; which state to show is read from the record just
    // fetched.
    switch (_info->animState) {
        case MineralCaveAnimState::MoveToTar:
            if (m_MinerAnimController)
                m_MinerAnimController->ChangeTramcarState(MineralCaveAnimState::MoveToTar, {});
            SetCartButton(false);
            break;
        case MineralCaveAnimState::Free:
            // The cart is free again: the button comes back with the request itself, whether or not the
            // stage still has a roll-in to show (it shows none when it already counts its cart as back).
            if (m_MinerAnimController)
                m_MinerAnimController->ChangeTramcarState(MineralCaveAnimState::Free, {});
            SetCartButton(true);
            break;
        default:
            break;
    }
}

}  // namespace Brenlow::UI
