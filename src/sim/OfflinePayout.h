#pragma once

#include "core/BigNum.h"

namespace Brenlow::UI {

// One offline payout: the gold of a single collection and the player's choice of factor. Only the first
// choice counts, and the gold is paid once, whichever way the window goes (x1 without a choice).
class OfflinePayout {
public:
    void SetCoin(const BigNum& coin) { coin_ = coin; }
    const BigNum& coin() const { return coin_; }
    float multiple() const { return multiple_; }
    bool chosen() const { return chosen_; }
    bool paid() const { return paid_; }

    // The factor: 1 (collect), 2 (video reward) or 3 (diamonds). False for any choice after the first or
    // after the payout. The triple takes the diamonds (global value 16) here and is refused (false,
    // nothing chosen) when they fall short (OfflineTime::TriplePrice).
    bool Choose(int multiple);
    // Pays coin x the chosen factor, once; the gold paid, 0 when it was paid before.
    BigNum AddCoin();

private:
    BigNum coin_;
    float multiple_ = 1;
    bool chosen_ = false;
    bool paid_ = false;
};

}  // namespace Brenlow::UI
