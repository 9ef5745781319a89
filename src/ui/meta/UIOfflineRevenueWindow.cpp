#include "ui/meta/UIOfflineRevenueWindow.h"

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "platform/AdjustHelper.h"
#include "platform/DKHelper.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

namespace {

int GlobalInt(int id) {
    const ConfigManager* config = ConfigManager::I();
    return config ? config->GetGlobalInt(id) : 0;
}

}  // namespace

int UIOfflineRevenueWindow::CapMinutes() {
    return PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine) ? ManagerCapMinutes : GlobalInt(15);
}

int UIOfflineRevenueWindow::CountedMinutes(int64_t offlineTime) {
    const int cap = CapMinutes();
    if (offlineTime <= static_cast<int64_t>(cap) * 60) return static_cast<int>(offlineTime / 60);
    return cap;
}

BigNum UIOfflineRevenueWindow::OfflineCoin(int minutes) {
    const ConfigManager* config = ConfigManager::I();
    const float factor = config ? config->GetGlobalFloat(18) : 0.0f;
    return PropsHelper::GetRevenuePerMinute() * minutes * factor;
}

std::string UIOfflineRevenueWindow::getTimeStr(int64_t offlineTime) {
    return StringFormat::Format("{0}h{1}m", offlineTime / 3600, offlineTime % 3600 / 60);
}

void UIOfflineRevenueWindow::SetOfflineTime(int64_t offlineTime) {
    coin_ = OfflineCoin(CountedMinutes(offlineTime));
    if (Debuger::EnableDebug())
        Debuger::Log(StringFormat::Format("offline coin {0}, revenue per minute {1}", coin_.ToString(),
                                          PropsHelper::GetRevenuePerMinute().ToString()),
                     1);
}

bool UIOfflineRevenueWindow::Choose(int multiple) {
    if (chosen_ || paid_) return false;
    if (multiple == 3) {
        const int diamond = GlobalInt(16);
        if (PropsHelper::GetDiamondNum() < BigNum(diamond)) return false;
        PropsHelper::RemoveDiamondNum(BigNum(diamond));
        NativeBridge::AdjustHelper::SendReport(NativeBridge::AdjustHelper::Video_offline_diamond);
        NativeBridge::DKHelper::SendResUseReport("diamond", "triple_reward", diamond, "");
    } else if (multiple == 2) {
        NativeBridge::AdjustHelper::SendReport(NativeBridge::AdjustHelper::Video_offline);
    }
    multiple_ = static_cast<float>(multiple);
    chosen_ = true;
    return true;
}

BigNum UIOfflineRevenueWindow::AddCoin() {
    if (paid_) return BigNum(0);
    paid_ = true;
    const BigNum gold = coin_ * multiple_;
    PropsHelper::AddGoldNum(gold);
    if (Debuger::EnableDebug())
        Debuger::Log(StringFormat::Format("offline payout x{0}: {1}", multiple_, coin_.ToString()), 1);
    return gold;
}

}  // namespace Brenlow::UI
