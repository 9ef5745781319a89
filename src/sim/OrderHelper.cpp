/*
 * Runs guest orders from arrival to payment by moving OrderInfo records between save sets. Timers
 * call the two creation checks and CheckAutoReceiveOrder. CheckOrderCreate fills the waiting set,
 * CheckOrderSeat moves an accepted guest to making, CheckAutoReceiveOrder starts production,
 * CompleteOrder moves the record to complete, and the reward methods pay and drop it. Auto orders
 * live in a set of their own, which the timer fills only when it is empty. Where the scene has to
 * hear of a change, the set is altered and WriteSaveInfo called before the reception request goes
 * out.
 */
#include "sim/OrderHelper.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/GameUtility.h"
#include "core/StringFormat.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "events/AnimStartEvent.h"
#include "events/RedDotEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "platform/DKHelper.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/IntervalTimer.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/TaskHelper.h"
#include "sim/WindowDoor.h"

namespace Brenlow::UI {

using Brenlow::NativeBridge::DKHelper;

namespace {

// These are ids of global config values, passed to GetGlobalInt or GetGlobalFloat, and not the
// limits themselves.
constexpr int GV_CompleteOrderCap = 9;  // finished orders that are paid all at once
constexpr int GV_AutoOrderCoolDown = 20;
constexpr int GV_AutoOrderValueFactor = 22;
constexpr int GV_AutoOrderSizePercent = 23;
constexpr int GV_AutoOrderFame = 24;

// Builds a request without sending it, so callers can add counts or a total before Publish. The
// order is a raw pointer to a record in a save set and is not owned by the request; it is null
// when no single order is concerned.
std::shared_ptr<ReceptionAnimContext> Request(const std::string& areaID, ReceptionAnimType type,
                                              OrderInfo* order) {
    auto context = std::make_shared<ReceptionAnimContext>();
    context->areaID = areaID;
    context->type = type;
    context->order = order;
    return context;
}

void Publish(std::shared_ptr<ReceptionAnimContext> context) {
    AnimStartEvent::Trigger(UIAnimType::Reception, std::move(context));
}

// Returns the engine's own list by reference, or a lasting empty list when there is no
// ProfitManager, so callers can test empty() without a null check.
const std::vector<int>& AvailableProducts() {
    static const std::vector<int> none;
    ProfitManager* engine = ProfitManager::I();
    return engine ? engine->availableProductList : none;
}

// A uniform index into a list of `count` entries; -1 when it is empty.
int UniformIndex(size_t count) {
    // The upper bound of Range is exclusive: a count of 3 yields 0, 1 or 2.
    return count == 0 ? -1 : Engine::Random::Range(0, static_cast<int>(count));
}

// Units of storage in one piece of the item; 1, with an error log, for an item the table lacks.
int PiecesPerUnit(int propID) {
    const auto& table = ConfigManager::I()->PropIDtoNumDic;
    auto it = table.find(propID);
    if (it != table.end()) return it->second;
    Debuger::LogError("订单 no unit size for prop " + std::to_string(propID) + "; counted as 1");
    return 1;
}

int64_t Now() {
    return TimeUtility::GetCurrentTimestamp();
}

// Raises the counter first and then reads it back, so the report carries the new total.
void CountReport(const char* counter, const char* report) {
    PlayerHelper::AddTarDataCount(counter, 1);
    DKHelper::SendCountingReport(report, PlayerHelper::GetTarDataCount(counter, 0), "");
}

// A new order joins the waiting set under its id; null, logged, when an order of that id already waits.
OrderInfo* AddWaiting(OrderInfoSet& waiting, OrderInfo order) {
    // The key is copied out first because the order, id included, is moved into the set by the
    // next call. The error text needs it as well.
    const std::string id = order.id;
    auto [entry, added] = waiting.try_emplace(id, std::move(order));
    if (added) return &entry->second;
    Debuger::LogError("订单 an order " + id + " is already waiting; the new one is dropped");
    return nullptr;
}

// The end of a creation pass: the waiting set is written, the next creation waits for the cool-down, the
// pass is counted and the scene hears of the new guests.
void EndCreation(SaveInfoManager& save, const ReceptionConfig& config, int64_t now,
                 std::vector<std::shared_ptr<ReceptionAnimContext>>& requests) {
    save.WriteSaveInfo(SaveInfoType::WaitingOrder);
    OrderHelper::SetNextOrderCreateTime(OrderHelper::NextOrder_CreateTime, now + config.cooldown);
    PlayerHelper::AddTarDataCount(PlayerHelper::Add_OrderRefresh_SaveKey, 1);
    // Published last, when the guests are in the set and the cool-down is stored, so a listener
    // that reacts at once finds the pass finished.
    for (auto& request : requests) Publish(std::move(request));
}

}  // namespace

// Times are kept as text. A key that was never written reads as 0, which the current time has long
// passed, so creation is due at once; unreadable text ends the same way, with an error log.
int64_t OrderHelper::GetNextOrderCreateTime(const std::string& key) {
    const std::string text = Engine::PlayerPrefs::GetString(key, "0");
    int64_t value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12a" would parse as 12 but stops before the end, and so
    // counts as unreadable.
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        Debuger::LogError("订单 " + key + " holds " + text + ", not a time; read as 0");
        return 0;
    }
    return value;
}

