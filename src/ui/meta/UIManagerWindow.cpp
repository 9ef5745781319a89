/*
 * Shows one hired manager with its buffs, level-up price, card progress and outfits, and carries
 * out the level-up. ShowWindow hides the panel and requests the outfit row template; when that
 * arrives, LoadComplete calls InitData and then the refresh methods, which work from the pointers
 * InitData has set. InitData must therefore run before them, and again after a level-up. While the
 * window is up, prop change events redraw the counts and buttons. The menu is hidden and the event
 * listener added on awake, and BeforeDestroyWindow undoes both.
 */
#include "ui/meta/UIManagerWindow.h"

#include <algorithm>
#include <charconv>

#include "config/ManagerConfig.h"
#include "config/ManagerSkinConfig.h"
#include "core/Debuger.h"
#include "core/ResUtility.h"
#include "core/ShownNumber.h"
#include "core/StringFormat.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "events/window/CommonTipWindowContextData.h"
#include "lang/LangTextManager.h"
#include "media/SpriteManager.h"
#include "platform/ADManager.h"
#include "platform/NativeBridgeManager.h"
#include "save/CuttingDetailInfo.h"
#include "save/ManagerDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "sim/LevelUpAction.h"
#include "sim/ManagerHelper.h"
#include "sim/PropsHelper.h"
#include "ui/framework/AnimationUtil.h"
#include "ui/framework/DialogWindowBase.h"
#include "ui/framework/TargetWindowShownEvent.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/meta/ManagerDesWindowContextData.h"
#include "ui/meta/ManagerEffect.h"
#include "ui/meta/ManagerSkinItem.h"
#include "ui/meta/MetaWidgets.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

namespace {

using MetaWidgets::SetActive;
using MetaWidgets::TextOr;

// The result can be null, so callers check it before hiding or showing the menu.
UIMenuWindow* Hud() {
    UIManager* ui = UIManager::I();
    return ui ? ui->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu) : nullptr;
}

// The area kind of an area id of the level's layout.
AreaType KindOf(const std::string& areaID) {
    // An id with no saved area, or no area save at all, gives Invaild instead of failing.
    AreaInfoSet* areas = SaveInfoManager::I()->AreaInfo_Save();
    const auto* area = areas ? areas->TryGet(areaID) : nullptr;
    return area ? area->type : AreaType::Invaild;
}

}  // namespace

void UIManagerWindow::SetWindowId() {
    windowID = WindowID::WindowID_Manager;
    sortID = 1;
}

void UIManagerWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Middle;
    windowData.showMode = UIWindowShowMode::DoNothing;
}

void UIManagerWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    for (auto* b : {m_CloseBtn.Get(), m_CloseBtn2.Get()})
        if (b) b->onClick().AddListener([this] { CloseBtnOnClick(); });
    if (auto* b = m_LvUpBtn.Get()) b->onClick().AddListener([this] { LvUpBtnOnClick(); });
    if (auto* b = m_UnLvUpBtn.Get()) b->onClick().AddListener([this] { UnLvUpBtnOnClick(); });
    if (auto* b = m_DetailBtn.Get()) b->onClick().AddListener([this] { DetailBtnOnClick(); });
    // The resting position and height are taken before any slide moves the panel: windowY is where
    // the entrance ends, and -rectSizeY is where it starts and where the exit ends.
    if (Engine::UI::RectTransform* panel = m_Container.Get()) {
        windowY = panel->anchoredPosition().y;
        rectSizeY = panel->rect().height;
    }
    _itemList.clear();
    if (UIMenuWindow* hud = Hud()) hud->HideMenu(true, true, true);
    PlaceBelowNotch(m_TopRoot.Get());
    MMEventManager::AddListener<PropChangeEvent>(this);
    // All four backgrounds start hidden. RefreshBtnShow later turns on the one that fits the
    // number of buffs and whether the top level is reached.
    for (auto* bg : {m_DoubleEffectBG.Get(), m_DoubleEffectMaxBG.Get(), m_SingleEffectBG.Get(),
                     m_SingleEffectMaxBG.Get()})
        SetActive(bg, false);
    // The button's starting position is kept because RefreshBtnShow lifts the button relative to
    // it. Lifting from the current position instead would move it further up with each refresh.
    if (auto* b = m_LvUpBtn.Get())
        if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(b->transform()))
            LvUpBtnOriginPosition = rect->anchoredPosition();
}

void UIManagerWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    // The panel stays hidden until LoadComplete can fill it. QuitAnimation also reads this state:
    // an inactive panel has nothing to slide out.
    if (m_Container) m_Container->gameObject()->SetActive(false);
    auto data = std::dynamic_pointer_cast<ManagerWindowContextData>(contextData);
    if (!data) Debuger::LogError("UIManagerWindow opened without a ManagerWindowContextData");
    _managerID = data ? data->ID : 0;
    // The load may finish after the window is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    Engine::Ref<UIManagerWindow> self = this;
    ResUtility::LoadUIItem<Engine::GameObject>(
        RowTemplate,
        [self](std::shared_ptr<Engine::GameObject> res) {
            if (UIManagerWindow* w = self.Get()) w->LoadComplete(res);
        },
        [](const LoadFailure& failure) {
            Debuger::LogError("UIManagerWindow: no skin row template: " + failure.message);
        });
    UIWindowBase::ShowWindow(std::move(contextData));
}

void UIManagerWindow::LoadComplete(const std::shared_ptr<Engine::GameObject>& res) {
    // Keeping the shared pointer holds on to the template, which GetSkinItem clones for as long as
    // it needs new rows.
    resObj = res;
    if (Engine::UI::RectTransform* panel = m_Container.Get()) {
        panel->gameObject()->SetActive(true);
        Engine::Vector2 size = panel->sizeDelta();
        // The banner height is added to the current size, so this belongs to a single run per
        // window: 1000 with a banner of 100 becomes 1100, and another run would add 100 more.
        size.y += static_cast<float>(ADManager::GetBannerHeight());
        panel->SetSizeDelta(size);
    }
    InitData();
    // Without a record or config the refresh methods have nothing to draw, so loading stops here
    // and no entrance is played.
    if (!_info || !_config) {
        Debuger::LogError("UIManagerWindow: manager " + std::to_string(_managerID) + " is not hired");
        return;
    }
    RefreshLevelData();
    RefreshHeadIcon();
    RefreshBtnShow();
    RefreshText();
    RefreshSkinList();
    SetOnce();
    // The manager guide waits for this window to be up.
    EnterAnimation([] {
        if (!UIWindowGuard::IsInTutorial || !SystemDefine::HasTutorial(TutorialStep::Tul_20)) return;
        MMEventManager::TriggerEvent(TargetWindowShownEvent{AreaType::Manager});
    });
}

void UIManagerWindow::InitData() {
    _info = ManagerHelper::GetManager(_managerID);
    _config = ManagerHelper::GetManagerConfig(_managerID);
    // The level configs are cleared before the early return, so a failed lookup can't leave those
    // of an earlier call behind for the refresh methods.
    _currentLevelConfig = _nextLevelConfig = nullptr;
    if (!_info || !_config) return;
    const int variant = ManagerHelper::GetAreaSubID(*_config);
    // Both lookups use the same variant, so the two rows compared belong together: at level 3
    // these are the configs of levels 3 and 4.
    _currentLevelConfig = ManagerHelper::GetManagerLevelConfig(*_config, _info->Level, variant);
    _nextLevelConfig = ManagerHelper::GetManagerLevelConfig(*_config, _info->Level + 1, variant);
}

