#pragma once

#include <string>
#include <vector>

enum class PurchaseEventType {
    BuySuccess = 0,   // purchases just made
    BuyHistory = 1,   // the purchases the player owns
    BuyReset = 2,     // purchases the store delivers again
    ProductInfo = 3,  // the store's price texts
};

// One product of a store answer.
struct PurchaseItem {
    std::string code;     // product id; empty when the store gave none
    std::string price;    // as the store formats it
    std::string orderID;  // the store's order id, empty when not given
};

// A store answer of the native layer, passed on to the rules and the shop.
struct PurchaseEvent {
    PurchaseEventType type = PurchaseEventType::BuySuccess;
    bool inApp = true;  // an in-app product list; false for a subscription list
    std::vector<PurchaseItem> products;

    static PurchaseEvent e;
    static void Trigger(PurchaseEventType type, bool inApp, std::vector<PurchaseItem> products);
};