void OrderHelper::SetNextOrderCreateTime(const std::string& key, int64_t time) {
    Engine::PlayerPrefs::SetString(key, std::to_string(time));
}

// ---- Timers ----

namespace {

using Beat = IntervalTimer::Beat;

// Every plain second: the auto-order manager seats the guests at the desk; new guests come when their time
// is up, and the auto-order manager takes orders of its own.
const IntervalTimer kAutoReceive({Beat::Second, 3, 2}, "OrderHelper.CheckAutoReceiveOrder",
                                 [] { OrderHelper::CheckAutoReceiveOrder(); });
// Passes notify as true, so guests created on this beat are announced to the scene as well as
// saved.
const IntervalTimer kOrderCreate({Beat::Second, 4, 1}, "OrderHelper.CheckOrderCreate",
                                 [] { OrderHelper::CheckOrderCreate(true); });
const IntervalTimer kAutoOrderCreate({Beat::Second, 4, 3}, "OrderHelper.CheckAutoOrderCreate",
                                     [] { OrderHelper::CheckAutoOrderCreate(); });

}  // namespace

// ---- Guests and their orders ----

void OrderHelper::CheckOrderCreate(bool notify) {
    SaveInfoManager* save = SaveInfoManager::I();
    const ReceptionDetailInfo* reception = save->GetReceptionAreaInfo();
    if (!reception) return;
    const int level = PlayerHelper::GetProgressionLevel();
    const ReceptionConfig* row = ConfigManager::I()->GetReceptionConfig(level);
    if (!row) {
        Debuger::LogError("订单 no reception row for level " + std::to_string(level));
        return;
    }
    // A time equal to the stored one counts as due. The returns below leave the stored time alone,
    // so a full desk or a lack of products is looked at again on the next beat instead of after a
    // new cool-down.
    if (Now() < GetNextOrderCreateTime(NextOrder_CreateTime)) return;
    const OrderInfoSet* waiting = save->WaitingOrderInfo_Save();
    if (!waiting) return;
    if (static_cast<int>(waiting->size()) >= row->guestCap) return;
    // Below level 2 guests come with empty orders, which need no product. From level 2 on, an
    // order is built only when something can be made.
    if (level < 2)
        CreateEmptyOrder(*reception, *row, notify);
    else if (!AvailableProducts().empty())
        CreateOrder(*reception, *row, notify);
}

