/*
 * Builds analytics events as flat lists in which keys and values alternate. The event methods make
 * their pairs, SendReportWithAreaID puts the common pairs in front, and SendReport logs the list
 * and hands it to the native layer. User properties and ad-button reports go round that path
 * through calls of their own. The send-once markers live in PlayerPrefs, and the caller has to
 * check and set them, as no send here does.
 */
#include "platform/DKHelper.h"

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/json/Json.h"
#include "platform/EventReportManager.h"
#include "platform/NativeBridgeManager.h"
#include "platform/ReportValues.h"
#include "save/KeyValue.h"

namespace Brenlow::NativeBridge {

void DKHelper::SendCountingReport(const std::string& target_key, int amount, const std::string& target_id) {
    ReportItems values = {K_target_key, target_key};
    // An amount of 0 or less leaves out key and value together, so the alternation holds:
    // finish_order with 0 and no id adds target_key alone.
    if (amount > 0) values.insert(values.end(), {K_amount, amount});
    if (!target_id.empty()) values.insert(values.end(), {K_target_id, target_id});
    SendReportWithAreaID(EventKey_Counting, values);
}

void DKHelper::SendUpgradeReport(const std::string& target_id, int levels) {
    SendUpgradeReport(L_levels_up, target_id, levels);
}

void DKHelper::SendUpgradeReport(const std::string& target_key, const std::string& target_id, int levels) {
    SendReportWithAreaID(EventKey_Upgrade,
                         {K_target_key, target_key, K_target_id, target_id, K_levels, levels});
}

void DKHelper::SendUpgradeReport(const std::vector<Brenlow::UI::KeyValue>& infos) {
    ReportItems values;
    values.reserve(infos.size() * 2);
    for (const auto& info : infos) {
        // A null key still takes its slot as a default item; skipping it would shift every later
        // key into a value's place.
        values.push_back(info.key.IsNull() ? ReportItem() : ReportItem(info.key.str()));
        values.push_back(ReportItem::FromJson(info.value));
    }
    SendReportWithAreaID(EventKey_Upgrade, values);
}

void DKHelper::SendUnlockReport(const std::string& target_key, const std::string& target_id, int levels) {
    SendReportWithAreaID(EventKey_unlock,
                         {K_target_key, target_key, K_target_id, target_id, K_levels, levels});
}

void DKHelper::SendTutorialReport(const std::string& guide_evt_key) {
    SendReportWithAreaID(EventKey_Guide, {K_guide_evt_key, guide_evt_key});
}

void DKHelper::SendMissionReport(int id, const std::string& type) {
    SendReportWithAreaID(EventKey_Mission, {K_mission_id, id, K_mission_type, type});
}

void DKHelper::SendResGetReport(const std::string& id, const std::string& key, int amount,
                                const std::string& eventID) {
    ReportItems values = {K_res_id, id};
    if (!eventID.empty()) values.insert(values.end(), {K_res_evt_id, eventID});
    // The amount goes in whatever its value, 0 included, unlike in the counting report.
    values.insert(values.end(), {K_res_evt_key, key, K_amount, amount});
    SendReportWithAreaID(EventKey_Res_get, values);
}

void DKHelper::SendResUseReport(const std::string& id, const std::string& key, int amount,
                                const std::string& eventID) {
    ReportItems values = {K_res_id, id, K_res_evt_key, key};
    if (!eventID.empty()) values.insert(values.end(), {K_res_evt_id, eventID});
    values.insert(values.end(), {K_amount, amount});
    SendReportWithAreaID(EventKey_Res_use, values);
}

void DKHelper::SendBtnClickReport(const std::string& btnID) {
    SendReportWithAreaID(EventKey_button_click, {K_button_id, btnID});
}

void DKHelper::SendReportWithAreaID(const std::string& eventID, const ReportItems& values) {
    // These two pairs come first, so a button click goes out as area_id, progress_level,
    // button_id. The level is read at the moment of sending.
    ReportItems all = {"area_id", "main", "progress_level", ReportValues::ProgressionLevel()};
    all.insert(all.end(), values.begin(), values.end());
    SendReport(eventID, all);
}

std::string DKHelper::PairsText(const ReportItems& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        out += values[i].Text();
        // Even positions hold keys: the items a, 1, b, 2 give "a=1  b=2  ", with the trailing
        // spaces kept.
        out += i % 2 == 0 ? "=" : "  ";
    }
    return out;
}

void DKHelper::SendReport(const std::string& eventID, const ReportItems& values) {
    // The check comes first so that PairsText does not run when debug logging is off; the event is
    // sent either way.
    if (Debuger::EnableDebug())
        Debuger::Log("DK埋点 eventID:" + eventID + " content:" + PairsText(values), 3);
    NativeBridgeManager::doskelEvent(eventID, values);
}

void DKHelper::SendUserSetReport(const std::string& eventKey, const std::string& value, bool setOnce) {
    Debuger::LogFormat(1, "DK埋点 用户属性{0} value:{1} setOnce:{2}", eventKey, value, setOnce);
    NativeBridgeManager::setUserProperty(setOnce, eventKey, value);
}

void DKHelper::SendManagerCardNum() {
    if (!Brenlow::UI::ConfigManager::I()) return;  // no engine, no tables
    SendUserSetReport(U_latest_current_managercards, Engine::Json::ToText(ReportValues::ManagerCards()),
                      false);
}

void DKHelper::AdBtnShowReport(const std::string& ad_id, const std::string& area_id) {
    if (Debuger::EnableDebug())
        Debuger::Log("DK埋点 广告按钮显示埋点ad_id:" + ad_id + " area_id:" + area_id, 1);
    // The callee takes the area first and the ad second, the reverse of this method; both are
    // strings, so a swap would still compile.
    EventReportManager::OnAdButtonEvent(area_id, ad_id);
}

bool DKHelper::CanSendInThisTime(const std::string& key) {
    return Engine::PlayerPrefs::GetInt(SendInThisTimeStem + key, 0) == 0;
}

void DKHelper::SendInThisTime(const std::string& key) {
    Engine::PlayerPrefs::SetInt(SendInThisTimeStem + key, 1);
}

void DKHelper::ClearSendInThisTimeKey() {
    // CanSendInThisTime reads 0 and a missing marker alike, so writing 0 is enough to allow the
    // report again. The stem is made a std::string because two C strings cannot be joined with +.
    Engine::PlayerPrefs::SetInt(std::string(SendInThisTimeStem) + B_progress_entry, 0);
}

}  // namespace Brenlow::NativeBridge
