/*
 * Turns the gap between the stored quit and enter times into an offer of gold. MeasureTimeAway
 * yields the seconds, CheckOffline consumes them and may open the window with them, and Quote
 * prices the seconds that window was opened with. Quote reads the current manager, revenue and
 * diamonds, so its result can change between two calls.
 */
#include "sim/OfflineTime.h"

#include <memory>
#include <utility>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "core/LogUtil.h"
#include "events/window/OfflineWindowContextData.h"
#include "save/SystemDefine.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "sim/WindowDoor.h"

namespace Brenlow::UI {

namespace {

int GlobalInt(int id) {
    const ConfigManager* config = ConfigManager::I();
    return config ? config->GetGlobalInt(id) : 0;
}

}  // namespace

int64_t OfflineTime::MeasureTimeAway() {
    const int64_t enter = PlayerHelper::GetLastEnterGameTime();
    const int64_t quit = PlayerHelper::GetLastQuitGameTime();
    return quit == 0 ? 0 : enter - quit;
}

void OfflineTime::CheckOffline(bool& offlineWindowShowed, std::optional<int64_t>& timeAway) {
    IWindowDoor& door = WindowDoor::I();
    if (!door.CanEnterWindow() || door.IsInTutorial() || offlineWindowShowed ||
        SystemDefine::HasTutorial(TutorialStep::Tul_15))
        return;
    if (!timeAway) return;  // nothing measured since the last check: no time away
    int64_t away = *timeAway;
    // Consumed even when the time turns out too short, so one measurement is judged once. The
    // returns above leave it in place for a later check.
    timeAway.reset();
    if (away >= MaxOfflineTime) away = MaxOfflineTime;
    const int64_t minimum = LogUtil::_isDebug ? 60 : static_cast<int64_t>(GlobalInt(17)) * 60;
    Debuger::LogFormat(1, "离线 离线时间:{0}s", away);
    if (away < minimum) return;
    offlineWindowShowed = true;
    auto window = std::make_shared<OfflineWindowContextData>();
    window->offlineTime = away;
    door.OpenWindow(WindowID::WindowID_Offline, std::move(window));
}

int OfflineTime::TriplePrice() {
    return GlobalInt(16);
}

OfflineQuote OfflineTime::Quote(int64_t offlineTime) {
    OfflineQuote quote;
    quote.seconds = offlineTime;
    const bool manager = PropsHelper::HasGlobalManager(PropsHelper::MID_OffLine);
    quote.capMinutes = manager ? ManagerCapMinutes : GlobalInt(15);
    quote.capHours = quote.capMinutes / 60;
    // With a cap of 120 minutes, 5430 seconds give 90 whole minutes and 9000 seconds give 120.
    quote.minutes = offlineTime <= static_cast<int64_t>(quote.capMinutes) * 60
                        ? static_cast<int>(offlineTime / 60)
                        : quote.capMinutes;
    const ConfigManager* config = ConfigManager::I();
    const float factor = config ? config->GetGlobalFloat(18) : 0.0f;
    // A revenue of 50 per minute over 90 minutes with a factor of 0.5 makes 2250 gold.
    quote.coin = PropsHelper::GetRevenuePerMinute() * quote.minutes * factor;
    quote.triplePrice = TriplePrice();
    quote.canTriple = PropsHelper::GetDiamondNum() >= BigNum(quote.triplePrice);
    return quote;
}

}  // namespace Brenlow::UI
