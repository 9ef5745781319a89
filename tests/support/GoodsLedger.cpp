/*
 * Keeps a second set of books beside the save records and compares the two. The constructor takes
 * opening balances of piles, orders and gold and notes which piles serve forests and machines, so
 * the saves must be loaded first. From then on notices update the books as changes happen, while
 * Check counts the goods afresh from the records. Goods balance when what is held equals start
 * plus felled plus made, less used and sold. A difference is reported and then taken into the
 * books, so later checks look for new ones.
 */
#include "support/GoodsLedger.h"

#include <algorithm>
#include <cmath>

#include "events/MMEventManager.h"
#include "events/anim/ReceptionAnimContext.h"
#include "events/anim/StorageAnimContext.h"
#include "save/SaveInfoManager.h"
#include "sim/PropsHelper.h"

namespace TestSupport {

using namespace Brenlow::UI;

namespace {

// The unit is a power of a thousand: 2.5 with unit 2 is 2,500,000. The result is a double, so
// large amounts are rounded.
double Value(const BigNum& n) {
    return n.TempValue() * std::pow(1000.0, n.Unit());
}

bool Listed(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Counts what was delivered, not what was ordered, and adds up lines of the same product.
void AddLines(std::map<int, int>& into, const OrderInfo& order) {
    for (const ProductInfo& line : order.productList) into[line.id] += line.completeNum;
}

}  // namespace

GoodsLedger::GoodsLedger() {
    SaveInfoManager* save = SaveInfoManager::I();
    // The running amount of a pile follows its first prop alone; a pile without props starts at 0.
    for (const auto& [id, pile] : *save->StorageInfo_Save())
        piles_[id] = pile.props.empty() ? 0 : pile.props[0].num;
    for (const auto& [id, forest] : *save->ForestInfo_Save()) felledAt_.push_back(forest.productStorageID);
    for (const auto& [id, m] : *save->PeelingInfo_Save()) {
        usedAt_.push_back(m.resStorageID);
        madeAt_.push_back(m.proStorageID);
    }
    for (const auto& [id, m] : *save->CuttingInfo_Save()) {
        usedAt_.push_back(m.resStorageID);
        madeAt_.push_back(m.proStorageID);
    }
    start_ = Held();
    orders_ = OpenOrders();
    gold_ = Value(PropsHelper::GetGoldNum());
    // Listening starts after the opening balances are taken, so a notice never meets half-filled
    // books.
    MMEventManager::AddListener<AnimStartEvent>(this);
    MMEventManager::AddListener<PropChangeEvent>(this);
}

// The manager was given this object's address, so the listeners must go before the object does.
GoodsLedger::~GoodsLedger() {
    MMEventManager::RemoveListener<AnimStartEvent>(this);
    MMEventManager::RemoveListener<PropChangeEvent>(this);
}

void GoodsLedger::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType == UIAnimType::Reception) {
        // A paid auto order leaves at once, with what was delivered into it.
        auto* c = dynamic_cast<const ReceptionAnimContext*>(e.context.get());
        if (c && c->type == ReceptionAnimType::CompleteAutoOrder && c->keptOrder) {
            AddLines(sold_, *c->keptOrder);
            // Taken out of the open orders here, or Check would find it gone and book it as sold a
            // second time.
            orders_.erase(c->keptOrder->id);
        }
        return;
    }
    if (e.animType != UIAnimType::Storage) return;
    auto* c = dynamic_cast<const StorageAnimContext*>(e.context.get());
    if (!c) return;
    // A pile not seen before starts at 0.
    int& known = piles_[c->areaID];
    // With 10 known, a change of 5 must leave 15; a total of 12 means 3 units vanished and is
    // reported.
    if (known + c->num != c->totalNum)
        Problem("pile " + c->areaID + ": a change of " + std::to_string(c->num) + " from " +
                std::to_string(known) + " left " + std::to_string(c->totalNum));
    // Takes the announced total even after a mismatch, so one bad change does not make the
    // following ones look wrong.
    known = c->totalNum;
    // The sign and the pile's role decide the book: a gain at a forest's pile is felled, a gain at
    // a machine's product pile is made, and a change of -3 at its resource pile adds 3 to used.
    // Other changes are moves between places that Held counts, so they need no entry.
    if (c->num > 0 && Listed(felledAt_, c->areaID)) felled_[c->propID] += c->num;
    if (c->num > 0 && Listed(madeAt_, c->areaID)) made_[c->propID] += c->num;
    if (c->num < 0 && Listed(usedAt_, c->areaID)) used_[c->propID] -= c->num;
}

