#pragma once

#include <memory>
#include <string>

#include "core/BigNum.h"
#include "core/RecordRef.h"
#include "events/anim/AnimEventContext.h"

// The saved records a request refers to (save/); it holds them through RecordRef.
namespace Brenlow::UI {
struct OrderInfo;
}  // namespace Brenlow::UI

enum class ReceptionAnimType {
    CreateOrder = 0,
    Producing = 1,
    Priority = 2,
    Complete = 3,
    Uncomplete = 4,
    Cancel = 5,
    ShowOrHideCountDown = 6,
    GetReward = 7,
    GetRes = 8,
    PreComplete = 9,
    GetAllReward = 10,
    RefreshOrderProcess = 11,
    TradeBusBack = 12,
    CreateAutoOrder = 13,
    CompleteAutoOrder = 14,
    EnterSeat = 15,
    MaxOrderSeat = 16,
    LockedReception = 17,
};

// A step at the reception: customers, orders, delivery trucks. The answer needs `type` and `order`.
class ReceptionAnimContext : public AnimEventContext {
public:
    static constexpr UIAnimType Kind = UIAnimType::Reception;

    ReceptionAnimType type = ReceptionAnimType::CreateOrder;
    Brenlow::UI::RecordRef<Brenlow::UI::OrderInfo> order;
    // A request about an order that has just left every order set (a paid auto order, a guest sent away)
    // keeps its own copy here, and `order` points to it.
    std::shared_ptr<Brenlow::UI::OrderInfo> keptOrder;
    bool showCountDown = false;  // show or hide the waiting-for-customers countdown
    std::string truckAreaID;     // the delivery-truck area that collects the order
    BigNum total;                // total gold of a collect-all
    int currentNum = 0;          // goods already delivered to the order
    int totalNum = 0;            // goods the order needs
};