void UIManagerWindow::RefreshLevelData() {
    if (!_currentLevelConfig || !_nextLevelConfig || !_config) return;
    const auto& now = _currentLevelConfig->buffs;
    const auto& next = _nextLevelConfig->buffs;
    // Buffs and rows are paired by index, up to the shorter of the two lists. With 2 buffs and 4
    // rows, rows 0 and 1 are filled and the loop further down hides rows 2 and 3.
    for (size_t k = 0; k < now.size() && k < m_EffectList.size(); ++k) {
        ManagerEffect* row = m_EffectList[k].Get();
        if (!row) continue;
        row->gameObject()->SetActive(true);
        const ManagerEffectType kind = ManagerEffect::EffectTypeOf(now[k].type);
        const int current = MetaWidgets::IntOrZero(now[k].value);
        // If the next level has no buff at this index, the current value is used for both, so the
        // row shows no gain.
        const int upcoming = k < next.size() ? MetaWidgets::IntOrZero(next[k].value) : current;
        switch (kind) {
            case ManagerEffectType::cash:
            case ManagerEffectType::speed:
            case ManagerEffectType::worker:
            case ManagerEffectType::capacity:
                // The upcoming value is held at 0 or above for these kinds; the machine kind below
                // passes its value unchanged.
                row->SetInfo(kind, TextOr(now[k].labelKey, "收益升级xx："), current, std::max(upcoming, 0));
                break;
            case ManagerEffectType::machine: {
                const AreaType area = KindOf(_config->areaKey);
                int sub = 0;
                // A sub id is looked up for cutting areas alone, from the machine saved under the
                // same area key. Other areas, and a cutting area without a saved machine, pass 0.
                if (area == AreaType::Cutting) {
                    CuttingInfoSet* cuttings = SaveInfoManager::I()->CuttingInfo_Save();
                    const CuttingDetailInfo* machine =
                        cuttings ? cuttings->TryGet(_config->areaKey) : nullptr;
                    sub = machine ? machine->ID : 0;
                }
                row->SetInfo(kind, TextOr(now[k].labelKey, "皮肤升级xx："), current, upcoming, area, sub);
                break;
            }
            default:
                break;  // an outfit has no row of its own
        }
    }
    for (size_t k = now.size(); k < m_EffectList.size(); ++k) SetActive(m_EffectList[k].Get(), false);
    if (auto* t = m_TitleText.Get())
        t->SetText(StringFormat::Format("LV{0}·{1}", _currentLevelConfig->level,
                                        TextOr(_config->nameKey, "经理xx")));
}

void UIManagerWindow::RefreshHeadIcon() {
    if (!_info || !_config) return;
    // Skin ids start at 1, so a lower value means no outfit is worn. An id whose config isn't
    // found ends the same way, with the manager's own portrait.
    _skinConfig = _info->InUseSkinID >= 1 ? ManagerHelper::GetManagerSkinConfig(_info->InUseSkinID) : nullptr;
    const std::string& picture = _skinConfig ? _skinConfig->resChara : _config->resChara;
    if (auto* head = m_HeadIcon.Get()) head->SetSprite(SpriteManager::GetManagerSprite(picture));
}

// These two pictures depend on the manager's config alone, not on level or outfit, so LoadComplete
// sets them once and a level-up leaves them as they are.
void UIManagerWindow::SetOnce() {
    if (!_config) return;
    if (auto* bg = m_HeadBG.Get()) bg->SetSprite(SpriteManager::GetManagerSprite(_config->resCardBack));
    if (auto* icon = m_CardIcon.Get()) icon->SetSprite(SpriteManager::GetManagerSprite(_config->resIcon));
}

// The offer is queried anew on each call and not stored, so the button state, the tap check and
// the shortfall text don't work from an old answer.
LevelUpQuote UIManagerWindow::LevelUpOffer() const {
    return LevelUpAction::Query(LevelUpTarget::Manager(_managerID));
}

