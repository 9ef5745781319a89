/*
 * Runs the main HUD window: it wires the buttons, keeps the top counters current and reports the
 * height of its bottom bar. InitWindowOnAwake does the one-time wiring and layout; ShowWindow
 * refreshes the texts and, after a wait, runs LoadOver with its profit and offline checks.
 * OnUpdate drives the work of each frame: the bottom inset, the notice about failing saves and the
 * gold tip. Gold gains arrive through OnMMEvent and gather in tipNum until ShowGoldTip shows them
 * as one sum. BeforeDestroyWindow takes back the registrations and stops both sequences.
 */
#include "ui/hud/UIMenuWindow.h"

#include <algorithm>
#include <string>

#include "core/Debuger.h"
#include "core/LogUtil.h"
#include "core/StringFormat.h"
#include "core/UpdateList.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "events/HudInsetEvent.h"
#include "events/MMEventManager.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "platform/DKHelper.h"
#include "platform/NativeBridgeManager.h"
#include "save/SaveInfoManager.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/UIGoodsFlyAnimation.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"

using namespace Brenlow::UI;

namespace {

void Open(WindowID id) {
    if (UIManager* ui = UIManager::I()) ui->ShowWindow(id);
}

// A menu button opens nothing during the tutorial or inside the window throttle.
bool Guard() {
    return !UIWindowGuard::IsInTutorial && UIWindowGuard::CanEnterWindow();
}

// Gives the icon's world position without its depth, since the fly animation takes a flat target
// point.
Engine::Vector2 WorldPoint(Engine::Transform* icon) {
    Engine::Transform* parent = icon->parent();
    const Engine::Vector3 p = parent ? parent->TransformPoint(icon->localPosition()) : icon->position();
    return {p.x, p.y};
}

}  // namespace

void UIMenuWindow::SetWindowId() {
    sortID = 0;
    windowID = WindowID::WindowID_Menu;
}

void UIMenuWindow::InitWindowCoreData() {
    // The base runs first, so the placement set below stands whatever the base wrote.
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Bottom;
    windowData.forceClearNavigation = true;
    windowData.showMode = UIWindowShowMode::HideOtherWindow;
}

// The listener captures this window and the method pointer, so it is valid only while the window
// lives. A missing button is skipped.
void UIMenuWindow::Bind(Engine::UI::Button* button, void (UIMenuWindow::*handler)()) {
    if (button) button->onClick().AddListener([this, handler] { (this->*handler)(); });
}

void UIMenuWindow::InitWindowOnAwake() {
    UIWindowBase::InitWindowOnAwake();
    RegisterReturnLogic([this] { return ReturnLogic(); });
    Bind(m_ShopBtn.Get(), &UIMenuWindow::ShopBtnOnClick);
    Bind(m_PlayerInfoBtn.Get(), &UIMenuWindow::PlayerInfoBtnOnClick);
    Bind(m_SettingBtn.Get(), &UIMenuWindow::SettingBtnOnClick);
    Bind(m_OrderBtn.Get(), &UIMenuWindow::OrderBtnOnClick);
    Bind(m_GoldBtn.Get(), &UIMenuWindow::GoldBtnOnClick);
    Bind(m_DiamondBtn.Get(), &UIMenuWindow::DiamondBtnOnClick);
    Bind(m_ExtensionBtn.Get(), &UIMenuWindow::ExtensionBtnOnClick);
    Bind(m_MineFieldBtn.Get(), &UIMenuWindow::MineFieldBtnOnClick);
    // SpeedUpBtn does not read its timers in its own Awake; this call gives it its first state.
    if (SpeedUpBtn* speedUp = m_SpeedUp.Get()) speedUp->RefreshShow(false);
    Bind(m_TaskBtn.Get(), &UIMenuWindow::TaskBtnOnClick);
    Bind(m_ManualBtn.Get(), &UIMenuWindow::ManualBtnOnClick);
    RefreshBtnShow();
    if (Engine::UI::Button* test = m_TestBtn.Get()) {
        // Outside debug mode the test button is both hidden and left without a handler.
        test->gameObject()->SetActive(LogUtil::_isDebug);
        if (LogUtil::_isDebug) Bind(test, &UIMenuWindow::TestBtnOnClick);
    }
    AdaptNotch();
    AdaptBanner();
    UpdateList::RegisterUpdateableObject(this);
    MMEventManager::AddListener<PropChangeEvent>(this);
    if (Engine::Transform* tip = m_GoldAddTipRoot.Get()) tip->gameObject()->SetActive(false);
}

void UIMenuWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    UIWindowBase::ShowWindow(std::move(contextData));
    RefreshText();
    // LoadOver hangs on the end of the wait, so it follows every show of the window, not just the
    // first.
    EnterAnimation([this] { LoadOver(); });
}

void UIMenuWindow::RefreshText() {
    UIWindowBase::RefreshText();
    if (TopInfo* bar = m_TopInfo.Get()) bar->RefreshShow(true);
}

void UIMenuWindow::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    // Both sequences call back into this window when they end, so they must be stopped before it
    // goes.
    seq.Kill();
    enter.Kill();
    UpdateList::DeregisterUpdateableObject(this);
    MMEventManager::RemoveListener<PropChangeEvent>(this);
}

// Nothing moves here; the sequence is a plain wait. Killing the pending one means that a second
// show during the wait starts it afresh and LoadOver runs once.
void UIMenuWindow::EnterAnimation(std::function<void()> onComplete) {
    enter.Kill();
    Engine::Sequence wait = Engine::Tweens::NewSequence();
    wait.SetTarget(gameObject()).AppendInterval(LoadOverSeconds);
    if (onComplete) wait.OnComplete(std::move(onComplete));
    enter = wait;
}

void UIMenuWindow::QuitAnimation(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

void UIMenuWindow::LoadOver() {
    ProfitManager* profit = ProfitManager::I();
    // Without a profit manager the mine's offline check below is skipped as well.
    if (!profit) return;
    profit->MenuLoadOver(true);
    profit->CheckOffline();
    if (MineralCaveHelper::HasUnlockMinerCave()) MineralCaveHelper::CheckOfflineMineralProduce();
}

// The exit window is requested only when no live one exists, so repeated calls do not ask for it
// twice. The answer is true in either case.
bool UIMenuWindow::ReturnLogic() {
    UIManager* ui = UIManager::I();
    if (ui && !IsAlive(ui->GetGameWindowScript<UIWindowBase>(WindowID::WindowID_Exit)))
        ui->ShowWindow(WindowID::WindowID_Exit);
    return true;
}

// Alpha alone would leave an invisible part catching touches, so both values change together.
// CoveredScreenRects also reads this alpha to leave hidden parts out.
void UIMenuWindow::SetPart(Engine::UI::CanvasGroup* group, bool hidden) {
    if (!group) return;
    group->SetAlpha(hidden ? 0.0f : 1.0f);
    group->SetBlocksRaycasts(!hidden);
}

// False shows a part instead of leaving it as it was: HideMenu(true, false, false) hides the top
// and brings back both sides and the bottom.
void UIMenuWindow::HideMenu(bool hideTopRoot, bool hideSideRoot, bool hideDownRoot) {
    SetPart(m_TopRootCG.Get(), hideTopRoot);
    SetPart(m_DownRootCG.Get(), hideDownRoot);
    SetPart(m_LeftRootCG.Get(), hideSideRoot);
    SetPart(m_RightRootCG.Get(), hideSideRoot);
}

void UIMenuWindow::ShowMenu() {
    for (Engine::UI::CanvasGroup* g :
         {m_TopRootCG.Get(), m_DownRootCG.Get(), m_LeftRootCG.Get(), m_RightRootCG.Get()})
        if (g) g->SetAlpha(1.0f);
    EnableRaycasts(true);
}

// Alpha is left alone, so the HUD can stay visible while it takes no touches.
void UIMenuWindow::EnableRaycasts(bool enable) {
    for (Engine::UI::CanvasGroup* g :
         {m_TopRootCG.Get(), m_DownRootCG.Get(), m_LeftRootCG.Get(), m_RightRootCG.Get()})
        if (g) g->SetBlocksRaycasts(enable);
}

void UIMenuWindow::RefreshBtnShow() {
    // The manual button appears from progression level 2.
    if (Engine::UI::Button* manual = m_ManualBtn.Get())
        manual->gameObject()->SetActive(PlayerHelper::GetProgressionLevel() > 1);
}

void UIMenuWindow::AdaptNotch() {
    PlaceBelowNotch(m_TopRoot.Get());
}

void UIMenuWindow::AdaptBanner() {
    if (Engine::UI::RectTransform* down = m_DownRoot.Get()) {
        Engine::Vector2 p = down->anchoredPosition();
        // The height is added to the current position, so this may run only once per window: a
        // second call with a banner height of 100 would lift the bar by 200 in all.
        p.y += static_cast<float>(Brenlow::NativeBridge::NativeBridgeManager::GetBannerHeight());
        down->SetAnchoredPosition(p);
    }
}

void UIMenuWindow::OnMMEvent(const PropChangeEvent& e) {
    TopInfo* bar = m_TopInfo.Get();
    switch (e.EventType) {
        case PropChangeType::Fame:
            if (bar) bar->RefreshFameShow();
            break;
        case PropChangeType::Diamond:
            if (bar) bar->RefreshDiamondShow();
            break;
        case PropChangeType::Gold:
            if (bar) bar->RefreshGoldShow();
            // Only gains count: 100 gained, 30 spent and 50 gained before the next tip make 150,
            // not the net 120.
            if (e.added) tipNum = tipNum + e.changeBigNum;
            break;
        default:
            break;
    }
}

void UIMenuWindow::LeaveBottomBarToTheMap() {
    // This runs every frame, so the corner work is skipped while nobody listens for the inset.
    if (!MMEventManager::HasListenerList<HudInsetEvent>()) return;
    Engine::UI::RectTransform* down = m_DownRoot.Get();
    if (!down) return;
    const Engine::UI::Canvas* canvas = down->gameObject()->GetComponentInParent<Engine::UI::Canvas>();
    // Starting at 0 keeps the inset from turning negative when the bar lies wholly below the
    // screen. Without a canvas the corners are taken as screen points already.
    float top = 0.0f;
    for (const Engine::Vector3& corner : down->GetWorldCorners())
        top = std::max(top, canvas ? canvas->WorldToScreen(corner).y : corner.y);
    MMEventManager::TriggerEvent(HudInsetEvent{top});
}

void UIMenuWindow::OnUpdate(float /*at*/, float pt) {
    LeaveBottomBarToTheMap();
    CheckSaveNotice(pt);
    timer += pt;
    // Gains gather for longer than showInterval before a tip is tried, and the timer starts over
    // even when there was nothing to show.
    if (timer <= showInterval) return;
    timer = 0.0f;
    ShowGoldTip();
}

// Two counters work together: saveNoticeTimer is the wait before the next request, and
// saveNoticeSeen is how long the current notice has been in view, where a negative value means
// that none is being watched.
void UIMenuWindow::CheckSaveNotice(float pt) {
    const SaveInfoManager* save = SaveInfoManager::Find();
    if (!save || !save->SavesFailing()) {
        // With the wait at zero, the first failure after a good spell raises the notice without
        // delay.
        saveNoticeTimer = 0.0f;
        return;
    }
    UIManager* ui = UIManager::I();
    // Behind the map's loading window nothing is seen.
    const bool mapLoading = ui->IsWindowShown(WindowID::WindowID_MapLoading);
    // A notice hidden at once (a tutorial step beginning hides the windows) was not seen: it is asked for
    // again. One the player closes stays closed.
    if (saveNoticeSeen >= 0.0f) {
        if (ui->IsWindowShown(WindowID::WindowID_NormalTip)) {
            if (!mapLoading) saveNoticeSeen += pt;
        } else if (ui->CurrentID() != WindowID::WindowID_NormalTip) {  // not loading either
            // The notice went before it had been in view for SaveNoticeGlance, so the wait is
            // dropped and the code below can ask again within this same call.
            if (saveNoticeSeen < SaveNoticeGlance) saveNoticeTimer = 0.0f;
            saveNoticeSeen = -1.0f;
        }
        // Once it has been seen long enough the watch ends, and how the notice closes no longer
        // matters; the next one waits for the timer.
        if (saveNoticeSeen >= SaveNoticeGlance) saveNoticeSeen = -1.0f;
    }
    saveNoticeTimer -= pt;
    if (saveNoticeTimer > 0.0f) return;
    // While another window loads the request would be dropped: the notice waits for its turn.
    if (mapLoading || !ui->TakesRequest(WindowID::WindowID_NormalTip, true)) return;
    // The wait begins only when the request can really go out. While it is held back above, the
    // timer stays at or below zero and the next frame tries again.
    saveNoticeTimer = SaveNoticeInterval;
    saveNoticeSeen = 0.0f;
    auto tip = std::make_shared<NormalTipWindowContextData>();
    tip->tipStr = LangTextManager::GetText(LangTextKey::ui_GE_tip_notsaved);
    ShowWindowData data;
    data.overForbid = true;
    data.contextData = tip;
    ui->ShowWindow(WindowID::WindowID_NormalTip, data);
}

void UIMenuWindow::ShowGoldTip() {
    // A gain that arrives while a tip is up stays in tipNum for a later tip.
    if (tipNum <= BigNum() || goldTipShowing) return;
    Engine::UI::RectTransform* tip = m_GoldAddTip.Get();
    Engine::UI::CanvasGroup* group = m_GoldAddTipCG.Get();
    Engine::Transform* root = m_GoldAddTipRoot.Get();
    // Checked before anything changes, so a missing part does not lose the gathered sum.
    if (!tip || !group || !root) return;
    goldTipShowing = true;
    seq.Kill();
    group->SetAlpha(0.0f);
    tip->SetAnchoredPosition({0.0f, GoldTipStartY});
    root->gameObject()->SetActive(true);
    if (Engine::UI::Text* label = m_GoldAddTipText.Get()) label->SetText("+" + tipNum.ToString());
    // Cleared only after the label has taken the sum; gains from here on belong to the next tip.
    tipNum = BigNum();
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(gameObject());
    s.Append(Engine::Tweens::AnchorPosY(tip, 0.0f, 1.0f).SetEase(Engine::Ease::OutQuad));
    s.Join(Engine::Tweens::Fade(group, 1.0f, 0.3f));
    s.Append(Engine::Tweens::AnchorPosY(tip, 50.0f, 0.75f).SetEase(Engine::Ease::OutQuad));
    // The tip reaches 0 after 1 s and 50 after 1.75 s. This fade starts at 1.3 s, within the
    // second rise, and ends at 1.6 s, so the last 0.15 s of movement is unseen.
    s.Insert(1.3f, Engine::Tweens::Fade(group, 0.0f, 0.3f));
    // The root may be gone when the sequence ends, so the callback checks a Ref. The flag is
    // cleared either way, or no further tip would ever show.
    Engine::Ref<Engine::Transform> rootRef = root;
    s.OnComplete([this, rootRef] {
        if (Engine::Transform* r = rootRef.Get()) r->gameObject()->SetActive(false);
        goldTipShowing = false;
    });
    seq = s;
}

void UIMenuWindow::ShowGoidFlyAnim(Engine::Vector2 fromScreen) {
    if (Engine::Transform* icon = m_GoldIcon.Get())
        UIGoodsFlyAnimation::Show(transform(), GoodsAnimationType::Cash, fromScreen, WorldPoint(icon));
}

// The star can fly under a root given by the caller; with none it flies under this window.
void UIMenuWindow::ShowStarFlyAnim(Engine::Vector2 fromScreen, Engine::Transform* animRoot) {
    if (Engine::Transform* icon = m_FameIcon.Get())
        UIGoodsFlyAnimation::Show(animRoot ? animRoot : transform(), GoodsAnimationType::star, fromScreen,
                                  WorldPoint(icon));
}

void UIMenuWindow::ShopBtnOnClick() {
    if (Guard()) Open(WindowID::WindowID_Shop);
}
void UIMenuWindow::GoldBtnOnClick() {
    if (Guard()) Open(WindowID::WindowID_Shop);
}
void UIMenuWindow::DiamondBtnOnClick() {
    if (Guard()) Open(WindowID::WindowID_Shop);
}
void UIMenuWindow::TaskBtnOnClick() {
    if (Guard()) Open(WindowID::WindowID_Task);
}
void UIMenuWindow::ManualBtnOnClick() {
    if (Guard()) Open(WindowID::WindowID_Manual);
}
void UIMenuWindow::SettingBtnOnClick() {
    if (Guard()) Open(WindowID::WindowID_Setting);
}

void UIMenuWindow::ExtensionBtnOnClick() {
    if (!Guard()) return;
    constexpr const char* entry = "progress_entry";
    // The click report depends on CanSendInThisTime, but the window opens either way.
    if (Brenlow::NativeBridge::DKHelper::CanSendInThisTime(entry)) {
        Brenlow::NativeBridge::DKHelper::SendBtnClickReport(entry);
        Brenlow::NativeBridge::DKHelper::SendInThisTime(entry);
    }
    Open(WindowID::WindowID_Extension);
}

void UIMenuWindow::MineFieldBtnOnClick() {
    if (!Guard()) return;
    const std::string text = LangTextManager::GetText(LangTextKey::ui_GE_tip_miner);
    Debuger::Log(text, 5);
    auto tip = std::make_shared<NormalTipWindowContextData>();
    // The translated text is a pattern that takes the required level, so the log above shows it
    // before the level is filled in.
    tip->tipStr = StringFormat::Format(text, MineFieldLevel);
    ShowWindowData data;
    data.contextData = tip;
    UIManager::I()->ShowWindow(WindowID::WindowID_NormalTip, data);
}

void UIMenuWindow::PlayerInfoBtnOnClick() {
    Guard();
}
void UIMenuWindow::OrderBtnOnClick() {
    Guard();
}

// There is no Guard here, so this opens during the tutorial too; InitWindowOnAwake binds it in
// debug mode only.
void UIMenuWindow::TestBtnOnClick() {
    Open(WindowID::WindowID_Test);
}

// Lists the screen areas the HUD occupies: the top bar as one block, plus each shown button by
// itself, so that the gaps between buttons outside the bar stay free. Rects may overlap, since a
// button inside the top bar is listed as well. An inactive window gives an empty list.
std::vector<Engine::Rect> UIMenuWindow::CoveredScreenRects() const {
    std::vector<Engine::Rect> rects;
    const Engine::GameObject* root = gameObject();
    if (!root || !root->activeInHierarchy()) return rects;
    auto screenRect = [](const Engine::UI::RectTransform& rt) {
        const Engine::UI::Canvas* canvas = rt.gameObject()->GetComponentInParent<Engine::UI::Canvas>();
        // The bounds start inside out, so the first corner replaces all four. Corners from (10,
        // 20) to (110, 60) give x 10, y 20, width 100 and height 40.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const Engine::Vector3& c : rt.GetWorldCorners()) {
            const Engine::Vector2 p = canvas ? canvas->WorldToScreen(c) : Engine::Vector2{c.x, c.y};
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
        return Engine::Rect{x0, y0, x1 - x0, y1 - y0};
    };
    // Hidden parts of the HUD are faded out, not switched off.
    auto shown = [](const Engine::GameObject& go) {
        const auto* group = go.GetComponentInParent<Engine::UI::CanvasGroup>();
        // An element without a canvas group counts as shown, and one whose group has almost faded
        // out already counts as hidden.
        return !group || group->alpha() > 0.05f;
    };
    if (const Engine::UI::RectTransform* top = m_TopRoot.Get();
        top && top->gameObject()->activeInHierarchy() && shown(*top->gameObject()))
        rects.push_back(screenRect(*top));
    std::vector<Engine::UI::Button*> buttons;
    root->GetComponentsInChildren(buttons);
    for (const Engine::UI::Button* button : buttons) {
        const auto* rt = Engine::UI::RectTransform::Of(button->gameObject());
        if (rt && shown(*button->gameObject())) rects.push_back(screenRect(*rt));
    }
    return rects;
}
