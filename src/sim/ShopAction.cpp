/*
 * Trades diamonds, store purchases and watched videos for gold, diamonds, manager boxes and global
 * managers. A diamond trade asks its own query again before it takes anything, so a quote that a
 * window fetched earlier is never relied on. Store purchases arrive as product lists: diamond
 * packs pass through the purchase ledger, while the offline manager is guarded by ownership alone.
 * Nothing is stored here; prices and amounts come from the CurrencyDefine tables, and balances go
 * through PropsHelper.
 */
#include "sim/ShopAction.h"

#include <memory>

#include "engine/io/Log.h"
#include "events/AnimStartEvent.h"
#include "events/anim/ManagerAnimContext.h"
#include "platform/AdjustHelper.h"
#include "platform/EventReportManager.h"
#include "platform/ProductBean.h"
#include "platform/ProtocolConstant.h"
#include "platform/PurchaseLedger.h"
#include "sim/CurrencyDefine.h"
#include "sim/ManagerGacha.h"
#include "sim/ManagerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/VideoLimitBean.h"

namespace Brenlow::UI {

namespace {

// Only sends the request to the scene. Both callers add the manager first, so the one being shown
// is already held.
void ShowManager(ManagerType type, int id) {
    auto context = std::make_shared<ManagerAnimContext>();
    context->type = type;
    context->ID = id;
    context->state = ManagerState::Show;
    AnimStartEvent::Trigger(UIAnimType::Manager, context);
}

// Holding a manager is not enough, since a rented one is held too; the second test sorts the
// rentals out.
bool OwnedForGood(int managerID) {
    return PropsHelper::HasGlobalManager(managerID) && !PropsHelper::IsTempGlobalManager(managerID);
}

// A refusal still carries the price, so it can be shown next to the reason. Having exactly the
// price is enough: at a price of 100, 100 diamonds pass and 99 are refused.
ActionQuote DiamondQuote(int price) {
    ActionQuote quote{PropsHelper::PROPID_DIAMOND, BigNum(price), ActionRefusal::None};
    if (PropsHelper::GetDiamondNum() < quote.price) quote.refusal = ActionRefusal::ShortOfDiamonds;
    return quote;
}

ActionQuote NotOffered() {
    return ActionQuote{0, BigNum(0), ActionRefusal::NotOffered};
}

// Takes an order once; an order granted before is refused (and logged).
bool TakeOnce(const PurchaseItem& product) {
    // Asking also uses the order up, so call this only when the grant follows at once and the
    // product is known.
    return NativeBridge::PurchaseLedger::TakeOnce(
        NativeBridge::ProductBean::ProductInfo(product.code, product.price, product.orderID));
}

// Credits a diamond pack and reports it; its diamonds.
int GrantPack(const std::string& code) {
    // GoodOfProduct can answer null for an unknown code, so callers must first have seen
    // DiamondPackIndex give 0 or more.
    const int count = CurrencyDefine::DiamondInfos().at(CurrencyDefine::GoodOfProduct(code)).count;
    PropsHelper::AddDiamondNum(BigNum(count), false);
    NativeBridge::EventReportManager::OnDiamondEvent("shop", false, count, "-1");
    return count;
}

}  // namespace

BigNum ShopAction::CashOfGood(const ShopItemInfo& info) {
    // At 120 gold a minute, a count of 60 stands for 30 minutes and gives 120 * 60 / 2 = 3600.
    return PropsHelper::GetRevenuePerMinute() * info.count / 2.0;
}

ActionQuote ShopAction::QueryExchangeCash(const std::string& key) {
    const ShopItemInfo* info = CurrencyDefine::CashInfos().TryGet(key);
    // Prices of 0 and -1 mark video and store goods; without this test they would pass as goods
    // costing no diamonds.
    if (!info || info->price <= 0) return NotOffered();
    return DiamondQuote(info->price);
}

std::optional<BigNum> ShopAction::ExchangeCash(const std::string& key) {
    const ActionQuote quote = QueryExchangeCash(key);
    if (!quote.CanDo()) return std::nullopt;
    // The query has found this key already, so the lookup can't miss.
    const ShopItemInfo& info = CurrencyDefine::CashInfos().at(key);
    PropsHelper::RemoveDiamondNum(quote.price);
    const BigNum gold = CashOfGood(info);
    PropsHelper::AddGoldNum(gold);
    NativeBridge::EventReportManager::OnDiamondEvent("coins", true, info.price, "-1");
    NativeBridge::AdjustHelper::SendReport(key == CurrencyDefine::ItemCash2 ? "a3bml6" : "h8ufs3");
    return gold;
}

ActionQuote ShopAction::QueryMarketForDiamonds() {
    const ShopItemInfo& market = CurrencyDefine::SpecialInfos().at(CurrencyDefine::ItemMarket);
    ActionQuote quote = DiamondQuote(market.price);
    // Set last so that it replaces a shortage: an owner without enough diamonds is told that the
    // manager is owned. A rental doesn't block the purchase.
    if (OwnedForGood(PropsHelper::MID_AutoOrder)) quote.refusal = ActionRefusal::Owned;
    return quote;
}

bool ShopAction::BuyMarketForDiamonds() {
    const ActionQuote quote = QueryMarketForDiamonds();
    if (!quote.CanDo()) return false;
    // Paying first is fine because GrantMarketManager(false) has no early exit, so the manager
    // always follows the payment.
    PropsHelper::RemoveDiamondNum(quote.price);
    // The manager's grant reports the spend and its store event itself, once.
    GrantMarketManager(false);
    return true;
}

// The 0 for other keys serves as "no box" in both QueryBox and DrawBox.
int ShopAction::BoxOf(const std::string& key) {
    if (key == CurrencyDefine::ItemFragment1) return 180001;
    if (key == CurrencyDefine::ItemFragment2) return 180002;
    if (key == CurrencyDefine::ItemFragment3) return 180003;
    return 0;
}

ActionQuote ShopAction::QueryBox(const std::string& key) {
    const ShopItemInfo* info = CurrencyDefine::FragmentInfos().TryGet(key);
    if (!info || !BoxOf(key)) return NotOffered();
    return DiamondQuote(info->price);
}

bool ShopAction::DrawBox(const std::string& key, bool free) {
    const int box = BoxOf(key);
    // A free draw checks only that the key has a box; it skips the quote, the payment and the
    // diamond report.
    if (free) return box && ManagerHelper::GetManagerGacha(box);
    const ActionQuote quote = QueryBox(key);
    // The draw itself runs inside this condition. It comes after the quote, so a player short of
    // diamonds draws nothing, and before the payment, so a failed draw costs nothing.
    if (!quote.CanDo() || !ManagerHelper::GetManagerGacha(box)) return false;
    PropsHelper::RemoveDiamondNum(quote.price);
    NativeBridge::EventReportManager::OnDiamondEvent(ManagerGacha::BoxKey(box), true,
                                                     CurrencyDefine::FragmentInfos().at(key).price, "-1");
    return true;
}

void ShopAction::GrantOfflineManager() {
    // Makes repeated calls harmless, which is why the purchase grants below can call this without
    // asking the ledger.
    if (PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine)) return;
    PropsHelper::AddGlobalManager(PropsHelper::MID_OffLine, false);
    ShowManager(ManagerType::Offline, PropsHelper::MID_OffLine);
}