void UIManagerWindow::RefreshBtnShow() {
    if (!_currentLevelConfig || !_nextLevelConfig) return;
    const size_t n = _currentLevelConfig->buffs.size();
    Engine::UI::Button* lvUp = m_LvUpBtn.Get();
    // With a single buff the button moves up by SingleBonusLift from its saved position; with any
    // other count it stays where the layout put it.
    if (n == 1 && lvUp)
        if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(lvUp->transform()))
            rect->SetAnchoredPosition({LvUpBtnOriginPosition.x, LvUpBtnOriginPosition.y + SingleBonusLift});
    // One buff selects the single backgrounds and two select the double ones. Any other count
    // selects none, and all four stay hidden as set on awake.
    Engine::UI::Image* normal = n == 1 ? m_SingleEffectBG.Get() : n == 2 ? m_DoubleEffectBG.Get() : nullptr;
    Engine::UI::Image* top = n == 1   ? m_SingleEffectMaxBG.Get()
                             : n == 2 ? m_DoubleEffectMaxBG.Get()
                                      : nullptr;
    const LevelUpQuote offer = LevelUpOffer();
    if (!offer.topLevel) {
        SetActive(m_MaxLevelBtn.Get(), false);
        if (auto* t = m_LvUpBtnText.Get()) t->SetText(_nextLevelConfig->tokenValue);
        const bool pay = offer.canPay;
        if (lvUp) lvUp->SetInteractable(pay);
        // When the price can't be paid, the level-up button is disabled and this second button is
        // shown to take the tap; its handler explains what is lacking.
        SetActive(m_UnLvUpBtn.Get(), !pay);
        SetActive(normal, true);
        SetActive(top, false);
    } else {
        if (lvUp) lvUp->SetInteractable(false);
        SetActive(m_UnLvUpBtn.Get(), false);
        SetActive(m_MaxLevelBtn.Get(), true);
        SetActive(normal, false);
        SetActive(top, true);
    }
}

void UIManagerWindow::RefreshText() {
    UIWindowBase::RefreshText();
    // The currency texts below also depend on this check: without a next level config, none of the
    // counts are written.
    if (!_nextLevelConfig) return;
    const int cards = ManagerHelper::GetManagerFragment(_managerID);
    if (auto* t = m_CardProgressText.Get())
        t->SetText(StringFormat::Format("{0}/{1}", cards, _nextLevelConfig->cardValue));
    // The cost is held as a double so that the division keeps its fraction: 3 cards of 10 fill 0.3
    // and 12 of 10 are capped at 1. A cost of 0 counts as full, which also avoids dividing by
    // zero.
    const double need = MetaWidgets::IntOrZero(_nextLevelConfig->cardValue);
    const float fill = need > 0 ? static_cast<float>(std::min(cards / need, 1.0)) : 1.0f;
    if (auto* bar = m_CardValueProcess.Get()) bar->SetFillAmount(fill);
    SetActive(m_CardValueMaxCover.Get(), fill >= 1.0f);
    if (auto* t = m_DiamondNumText.Get()) t->SetText(PropsHelper::GetDiamondNum().ToString());
    if (auto* t = m_TicketNumText.Get()) t->SetText(ShownNumber::Count(ManagerHelper::GetManagerTicketNum()));
}

void UIManagerWindow::RefreshSkinList() {
    if (!_config) return;
    // A row has to be active once SetInfo is done, because GetSkinItem hands out the first
    // inactive one: a row still inactive would be given to the next skin as well.
    for (int skin : _config->skins)
        if (ManagerSkinItem* row = GetSkinItem()) row->SetInfo(this, _config, skin);
}

// Reuses the first inactive row and clones the template only when there is none. The result is
// null before the template has loaded or when the clone lacks its component, so callers must check
// it.
ManagerSkinItem* UIManagerWindow::GetSkinItem() {
    for (const auto& ref : _itemList)
        if (ManagerSkinItem* row = ref.Get(); row && !row->gameObject()->activeSelf()) return row;
    if (!resObj) return nullptr;
    Engine::GameObject* made = Engine::Object::Instantiate(resObj.get(), m_ContentRoot.Get());
    ManagerSkinItem* row = made ? made->GetComponent<ManagerSkinItem>() : nullptr;
    if (!row) {
        Debuger::LogError("UIManagerWindow: the skin row template has no ManagerSkinItem");
        return nullptr;
    }
    _itemList.push_back(row);
    return row;
}

void UIManagerWindow::RefreshItemBtnShow() {
    // Inactive rows are skipped because GetSkinItem treats them as free, not as showing a skin.
    for (const auto& ref : _itemList)
        if (ManagerSkinItem* row = ref.Get(); row && row->gameObject()->activeSelf()) row->RefreshShow();
}