void OrderHelper::CreateOrder(const ReceptionDetailInfo& info, const ReceptionConfig& config, bool notify) {
    Debuger::Log("订单 开始创建手动订单", 1);
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* waiting = save->WaitingOrderInfo_Save();
    if (!waiting) return;
    const int waitingCount = static_cast<int>(waiting->size());
    // The smaller of the limit per pass and the free places: with guestPer 4, guestCap 10 and 8
    // waiting, the room is 2.
    const int room = std::min(config.guestPer, config.guestCap - waitingCount);
    if (room < 1) return;
    // At least one guest when nobody waits.
    const int n = Engine::Random::Range(waitingCount == 0 ? 1 : 0, room);
    // A draw of 0 sets no cool-down, so the next beat tries again. The draw excludes its upper
    // bound: a room of 4 gives 0 to 3 guests, or 1 to 3 when nobody waits.
    if (n < 1) return;
    Debuger::LogFormat(1, "订单 获取创建订单数量:{0}", n);

    const int64_t now = Now();
    auto skip = [&](const std::string& why) {
        // Bad order data: nothing to build from. The creation timer goes on as after a creation, so the
        // check comes back after the cool-down instead of every second.
        Debuger::LogError("订单 " + why + "; no order created");
        SetNextOrderCreateTime(NextOrder_CreateTime, now + config.cooldown);
    };
    // The weights list below is filled in the same order as this one, so an index drawn from the
    // weights also addresses rows. Filtering one without the other would pair guests with the
    // wrong row.
    std::vector<const OrderRandomConfig*> rows;
    for (const OrderRandomConfig* row : ConfigManager::I()->GetTargetOrderConfigs(2))
        if (row->weight >= 1) rows.push_back(row);
    if (rows.empty()) {
        skip("no order row of group 2 with a weight of 1 or more");
        return;
    }
    Debuger::Log("订单 开始创建手动订单2", 1);
    Debuger::Log("订单 开始创建手动订单3", 1);
    std::vector<int> weights;
    weights.reserve(rows.size());
    for (const OrderRandomConfig* row : rows) weights.push_back(row->weight);
    std::vector<const OrderRandomConfig*> drawn;
    // The weights stay the same between draws, so one row can serve several guests of a pass.
    for (int i = 0; i < n; ++i) drawn.push_back(rows[GameUtility::GetIndexByWeight(weights)]);

    const std::vector<int>& products = AvailableProducts();
    if (products.empty()) {
        skip("no product can be made");
        return;
    }
    std::vector<std::shared_ptr<ReceptionAnimContext>> requests;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const OrderRandomConfig& row = **it;
        // Both ranges are read as a low value at index 0 and a high value at index 1. A row
        // without them costs only this guest; the loop goes on with the others.
        if (row.charLevelRange.size() < 2 || row.brenlowNumRange.size() < 2) {
            Debuger::LogError("订单 order row " + std::to_string(row.id) +
                              " lacks its level or amount range; skipped");
            continue;
        }
        const auto looks = ConfigManager::I()->GetCharacterConfigListByLevelArray(row.charLevelRange[0],
                                                                                  row.charLevelRange[1]);
        const int look = UniformIndex(looks.size());
        if (look < 0) {
            Debuger::LogError(
                StringFormat::Format("订单 no guest look of level {0} to {1} for order row {2}; skipped",
                                     row.charLevelRange[0], row.charLevelRange[1], row.id));
            continue;
        }
        const int productIndex = UniformIndex(products.size());
        Debuger::LogFormat(1, "订单 propidListCount:{0} index{1}", products.size(), productIndex);
        const int product = products[productIndex];
        // Because Range excludes the top, 1 is added: a row range of 2 to 5 draws 2, 3, 4 or 5
        // units. At 10 per unit from PiecesPerUnit, 3 units become a total of 30.
        const int units = Engine::Random::Range(row.brenlowNumRange[0], row.brenlowNumRange[1] + 1);
        const int total = units * PiecesPerUnit(product);

        OrderInfo order;
        // The suffix is the waiting count, which grows with each guest added, so ids within a pass
        // differ: at time 1000 with 2 waiting they are 10002 and then 10003.
        order.id = std::to_string(now) + std::to_string(waiting->size());
        order.characterID = looks[look]->id;
        order.orderID = row.id;
        order.state = UIOrderState::WalkingOrder;
        order.deadLine = 0;
        order.createTime = now;
        order.productList.push_back(ProductInfo{product, total, 0});
        // Priced by the converted total and not by the drawn units: at a price of 4, 3 units of 10
        // come to 120.
        order.totalAmount = save->GetCuttingPropPrice(product) * total;
        order.fame = row.rewardFame;
        // Only a starting value; CheckOrderSeat settles on 1 or 2 when the guest is seated.
        order.multiple = 1.0;
        Debuger::LogFormat(1, "创建了新的订单id:{0} characterID:{1} orderID:{2}", order.id, order.characterID,
                           order.orderID);
        OrderInfo* added = AddWaiting(*waiting, std::move(order));
        // The request has to point at the record inside the set, as the local order has been moved
        // from. A dropped duplicate comes back as null and gets no request.
        if (added && notify) requests.push_back(Request(info.areaID, ReceptionAnimType::CreateOrder, added));
    }
    // Reached even when all drawn rows were skipped, so the cool-down starts and bad rows are not
    // retried every second.
    EndCreation(*save, config, now, requests);
}