void ShopAction::GrantMarketManager(bool isTemp) {
    // Leaves before ShowManager as well, so an ignored rental shows nothing.
    if (isTemp && OwnedForGood(PropsHelper::MID_AutoOrder)) {
        Engine::Log::Warning("market manager rental ignored: the manager is owned");
        return;
    }
    PropsHelper::AddGlobalManager(PropsHelper::MID_AutoOrder, isTemp);
    ShowManager(ManagerType::AutoOrder, PropsHelper::MID_AutoOrder);
}

std::vector<int> ShopAction::GrantBuySuccess(const PurchaseEvent& answer) {
    std::vector<int> packs;
    if (!answer.inApp) return packs;
    for (const PurchaseItem& product : answer.products) {
        if (product.code == CurrencyDefine::Inapp_Offline) {
            GrantOfflineManager();
            continue;
        }
        const int pack = CurrencyDefine::DiamondPackIndex(product.code);
        // The index is tested first, so an unknown product never uses up its order in the ledger.
        // For a list of the offline manager, a new pack 2 and an order granted before, the result
        // is just {2}.
        if (pack < 0 || !TakeOnce(product)) continue;
        GrantPack(product.code);
        packs.push_back(pack);
    }
    return packs;
}

bool ShopAction::GrantBuyHistory(const PurchaseEvent& answer) {
    if (!answer.inApp) return false;
    for (const PurchaseItem& product : answer.products) {
        // Ownership is tested here as well as in the grant, so that true is returned only for a
        // manager newly given. Diamond packs in the history are passed over.
        if (product.code != CurrencyDefine::Inapp_Offline ||
            PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine))
            continue;
        GrantOfflineManager();
        return true;
    }
    return false;
}

