/*
 * Moves saved train records through their trip states and draws, checks and pays their orders.
 * Callers name a train by area id; the code finds its record, changes it in place, stores it with
 * Write and announces the step with Publish. Two timers drive the returns and the departures.
 * Methods with an autoSave flag leave the writing to a caller that handles several trains when it
 * is false. Each departure raises the completed-order count, which in turn picks the config row of
 * a later order. ResetTrainState has to run before CheckAllTrainOrderCreate, because it clears the
 * id of an order without lines so that the latter draws again.
 */
#include "sim/TrainHelper.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/Debuger.h"
#include "engine/io/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Random.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/anim/TrainAnimContext.h"
#include "platform/DKHelper.h"
#include "platform/TimeUtility.h"
#include "save/SaveInfoManager.h"
#include "sim/IntervalTimer.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"

namespace Brenlow::UI {

namespace {

TrainDetailInfoSet* Trains() {
    SaveInfoManager* save = SaveInfoManager::I();
    return save ? save->TrainDetailInfo_Save() : nullptr;
}

// For requests that name one particular train, where a missing record is worth an error. The
// periodic checks use GetTrainInfo directly and pass over it silently.
TrainDetailInfo* TrainOrLog(const std::string& areaID, const char* what) {
    TrainDetailInfo* train = TrainHelper::GetTrainInfo(areaID);
    if (!train) Debuger::LogError(std::string(what) + ": no saved train \"" + areaID + "\"");
    return train;
}

DateTime Now() {
    return TimeUtility::GetCurrentServerTime();
}

}  // namespace

// Linear search over the saved set. The pointer leads into that set, so changes made through it
// alter the save data in memory, but reach storage only with Write.
TrainDetailInfo* TrainHelper::GetTrainInfo(const std::string& areaID) {
    TrainDetailInfoSet* trains = Trains();
    if (trains)
        for (TrainDetailInfo& train : *trains)
            if (train.areaID == areaID) return &train;
    return nullptr;
}

// Areas without a saved record are passed over, so a region with no train records gives false, the
// same as one whose trains are all unlocked.
bool TrainHelper::CheckUnlockTrain(UIRegionType type) {
    SaveInfoManager* save = SaveInfoManager::I();
    const std::vector<std::string>* areas = save ? save->AreasOfRegion(type) : nullptr;
    if (!areas) return false;
    for (const std::string& areaID : *areas)
        if (const TrainDetailInfo* train = GetTrainInfo(areaID);
            train && train->state == UIBuildingState::Locked)
            return true;
    return false;
}

void TrainHelper::UnlockTrain(const std::string& areaID) {
    TrainDetailInfo* train = TrainOrLog(areaID, "UnlockTrain");
    // A repeated unlock stops here, so the level is not put back to 1 and the unlock events are
    // not raised a second time.
    if (!train || train->state == UIBuildingState::Unlock) return;
    // The train is unlocked but not yet Free, so it gets no order until something moves it on from
    // UnlockBack: CreateTrainOrder accepts the Free state alone.
    train->animState = TrainAnimState::UnlockBack;
    train->state = UIBuildingState::Unlock;
    train->level = 1;
    Write();
    AreaEvent::UnlockTrigger(areaID, 1, 0, 0);
    Publish(areaID, TrainAnimState::UnlockBack);
}

// Sets whatever state it is given without checking the step from the old one; callers such as
// CheckAllTrainBack and SkipTrainWaitTime test the current state first. The record is written
// before the event, so a listener that reads it finds the new state.
void TrainHelper::ChangeTrainState(const std::string& areaID, TrainAnimState state) {
    TrainDetailInfo* train = TrainOrLog(areaID, "ChangeTrainState");
    if (!train) return;
    train->animState = state;
    Write();
    Publish(areaID, state);
}

// ---- Timers ----

namespace {

using Beat = IntervalTimer::Beat;

// Every plain second: trains whose trip is over come back, and trains whose order is complete leave.
const IntervalTimer kTrainsBack({Beat::Second, 7, 0}, "TrainHelper.CheckAllTrainBack",
                                [] { TrainHelper::CheckAllTrainBack(); });
const IntervalTimer kTrainOrders({Beat::Second, 7, 1}, "TrainHelper.CheckAllTrainOrderComplete",
                                 [] { TrainHelper::CheckAllTrainOrderComplete(); });

}  // namespace

void TrainHelper::CheckAllTrainBack() {
    TrainDetailInfoSet* trains = Trains();
    if (!trains) return;
    const DateTime now = Now();
    // The ids are collected first because ChangeTrainState raises an event for each train, and its
    // listeners should not run in the middle of a walk over the set. A train due exactly at `now`
    // counts as back.
    std::vector<std::string> back;
    for (const TrainDetailInfo& train : *trains)
        if (train.state == UIBuildingState::Unlock && train.animState == TrainAnimState::WaitForback &&
            train.backTime <= now)
            back.push_back(train.areaID);
    for (const std::string& areaID : back) ChangeTrainState(areaID, TrainAnimState::Back);
}

void TrainHelper::CheckAllTrainOrderComplete() {
    TrainDetailInfoSet* trains = Trains();
    if (!trains) return;
    std::vector<std::string> waiting;
    for (const TrainDetailInfo& train : *trains)
        if (train.state == UIBuildingState::Unlock && train.animState == TrainAnimState::Free)
            waiting.push_back(train.areaID);
    // Passing false holds back the write for each train; the single Write below stores every
    // departure of this pass.
    for (const std::string& areaID : waiting) CheckTrainOrderComplete(areaID, false);
    Write();
}

void TrainHelper::CheckTrainOrderComplete(const std::string& areaID, bool autoSave) {
    TrainDetailInfo* train = GetTrainInfo(areaID);
    // An order without lines has to be refused here: the loop below would find nothing missing and
    // send the train off.
    if (!train || train->animState != TrainAnimState::Free || train->state != UIBuildingState::Unlock ||
        train->region != UIRegionType::MineralTrain || train->props.empty())
        return;
    // One short line keeps the train at the station. With lines at 5 of 5 and 3 of 4 it stays;
    // once the second reaches 4 it leaves. A line above its maximum counts as full.
    for (const TrainOrderInfo& line : train->props)
        if (line.curValue < line.maxValue) return;
    // The trip is timed from the moment of completion, not from the draw. An order filled at 10:00
    // with an elapsedTime of 30 is due back at 10:30.
    train->backTime = Now().AddMinutes(train->elapsedTime);
    train->animState = TrainAnimState::Leave;
    // Copied out now, so that the report at the end does not depend on the record after the event
    // and the cave check have run.
    const int orderID = train->orderID;
    if (autoSave) Write();
    Publish(areaID, TrainAnimState::Leave);
    // GetMineralTrainRandomConfig reads this count to choose the next row. It rises at departure,
    // so by the time the reward is collected the next order already sees it.
    PlayerHelper::AddTarDataCount(PlayerHelper::Add_MinerOrder_SaveKey, 1);
    MineralCaveHelper::CheckCaveUnlock(true);
    NativeBridge::DKHelper::SendCountingReport("train_order", 0, std::to_string(orderID));
}

// Any orderID of 0 or less means "no order": GetTrainOrderReward leaves -1 and ResetTrainState
// leaves 0. The save is written once, and only if at least one draw succeeded.
void TrainHelper::CheckAllTrainOrderCreate() {
    TrainDetailInfoSet* trains = Trains();
    if (!trains) return;
    bool made = false;
    std::vector<std::string> pending;
    for (const TrainDetailInfo& train : *trains)
        if (train.state == UIBuildingState::Unlock && train.animState == TrainAnimState::Free &&
            train.orderID <= 0)
            pending.push_back(train.areaID);
    for (const std::string& areaID : pending) {
        CreateTrainOrder(areaID, false);
        const TrainDetailInfo* train = GetTrainInfo(areaID);
        made = made || (train && train->orderID > 0);
    }
    if (made) Write();
}

const MineralTrainRandomConfig* TrainHelper::GetMineralTrainRandomConfig() {
    const ConfigManager* config = ConfigManager::I();
    if (!config || config->MineralTrainRandom_Configs.empty()) {
        Debuger::LogError("train order: the TrainRandom table is empty");
        return nullptr;
    }
    const std::vector<MineralTrainRandomConfig>& rows = config->MineralTrainRandom_Configs;
    const int k = PlayerHelper::GetTarDataCount(PlayerHelper::Add_MinerOrder_SaveKey, 0);
    int caves = 0;
    if (const MineralCaveInfoSet* set =
            SaveInfoManager::I() ? SaveInfoManager::I()->MineralCaveInfo_Save() : nullptr)
        for (const MineralCaveDetailInfo& cave : *set)
            if (cave.state == UIBuildingState::Unlock) ++caves;
    // The cap relies on the last row holding the highest cavesLimit. If that is 4, a player with 6
    // unlocked caves is given the rows for 4; without the cap no row would match.
    caves = std::min(caves, rows.back().cavesLimit);
    std::vector<const MineralTrainRandomConfig*> fit;
    for (const MineralTrainRandomConfig& row : rows)
        if (row.cavesLimit == caves) fit.push_back(&row);
    if (fit.empty()) {
        Debuger::LogError("train order: no TrainRandom row for " + std::to_string(caves) + " unlocked caves");
        return nullptr;
    }
    // Rows take turns by the completed count: with 3 fitting rows and 7 orders done, 7 % 3 picks
    // index 1. The max keeps a negative count from turning into a huge index in the cast.
    return fit[static_cast<size_t>(std::max(0, k)) % fit.size()];
}

// A missing id gives null without a log. CreateTrainOrder reports it and gives up, while
// GetTrainOrderReward goes on without paying anything.
const MineralTrainOrderConfig* TrainHelper::GetMineralOrderConfig(int id) {
    const ConfigManager* config = ConfigManager::I();
    if (config)
        for (const MineralTrainOrderConfig& row : config->MineralTrainOrder_Configs)
            if (row.id == id) return &row;
    return nullptr;
}

// Everything that can fail is looked up before the record is first changed, so a refused draw
// leaves the train as it was, with nothing written or published. Trains of other regions get no
// order here.
void TrainHelper::CreateTrainOrder(const std::string& areaID, bool autoSave) {
    TrainDetailInfo* train = GetTrainInfo(areaID);
    if (!train || train->animState != TrainAnimState::Free || train->state != UIBuildingState::Unlock) return;
    if (train->region == UIRegionType::MineralTrain) {
        const MineralTrainRandomConfig* random = GetMineralTrainRandomConfig();
        if (!random) return;
        if (random->needsGroup.empty()) {
            Debuger::LogError("train order: TrainRandom row " + std::to_string(random->id) +
                              " has no orders");
            return;
        }
        // The index stays within the group as long as Range leaves out its upper bound. An empty
        // group was turned away above.
        const int drawn = random->needsGroup[static_cast<size_t>(
            Engine::Random::Range(0, static_cast<int>(random->needsGroup.size())))];
        const MineralTrainOrderConfig* order = GetMineralOrderConfig(drawn);
        if (!order) {
            Debuger::LogError("train order: no TrainOrders row " + std::to_string(drawn));
            return;
        }
        if (order->needsInfos.empty()) {
            Debuger::LogError("train order: TrainOrders row " + std::to_string(drawn) + " has no lines");
            return;
        }
        train->props.clear();
        for (const IntTypeKey& need : order->needsInfos) {
            TrainOrderInfo& line = train->props.emplace_back();
            line.propID = need.type;
            line.curValue = 0;
            line.maxValue = need.value;
        }
        train->orderID = drawn;
        train->randomID = random->id;
        const DateTime now = Now();
        // A negative stayTime means the order has no deadline, and the record's stayTime is then
        // merely filled with the current time; read stayForever first. Otherwise it is minutes
        // from now: 20 drawn at 10:00 gives 10:20.
        train->stayForever = random->stayTime < 0;
        train->stayTime = train->stayForever ? now : now.AddMinutes(random->stayTime);
        // Kept in the record so that CheckTrainOrderComplete can set backTime without finding the
        // config row again.
        train->elapsedTime = random->elapsedTime;
        // The state is still Free; the event tells listeners that the order lines have changed.
        Publish(areaID, train->animState);
    }
    if (autoSave) Write();
}

void TrainHelper::GetTrainOrderReward(const std::string& areaID, bool autoSave) {
    TrainDetailInfo* train = GetTrainInfo(areaID);
    // Paying requires the Reward state, and the record leaves it below, so a second call for the
    // same trip pays nothing.
    if (!train || train->animState != TrainAnimState::Reward || train->state != UIBuildingState::Unlock)
        return;
    if (const MineralTrainOrderConfig* order = GetMineralOrderConfig(train->orderID)) {
        for (const IntTypeKey& reward : order->rewardInfos) {
            PropsHelper::AddProp(reward.type, std::to_string(reward.value));
            if (reward.type == PropsHelper::PROPID_DIAMOND)
                NativeBridge::DKHelper::SendResGetReport("diamond", "finish_train_order", reward.value, "");
        }
    }
    // The record must be Free before CreateTrainOrder is called, which refuses any other state.
    // With the id at -1, a failed draw is still picked up by CheckAllTrainOrderCreate.
    train->animState = TrainAnimState::Free;
    train->randomID = -1;
    train->orderID = -1;
    train->props.clear();
    if (autoSave) Write();
    // This call always saves a drawn order, so autoSave decides only about the write of the
    // emptied record above.
    CreateTrainOrder(areaID, true);
    Publish(areaID, TrainAnimState::Free);
}

// Works on the records alone and publishes nothing. Locked trains are left alone, and so are the
// states the switch does not name.
void TrainHelper::ResetTrainState() {
    TrainDetailInfoSet* trains = Trains();
    if (!trains) return;
    const DateTime now = Now();
    bool changed = false;
    for (TrainDetailInfo& train : *trains) {
        if (train.state != UIBuildingState::Unlock) continue;
        if (train.animState == TrainAnimState::Free && train.orderID > 0 && train.props.empty()) {
            // An order saved without lines can never be delivered: the next check draws a new one.
            Engine::Log::Warning("Train " + train.areaID.str() + ": order " + std::to_string(train.orderID) +
                                 " has no lines and is drawn again");
            train.orderID = 0;
            changed = true;
        }
        TrainAnimState next = train.animState;
        switch (train.animState) {
            case TrainAnimState::Leave:
            case TrainAnimState::WaitForback:
                // Leave is treated like WaitForback because backTime is already set when a train
                // departs. With backTime 10:30, a load at 10:10 leaves the train waiting for the
                // timer, and a load at 10:30 or later goes straight to Reward.
                next = now < train.backTime ? TrainAnimState::WaitForback : TrainAnimState::Reward;
                break;
            case TrainAnimState::Back:
                next = TrainAnimState::Reward;
                break;
            default:
                break;
        }
        if (next != train.animState) {
            train.animState = next;
            changed = true;
        }
    }
    if (changed) Write();
}

void TrainHelper::GetOrderItem(const std::string& traniAreaID, int propID) {
    const TrainDetailInfo* train = TrainOrLog(traniAreaID, "GetOrderItem");
    if (!train || train->region != UIRegionType::MineralTrain) return;
    SaveInfoManager* save = SaveInfoManager::I();
    const std::vector<std::string>* caves = save ? save->AreasOfRegion(UIRegionType::MineralCave) : nullptr;
    if (!caves) return;
    for (const std::string& caveAreaID : *caves) {
        const MineralCaveDetailInfo* cave = MineralCaveHelper::GetMineralCaveInfo(caveAreaID);
        // The Free test passes over a cave that is already busy, so pressing again does not send
        // it twice.
        if (cave && cave->mineralId == propID && cave->state == UIBuildingState::Unlock &&
            cave->animState == MineralCaveAnimState::Free)
            MineralCaveHelper::SendMineral(caveAreaID, traniAreaID);
    }
}

bool TrainHelper::HasAnyCaveMoveToTrain(const std::string& /*areaID*/, int propID) {
    SaveInfoManager* save = SaveInfoManager::I();
    const MineralCaveInfoSet* caves = save ? save->MineralCaveInfo_Save() : nullptr;
    if (!caves) return false;
    for (const MineralCaveDetailInfo& cave : *caves)
        if (cave.mineralId == propID && (cave.animState == MineralCaveAnimState::MoveToTar ||
                                         cave.animState == MineralCaveAnimState::PutDownRes))
            return true;
    return false;
}

void TrainHelper::SkipTrainWaitTime(const std::string& trainAreaID) {
    const TrainDetailInfo* train = TrainOrLog(trainAreaID, "SkipTrainWaitTime");
    // Only a train that is really waiting is brought back, and backTime stays as it was. Nothing
    // is charged here; TrainSkipAction takes the payment beforehand.
    if (train && train->animState == TrainAnimState::WaitForback)
        ChangeTrainState(trainAreaID, TrainAnimState::Back);
}

int TrainHelper::GetSkipTrainWaitPrice(const std::string& trainAreaID) {
    const TrainDetailInfo* train = GetTrainInfo(trainAreaID);
    if (!train || train->animState != TrainAnimState::WaitForback) return 0;
    // Both divisions round up, so any started hour counts in full. With 3,600,000 ms left this
    // gives 3600 seconds and 1 hour; one millisecond more gives 3601 seconds and 2 hours. An
    // overdue train gives 0 and costs nothing.
    const int64_t seconds = std::max<int64_t>(0, (train->backTime.MillisecondsSince(Now()) + 999) / 1000);
    const int64_t hours = (seconds + 3599) / 3600;
    const int perHour = ConfigManager::I() ? ConfigManager::I()->GetGlobalInt(SkipPriceGlobalID, 0) : 0;
    // The product is formed in 64 bits and capped before the cast, so a long wait cannot overflow
    // the int.
    return static_cast<int>(std::min<int64_t>(INT32_MAX, hours * perHour));
}

// True when an area of the cave region has a cave whose target is this train, whatever mineral it
// carries; the second argument is not used.
bool TrainHelper::TarPropGetting(const std::string& trainAreaID, const std::string& /*propID*/) {
    const TrainDetailInfo* train = GetTrainInfo(trainAreaID);
    if (!train || train->region != UIRegionType::MineralTrain) return false;
    SaveInfoManager* save = SaveInfoManager::I();
    const std::vector<std::string>* caves = save ? save->AreasOfRegion(UIRegionType::MineralCave) : nullptr;
    if (!caves) return false;
    for (const std::string& caveAreaID : *caves)
        if (const MineralCaveDetailInfo* cave = MineralCaveHelper::GetMineralCaveInfo(caveAreaID);
            cave && cave->tarTrainAreaID == trainAreaID)
            return true;
    return false;
}

// A player with nothing stored yet starts with 1. The first MinusTrainSkipADCount works from that
// default and stores the result, never less than 0.
int TrainHelper::GetTrainSkipADCount() {
    return Engine::PlayerPrefs::GetInt(TrainSkipADCount_SaveKey, 1);
}

void TrainHelper::MinusTrainSkipADCount(int count) {
    Engine::PlayerPrefs::SetInt(TrainSkipADCount_SaveKey, std::max(0, GetTrainSkipADCount() - count));
}

void TrainHelper::Publish(const std::string& areaID, TrainAnimState state) {
    auto context = std::make_shared<TrainAnimContext>();
    context->areaID = areaID;
    context->state = state;
    AnimStartEvent::Trigger(UIAnimType::Train, context);
}

void TrainHelper::Write() {
    if (SaveInfoManager* save = SaveInfoManager::I()) save->WriteSaveInfo(SaveInfoType::Train);
}

}  // namespace Brenlow::UI
