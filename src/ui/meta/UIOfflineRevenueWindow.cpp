/*
 * Shows what the player earned while away and pays it out at x1, x2 or x3. The close button, the
 * video reward and the diamond button all meet in Collect, which has payout_ accept one choice,
 * locks the buttons and closes the window; the coins are paid afterwards by AddCoin, set as
 * hideAction. RefreshShow takes the quote that RefreshText prints, so it must run first. The offer
 * of the offline manager runs beside this: its price arrives by callback and its grant as an event
 * that redraws the window.
 */
#include "ui/meta/UIOfflineRevenueWindow.h"

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "events/MMEventManager.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "platform/ADManager.h"
#include "platform/MessageManager.h"
#include "platform/NativeBridgeManager.h"
#include "sim/CurrencyDefine.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/hud/UIMenuWindow.h"

using Brenlow::NativeBridge::ADManager;

namespace Brenlow::UI {

using NativeBridge::MessageManager;
using NativeBridge::NativeBridgeManager;
using NativeBridge::ProductBean;
using NativeBridge::ProductType;

namespace {

void SetText(const Engine::Ref<Engine::UI::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

Engine::Vector2 WorldPoint(const Engine::Component* c) {
    const Engine::Vector3 p = c->transform()->position();
    return {p.x, p.y};
}

}  // namespace

// Whole hours and minutes, with the seconds cut off and no padding: 7384 seconds give 2 hours and
// 184 left over, so "2h3m". Hours don't roll over into days: 90000 seconds give "25h0m".
std::string UIOfflineRevenueWindow::getTimeStr(int64_t offlineTime) {
    return StringFormat::Format("{0}h{1}m", offlineTime / 3600, offlineTime % 3600 / 60);
}

void UIOfflineRevenueWindow::SetWindowId() {
    windowID = WindowID::WindowID_Offline;
    sortID = 99;
}

void UIOfflineRevenueWindow::InitWindowCoreData() {
    UIWindowBase::InitWindowCoreData();
    windowData.windowSite = UIWindowSite::Top;
}

void UIOfflineRevenueWindow::InitWindowOnAwake() {
    DialogWindowBase::InitWindowOnAwake();
    // Clicks, the video reward and the price answer can all come late, so each holds a Ref and
    // goes on only if it still finds the window.
    Engine::Ref<UIOfflineRevenueWindow> self = this;
    auto bind = [self](const Engine::Ref<Engine::UI::Button>& button, void (UIOfflineRevenueWindow::*f)()) {
        if (!button) return;
        button->onClick().AddListener([self, f] {
            if (UIOfflineRevenueWindow* w = self.Get()) (w->*f)();
        });
    };
    bind(m_ADBtn, &UIOfflineRevenueWindow::ADBtnOnClick);
    bind(m_CloseBtn, &UIOfflineRevenueWindow::CloseBtnOnClick);
    bind(m_DiamondBtn, &UIOfflineRevenueWindow::DiamondBtnOnClick);
    bind(m_BuyBtn, &UIOfflineRevenueWindow::BuyBtnOnClick);
    if (ADManager* ads = ADManager::I())
        ads->RegistVideoAction(AD_OFFLINE, this, [self] {
            if (UIOfflineRevenueWindow* w = self.Get()) w->ADRewardAction();
        });
    MMEventManager::AddListener<StoreGrantEvent>(this);
    if (!PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine)) {
        // Remembers that the price callback was added, so BeforeDestroyWindow removes it only in
        // that case. A player who already owns the offline manager needs neither the price nor the
        // history.
        listening = true;
        // Added before the request below, so an answer that comes at once isn't missed.
        MessageManager::AddGetProductInfoCallback(this, [self](ProductType t, const ProductBean& b) {
            if (UIOfflineRevenueWindow* w = self.Get()) w->OnGetInAppInfoCallback(t, b);
        });
        NativeBridgeManager::GetProductInfo(ProductType::SUB);
        // An owned manager the history lists is granted by the rules (StoreGrants), and shown here.
        NativeBridgeManager::GetBuyProductHistory(ProductType::INAPP);
    }
}

void UIOfflineRevenueWindow::ShowWindow(std::shared_ptr<BaseWindowContextData> contextData) {
    data = std::dynamic_pointer_cast<OfflineWindowContextData>(contextData);
    if (!data) {
        Debuger::LogError("UIOfflineRevenueWindow: opened without its OfflineWindowContextData");
        // A default object takes the place of missing data, so later code doesn't meet a null
        // pointer.
        data = std::make_shared<OfflineWindowContextData>();
    }
    RefreshShow();
    RefreshText();
    UIWindowBase::ShowWindow(contextData);
    EnterAnimation({});
}

// Takes a fresh quote and brings the diamond button and the dialog's height in line with it. It
// runs again after a grant, so each step has to bear repeating.
void UIOfflineRevenueWindow::RefreshShow() {
    quote_ = OfflineTime::Quote(offlineTime());
    payout_.SetCoin(quote_.coin);
    // Once a choice is made, Collect has switched the buttons off, and a refresh after a late
    // grant must not switch this one on again.
    if (m_DiamondBtn && !payout_.chosen()) {
        const bool affordable = quote_.canTriple;
        m_DiamondBtn->SetInteractable(affordable);
        // Greyed while the diamonds fall short.
        if (auto* face = m_DiamondBtn->gameObject()->GetComponent<Engine::UI::Image>())
            face->SetColor(affordable ? Engine::Color(1, 1, 1, 1) : Engine::Color(0.6f, 0.6f, 0.6f, 1));
    }
    Engine::UI::RectTransform* body = m_Container.Get();
    // addHeight tells whether the body now includes OfferHeight, so the height is added or taken
    // off once per change of state and a second refresh leaves the size alone. When the manager is
    // granted while the window is open, the offer disappears and the body shrinks by exactly what
    // it had gained.
    if (PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine)) {
        if (m_Manager) m_Manager->SetActive(false);
        if (addHeight && body) {
            addHeight = false;
            const Engine::Vector2 size = body->sizeDelta();
            body->SetSizeDelta({size.x, size.y - OfferHeight});
        }
    } else if (!addHeight && body) {
        const Engine::Vector2 size = body->sizeDelta();
        body->SetSizeDelta({size.x, size.y + OfferHeight});
        addHeight = true;
    }
    if (Debuger::EnableDebug())
        Debuger::Log(
            StringFormat::Format("offline coin {0}, revenue per minute {1}", payout_.coin().ToString(),
                                 PropsHelper::GetRevenuePerMinute().ToString()),
            1);
}

