#include "sim/StoreGrants.h"

#include "events/MMEventManager.h"
#include "sim/ShopAction.h"

namespace Brenlow::UI {

void StoreGrants::OnEnable() {
    MMEventManager::AddListener<PurchaseEvent>(this);
}

void StoreGrants::OnDisable() {
    MMEventManager::RemoveListener<PurchaseEvent>(this);
}

void StoreGrants::OnMMEvent(const PurchaseEvent& e) {
    if (e.type == PurchaseEventType::BuyReset) ShopAction::GrantBuyReset(e);
}

}  // namespace Brenlow::UI