void OrderHelper::CreateEmptyOrder(const ReceptionDetailInfo& info, const ReceptionConfig& config,
                                   bool notify) {
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* waiting = save->WaitingOrderInfo_Save();
    if (!waiting) return;
    const int room = std::min(config.guestPer, config.guestCap - static_cast<int>(waiting->size()));
    if (room < 1) return;
    // Unlike in CreateOrder, a draw of 0 does not leave early: the pass still ends through
    // EndCreation, so the cool-down starts and the refresh is counted with no guest added.
    const int n = Engine::Random::Range(0, room);
    const int64_t now = Now();
    std::vector<std::shared_ptr<ReceptionAnimContext>> requests;
    const auto looks = ConfigManager::I()->GetCharacterConfigListByLevelArray(0, 9);
    for (int i = 0; i < n; ++i) {
        const int look = UniformIndex(looks.size());
        // The looks are the same for the whole pass, so an empty list ends the loop instead of
        // skipping a single guest.
        if (look < 0) {
            Debuger::LogError("订单 no guest look of level 0 to 9; no empty order created");
            break;
        }
        OrderInfo order;
        order.id = std::to_string(now) + std::to_string(waiting->size());
        order.characterID = looks[look]->id;
        order.orderID = 0;
        // This state marks a guest without products. CheckOrderSeat answers it with a
        // LockedReception request and leaves the record in the waiting set.
        order.state = UIOrderState::EmptyOrder;
        order.deadLine = 0;
        order.totalAmount = BigNum(0, 0);
        order.createTime = now;
        order.productList = SaveList<ProductInfo>::Empty();
        order.fame = 0;
        order.multiple = 1.0;
        Debuger::LogFormat(1, "创建了空的手动订单id:{0} characterID:{1} ", order.id, order.characterID);
        OrderInfo* added = AddWaiting(*waiting, std::move(order));
        if (added && notify) requests.push_back(Request(info.areaID, ReceptionAnimType::CreateOrder, added));
    }
    EndCreation(*save, config, now, requests);
}

