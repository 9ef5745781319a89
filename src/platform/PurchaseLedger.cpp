/*
 * Remembers granted orders as a 1 stored under KEY_FLAG followed by the order id.
 */
#include "platform/PurchaseLedger.h"

#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"

namespace Brenlow::NativeBridge {

bool PurchaseLedger::WasHandled(const std::string& orderID) {
    // An empty id is answered without a lookup, since such ids would all share the bare KEY_FLAG
    // key.
    return !orderID.empty() && Engine::PlayerPrefs::GetInt(KEY_FLAG + orderID) != 0;
}

bool PurchaseLedger::TakeOnce(const ProductBean::ProductInfo& product) {
    if (product._orderID.empty()) return true;
    if (WasHandled(product._orderID)) {
        Engine::Log::Warning("purchase " + product._code + " order " + product._orderID +
                             " was granted before; ignored");
        return false;
    }
    // Recorded before returning, so a repeated call is refused.
    Engine::PlayerPrefs::SetInt(KEY_FLAG + product._orderID, 1);
    return true;
}

}  // namespace Brenlow::NativeBridge