void GoodsLedger::OnMMEvent(const PropChangeEvent& e) {
    if (e.EventType != PropChangeType::Gold) return;
    gold_ += (e.added ? 1.0 : -1.0) * Value(e.changeBigNum);
}

GoodsLedger::Counts GoodsLedger::Held() const {
    SaveInfoManager* save = SaveInfoManager::I();
    Counts held;
    for (const auto& [id, pile] : *save->StorageInfo_Save())
        for (const StorageProp& item : pile.props) held[item.id] += item.num;
    // Goods on the way count only in these three states. A new state in which goods are off the
    // pile must be added here, or Check will report them as missing.
    for (const auto& [id, route] : *save->PorterInfo_Save())
        for (const Stevedore& carrier : route.stevedores)
            if (carrier.num > 0 && (carrier.state == UIStevedoreState::MoveBack ||
                                    carrier.state == UIStevedoreState::WaitForPutDown ||
                                    carrier.state == UIStevedoreState::PutDown))
                held[carrier.propID] += carrier.num;
    for (const auto& [id, lines] : OpenOrders())
        for (const auto& [item, n] : lines) held[item] += n;
    return held;
}

// An order with nothing delivered still gets an entry, which is how Check tells an open order from
// one that is gone.
std::map<std::string, GoodsLedger::Counts> GoodsLedger::OpenOrders() const {
    SaveInfoManager* save = SaveInfoManager::I();
    std::map<std::string, Counts> open;
    for (OrderInfoSet* set : {save->MakingOrderInfo_Save(), save->CompleteOrderInfo_Save()})
        for (const auto& [id, order] : *set) AddLines(open[id], order);
    for (const OrderInfo& order : *save->AutoOrderInfo_Save()) AddLines(open[order.id], order);
    return open;
}

void GoodsLedger::Check() {
    // Orders gone since the last check were paid: what was in them is sold.
    std::map<std::string, Counts> open = OpenOrders();
    // Must come before the comparison: when an order holding 4 units goes, held drops by 4 and
    // sold has to rise by 4. The amounts are those seen at the last check, so Check is best called
    // often.
    for (const auto& [id, lines] : orders_)
        if (!open.count(id))
            for (const auto& [item, n] : lines) sold_[item] += n;
    orders_ = std::move(open);

    const Counts held = Held();
    // Gathers the kinds named in any book, so a kind that has vanished from the records altogether
    // is still compared, as 0 held.
    std::map<int, bool> items;
    for (const Counts* c :
         std::initializer_list<const Counts*>{&held, &start_, &felled_, &made_, &used_, &sold_})
        for (const auto& [item, n] : *c) items[item] = true;
    for (const auto& [item, any] : items) {
        // For example, start 20, felled 10, used 6 and sold 4 expect 20. If 18 are held, the
        // problem is noted and start drops to 18, so the next check expects 18.
        const int expected =
            Get(start_, item) + Get(felled_, item) + Get(made_, item) - Get(used_, item) - Get(sold_, item);
        if (Get(held, item) != expected) {
            Problem("goods " + std::to_string(item) + ": " + std::to_string(Get(held, item)) +
                    " held, the books say " + std::to_string(expected));
            start_[item] += Get(held, item) - expected;  // each difference is told once
        }
    }
    const double gold = Value(PropsHelper::GetGoldNum());
    // The tolerance grows with the amount, since large sums are rounded: 2,000,000 gold may be 20
    // off. Below 1 gold it stays at 0.00001.
    if (std::abs(gold - gold_) > 1e-5 * std::max(1.0, std::abs(gold))) {
        Problem("gold " + std::to_string(gold) + " without a payment or price for it (the books say " +
                std::to_string(gold_) + ")");
        gold_ = gold;
    }
}

void GoodsLedger::Problem(std::string what) {
    // Keeps the first 20, so a fault repeating over many frames cannot flood the test's output.
    if (problems_.size() < 20) problems_.push_back(std::move(what));
}

}  // namespace TestSupport