void OrderHelper::CheckOrderSeat(const std::string& id) {
    SaveInfoManager* save = SaveInfoManager::I();
    const ReceptionDetailInfo* reception = save->GetReceptionAreaInfo();
    OrderInfoSet* waiting = save->WaitingOrderInfo_Save();
    OrderInfoSet* making = save->MakingOrderInfo_Save();
    OrderInfo* order = waiting ? waiting->TryGet(id) : nullptr;
    if (!reception || !order || !making) {
        Debuger::LogError("订单 seat check for " + id + ", which is not a waiting order");
        return;
    }
    const std::string areaID = reception->areaID;
    switch (order->state) {
        case UIOrderState::WalkingOrder: {
            Debuger::Log("订单 开始检查手动订单空位", 1);
            const ReceptionConfig* row =
                ConfigManager::I()->GetReceptionConfig(PlayerHelper::GetProgressionLevel());
            // Making must hold fewer than lineCap orders: with a cap of 3, a guest who finds 2 is
            // seated, while one who finds 3 gets the tip and stays in waiting.
            if (row && static_cast<int>(making->size()) < row->lineCap) {
                // Checked before the record is touched, so an id clash leaves both sets and the
                // order's state as they were.
                if (making->contains(id)) {
                    Debuger::LogError("订单 an order " + id +
                                      " is already in making; the guest keeps waiting");
                    return;
                }
                order->state = UIOrderState::Wait;
                // Drawn before the received count goes up below, because IsMultipleOrder adds 1
                // itself to get this order's number. Counting first would shift the draw to the
                // next row.
                order->multiple = IsMultipleOrder() ? 2.0 : 1.0;
                // Hands the node over instead of copying the record. The request below still uses
                // order, so this depends on the record keeping its address through the move.
                making->insert(waiting->extract(id));
                save->WriteSaveInfo(SaveInfoType::MakingOrder);
                save->WriteSaveInfo(SaveInfoType::WaitingOrder);
                PlayerHelper::AddTarDataCount(PlayerHelper::Add_ReceiveOrder_SaveKey, 1);
                Publish(Request(areaID, ReceptionAnimType::EnterSeat, order));
                RedDotEvent::Trigger(RedDotType::Order, false);
                // Tested for equality, so the window opens when the count reaches 3 and not again
                // on the orders after it.
                if (PlayerHelper::GetTarDataCount(PlayerHelper::Add_ReceiveOrder_SaveKey, 0) == 3)
                    WindowDoor::I().OpenWindow(WindowID::WindowID_Rate, nullptr);
                return;
            }
            WindowDoor::I().ShowTip("GE_tip_norecruit");
            Publish(Request(areaID, ReceptionAnimType::MaxOrderSeat, order));
            return;
        }
        case UIOrderState::EmptyOrder:
            Publish(Request(areaID, ReceptionAnimType::LockedReception, order));
            return;
        default:
            return;
    }
}

bool OrderHelper::IsMultipleOrder() {
    const ConfigManager* config = ConfigManager::I();
    // The number this order is about to have: with 4 received so far, k is 5.
    const int k = PlayerHelper::GetTarDataCount(PlayerHelper::Add_ReceiveOrder_SaveKey, 0) + 1;
    auto rowOf = [](const std::vector<OrderMultipleConfig>& table, int id) -> const OrderMultipleConfig* {
        for (const OrderMultipleConfig& row : table)
            if (row.id == id) return &row;
        return nullptr;
    };
    const auto& oneTime = config->OrderMultipleOneTime_Configs;
    const auto& loop = config->OrderMultipleLoop_Configs;
    const OrderMultipleConfig* row = nullptr;
    // The id of the last row marks where the one-time table ends, so that row must carry the
    // highest id. Within this span a missing id means no row at all; the loop table is not
    // consulted.
    if (!oneTime.empty() && k <= oneTime.back().id) {
        row = rowOf(oneTime, k);
    } else if (!loop.empty() && loop.back().id > 0) {
        // Maps k onto 1 to last, with multiples landing on last instead of 0: for a last id of 10,
        // k = 23 gives 3 and k = 30 gives 10.
        const int last = loop.back().id;
        const int t = k % last == 0 ? last : k % last;
        row = rowOf(loop, t);
    }
    if (!row) return false;
    // The chance is counted in ten-thousandths. The draw runs from 0 to 9999, so a sequence of
    // 2500 succeeds one time in four, 0 never and 10000 always.
    return Engine::Random::Range(0, 10000) < row->sequence;
}

// Starts at most one order per call, and none while another is in production. The first loop has
// to look through the whole set before the second may pick, since a Producing order can come after
// a waiting one.
void OrderHelper::CheckAutoReceiveOrder() {
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* making = save->MakingOrderInfo_Save();
    if (!making || making->empty()) return;
    for (const auto& [id, order] : *making)
        if (order.state == UIOrderState::Producing) return;
    for (auto& [id, order] : *making) {
        if (order.state != UIOrderState::Wait) continue;
        order.state = UIOrderState::Producing;
        save->WriteSaveInfo(SaveInfoType::MakingOrder);
        // The loop variable is a reference, so the request gets the address of the record in
        // making and not of a copy that ends with the loop.
        auto request = Request(save->ReceptionAreaID(), ReceptionAnimType::Producing, &order);
        request->currentNum = 0;
        request->totalNum = TotalNum(order);
        Publish(std::move(request));
        return;
    }
}

