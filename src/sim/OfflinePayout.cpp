/*
 * Settles one offline collection in two steps: Choose fixes the factor, charging diamonds for the
 * triple, and AddCoin pays the gold. The flags chosen_ and paid_ close each step after its first
 * success, so a refused triple leaves the player free to choose again.
 */
#include "sim/OfflinePayout.h"

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "platform/AdjustHelper.h"
#include "platform/DKHelper.h"
#include "sim/OfflineTime.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

bool OfflinePayout::Choose(int multiple) {
    if (chosen_ || paid_) return false;
    if (multiple == 3) {
        const int diamond = OfflineTime::TriplePrice();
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

BigNum OfflinePayout::AddCoin() {
    if (paid_) return BigNum(0);
    // Set before the gold is added, so a repeated call gets 0.
    paid_ = true;
    // A coin of 200 with factor 3 pays 600.
    const BigNum gold = coin_ * multiple_;
    PropsHelper::AddGoldNum(gold);
    if (Debuger::EnableDebug())
        Debuger::Log(StringFormat::Format("offline payout x{0}: {1}", multiple_, coin_.ToString()), 1);
    return gold;
}

}  // namespace Brenlow::UI
