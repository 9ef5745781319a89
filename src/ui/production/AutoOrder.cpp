/*
 * Shows the auto-order panel in one of its contents and keeps the countdown running. Redraw
 * derives everything from the saved state: it hides the parts, then switches on those of the wait,
 * the running order or the offer. Purchases and rewards go through AutoOrderAction and then
 * RefreshShow, which ends in Redraw. While a wait is shown, OnUpdate collects time and Tick lowers
 * a local counter, going back to Redraw at zero.
 */
#include "ui/production/AutoOrder.h"

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "core/UpdateList.h"
#include "lang/LangTextKey.h"
#include "lang/LangTextManager.h"
#include "platform/ADManager.h"
#include "platform/DKHelper.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/AutoOrderAction.h"
#include "sim/OrderHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "ui/framework/UIWindowGuard.h"
#include "ui/production/OrderMakingItemProp.h"

namespace Brenlow::UI {

using Brenlow::NativeBridge::ADManager;
using Brenlow::NativeBridge::DKHelper;

namespace {

void SetActive(Engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

void SetActive(const Engine::Ref<Engine::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// A missing ProfitManager counts as no product.
bool AnyProductCanBeMade() {
    const ProfitManager* engine = ProfitManager::I();
    return engine && !engine->availableProductList.empty();
}

}  // namespace

void AutoOrder::Awake() {
    if (m_BuyBtn) m_BuyBtn->onClick().AddListener([this] { BuyBtnOnClick(); });
    if (m_ADBtn) m_ADBtn->onClick().AddListener([this] { ADBtnOnClick(); });
    if (m_TempHireBtn) m_TempHireBtn->onClick().AddListener([this] { TempHireBtnOnClick(); });
    UpdateList::RegisterUpdateableObject(this);
    RefreshText();
}

void AutoOrder::OnDestroy() {
    // Pairs with the registration in Awake, so that the update list does not go on calling a
    // destroyed panel.
    UpdateList::DeregisterUpdateableObject(this);
}

void AutoOrder::RefreshText() {
    if (m_TempHireBtnText)
        m_TempHireBtnText->SetText(
            StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_manager_order_rent), RentHours));
}

void AutoOrder::DisableAll() {
    SetActive(m_BtnList, false);
    SetActive(m_Making, false);
    SetActive(m_BuyBtn.Get(), false);
    SetActive(m_ADBtn.Get(), false);
}

void AutoOrder::RefreshShow() {
    PlayerHelper::AddTarDataCount(PlayerHelper::Add_OrderRefresh_SaveKey, 1);
    DKHelper::AdBtnShowReport(SkipAdID, WindowName);
    Redraw();
}

void AutoOrder::Redraw() {
    // Starting with the parts hidden lets each branch below switch on only what it needs, with
    // nothing left over from the previous content.
    DisableAll();
    countDown = 0;
    needCountDown = false;
    order = nullptr;
    // Also ends a rental whose hour is up.
    const bool over = PropsHelper::IsTempGlobalManagerOverTime(ManagerID);
    // Asked after the expiry check, so that a rental which has just ended is not still taken as
    // held.
    const bool owned = PropsHelper::HasGlobalManager(ManagerID);
    AutoOrderInfoSet* autoOrders = SaveInfoManager::I()->AutoOrderInfo_Save();
    const bool hasOrder = autoOrders && !autoOrders->empty();

    // An order is enough by itself: if the rental ends while one is running, the order stays on
    // show and the offer returns only once it is gone.
    if (owned || hasOrder) {
        if (!hasOrder) {
            // Due time minus now, in seconds: due at 1000, 940 gives 60 and 1005 gives -5. A
            // negative value is shown as 0, and as needCountDown is set all the same, the next
            // Tick redraws. An overdue order is thus looked for again about once a second.
            countDown = OrderHelper::GetNextOrderCreateTime(OrderHelper::NextAutoOrder_CreateTime) -
                        TimeUtility::GetCurrentTimestamp();
            needCountDown = true;
            SetActive(m_ADBtn.Get(), true);
            ShowCountDown();
            return;
        }
        SetActive(m_Making, true);
        // Points into the saved set and is no copy, so it holds only as long as that set is
        // unchanged; each Redraw sets it anew.
        order = &(*autoOrders)[0];
        if (OrderMakingItemProp* slot = m_prop.Get()) {
            // An order without goods hides the slot and is logged, but its fame and gold are still
            // shown.
            slot->gameObject()->SetActive(!order->productList.empty());
            if (order->productList.empty()) {
                Debuger::LogError("AutoOrder: the auto order " + std::string(order->id) + " has no goods");
            } else {
                const ProductInfo& line = order->productList[0];
                slot->SetInfo(line.id, line.total, line.completeNum, false);
            }
        }
        if (m_OrderPopularityText) m_OrderPopularityText->SetText("+" + BigNum(order->fame).ToString());
        if (m_OrderTotalValueText) m_OrderTotalValueText->SetText("+" + order->totalAmount.ToString());
        if (m_DialogText)
            m_DialogText->SetText(LangTextManager::GetText(LangTextKey::ui_reception_desc_automanager));
        return;
    }

    SetActive(m_BtnList, true);
    const ActionQuote quote = AutoOrderAction::QueryBuy();
    buyCost = quote.price;
    SetActive(m_BuyBtn.Get(), true);
    if (m_BuyBtnText) m_BuyBtnText->SetText(buyCost.ToString());
    const bool rentable = over && PropsHelper::CanGetTempGlobalManager(ManagerID);
    SetActive(m_TempHireBtn.Get(), rentable);
    // Reported only when the rental button is really offered, unlike the skip video, which
    // RefreshShow reports whatever the content.
    if (rentable) DKHelper::AdBtnShowReport(RentAdID, WindowName);
    // The price stays visible when the purchase is not possible; only the button stops reacting.
    if (m_BuyBtn) m_BuyBtn->SetInteractable(quote.CanDo());
    if (m_DialogText) m_DialogText->SetText(LangTextManager::GetText(LangTextKey::ui_manage_desc_order));
}

void AutoOrder::ShowCountDown() {
    if (!m_DialogText) return;
    // The time has come but the rules cannot make an order yet: nothing to count down to.
    if (countDown <= 0 && !AnyProductCanBeMade()) {
        m_DialogText->SetText(LangTextManager::GetText(LangTextKey::ui_reception_desc_autonogoods));
        return;
    }
    const int64_t shown = countDown > 0 ? countDown : 0;
    m_DialogText->SetText(StringFormat::Format(LangTextManager::GetText(LangTextKey::ui_reception_desc_timer),
                                               StringFormat::Format("<color=red>{0}</color>", shown)));
}

void AutoOrder::BuyBtnOnClick() {
    // A refused purchase leaves the panel as it is and is not counted as a refresh.
    if (!AutoOrderAction::Buy()) return;
    RefreshShow();
}

void AutoOrder::TempHireBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) ADManager::ShowVideo(RentVideoTag, RentAdID, WindowName, "Main", "-1");
}

void AutoOrder::TempHire() {
    AutoOrderAction::Rent();
    RefreshShow();
}

void AutoOrder::ADBtnOnClick() {
    if (UIWindowGuard::CanClickBtn()) ADManager::ShowVideo(SkipVideoTag, SkipAdID, WindowName, "Main", "-1");
}

void AutoOrder::ADReward() {
    AutoOrderAction::SkipWait();
    RefreshShow();
}

void AutoOrder::OnUpdate(float /*at*/, float pt) {
    if (!needCountDown) return;
    timer += pt;
    if (timer < 1.0f) return;
    // Starts again from zero and drops the fraction: with steps of 0.4 the sum reaches 1.2 on the
    // third call, and that is one tick. The counter is therefore an estimate between two redraws,
    // and the clock decides at the end.
    timer = 0.0f;
    Tick();
}

void AutoOrder::Tick() {
    // From 2 the text goes to 1; from 1 the count is over and the panel is redrawn instead of
    // showing 0.
    countDown -= 1;
    if (countDown <= 0) {
        countDown = 0;
        // The stored time is read again; uncounted, as the countdown is no refresh of the player's.
        Redraw();
        return;
    }
    ShowCountDown();
}

}  // namespace Brenlow::UI
