#pragma once

#include <cstdint>
#include <string>

#include "core/BigNum.h"

namespace Brenlow::UI {

// The offline earnings window. So far its rules: the minutes counted, the gold, the time text and the
// payout, which takes the player's first choice only and pays once when the window hides, once also when
// it is hidden at once (x1 then, unless a choice was made).
class UIOfflineRevenueWindow {
public:
    static constexpr int ManagerCapMinutes = 600;

    // The cap on counted minutes: 600 with the offline manager, else global value 15.
    static int CapMinutes();
    // Whole minutes away, at most the cap.
    static int CountedMinutes(int64_t offlineTime);
    // Revenue per minute x minutes x global value 18.
    static BigNum OfflineCoin(int minutes);
    // "{0}h{1}m" of the seconds away, hours uncapped.
    static std::string getTimeStr(int64_t offlineTime);

    // The gold of one payout for these seconds away.
    void SetOfflineTime(int64_t offlineTime);
    const BigNum& coin() const { return coin_; }
    float multiple() const { return multiple_; }
    bool chosen() const { return chosen_; }

    // The player's choice of factor: 1 (collect), 2 (video reward) or 3 (diamonds). Only the first choice
    // counts; false for any later one. The triple takes the diamonds here, and is refused (false, nothing
    // chosen) when they fall short.
    bool Choose(int multiple);
    // The payout as the window hides, by either way: coin x the chosen factor (1 without a choice), once.
    // The gold paid; 0 when it was paid before.
    BigNum AddCoin();
    bool paid() const { return paid_; }

private:
    BigNum coin_;
    float multiple_ = 1;
    bool chosen_ = false;
    bool paid_ = false;
};

}  // namespace Brenlow::UI
