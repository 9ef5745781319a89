/*
 * Turns speed-up events into speeds on the scene's objects. A Start or End record without an area
 * changes the ratio in GameConfig and then has the scene's objects refresh themselves, while one
 * that names an area changes the ratio of a single object. InitData sends the ratio from the UI
 * state down the same global path, so a scene starts with the speed that applies at that moment.
 */
#include "scene/SpeedControl.h"

#include "config/GameConfig.h"
#include "core/Debuger.h"
#include "events/AnimStartEvent.h"
#include "events/anim/SpeedUpAnimContext.h"
#include "platform/NativeBridgeManager.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/Worker.h"
#include "scene/actors/MineCartMini.h"
#include "scene/actors/NobleGuest.h"
#include "scene/actors/TrainCar.h"
#include "scene/actors/Truck.h"
#include "ui/framework/UIOutManager.h"

namespace Brenlow::Game {

void SpeedControl::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::SpeedUp) return;
    const auto* data = dynamic_cast<const SpeedUpAnimContext*>(e.context.get());
    if (!data) {
        Debuger::LogError("SpeedControl: a speed-up without a speed-up record");
        return;
    }
    OnSpeedRatioChange(*data);
}

void SpeedControl::InitData() {
    BaseControl::InitData();
    InitGlobalRatioState();
}

void SpeedControl::InitGlobalRatioState() {
    SetGlobalSpeedRatio(Brenlow::UI::UIOutManager::GetSpeedUpRatio());
}

void SpeedControl::OnSpeedRatioChange(const SpeedUpAnimContext& data) {
    // Start and End are handled alike: the record's ratio is applied as it stands, so the sender
    // of an End must put in the ratio that is to hold afterwards.
    if (data.state != SpeedUpState::Start && data.state != SpeedUpState::End) return;
    if (data.areaID.empty()) {
        SetGlobalSpeedRatio(data.ratio);
        return;
    }
    if (BaseVarRes* target = FindTarget(data)) {
        target->SetAloneSpeedRatio(data.ratio);
        target->RefreshSpeed();
    }
}

// Map objects come first, and for a hostel subID picks the worker inside it. With areaID naming a
// LumberHostel and subID a known worker, the worker is returned; with an unknown subID the miss is
// logged and the hostel itself is returned. Null means that nobody takes the ratio.
BaseVarRes* SpeedControl::FindTarget(const SpeedUpAnimContext& data) const {
    GamePresenter* presenter = GetGamePresenter();
    if (!presenter) return nullptr;
    if (BaseVarRes* area = presenter->GetMapObject(data.areaID)) {
        const std::string tag = area->GetResName();
        if (tag != "LumberHostel" && tag != "PlantHostel") return area;
        if (Worker* worker = presenter->GetWorker(data.subID)) return worker;
        NativeBridge::NativeBridgeManager::SendLogException("SpeedUpAnimContext: no found target  " +
                                                            data.areaID + ", " + data.subID);
        return area;
    }
    // Reached only when no map object has this areaID; here subID alone picks the porter.
    if (GamePresenter::IsPorterAreaKey(data.areaID)) return presenter->GetPorterWorker(data.subID);
    return nullptr;
}

void SpeedControl::SetGlobalSpeedRatio(float ratio) {
    // Stored before the walk, because RefreshSpeed is given no ratio and must find the new one
    // already in place.
    GameConfig::m_globalSpeedRatio = ratio;
    ForEachSpeedObject([](BaseRes& res) { res.RefreshSpeed(); });
}

void SpeedControl::ForEachSpeedObject(const std::function<void(BaseRes&)>& visit) const {
    // Without a presenter the walk still goes on to the prefabs' collections. Null entries are
    // skipped, so the visitor can take a reference.
    if (GamePresenter* presenter = GetGamePresenter()) {
        for (const auto& [key, res] : presenter->GetBaseVarResMap())
            if (res) visit(*res);
        for (const auto& [key, porter] : presenter->GetPorterMap())
            if (porter) visit(*porter);
        for (const auto& [key, worker] : presenter->GetWorkerMap())
            if (worker) visit(*worker);
    }
    GamePrefabs* prefabs = GetGamePrefabs();
    if (!prefabs) return;
    for (const auto& [key, guest] : prefabs->GetNobleGuestMap())
        if (guest) visit(*guest);
    for (const auto& truck : prefabs->GetTrucks())
        if (truck) visit(*truck);
    for (const auto& [key, cart] : prefabs->GetMiniMineCarts())
        if (cart) visit(*cart);
    for (const auto& [key, car] : prefabs->GetMineCarts())
        if (car) visit(*car);
}

}  // namespace Brenlow::Game
