#pragma once

#include <string>
#include <vector>

#include "platform/ReportItem.h"

namespace Brenlow::UI {
struct KeyValue;
}

namespace Brenlow::NativeBridge {

// The events of the maker's analytics channel: most carry "area_id" and "progress_level" in front of
// their own pairs. Every report is logged to the developer log and goes to the native layer at once.
// Also the user properties, and the markers of reports sent at most once per run.
struct DKHelper {
    // Event names.
    static constexpr const char* EventKey_Counting = "counting";
    static constexpr const char* EventKey_Upgrade = "upgrade";
    static constexpr const char* EventKey_Guide = "guide";
    static constexpr const char* EventKey_Mission = "mission";
    static constexpr const char* EventKey_Res_get = "res_get";
    static constexpr const char* EventKey_Res_use = "res_use";
    static constexpr const char* EventKey_button_click = "button_click";
    static constexpr const char* EventKey_unlock = "unlock";
    // Keys.
    static constexpr const char* K_target_key = "target_key";
    static constexpr const char* K_target_id = "target_id";
    static constexpr const char* K_levels = "levels";
    static constexpr const char* K_time_cost = "time_cost";
    static constexpr const char* K_guide_evt_key = "guide_evt_key";
    static constexpr const char* K_mission_id = "mission_id";
    static constexpr const char* K_mission_type = "mission_type";
    static constexpr const char* K_res_id = "res_id";
    static constexpr const char* K_res_evt_key = "res_evt_key";
    static constexpr const char* K_res_evt_id = "res_evt_id";
    static constexpr const char* K_amount = "amount";
    static constexpr const char* K_button_id = "button_id";
    // Counting targets.
    static constexpr const char* C_enter_skip_order_wait = "enter_skip_order_wait";
    static constexpr const char* C_finish_order = "finish_order";
    static constexpr const char* C_recruit_guests = "recruit_guests";
    static constexpr const char* C_manual_order = "manual_order";
    static constexpr const char* C_auto_order = "auto_order";
    static constexpr const char* C_train_order = "train_order";
    // Upgrade targets.
    static constexpr const char* L_levels_up = "levels_up";
    static constexpr const char* L_progress_levels_up = "progress_levels_up";
    static constexpr const char* L_caves = "caves";
    // Guide keys.
    static constexpr const char* G_backgroud = "backgroud";
    static constexpr const char* G_harvest = "harvest";
    static constexpr const char* G_peeling = "peeling";
    static constexpr const char* G_cut = "cut";
    static constexpr const char* G_mission = "mission";
    static constexpr const char* G_progression = "progression";
    static constexpr const char* G_reward = "reward";
    static constexpr const char* G_bubble = "bubble";
    static constexpr const char* G_manager = "manager";
    // Resource ids.
    static constexpr const char* R_ID_diamond = "diamond";
    static constexpr const char* R_ID_cash = "cash";
    static constexpr const char* R_ID_exchange_card = "exchange_card";
    static constexpr const char* R_ID_manager_car = "manager_car";
    // Resource event keys.
    static constexpr const char* R_Key_coins = "coins";
    static constexpr const char* R_Key_manager = "manager";
    static constexpr const char* R_Key_triple_reward = "triple_reward";
    static constexpr const char* R_Key_buy_drinks = "buy_drinks";
    static constexpr const char* R_Key_buy_skin_diamond = "buy_skin_diamond";
    static constexpr const char* R_Key_buy_skin_cash = "buy_skin_cash";
    static constexpr const char* R_Key_buy_skin_exchange = "buy_skin_exchange";
    static constexpr const char* R_Key_manager_up = "manager_up";
    static constexpr const char* R_Key_primary_box = "primary_box";
    static constexpr const char* R_Key_ordinary_box = "ordinary_box";
    static constexpr const char* R_Key_senior_box = "senior_box";
    static constexpr const char* R_Key_finish_train_order = "finish_train_order";
    static constexpr const char* R_Key_unlock_manager = "unlock_manager";
    static constexpr const char* R_Key_speed_train_order = "speed_train_order";
    static constexpr const char* R_Key_pig = "pig";
    static constexpr const char* R_Key_shark = "shark";
    static constexpr const char* R_Key_instantgrow = "instantgrow";
    static constexpr const char* R_Key_buy_miner_diamond = "buy_miner_diamond";
    static constexpr const char* R_Key_caves_up = "caves_up";
    // Button ids.
    static constexpr const char* B_progress_entry = "progress_entry";
    // User properties.
    static constexpr const char* U_first_ad_game_time = "first_ad_game_time";
    static constexpr const char* U_latest_ad_game_time = "latest_ad_game_time";
    static constexpr const char* U_latest_current_coins = "latest_current_coins";
    static constexpr const char* U_latest_sum_coins = "latest_sum_coins";
    static constexpr const char* U_latest_current_diamond = "latest_current_diamond";
    static constexpr const char* U_latest_sum_diamond = "latest_sum_diamond";
    static constexpr const char* U_latest_current_wood = "latest_current_wood";
    static constexpr const char* U_latest_sum_wood = "latest_sum_wood";
    static constexpr const char* U_latest_current_batten = "latest_current_batten";
    static constexpr const char* U_latest_sum_batten = "latest_sum_batten";
    static constexpr const char* U_latest_current_fame = "latest_current_fame";
    static constexpr const char* U_latest_current_exchangecard = "latest_current_exchangecard";
    static constexpr const char* U_latest_current_managercards = "latest_current_managercards";
    static constexpr const char* U_ = "dddddddd";

    // Stem of the once-per-run markers in the preference store.
    static constexpr const char* SendInThisTimeStem = "SendInThisTime_";

    // "counting": the amount only when above 0, the target id only when not empty.
    static void SendCountingReport(const std::string& target_key, int amount, const std::string& target_id);
    static void SendUpgradeReport(const std::string& target_id, int levels);
    static void SendUpgradeReport(const std::string& target_key, const std::string& target_id, int levels);
    static void SendUpgradeReport(const std::vector<Brenlow::UI::KeyValue>& infos);
    static void SendUnlockReport(const std::string& target_key, const std::string& target_id, int levels);
    static void SendTutorialReport(const std::string& guide_evt_key);
    static void SendMissionReport(int id, const std::string& type);
    // "res_get" names the id before the key; "res_use" the key before the id. The event id only when given.
    static void SendResGetReport(const std::string& id, const std::string& key, int amount,
                                 const std::string& eventID);
    static void SendResUseReport(const std::string& id, const std::string& key, int amount,
                                 const std::string& eventID);
    static void SendBtnClickReport(const std::string& btnID);

    // Puts "area_id" = "main" and "progress_level" = the progression level in front, then SendReport.
    static void SendReportWithAreaID(const std::string& eventID, const ReportItems& values);
    static void SendReport(const std::string& eventID, const ReportItems& values);
    // With setOnce the native layer keeps the first value it receives.
    static void SendUserSetReport(const std::string& eventKey, const std::string& value, bool setOnce);
    // "latest_current_managercards": the card count of every manager, in table order, as a JSON array.
    static void SendManagerCardNum();
    static void AdBtnShowReport(const std::string& ad_id, const std::string& area_id);

    static bool CanSendInThisTime(const std::string& key);
    static void SendInThisTime(const std::string& key);
    // Clears the marker of the progress-entry report; the game manager calls it at quit.
    static void ClearSendInThisTimeKey();

    // The pairs as the developer log shows them: "key=value  key=value  ".
    static std::string PairsText(const ReportItems& values);
};

}  // namespace Brenlow::NativeBridge
