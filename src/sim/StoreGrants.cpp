/*
 * Turns each store answer into grants by calling the ShopAction routine that fits its kind, then
 * announces the result. Grant compares ownership of the offline manager before and after that work
 * to learn whether it is new. The component forwards purchase events to Grant while it is enabled.
 */
#include "sim/StoreGrants.h"

#include "events/MMEventManager.h"
#include "events/StoreGrantEvent.h"
#include "sim/CurrencyDefine.h"
#include "sim/PropsHelper.h"
#include "sim/ShopAction.h"

namespace Brenlow::UI {

namespace {

bool OfflineHeld() {
    return PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine);
}

}  // namespace

StoreGrants::Granted StoreGrants::Grant(const PurchaseEvent& answer) {
    Granted granted;
    // Must be read before the switch, since the grants below can change it.
    const bool offlineBefore = OfflineHeld();
    switch (answer.type) {
        case PurchaseEventType::BuySuccess:
            if (answer.inApp) {
                granted.packs = ShopAction::GrantBuySuccess(answer);
                break;
            }
            // The offline window sells the manager as a subscription.
            for (const PurchaseItem& product : answer.products)
                if (product.code == CurrencyDefine::Inapp_Offline) ShopAction::GrantOfflineManager();
            break;
        // packs stays empty for history and reset answers, so these can announce only a newly
        // gained offline manager.
        case PurchaseEventType::BuyHistory:
            ShopAction::GrantBuyHistory(answer);
            break;
        case PurchaseEventType::BuyReset:
            ShopAction::GrantBuyReset(answer);
            break;
        case PurchaseEventType::ProductInfo:
            break;
    }
    granted.offlineManager = !offlineBefore && OfflineHeld();
    if (granted.Any()) StoreGrantEvent::Trigger(granted.packs, granted.offlineManager);
    return granted;
}

void StoreGrants::OnEnable() {
    MMEventManager::AddListener<PurchaseEvent>(this);
}

void StoreGrants::OnDisable() {
    MMEventManager::RemoveListener<PurchaseEvent>(this);
}

void StoreGrants::OnMMEvent(const PurchaseEvent& e) {
    Grant(e);
}

}  // namespace Brenlow::UI
