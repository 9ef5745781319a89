#pragma once

#include <cstdint>
#include <string>

namespace Brenlow::UI {

struct OrderInfo;
struct ReceptionConfig;
struct ReceptionDetailInfo;

// Customer orders at the reception: guests come on a timer with orders drawn from the order table, take a
// seat when one is free (deciding then whether the order pays double), and the seated orders go into
// production one at a time. Finished orders are paid one by one or all at once; the auto-order manager
// keeps one extra order of its own open. Every step the scene shows is a Reception animation request.
//
//   OrderHelper::CheckOrderCreate(true);          // once a second: new guests when their time has come
//   OrderHelper::CheckOrderSeat(order->id);       // the guest reached the desk
//   OrderHelper::CompleteOrder(order->id);        // its truck is loaded: finished, waits for its reward
//
// Orders move between the save system's sets with their records (OrderedMap::extract), so a pointer to an
// order stays good from its creation until it is paid or dropped.
struct OrderHelper {
    static constexpr const char* NextOrder_CreateTime = "NextOrder_CreateTime";
    static constexpr const char* NextAutoOrder_CreateTime = "NextAutoOrder_CreateTime";

    // The Unix time stored under key; 0 when absent (or not a number, logged).
    static int64_t GetNextOrderCreateTime(const std::string& key);
    static void SetNextOrderCreateTime(const std::string& key, int64_t time);

    // ---- Guests and their orders ----
    // Creates orders when their time has come: empty ones at progression level 1, otherwise real ones
    // while some product can be made.
    static void CheckOrderCreate(bool notify);
    static void CreateOrder(const ReceptionDetailInfo& info, const ReceptionConfig& config, bool notify);
    static void CreateEmptyOrder(const ReceptionDetailInfo& info, const ReceptionConfig& config, bool notify);
    // The guest of a waiting order reached the desk: seated when a seat is free.
    static void CheckOrderSeat(const std::string& id);
    // Whether the order being seated now pays double (asked before it is counted).
    static bool IsMultipleOrder();
    // Starts production of the first seated order while none is in production.
    static void CheckAutoReceiveOrder();

    // ---- Finishing and paying ----
    // A manual order in making has all its goods and its truck is loaded.
    static void CompleteOrder(const std::string& orderID);
    static void GetOrderReward(const std::string& orderID);
    static void GetAllCompleteOrderReward(bool notify);
    // Drops every seated order not yet in production.
    static void ClearMakingOrderList();

    // ---- Auto orders (global manager 81111112) ----
    static void CheckAutoOrderCreate();
    static void CreateAutoOrder(int64_t now);
    // Pays a delivered auto order and removes it from the auto-order list: `order` ends with this call.
    static void CompleteAutoOrder(OrderInfo& order);
    static void SetAutoOrderCoolDown();

    // ---- Where an order lives ----
    // True when every product line has all its pieces (an order without lines is complete).
    static bool IsComplete(const OrderInfo& order);
    static int CompleteNum(const OrderInfo& order);
    static int TotalNum(const OrderInfo& order);
    // The record at that address when it still lives in one of the four order sets, else null. Answers of
    // the scene carry order pointers; this checks one without reading through it.
    static OrderInfo* FindLiveOrder(const OrderInfo* order);
    // The auto order of that id, or null.
    static OrderInfo* GetAutoOrder(const std::string& id);
};

}  // namespace Brenlow::UI