void UIManagerWindow::LvUpBtnOnClick() {
    const LevelUpQuote offer = LevelUpOffer();
    if (!offer.found || offer.topLevel || !UIWindowGuard::CanClickBtn() || !offer.canPay) return;
    // The offer above is only a quote, so the outcome of Execute decides: unless it reports done,
    // nothing is redrawn.
    if (!LevelUpAction::Execute(LevelUpTarget::Manager(_managerID)).done) return;
    // The level configs still describe the old level, so they are fetched again before the
    // redraws. After going from 3 to 4, the window compares levels 4 and 5.
    InitData();
    RefreshLevelData();
    RefreshBtnShow();
    RefreshText();
}

// An empty string means there is no shortage to explain, and UnLvUpBtnOnClick then opens no tip.
std::string UIManagerWindow::ShortfallText() const {
    switch (LevelUpOffer().shortfall) {
        case LevelUpShortfall::Tickets:
            return LangTextManager::GetText("manager_text_insufficient_token");
        case LevelUpShortfall::Cards:
            return LangTextManager::GetText("manager_text_insufficient_card");
        default:
            return "";
    }
}

void UIManagerWindow::UnLvUpBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn()) return;
    const std::string content = ShortfallText();
    if (content.empty()) return;
    auto tip = std::make_shared<CommonTipWindowContextData>();
    tip->commonTipStyle = CommonTipStyle::Default;
    tip->content = content;
    tip->buttonText = LangTextManager::GetText("manager_button_gogacha");
    // The action captures nothing from this window, so it still works if the window has closed
    // before the player confirms.
    tip->confirmAction = [] { UIManager::I()->ShowWindow(WindowID::WindowID_Shop); };
    ShowWindowData data;
    data.contextData = tip;
    UIManager::I()->ShowWindow(WindowID::WindowID_CommonTip, data);
}

void UIManagerWindow::DetailBtnOnClick() {
    if (!_config || !_info || !UIWindowGuard::CanClickBtn()) return;
    auto record = std::make_shared<ManagerDesWindowContextData>();
    record->TitleStr = TextOr(_config->nameKey, "经理xx");
    record->DesStr = TextOr(_config->descKey, "经理xx");
    // The worn outfit is looked up at the moment of the tap, by the same rule as in
    // RefreshHeadIcon, so the description shows the matching portrait.
    const ManagerSkinConfig* worn =
        _info->InUseSkinID > 0 ? ManagerHelper::GetManagerSkinConfig(_info->InUseSkinID) : nullptr;
    record->HeadIconRes = worn ? worn->resChara : _config->resChara;
    record->HeadBGRes = _config->resCardBack;
    ShowWindowData data;
    data.contextData = record;
    UIManager::I()->ShowWindow(WindowID::WindowID_ManagerDes, data);
}

void UIManagerWindow::OnMMEvent(const PropChangeEvent& e) {
    switch (e.EventType) {
        // The card count feeds both the progress bar and whether the level-up can be paid, so
        // texts and buttons are both redrawn.
        case PropChangeType::ManagerFragment:
            RefreshText();
            RefreshBtnShow();
            break;
        case PropChangeType::ManagerTicket:
            if (auto* t = m_TicketNumText.Get()) {
                Engine::Ref<UIManagerWindow> self = this;
                // The new count is written from the animation's callback and read at that moment,
                // so it shows the stock held then. The Ref covers a window that is gone by that
                // time, and the buttons don't wait for the animation.
                AnimationUtil::PlayCoinAnimation(
                    t->transform(), 1.0f, 1.3f,
                    [self] {
                        if (UIManagerWindow* w = self.Get(); w && w->m_TicketNumText)
                            w->m_TicketNumText->SetText(
                                ShownNumber::Count(ManagerHelper::GetManagerTicketNum()));
                    },
                    nullptr);
            }
            RefreshBtnShow();
            break;
        // Diamonds change only their own text: the shortages this window handles are tickets and
        // cards, so the buttons need no redraw.
        case PropChangeType::Diamond:
            if (auto* t = m_DiamondNumText.Get()) {
                Engine::Ref<UIManagerWindow> self = this;
                AnimationUtil::PlayCoinAnimation(
                    t->transform(), 1.0f, 1.3f,
                    [self] {
                        if (UIManagerWindow* w = self.Get(); w && w->m_DiamondNumText)
                            w->m_DiamondNumText->SetText(PropsHelper::GetDiamondNum().ToString());
                    },
                    nullptr);
            }
            break;
        default:
            break;
    }
}