void UIOfflineRevenueWindow::RefreshText() {
    // The cap is wrapped in its colour tag before it goes into the translated line, so the
    // translation needs only plain placeholders.
    SetText(m_DesText,
            StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_offline_label_offlinetime),
                                 getTimeStr(offlineTime()),
                                 StringFormat::Format("<color=red>{0}</color>", quote_.capHours)));
    SetText(m_DiamondCountText, StringFormat::Format("{0}", quote_.triplePrice));
    SetText(m_CoinText, "+" + payout_.coin().ToString());
    SetText(m_DialogText, StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_offline_desc_manager),
                                               "<color=red>10</color>"));
    SetText(m_BuyBtnText, LangTextManager::GetText(LangTextKey::ui_GE_name_buy));
}

void UIOfflineRevenueWindow::EnterAnimation(std::function<void()> onComplete) {
    // The back key stays off after the pop: the player leaves by a button only.
    DialogWindowBase::EnterAnimation([onComplete = std::move(onComplete)] {
        SetEscapeValid(false);
        if (onComplete) onComplete();
    });
}

// Takes the player's choice and starts the close, without paying yet. Choose can refuse, and then
// nothing else happens, so a video reward that arrives after another choice doesn't change it.
// IsClosing is asked first, so a window already on its way out records no new choice.
void UIOfflineRevenueWindow::Collect(int multiple, Engine::UI::Button* from) {
    if (IsClosing() || !payout_.Choose(multiple)) return;
    for (const auto* b : {&m_ADBtn, &m_DiamondBtn, &m_CloseBtn})
        if (*b) (*b)->SetInteractable(false);
    // Read now, while the window is still there, because AddCoin needs the point as the start of
    // the coin flight after the close.
    if (from) fromScreen = WorldPoint(from);
    Engine::Ref<UIOfflineRevenueWindow> self = this;
    // Set before CloseWindow, so it is in place even if the close runs it at once.
    hideAction = [self] {
        if (UIOfflineRevenueWindow* w = self.Get()) w->AddCoin();
    };
    UIManager::I()->CloseWindow(WindowID::WindowID_Offline);
}

