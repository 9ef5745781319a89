/*
 * Moves the mine carts and train cars on the map as the simulation asks, and answers the steps it
 * waits for with an end event that carries the same context. InitData replays the saved states
 * through OnMineralStateChange and OnTrainStateChange, the handlers that live requests use, so a
 * restored trip goes on like a new one. The two kinds meet when a cart heads back: its load is
 * then shown on the train car. Stock changes only refresh the cave's full mark, and taps open
 * windows, unlock a cave or show a tip.
 */
#include "scene/service/MineControl.h"

#include <array>

#include "config/GameKey.h"
#include "core/Debuger.h"
#include "engine/core/Transform.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/EventRegister.h"
#include "events/anim/MineralAnimContext.h"
#include "events/anim/TrainAnimContext.h"
#include "platform/EventReportManager.h"
#include "platform/NativeBridgeManager.h"
#include "save/SaveInfoManager.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/MineArea.h"
#include "scene/TrainArea.h"
#include "scene/actors/MineCartMini.h"
#include "scene/actors/TrainCar.h"
#include "sim/MineralCaveHelper.h"
#include "sim/TrainHelper.h"
#include "ui/framework/BaseAreaContextData.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/framework/UIOutManager.h"

namespace Brenlow::Game {

using UI::MineralCaveAnimState;
using UI::MineralCaveDetailInfo;
using UI::TrainAnimState;

namespace {

// Sends back the very context of the request, so the listener can tell which step has ended. The
// overload taken decides whether it goes out as a cart or a train answer.
void Answer(const std::shared_ptr<MineralAnimContext>& c) {
    AnimEndEvent::Trigger(UIAnimType::Mineral, c);
}

void Answer(const std::shared_ptr<TrainAnimContext>& c) {
    AnimEndEvent::Trigger(UIAnimType::Train, c);
}

// A map object the request or record names but the map lacks, or of another kind: logged, and the step is
// answered at once where one is awaited, so the trip goes on.
void Missing(const std::string& what) {
    Debuger::LogError("MineControl: " + what);
    NativeBridge::NativeBridgeManager::SendLogException("MineControl: " + what);
}

bool IsFullStock(const MineralCaveDetailInfo& cave) {
    return cave.mineralCapCur == cave.mineralCapMax;
}

const char* CaveButtonId(Mineral mineral) {
    switch (mineral) {
        case Mineral::IronOre:
            return "caves_1";
        case Mineral::CopperMine:
            return "caves_2";
        default:
            return "caves_3";
    }
}

}  // namespace

MineControl::MineControl(GameControl* gameControl) : BaseControl(gameControl) {
    // Only PropChangeEvent is registered here. OnDestroy ends the listening, and the destructor
    // does so too for a control that is deleted without OnDestroy, so no event reaches a dead
    // object.
    EventRegister::MMEventStartListening<PropChangeEvent>(this);
}

MineControl::~MineControl() {
    EventRegister::MMEventStopListening<PropChangeEvent>(this);
}

void MineControl::OnDestroy() {
    BaseControl::OnDestroy();
    EventRegister::MMEventStopListening<PropChangeEvent>(this);
}

Mineral MineControl::GetMineral(int propId) {
    // Everything but the iron ore id counts as copper, so a new mineral needs its own case here.
    return propId == IronOrePropId ? Mineral::IronOre : Mineral::CopperMine;
}

int MineControl::GetAmountLevel(int cur, int max) {
    // Three picture levels by share: 3 of 10 gives 1, 5 of 10 gives 2, 7 of 10 gives 3. A max of 0
    // counts as full, which also avoids dividing by zero.
    const float ratio = max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 1.0f;
    if (ratio < 0.33f) return 1;
    if (ratio < 0.66f) return 2;
    return 3;
}

void MineControl::OnMMEvent(const AnimStartEvent& e) {
    BaseControl::OnMMEvent(e);
    if (e.animType == UIAnimType::Train) {
        // Cast as a shared pointer and not a plain one, because the arrival callbacks keep the
        // context alive until the walk has ended.
        if (auto c = std::dynamic_pointer_cast<TrainAnimContext>(e.context))
            OnTrainStateChange(c);
        else
            AnimContextAs<TrainAnimContext>(e.context, "train request");  // logs it
    } else if (e.animType == UIAnimType::Mineral) {
        if (auto c = std::dynamic_pointer_cast<MineralAnimContext>(e.context))
            OnMineralStateChange(c);
        else
            AnimContextAs<MineralAnimContext>(e.context, "cart request");  // logs it
    }
}

void MineControl::OnMMEvent(const PropChangeEvent& e) {
    if (e.EventType != PropChangeType::Mineral) return;
    // Both are needed: the saved cave has the stock, the map object shows the mark. Missing either
    // is logged and nothing is drawn.
    const MineralCaveDetailInfo* cave = UI::MineralCaveHelper::GetMineralCaveInfo(e.areaID);
    GamePresenter* presenter = GetGamePresenter();
    auto* area = dynamic_cast<MineArea*>(presenter ? presenter->GetMapObject(e.areaID) : nullptr);
    if (!cave || !area)
        return Missing("a mineral change names cave '" + e.areaID + "', which " +
                       (cave ? "the map lacks" : "is not saved"));
    area->FixFullState(IsFullStock(*cave));
}

void MineControl::InitData() {
    BaseControl::InitData();
    UI::SaveInfoManager* save = UI::SaveInfoManager::I();
    GamePresenter* presenter = GetGamePresenter();
    if (UI::MineralCaveInfoSet* caves = save->MineralCaveInfo_Save()) {
        for (MineralCaveDetailInfo& cave : *caves) {
            const std::string areaID = cave.areaID.str();
            auto* area = dynamic_cast<MineArea*>(presenter->GetMapObject(areaID));
            if (!area) {
                Missing("the saved cave '" + areaID + "' is no cave of the map; its look is not restored");
            } else {
                // The look is restored for locked caves too, since a cave may still be waiting for
                // the tap that unlocks it.
                area->FixWaitUnLockState(cave.waitTouchUnlock);
                area->SetLevelSkin(cave.level);
                area->SetLevelFlag(cave.level);
            }
            // A cave that is not unlocked has no trip to resume, so no request is made and no cart
            // appears.
            if (cave.state != UI::UIBuildingState::Unlock) continue;
            auto c = std::make_shared<MineralAnimContext>();
            c->areaID = areaID;
            // The saved state is replayed as a request. A cart saved in MoveToTar starts that walk
            // and answers on arrival, which sets the trip going again.
            c->state = cave.animState;
            c->trainAreaID = cave.tarTrainAreaID.str();
            OnMineralStateChange(c);
        }
    }
    if (UI::TrainDetailInfoSet* trains = save->TrainDetailInfo_Save()) {
        for (UI::TrainDetailInfo& train : *trains) {
            if (train.state != UI::UIBuildingState::Unlock) continue;
            auto c = std::make_shared<TrainAnimContext>();
            c->areaID = train.areaID.str();
            c->state = train.animState;
            OnTrainStateChange(c);
        }
    }
}

void MineControl::OnMineralStateChange(const std::shared_ptr<MineralAnimContext>& data) {
    const MineralCaveAnimState state = data->state;
    // Nobody is answered for WaitUnlock and Free. In the other states the early exits below must
    // still answer, or the simulation would wait for this step and the trip would stop.
    const bool answered = state != MineralCaveAnimState::WaitUnlock && state != MineralCaveAnimState::Free;
    GamePresenter* presenter = GetGamePresenter();
    auto* area = dynamic_cast<MineArea*>(presenter ? presenter->GetMapObject(data->areaID) : nullptr);
    const MineralCaveDetailInfo* cave = UI::MineralCaveHelper::GetMineralCaveInfo(data->areaID);
    if (!area || !cave) {
        Missing("a cart request names cave '" + data->areaID + "', which " +
                (area ? "is not saved" : "the map lacks"));
        if (answered) Answer(data);
        return;
    }
    // Handled before the cart is fetched, so a cave that still waits for its unlocking tap gets no
    // cart.
    if (state == MineralCaveAnimState::WaitUnlock) {
        area->FixWaitUnLockState(true);
        area->UpOrderProgress(false, 0, 0);
        return;
    }
    const std::array<Engine::Vector3, 2> path = area->GetMineCarMiniPath();
    // path[0] is the cave's end of the way and path[1] the unloading end. The cart is asked for at
    // the cave's end, whatever the state.
    MineCartMini* cart = GetGamePrefabs()->GetMineCartMini(Parent(), data->areaID, path[0]);
    if (!cart) {
        Missing("no cart could be made for cave '" + data->areaID + "'");
        if (answered) Answer(data);
        return;
    }
    cart->areaId = data->areaID;
    switch (state) {
        case MineralCaveAnimState::Free:
            area->FixFullState(IsFullStock(*cave));
            break;
        case MineralCaveAnimState::MoveToTar:
            area->FixFullState(IsFullStock(*cave));
            // The load is drawn from the cave's current stock: 40 of 100 gives level 2.
            cart->SetMineral(GetMineral(cave->mineralId),
                             GetAmountLevel(cave->mineralCapCur, cave->mineralCapMax));
            cart->RunToPosition(path[1], [data] { Answer(data); });
            break;
        case MineralCaveAnimState::PutDownRes:
            // Unloading has no walk whose arrival could end it, so a timer gives the answer after
            // PutDownSeconds.
            WaitCallback(PutDownSeconds, [data] { Answer(data); });
            break;
        case MineralCaveAnimState::Back:
            // The goods appear on the train car before the cart is emptied and turns back, so the
            // load seems to pass from one to the other.
            RefreshTrainGoods(data->trainAreaID);
            cart->SetMineral(Mineral::Empty, 0);
            cart->RunToPosition(path[0], [data] { Answer(data); });
            break;
        default:
            break;
    }
}

// Gives the station's car, or null after logging the reason, so callers need not log again. The
// flag picks the track end handed over as the car's position: track[0] at the station or track[1]
// far away.
TrainCar* MineControl::GetTrainCar(const std::string& trainAreaID, bool atFarPoint) {
    GamePresenter* presenter = GetGamePresenter();
    auto* station = dynamic_cast<TrainArea*>(presenter ? presenter->GetMapObject(trainAreaID) : nullptr);
    if (!station) {
        Missing("the train station '" + trainAreaID + "' is no station of the map");
        return nullptr;
    }
    const std::array<Engine::Vector3, 2> track = station->GetMineCarTruckPath();
    TrainCar* car = GetGamePrefabs()->GetTrainCar(Parent(), trainAreaID, track[atFarPoint ? 1 : 0]);
    if (!car) Missing("no train car could be made for '" + trainAreaID + "'");
    return car;
}

void MineControl::RefreshTrainGoods(const std::string& trainAreaID) {
    TrainCar* car = GetTrainCar(trainAreaID, false);
    UI::TrainDetailInfoSet* trains = UI::SaveInfoManager::I()->TrainDetailInfo_Save();
    if (!car || !trains) return;
    // A line with nothing delivered yet adds no good. One with 12 of 40 is a share of 0.3 and
    // shows its mineral at level 1.
    for (const UI::TrainDetailInfo& train : *trains)
        for (const UI::TrainOrderInfo& line : train.props)
            if (line.curValue >= 1)
                car->AddMineralGood(std::to_string(line.propID), GetMineral(line.propID),
                                    GetAmountLevel(line.curValue, line.maxValue));
}

void MineControl::OnTrainStateChange(const std::shared_ptr<TrainAnimContext>& data) {
    const TrainAnimState state = data->state;
    // These three states owe an answer even when there is no car to move. The others end silently.
    const bool answered = state == TrainAnimState::Leave || state == TrainAnimState::Back ||
                          state == TrainAnimState::UnlockBack;
    // In these two states the train is away, so its car is asked for at the far end of the track.
    TrainCar* car = GetTrainCar(data->areaID,
                                state == TrainAnimState::UnlockBack || state == TrainAnimState::WaitForback);
    if (!car) {
        if (answered) Answer(data);
        return;
    }
    // The plain cast holds because GetTrainCar gives a car only after it has found a TrainArea
    // under this same id.
    auto* station = static_cast<TrainArea*>(GetGamePresenter()->GetMapObject(data->areaID));
    const std::array<Engine::Vector3, 2> track = station->GetMineCarTruckPath();
    car->areaId = data->areaID;
    // Taken back on each request, so the give state shows only as long as Reward is the latest
    // one.
    car->FixGiveState(false);
    switch (state) {
        case TrainAnimState::Free:
            RefreshTrainGoods(data->areaID);
            // Sends the car to the station end with no callback, because Free is not a step that
            // gets answered.
            car->RunToPosition(track[0], {});
            break;
        case TrainAnimState::Leave:
            car->RunToPosition(track[1], [data] { Answer(data); });
            break;
        case TrainAnimState::Back:
            // Emptied before it sets off, so the car comes back without the goods it left with.
            car->ClearGood();
            car->RunToPosition(track[0], [data] { Answer(data); });
            break;
        case TrainAnimState::Reward:
            car->FixGiveState(true);
            break;
        case TrainAnimState::UnlockBack:
            // There is no walk to wait for in this state, so the answer goes out at once.
            Answer(data);
            break;
        default:  // WaitForback shows nothing
            break;
    }
}

bool MineControl::OnClickTarget(BaseRes* res, Engine::Vector2 worldPos) {
    // A tap that hit no object goes to the base before res is used below.
    if (!res) return BaseControl::OnClickTarget(res, worldPos);
    const std::string tag = res->GetResName();
    // The full bubble is told by its name and comes first. Its tap only reports the full stock
    // under the bubble's key and opens nothing here.
    if (tag == "MineFullBubble") {
        UI::MineralCaveHelper::SendMineralMax(res->key());
        return true;
    }
    if (dynamic_cast<MineArea*>(res)) return OnClickCave(res);
    if (tag == "TrainCar" || tag == "TrainArea") return OnClickTrain();
    return BaseControl::OnClickTarget(res, worldPos);
}

bool MineControl::OnClickCave(BaseRes* res) {
    auto* cave = static_cast<MineArea*>(res);
    const std::string key = cave->key().empty() ? "empty_mine" : cave->key();
    // The button event goes out on a cave's first tap; further ones skip it while the key stays in
    // m_eventKey. A cave without a key is counted under the stand-by name above.
    if (!m_eventKey.TryGet(key)) {
        m_eventKey[key] = key;
        NativeBridge::EventReportManager::OnButtonEvent("main", CaveButtonId(cave->GetMineral()));
    }
    if (m_curTutorialID == TutorialOperate::Opt_T21_1) ReleaseTutorialOperation();
    // Asked before the level, so a cave waiting for its tap is unlocked and does not show the tip
    // for caves below level 1.
    if (cave->IsWaitUnLockState()) {
        cave->FixWaitUnLockState(false);
        UI::MineralCaveHelper::UnlockCave(cave->key(), true);
    } else if (cave->GetLevel() < 1) {
        auto tip = std::make_shared<UI::NormalTipWindowContextData>();
        tip->tipStr = UI::MineralCaveHelper::GetUnlockTip(cave->key());
        UI::UIOutManager::I()->OpenWindow(WindowID::WindowID_NormalTip, tip);
    } else {
        UI::UIOutManager::I()->ShowAreaWindow(UI::AreaType::MineralCave,
                                              UI::BaseAreaContextData(cave->key()));
    }
    return true;
}

bool MineControl::OnClickTrain() {
    // One unlocked train is enough to open the window, whichever station or car was tapped.
    bool unlocked = false;
    if (UI::TrainDetailInfoSet* trains = UI::SaveInfoManager::I()->TrainDetailInfo_Save())
        for (const UI::TrainDetailInfo& train : *trains)
            unlocked |= train.state == UI::UIBuildingState::Unlock;
    // The tap is still taken as handled, so it does not go on to the base.
    if (!unlocked) return true;
    if (m_curTutorialID == TutorialOperate::Opt_T21_3) ReleaseTutorialOperation();
    UI::UIOutManager::I()->ShowAreaWindow(UI::AreaType::Train, UI::BaseAreaContextData(GameKey::Train_AREA));
    return true;
}

}  // namespace Brenlow::Game