// ---- Finishing and paying ----

void OrderHelper::CompleteOrder(const std::string& orderID) {
    Debuger::LogFormat(1, "订单 已完成手动订单id:{0}", orderID);
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* making = save->MakingOrderInfo_Save();
    OrderInfoSet* complete = save->CompleteOrderInfo_Save();
    if (!making || !complete || !making->contains(orderID)) {
        Debuger::LogError("订单 " + orderID + " is not an order in making; not completed");
        return;
    }
    // Tested before the extract: a node already taken out of making and then refused by complete
    // would be lost.
    if (complete->contains(orderID)) {
        Debuger::LogError("订单 a finished order " + orderID +
                          " already waits for its reward; not completed");
        return;
    }
    auto node = making->extract(orderID);
    OrderInfo& order = node.entry().second;
    order.state = UIOrderState::Complete;
    complete->insert(std::move(node));
    save->WriteSaveInfo(SaveInfoType::MakingOrder);
    save->WriteSaveInfo(SaveInfoType::CompleteOrder);
    TaskHelper::ExecuteTask(TaskType::orderdone, {"1"});
    // The new order is already counted: with a cap of 5, the first four get a Complete request
    // each and the fifth pays all five at once. That payout clears the set, so order must not be
    // used after the else branch.
    if (static_cast<int>(complete->size()) < ConfigManager::I()->GetGlobalInt(GV_CompleteOrderCap))
        Publish(Request(save->ReceptionAreaID(), ReceptionAnimType::Complete, &order));
    else
        GetAllCompleteOrderReward(true);
    // Read after the record has left making, so the flag is true when this was the last order
    // there.
    RedDotEvent::Trigger(RedDotType::Order, making->empty());
}

void OrderHelper::GetOrderReward(const std::string& orderID) {
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* complete = save->CompleteOrderInfo_Save();
    OrderInfo* order = complete ? complete->TryGet(orderID) : nullptr;
    if (!order) {
        Debuger::LogError("订单 " + orderID + " is not a finished order; no reward");
        return;
    }
    // Paid while the record still exists, because order points into complete and the erase below
    // ends it. An amount of 500 with fame 3 and a factor of 2 gives 1000 gold and 6 fame; a
    // fractional fame product is cut to a whole number.
    PropsHelper::AddGoldNum(order->totalAmount * order->multiple);
    PropsHelper::AddFame(static_cast<int>(order->multiple * order->fame), false);
    Debuger::LogFormat(1, "订单 领取该订单奖励金币:{0}  名声:{1}", order->totalAmount, order->fame);
    complete->erase(orderID);
    save->WriteSaveInfo(SaveInfoType::CompleteOrder);
    CountReport(PlayerHelper::Add_OrderComplete_SaveKey, "manual_order");
}

void OrderHelper::GetAllCompleteOrderReward(bool notify) {
    SaveInfoManager* save = SaveInfoManager::I();
    OrderInfoSet* complete = save->CompleteOrderInfo_Save();
    BigNum gold(0, 0);
    int fame = 0;
    // With no set, or an empty one, the sums stay 0 and the rest still runs, including the request
    // when asked for and a menu tip with a zero amount.
    if (complete) {
        for (const auto& [id, order] : *complete) {
            gold = gold + order.totalAmount * order.multiple;
            // Cut to a whole number per order before summing, so the batch gives the same fame as
            // collecting the orders one by one through GetOrderReward.
            fame += static_cast<int>(order.multiple * order.fame);
            CountReport(PlayerHelper::Add_OrderComplete_SaveKey, "manual_order");
        }
    }
    PropsHelper::AddGoldNum(gold);
    PropsHelper::AddFame(fame, false);
    Debuger::LogFormat(1, "订单 领取所有订单奖励总金币:{0}  总名声:{1}", gold, fame);
    if (complete) complete->clear();
    save->WriteSaveInfo(SaveInfoType::CompleteOrder);
    if (notify) {
        // The orders are gone by now, so the request names none and carries the summed gold
        // instead.
        auto request = Request(save->ReceptionAreaID(), ReceptionAnimType::GetAllReward, nullptr);
        request->total = gold;
        Publish(std::move(request));
    }
    IWindowDoor& door = WindowDoor::I();
    door.AddMenuTip(door.GetText("stats_label_orders") + ":", gold.ToString(), Engine::Color::White());
}