void UIOfflineRevenueWindow::CloseBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) Collect(1, m_CloseBtn.Get());
}

// Only starts the video. The x2 is chosen when the action registered on awake calls
// ADRewardAction; without that call no choice is made, and the other buttons stay open to the
// player.
void UIOfflineRevenueWindow::ADBtnOnClick() {
    if (payout_.chosen() || IsClosing() || !UIWindowGuard::CanClickBtn()) return;
    ADManager::ShowVideo(AD_OFFLINE, "ADID_OFFLINE", "WindowID_Offline", "Main", "-1");
}

// Called by the ad manager and not by a tap, so it doesn't ask UIWindowGuard.
void UIOfflineRevenueWindow::ADRewardAction() {
    Collect(2, m_ADBtn.Get());
}

void UIOfflineRevenueWindow::DiamondBtnOnClick() {
    if (!UIWindowGuard::CanClickBtn()) return;
    // Asks for a new quote instead of reading quote_, because the diamonds held may have changed
    // since the last refresh.
    if (!OfflineTime::Quote(offlineTime()).canTriple) return;
    Collect(3, m_DiamondBtn.Get());
}

// The window stays open during the purchase and no payout is chosen; a grant comes back through
// OnMMEvent.
void UIOfflineRevenueWindow::BuyBtnOnClick() {
    if (IsClosing()) return;
    NativeBridgeManager::BuyProduct(ProductType::SUB, CurrencyDefine::Inapp_Offline);
}

// Both hideAction and HideWindowDirectly can lead here, so the paid() test stops a second payout.
// The coin flight is only for show: without the menu window it is left out and the coins are still
// paid.
void UIOfflineRevenueWindow::AddCoin() {
    if (payout_.paid()) return;
    payout_.AddCoin();
    if (auto* menu = UIManager::I()->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu))
        menu->ShowGoidFlyAnim(fromScreen);
}

void UIOfflineRevenueWindow::HideWindowDirectly() {
    // Hidden at once, the earnings are still paid: x1 unless a choice was made.
    AddCoin();
    DialogWindowBase::HideWindowDirectly();
}

// Grants without the offline manager change nothing shown here. With it, the new quote is taken
// before the texts are written.
void UIOfflineRevenueWindow::OnMMEvent(const StoreGrantEvent& e) {
    if (!e.offlineManager) return;
    RefreshShow();
    RefreshText();
}

// Puts the store's price in place of the generic word that RefreshText writes. If the list lacks
// the offline product, the label stays as it was.
void UIOfflineRevenueWindow::OnGetInAppInfoCallback(ProductType type, const ProductBean& bean) {
    if (type != ProductType::SUB) return;
    for (const auto& product : bean.lists())
        if (product._code == CurrencyDefine::Inapp_Offline) SetText(m_BuyBtnText, product._price);
}

void UIOfflineRevenueWindow::BeforeDestroyWindow() {
    UIWindowBase::BeforeDestroyWindow();
    // The back key setting isn't held by this window object, so the block from EnterAnimation
    // would outlast it if not lifted here.
    SetEscapeValid(true);
    if (ADManager* ads = ADManager::Find()) ads->DeregisterVideoAction(AD_OFFLINE, this);
    MMEventManager::RemoveListener<StoreGrantEvent>(this);
    if (listening) MessageManager::RemoveGetProductInfoCallback(this);
    if (ProfitManager* profit = ProfitManager::I()) profit->offlineWindowShowed = false;
}

}  // namespace Brenlow::UI
