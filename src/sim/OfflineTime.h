#pragma once

#include <cstdint>
#include <optional>

#include "core/BigNum.h"

namespace Brenlow::UI {

// What an offline collection is worth, read without changing anything.
struct OfflineQuote {
    int64_t seconds = 0;  // the time away as the window was opened with it
    // The cap on counted minutes: 600 with the offline manager, else global value 15; and the same in
    // whole hours as the window shows it.
    int capMinutes = 0;
    int capHours = 0;
    // Whole minutes away, at most the cap.
    int minutes = 0;
    // The gold of a single collection: revenue per minute x minutes x global value 18.
    BigNum coin;
    // The diamonds of the triple payout (global value 16), and whether they are held.
    int triplePrice = 0;
    bool canTriple = false;
};

// The time the player was away, and what it earns: the measure at each start and resume, the check that
// opens the offline-earnings window once per run, and the amount the window shows and pays
// (OfflinePayout pays it). ProfitManager::CheckOffline is the check under the name the rest of the game
// calls.
//
//   std::optional<int64_t> away = OfflineTime::MeasureTimeAway();
//   OfflineTime::CheckOffline(shown, away);
//   const OfflineQuote quote = OfflineTime::Quote(offlineWindowSeconds);
struct OfflineTime {
    static constexpr int64_t MaxOfflineTime = 3596459;  // 999 hours and 59 seconds
    static constexpr int ManagerCapMinutes = 600;

    // The time away now: stored enter time minus stored quit time, 0 without a quit time.
    static int64_t MeasureTimeAway();
    // May open the offline-earnings window with the time away `timeAway` (taken: none afterwards), capped
    // at MaxOfflineTime, when it is at least global value 17 minutes (one minute in a debug build), windows
    // may open, no tutorial runs and Tul_15 is done; `offlineWindowShowed` is the once-per-run flag.
    static void CheckOffline(bool& offlineWindowShowed, std::optional<int64_t>& timeAway);
    // The minutes, caps and gold of `offlineTime` seconds away, as things stand now (the offline manager
    // held or not, the revenue per minute).
    static OfflineQuote Quote(int64_t offlineTime);
    // The diamonds of the triple payout.
    static int TriplePrice();
};

}  // namespace Brenlow::UI