// Drops the orders still in Wait and keeps any that is already Producing. The dropped ones are
// neither paid nor announced to the scene, and the write is requested even when nothing was
// removed.
void OrderHelper::ClearMakingOrderList() {
    SaveInfoManager* save = SaveInfoManager::I();
    if (OrderInfoSet* making = save->MakingOrderInfo_Save())
        making->erase_if([](const auto& entry) { return entry.second.state == UIOrderState::Wait; });
    save->WriteSaveInfo(SaveInfoType::MakingOrder);
}

// ---- Auto orders ----

void OrderHelper::CheckAutoOrderCreate() {
    if (AvailableProducts().empty()) return;
    if (!PropsHelper::HasGlobalManager(PropsHelper::MID_AutoOrder)) return;
    const AutoOrderInfoSet* autoOrders = SaveInfoManager::I()->AutoOrderInfo_Save();
    // One auto order at a time: the next has to wait until the current one is removed, and then
    // until the cool-down set by CompleteAutoOrder has run out.
    if (!autoOrders || !autoOrders->empty()) return;
    const int64_t now = Now();
    if (now < GetNextOrderCreateTime(NextAutoOrder_CreateTime)) return;
    CreateAutoOrder(now);
}

void OrderHelper::CreateAutoOrder(int64_t now) {
    SaveInfoManager* save = SaveInfoManager::I();
    const ConfigManager* config = ConfigManager::I();
    AutoOrderInfoSet* autoOrders = save->AutoOrderInfo_Save();
    StorageInfoSet* storages = save->StorageInfo_Save();
    if (!autoOrders || !storages) return;

    // The fullest product storage; the first of equally full ones.
    const StorageProp* chosen = nullptr;
    float best = 0.0f;
    if (const std::vector<std::string>* areas = save->AreasOfRegion(UIRegionType::ProductStorage_1)) {
        for (const std::string& areaID : *areas) {
            const StorageDetailInfo* storage = storages->TryGet(areaID);
            // A max below 1 is left out because max is the divisor below. Only the first prop of a
            // storage is considered.
            if (!storage || storage->props.empty() || storage->props[0].max < 1) continue;
            const StorageProp& item = storage->props[0];
            const float ratio = static_cast<float>(item.num) / static_cast<float>(item.max);
            // The test on chosen lets a storage with a ratio of 0 be picked when nothing beats it,
            // so empty storages can still yield an order.
            if (!chosen || ratio > best) {
                chosen = &item;
                best = ratio;
            }
        }
    }
    if (!chosen) {
        Debuger::LogError("订单 no product storage with a capacity; no auto order");
        return;
    }
    const int product = chosen->id;
    const float share = config->GetGlobalFloat(GV_AutoOrderSizePercent) / 100.0f;
    // Rounded up and at least 1: 25 percent of a capacity of 50 is 12.5, which makes 13 pieces.
    // The size follows the capacity and not the stock held.
    const int amount = std::max(1, static_cast<int>(std::ceil(share * static_cast<float>(chosen->max))));
    const BigNum value =
        save->GetCuttingPropPrice(product) * amount * config->GetGlobalFloat(GV_AutoOrderValueFactor);

    OrderInfo order;
    order.id = std::to_string(now) + "99";
    order.characterID = 0;
    order.orderID = 0;
    order.state = UIOrderState::Priority;
    order.deadLine = 0;
    order.createTime = now;
    order.productList.push_back(ProductInfo{product, amount, 0});
    order.totalAmount = value;
    order.fame = config->GetGlobalInt(GV_AutoOrderFame);
    order.multiple = 1.0;
    Debuger::LogFormat(1, "创建了新的自动订单id:{0} propID{1} propNum:{2} 总价值:{3}", order.id, product,
                       amount, value);
    // The request below needs the stored record returned here; the local order has been moved from
    // and ends with this call.
    OrderInfo& added = autoOrders->push_back(std::move(order));
    save->WriteSaveInfo(SaveInfoType::AutoOrder);
    const ReceptionDetailInfo* reception = save->GetReceptionAreaInfo();
    Publish(Request(reception ? std::string(reception->areaID) : save->ReceptionAreaID(),
                    ReceptionAnimType::CreateAutoOrder, &added));
}

