/*
 * Runs the speed-up as a cycle over values in the preference store. StartSpeedUp stores the
 * seconds and switches the boost on; a timer then calls MinusSpeedUpTime each second until nothing
 * is left, which switches the boost off, tells the scene and starts the cool-down. The query
 * functions read the store afresh on each call, so no copy is held in memory.
 */
#include "sim/SaveHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "config/ConfigManager.h"
#include "engine/io/PlayerPrefs.h"
#include "events/AnimStartEvent.h"
#include "events/anim/SpeedUpAnimContext.h"
#include "platform/TimeUtility.h"
#include "sim/IntervalTimer.h"
#include "sim/ProfitManager.h"

namespace Brenlow::UI {

namespace {

constexpr int kSpeedUpRatioId = 1;
constexpr int kSpeedUpSecondsId = 2;
constexpr int kCoolDownMinutesId = 3;

// Seconds until `end`, at least 0 and at most what an int holds.
int SecondsUntil(int64_t end) {
    const int64_t left = end - TimeUtility::GetCurrentTimestamp();
    // Clamped while still 64 bits wide: an end already past gives 0, and a very distant one cannot
    // overflow the cast.
    return static_cast<int>(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
}

void SetEngineSpeedUp(bool on) {
    // Without a profit manager the switch is skipped, while the callers still update the store and
    // tell the scene.
    if (ProfitManager* profit = ProfitManager::I()) profit->SpeedUp(on);
}

void TellScene(SpeedUpState state, float ratio) {
    auto context = std::make_shared<SpeedUpAnimContext>();
    context->state = state;
    context->ratio = ratio;
    AnimStartEvent::Trigger(UIAnimType::SpeedUp, std::move(context));
}

}  // namespace

void SaveHelper::StartSpeedUp() {
    ConfigManager* config = ConfigManager::I();
    Engine::PlayerPrefs::SetInt(Speed_Up_SaveKey, config ? config->GetGlobalInt(kSpeedUpSecondsId) : 0);
    SetEngineSpeedUp(true);
    TellScene(SpeedUpState::Start, config ? config->GetGlobalFloat(kSpeedUpRatioId, 1.0f) : 1.0f);
}

// ---- Timers ----

namespace {

using Beat = IntervalTimer::Beat;

// Every plain second while the global speed-up runs: its time counts down.
const IntervalTimer kSpeedUpCountdown(
    {Beat::Second, 6, 0}, "SaveHelper.MinusSpeedUpTime", [] { SaveHelper::MinusSpeedUpTime(1); },
    [] {
        // Asks the scheduler itself, not the stored seconds, whether the boost is on; without a
        // scheduler there is nothing to count down.
        const ProductionScheduler* s = ProductionScheduler::Find();
        return s && s->SpeedUp();
    });

}  // namespace

int SaveHelper::MinusSpeedUpTime(int second) {
    // Computed in 64 bits so that extreme arguments cannot overflow: 5 left minus 8 gives 0, and a
    // negative `second` adds time, up to the int limit below.
    const int64_t left = std::max<int64_t>(0, int64_t{GetSpeedUpRemainingTime()} - second);
    Engine::PlayerPrefs::SetInt(Speed_Up_SaveKey,
                                static_cast<int>(std::min<int64_t>(left, std::numeric_limits<int>::max())));
    // Returns early while time is left, so the steps below run only on a call that finds the time
    // used up.
    if (left >= 1) return static_cast<int>(left);
    SetEngineSpeedUp(false);
    TellScene(SpeedUpState::End, 1.0f);
    StartSpeedUpPrepare(false);
    return 0;
}

void SaveHelper::StartSpeedUpPrepare(bool reset) {
    if (reset) {
        // Stores a moment long past, so IsSpeedUpPrepare answers false at once.
        Engine::PlayerPrefs::SetString(Speed_Up_Prepare_SaveKey, "0");
        return;
    }
    ConfigManager* config = ConfigManager::I();
    const int64_t minutes = config ? config->GetGlobalInt(kCoolDownMinutesId) : 0;
    // The end is stored, not the length, so the cool-down also passes while the game is closed.
    // With 5 minutes it is now plus 300 seconds; without a config manager it is now, so it is over
    // at once.
    TimeUtility::SaveTimestamp(Speed_Up_Prepare_SaveKey, TimeUtility::GetCurrentTimestamp() + 60 * minutes);
}

bool SaveHelper::IsSpeedUp() {
    return GetSpeedUpRemainingTime() > 0;
}

int SaveHelper::GetSpeedUpRemainingTime() {
    return Engine::PlayerPrefs::GetInt(Speed_Up_SaveKey, 0);
}

bool SaveHelper::IsSpeedUpPrepare() {
    return TimeUtility::LoadTimestamp(Speed_Up_Prepare_SaveKey) > TimeUtility::GetCurrentTimestamp();
}

int SaveHelper::GetSpeedUpPrepareRemainingTime() {
    return SecondsUntil(TimeUtility::LoadTimestamp(Speed_Up_Prepare_SaveKey));
}

void SaveHelper::StartAutoHarvest() {
    TimeUtility::SaveTimestamp(Auto_Allocation_Harvest);
}

bool SaveHelper::IsAutoHarvest() {
    return TimeUtility::LoadTimestamp(Auto_Allocation_Harvest) > TimeUtility::GetCurrentTimestamp();
}

int SaveHelper::GetAutoRemainingTime() {
    return SecondsUntil(TimeUtility::LoadTimestamp(Auto_Allocation_Harvest));
}

}  // namespace Brenlow::UI