void UIManagerWindow::EnterAnimation(std::function<void()> onComplete) {
    const bool tutorial = UIWindowGuard::IsInTutorial;
    // During the tutorial the close buttons are disabled for the slide, so the window can't be
    // closed with them before the guide has been told it is up.
    for (auto* b : {m_CloseBtn.Get(), m_CloseBtn2.Get()})
        if (b && tutorial) b->SetInteractable(false);
    SetEscapeValid(false);
    Engine::UI::RectTransform* panel = m_Container.Get();
    if (!panel) {
        SetEscapeValid(true);
        if (onComplete) onComplete();
        return;
    }
    // The panel starts one panel height below zero and rises to windowY: with a height of 1200 and
    // a resting y of 0 it moves from -1200 to 0.
    panel->SetAnchoredPosition({panel->anchoredPosition().x, -rectSizeY});
    Engine::Ref<UIManagerWindow> self = this;
    enterTwn = Engine::Tweens::AnchorPosY(panel, windowY, SlideSeconds)
                   .SetEase(Engine::Ease::Flash)
                   .OnComplete([self, onComplete] {
                       SetEscapeValid(true);
                       if (onComplete) onComplete();
                       // The window is looked up after onComplete has run, so the check also
                       // covers a callback that removed it. The buttons are enabled whether or not
                       // the tutorial had disabled them.
                       if (UIManagerWindow* w = self.Get())
                           for (auto* b : {w->m_CloseBtn.Get(), w->m_CloseBtn2.Get()})
                               if (b) b->SetInteractable(true);
                   });
}

void UIManagerWindow::QuitAnimation(std::function<void()> onComplete) {
    // Stopping the entrance leaves the panel where it stands, and the exit starts from there
    // without a second tween pulling at the same y.
    enterTwn.Kill();
    SetEscapeValid(false);
    Engine::UI::RectTransform* panel = m_Container.Get();
    // If the window closes before the row template has loaded, the panel is still inactive. There
    // is nothing to slide, so the callback runs at once and the close can go on.
    if (!panel || !panel->gameObject()->activeSelf()) {
        SetEscapeValid(true);
        if (onComplete) onComplete();
        return;
    }
    enterTwn = Engine::Tweens::AnchorPosY(panel, -rectSizeY, SlideSeconds)
                   .SetEase(Engine::Ease::Flash)
                   .OnComplete([onComplete] {
                       SetEscapeValid(true);
                       if (onComplete) onComplete();
                   });
}

void UIManagerWindow::HideWindow(std::function<void()> action) {
    // The last argument is a function that returns the cleanup step, which drops the manager
    // atlas. Neither lambda captures the window, so the step doesn't rely on it still existing.
    DialogWindowBase::HideInOrder(*this, std::move(action), [] {
        return std::function<void()>([] { SpriteManager::RemoveAtlas(AtlasType::Manager); });
    });
}

void UIManagerWindow::HideWindowDirectly() {
    DialogWindowBase::HideDirectlyAndDestroy(*this);
}

// Mirrors InitWindowOnAwake: the menu hidden there comes back, and the listener registered with
// this pointer is removed so that no event reaches a destroyed window.
void UIManagerWindow::BeforeDestroyWindow() {
    if (UIMenuWindow* hud = Hud()) hud->ShowMenu();
    MMEventManager::RemoveListener<PropChangeEvent>(this);
}

void UIManagerWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) UIManager::I()->CloseWindow(windowID);
}

}  // namespace Brenlow::UI