void OrderHelper::CompleteAutoOrder(OrderInfo& order) {
    SaveInfoManager* save = SaveInfoManager::I();
    AutoOrderInfoSet* autoOrders = save->AutoOrderInfo_Save();
    if (!autoOrders) return;
    // Gold and fame are copied out first, because a successful Remove ends the record that order
    // refers to.
    const BigNum gold = order.totalAmount;
    const int fame = order.fame;
    // The removal doubles as the guard on payment: gold, fame and the cool-down follow only for a
    // record that was in the set, so a second call for the same order pays nothing.
    if (!autoOrders->Remove(&order)) {
        Debuger::LogError("订单 " + std::string(order.id) + " is not an auto order; not paid");
        return;
    }
    PropsHelper::AddGoldNum(gold);
    PropsHelper::AddFame(fame, false);
    save->WriteSaveInfo(SaveInfoType::AutoOrder);
    SetAutoOrderCoolDown();
    IWindowDoor& door = WindowDoor::I();
    door.AddMenuTip(door.GetText("GE_tip_autoorder_finish"), gold.ToString(), Engine::Color::White());
    CountReport(PlayerHelper::Add_AutoOrderComplete_SaveKey, "auto_order");
}

// CompleteAutoOrder calls this once the order is paid, so time spent on the order does not shorten
// the pause. Finishing at 1000 with a cool-down of 60 allows the next order from 1060.
void OrderHelper::SetAutoOrderCoolDown() {
    SetNextOrderCreateTime(NextAutoOrder_CreateTime,
                           Now() + ConfigManager::I()->GetGlobalInt(GV_AutoOrderCoolDown));
}

// ---- Where an order lives ----

bool OrderHelper::IsComplete(const OrderInfo& order) {
    // An order without product lines passes as complete, since there is no line to fail. One short
    // line is enough to refuse, even if the others hold more than they need.
    for (const ProductInfo& line : order.productList)
        if (line.completeNum < line.total) return false;
    return true;
}

int OrderHelper::CompleteNum(const OrderInfo& order) {
    int sum = 0;
    // Lines of 3 out of 5 and 4 out of 4 give 7 here and 9 from TotalNum.
    for (const ProductInfo& line : order.productList) sum += line.completeNum;
    return sum;
}

int OrderHelper::TotalNum(const OrderInfo& order) {
    int sum = 0;
    for (const ProductInfo& line : order.productList) sum += line.total;
    return sum;
}

// Tells whether a pointer kept from earlier still belongs to a record in one of the four sets.
// Only addresses are compared and the argument is never read through, so it may be passed after
// its record was erased.
OrderInfo* OrderHelper::FindLiveOrder(const OrderInfo* order) {
    if (!order) return nullptr;
    SaveInfoManager* save = SaveInfoManager::I();
    for (OrderInfoSet* set :
         {save->WaitingOrderInfo_Save(), save->MakingOrderInfo_Save(), save->CompleteOrderInfo_Save()}) {
        if (!set) continue;
        for (auto& [id, kept] : *set)
            if (&kept == order) return &kept;
    }
    if (AutoOrderInfoSet* autoOrders = save->AutoOrderInfo_Save())
        for (OrderInfo& kept : *autoOrders)
            if (&kept == order) return &kept;
    return nullptr;
}

// Searches the auto-order set alone and by id, unlike FindLiveOrder. The result points into the
// set and is valid only while that record stays there.
OrderInfo* OrderHelper::GetAutoOrder(const std::string& id) {
    AutoOrderInfoSet* autoOrders = SaveInfoManager::I()->AutoOrderInfo_Save();
    if (!autoOrders) return nullptr;
    for (OrderInfo& order : *autoOrders)
        if (order.id == id) return &order;
    return nullptr;
}

}  // namespace Brenlow::UI