void ShopAction::GrantBuyReset(const PurchaseEvent& answer) {
    for (const PurchaseItem& product : answer.products) {
        const std::string& code = product.code;
        // Passed over silently, ahead of the warning for unknown products further down.
        if (code.empty() || code == NativeBridge::ProtocolConstant::INAPP_REMOVE_AD_ID) continue;
        if (code == CurrencyDefine::Inapp_Offline) {
            GrantOfflineManager();
            continue;
        }
        if (CurrencyDefine::DiamondPackIndex(code) < 0) {
            Engine::Log::Warning("purchase to deliver again ignored, unknown product " + code);
            continue;
        }
        // Reached only by known packs, so an order with an unknown code stays unmarked in the
        // ledger.
        if (TakeOnce(product)) GrantPack(code);
    }
}

bool ShopAction::TakeProductPrices(const PurchaseEvent& answer) {
    if (!answer.inApp) return false;
    bool any = false;
    for (const PurchaseItem& product : answer.products) {
        const char* good = CurrencyDefine::GoodOfProduct(product.code);
        if (!good) continue;
        // The offline manager sits in the special table, the other store goods in the diamond
        // table. The reference is needed so the text lands in the shared table and not in a copy.
        CurrencyDefine::Table& table = product.code == CurrencyDefine::Inapp_Offline
                                           ? CurrencyDefine::SpecialInfos()
                                           : CurrencyDefine::DiamondInfos();
        table.at(good).m_tag = product.price;
        any = true;
    }
    return any;
}

// Counts the watched video but doesn't check the daily limit.
std::optional<BigNum> ShopAction::GrantVideoReward(const std::string& tag) {
    if (tag == AD_CASH) {
        const ShopItemInfo& info = CurrencyDefine::CashInfos().at(CurrencyDefine::ItemCash1);
        const BigNum gold = CashOfGood(info);
        PropsHelper::AddGoldNum(gold);
        VideoLimitBean::CountWatched(VideoLimitBean::Video_Cash_SaveKey, info.buyByDayCount);
        NativeBridge::AdjustHelper::SendReport("x6eph9");
        return gold;
    }
    if (tag == AD_DIAMOND) {
        const ShopItemInfo& info = CurrencyDefine::DiamondInfos().at(CurrencyDefine::ItemDiamond1);
        PropsHelper::AddDiamondNum(BigNum(info.count), false);
        NativeBridge::EventReportManager::OnDiamondEvent("shop", false, info.count, "-1");
        VideoLimitBean::CountWatched(VideoLimitBean::Video_Diamond_SaveKey, info.buyByDayCount);
        NativeBridge::AdjustHelper::SendReport("f6whq9");
        return BigNum(info.count);
    }
    if (tag == AD_MARKET) {
        GrantMarketManager(true);
        // Zero means the tag was handled but there is no amount to show, unlike the empty answer
        // for a foreign tag.
        return BigNum(0);
    }
    return std::nullopt;
}

}  // namespace Brenlow::UI
