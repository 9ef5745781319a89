#pragma once

#include <cstdint>
#include <string>

#include "core/BigNum.h"

namespace Brenlow::UI {

struct ProgressionConfig;

// The player's progress outside the save files, all in the preference store: the progression level and
// the expansion test, the reset after a level-up, play time, enter and quit stamps, rewarded-video
// counters, lifetime counters for analytics, id counters for new saved records, and the full data wipe.
//
//   PlayerHelper::AddTotalGameTime(1);
//   if (PlayerHelper::CheckPlayerCouldExtension()) ...;   // also publishes the expansion red dot
//   PlayerHelper::AddTarDataCount(PlayerHelper::Add_Plank_SaveKey, planks);
struct PlayerHelper {
    static constexpr const char* ProgressionConfig_SaveKey = "ProgressionConfig_SaveKey";
    static constexpr const char* TotalGameTime_SaveKey = "TotalGameTime_SaveKey";
    static constexpr const char* Time_GameLvUp = "Time_GameLvUp_SaveKey";
    static constexpr const char* LastEnterGameTime_SaveKey = "LastEnterGameTime_SaveKey";
    static constexpr const char* LastQuitGameTime_SaveKey = "LastQuitGameTime_SaveKey";
    static constexpr const char* WatchVideoTotalCountFlag = "WatchVideoTotalCountFlag";
    static constexpr const char* WatchVideoTodayCountFlag = "WatchVideoTodayCountFlag";
    static constexpr const char* WatchVideoTodayLastDateFlag = "WatchVideoTodayLastDateFlag";
    static constexpr const char* WatchTarVideoTodayCountFlag = "WatchTarVideoToday";         // + ad id
    static constexpr const char* WatchTarVideoTodayLastDateFlag = "WatchTarVideoTodayDate";  // + ad id
    static constexpr const char* WatchVideoFirstDateFlag = "WatchVideoFirstDateFlag";
    static constexpr const char* Add_Coin_SaveKey = "Add_Coin_SaveKey";
    static constexpr const char* Add_Diamond_SaveKey = "Add_Diamond_SaveKey";
    static constexpr const char* Add_Plank_SaveKey = "Add_Plank_SaveKey";
    static constexpr const char* Add_Strip_SaveKey = "Add_Strip_SaveKey";
    static constexpr const char* Add_OrderRefresh_SaveKey = "Add_OrderRefresh_SaveKey";
    static constexpr const char* Add_OrderComplete_SaveKey = "Add_OrderComplete_SaveKey";
    static constexpr const char* Add_AutoOrderComplete_SaveKey = "Add_AutoOrderComplete_SaveKey";
    static constexpr const char* Add_ReceiveOrder_SaveKey = "Add_ReceiveOrder_SaveKey";
    static constexpr const char* Add_ManagerGacha_SaveKey = "Add_ManagerGacha_SaveKey";
    static constexpr const char* Add_MinerOrder_SaveKey = "Add_MinerOrder_SaveKey";
    static constexpr const char* ClearKey = "QuillornClearKey3";
    static constexpr const char* Video_Diamond_SaveKey = "Video_Diamond_SaveKey";
    static constexpr const char* Video_Cash_SaveKey = "Video_Cash_SaveKey";
    static constexpr const char* Video_Fragment_SaveKey = "Video_Fragment_SaveKey";
    static constexpr const char* CreateTulBubbleEvent_SaveKey = "CreateTulBubbleEvent";

    // ---- Progression ----
    // 1 when nothing is stored.
    static int GetProgressionLevel();
    // Raises the level by `level` and reports it (minutes played since the previous level-up).
    static void ProgressionLevelUp(int level);
    // Whether the next level can be bought now; publishes the expansion red dot.
    static bool CheckPlayerCouldExtension();
    // The next level's conditions (only the first entry counts) and prices.
    static bool CheckCondition(const ProgressionConfig& _config);
    static bool CheckCost(const ProgressionConfig& _config);
    // Peeled logs (over the storages of region PeeledLog_1), planks or strips (over those of region
    // ProductStorage_1 holding them) that an expansion can take.
    static int64_t StoredGoods(int propID);
    // Pays the next level's prices: currencies from the balances, peeled logs, planks and strips from
    // the storages of their regions in index order (each as much as it holds until the amount is met).
    // Callers check the cost first.
    static void PayCost(const ProgressionConfig& _config);
    // Resets production for the new level: waiting orders and events cleared, storage capacities of the
    // new row, carrier promises dropped, removed areas gone, every worker, porter and operator free, the
    // reception at level 1. Every touched save file is rewritten.
    static void InitData();

    // ---- Play time and stamps ----
    static void AddTotalGameTime(int sec);
    static int GetTotalGameTime();
    static int GetTargetGameTime(const std::string& key);
    static void SaveTargetGameTime(const std::string& key);
    static void SetLastEnterGameTime(int64_t sec);
    static void SetLastQuitGameTime(int64_t sec);
    static int64_t GetLastEnterGameTime();
    static int64_t GetLastQuitGameTime();

    // ---- Rewarded videos ----
    // The day's counts start again at 0 on the first read of a new calendar day of the server clock.
    static void AddVideoCount(const std::string& ADID);
    static void AddVideoTotalCount();
    static int GetVideoTotalCount();
    static void AddVideoTodayCount();
    static int GetVideoTodayCount();
    static void SetVideoTodayCount(int count);
    static void AddTarVideoTodayCount(const std::string& ADID);
    static int GetTarVideoTodayCount(const std::string& ADID);
    static void SetTarVideoTodayCount(const std::string& ADID, int count);

    // ---- Lifetime counters ----
    static void AddTarDataCount(const std::string& key, int count);
    static int GetTarDataCount(const std::string& key, int defaultValue);
    // Gold and diamonds gained, as BigNum texts. A stored text that does not read is logged and kept.
    static void AddTarBigNum(const std::string& key, const BigNum& add);
    static BigNum GetTarBigNum(const std::string& key);

    // ---- Ids and wipe ----
    // Adds 1 to the counter under key (0 when absent) and returns it: 1, 2, 3 ...
    static int GetTypeCurrentKeyID(const std::string& key);
    // The one-time wipe of an install: every preference and every save file, keeping the diamonds and a
    // bought offline manager.
    static void ClearAllData();
    // The one-time data wipe of this install, asked at the process's first map load: while the marker
    // ClearKey is absent, ClearAllData, the marker and the progression report of level 1. Save files beside
    // a missing marker are a player's (a lost preference store): they are kept and the marker written again.
    static void CheckClearData();
};

}  // namespace Brenlow::UI
