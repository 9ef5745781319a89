#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/BigNum.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"
#include "events/PropChangeEvent.h"

namespace TestSupport {

// Books every unit of goods and every gold coin of a running economy. Goods: each pile change the storage
// notices announce must arrive whole (a pile that clips a change destroys or makes goods), and the goods
// of each kind in piles, on carriers and delivered into open orders change only by what forests fell,
// machines take and make, and paid orders take away. Gold: it changes only by the gains and spendings the
// prop notices announce.
//
//   GoodsLedger ledger;        // after the saves are loaded
//   ... frames ...
//   ledger.Check();            // after any frame; EXPECT_THAT(ledger.Problems(), IsEmpty())
class GoodsLedger : public MMEventListener<AnimStartEvent>, public MMEventListener<PropChangeEvent> {
public:
    GoodsLedger();
    ~GoodsLedger() override;
    GoodsLedger(const GoodsLedger&) = delete;
    GoodsLedger& operator=(const GoodsLedger&) = delete;

    void OnMMEvent(const AnimStartEvent& e) override;
    void OnMMEvent(const PropChangeEvent& e) override;

    // Compares the books with the records now; what does not agree goes to Problems (each once).
    void Check();
    const std::vector<std::string>& Problems() const { return problems_; }
    // Units of a kind felled, made, used by machines and sold, so far.
    int Felled(int item) const { return Get(felled_, item); }
    int Made(int item) const { return Get(made_, item); }
    int Used(int item) const { return Get(used_, item); }
    int Sold(int item) const { return Get(sold_, item); }

private:
    using Counts = std::map<int, int>;
    static int Get(const Counts& c, int item) {
        auto it = c.find(item);
        return it == c.end() ? 0 : it->second;
    }
    // Goods of each kind in piles, on carriers between loading and putting down, and in open orders.
    Counts Held() const;
    // The open orders with what was delivered into each, by kind.
    std::map<std::string, Counts> OpenOrders() const;
    void Problem(std::string what);

    std::map<std::string, int> piles_;  // pile -> amount as the notices left it
    std::vector<std::string> felledAt_, usedAt_, madeAt_;
    Counts start_, felled_, made_, used_, sold_;
    std::map<std::string, Counts> orders_;  // open orders at the last check
    double gold_ = 0.0;                     // gold as the notices leave it
    std::vector<std::string> problems_;
};

}  // namespace TestSupport
