#include "ui/meta/UIShopWindow.h"

#include <memory>

#include "engine/io/Log.h"
#include "events/AnimStartEvent.h"
#include "events/anim/ManagerAnimContext.h"
#include "platform/AdjustHelper.h"
#include "platform/EventReportManager.h"
#include "platform/PurchaseLedger.h"
#include "sim/PropsHelper.h"
#include "ui/meta/CurrencyDefine.h"
#include "ui/meta/VideoLimitBean.h"

namespace Brenlow::UI {

using NativeBridge::ProductBean;
using NativeBridge::ProductType;

namespace {

void ShowManager(ManagerType type, int id) {
    auto context = std::make_shared<ManagerAnimContext>();
    context->type = type;
    context->ID = id;
    context->state = ManagerState::Show;
    AnimStartEvent::Trigger(UIAnimType::Manager, context);
}

bool OwnedForGood(int managerID) {
    return PropsHelper::HasGlobalManager(managerID) && !PropsHelper::IsTempGlobalManager(managerID);
}

}  // namespace

void UIShopWindow::OnOfflineManagerStateChange() {
    if (PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine)) return;
    PropsHelper::AddGlobalManager(PropsHelper::MID_OffLine, false);
    ShowManager(ManagerType::Offline, PropsHelper::MID_OffLine);
}

void UIShopWindow::OnMarketStateChange(bool isTemp) {
    if (isTemp && OwnedForGood(PropsHelper::MID_AutoOrder)) {
        Engine::Log::Warning("market manager rental ignored: the manager is owned");
        return;
    }
    PropsHelper::AddGlobalManager(PropsHelper::MID_AutoOrder, isTemp);
    ShowManager(ManagerType::AutoOrder, PropsHelper::MID_AutoOrder);
}

BigNum UIShopWindow::CashOfGood(const ShopItemInfo& info) {
    return PropsHelper::GetRevenuePerMinute() * info.count / 2.0;
}

std::vector<int> UIShopWindow::GrantBuySuccess(ProductType type, const ProductBean& bean) {
    std::vector<int> packs;
    if (type != ProductType::INAPP) return packs;
    for (const auto& product : bean.lists()) {
        if (product._code == CurrencyDefine::Inapp_Offline) {
            OnOfflineManagerStateChange();
            continue;
        }
        const int pack = CurrencyDefine::DiamondPackIndex(product._code);
        if (pack < 0 || !NativeBridge::PurchaseLedger::TakeOnce(product)) continue;
        const int count =
            CurrencyDefine::DiamondInfos().at(CurrencyDefine::GoodOfProduct(product._code)).count;
        PropsHelper::AddDiamondNum(BigNum(count), false);
        NativeBridge::EventReportManager::OnDiamondEvent("shop", false, count, "-1");
        packs.push_back(pack);
    }
    return packs;
}

bool UIShopWindow::GrantBuyHistory(ProductType type, const ProductBean& bean) {
    if (type != ProductType::INAPP) return false;
    for (const auto& product : bean.lists()) {
        if (product._code != CurrencyDefine::Inapp_Offline ||
            PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine))
            continue;
        OnOfflineManagerStateChange();
        return true;
    }
    return false;
}

bool UIShopWindow::TakeProductPrices(ProductType type, const ProductBean& bean) {
    if (type != ProductType::INAPP) return false;
    bool any = false;
    for (const auto& product : bean.lists()) {
        const char* good = CurrencyDefine::GoodOfProduct(product._code);
        if (!good) continue;
        CurrencyDefine::Table& table = product._code == CurrencyDefine::Inapp_Offline
                                           ? CurrencyDefine::SpecialInfos()
                                           : CurrencyDefine::DiamondInfos();
        table.at(good).m_tag = product._price;
        any = true;
    }
    return any;
}

std::optional<BigNum> UIShopWindow::ExchangeCash(const std::string& key) {
    const ShopItemInfo* info = CurrencyDefine::CashInfos().TryGet(key);
    if (!info || info->price <= 0) return std::nullopt;
    const BigNum price(info->price);
    if (PropsHelper::GetDiamondNum() < price) return std::nullopt;
    PropsHelper::RemoveDiamondNum(price);
    const BigNum gold = CashOfGood(*info);
    PropsHelper::AddGoldNum(gold);
    NativeBridge::EventReportManager::OnDiamondEvent("coins", true, info->price, "-1");
    NativeBridge::AdjustHelper::SendReport(key == CurrencyDefine::ItemCash2 ? "a3bml6" : "h8ufs3");
    return gold;
}

bool UIShopWindow::BuyMarketForDiamonds() {
    if (OwnedForGood(PropsHelper::MID_AutoOrder)) return false;
    const ShopItemInfo& market = CurrencyDefine::SpecialInfos().at(CurrencyDefine::ItemMarket);
    const BigNum price(market.price);
    if (PropsHelper::GetDiamondNum() < price) return false;
    PropsHelper::RemoveDiamondNum(price);
    // The manager's grant reports the spend and its store event itself, once.
    OnMarketStateChange(false);
    return true;
}

std::optional<BigNum> UIShopWindow::GrantVideoReward(const std::string& tag) {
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
        OnMarketStateChange(true);
        return BigNum(0);
    }
    return std::nullopt;
}

}  // namespace Brenlow::UI
