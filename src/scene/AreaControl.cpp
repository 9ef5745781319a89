/*
 * Turns area events into changes on the map. OnMMEvent sorts them by type: build, unlock, level-up
 * and skin events are first resolved to the objects they concern and then applied to one object at
 * a time, while the others go to a handler of their own or straight to shared state. Objects are
 * looked up afresh in the presenter for each event, and dynamic casts tell their kinds apart, so
 * one event type acts differently on a machine, a hut and a porter.
 */
#include "scene/AreaControl.h"

#include <string>

#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/AreaEvent.h"
#include "media/AudioManager.h"
#include "platform/NativeBridgeManager.h"
#include "save/CuttingDetailInfo.h"
#include "save/PeelingDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/BaseCar.h"
#include "scene/BaseMachine.h"
#include "scene/BaseRole.h"
#include "scene/GameLayer.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/MineArea.h"
#include "scene/Reception.h"
#include "scene/WoodPeel.h"
#include "scene/Worker.h"
#include "scene/actors/AreaManager.h"
#include "scene/service/ManagerArea.h"

namespace Brenlow::Game {

namespace {

using Gesture = Modules::Core::touch::GestureControl;

// Huts are recognised by resource name, so a changed name would send that hut's level-ups and
// focus down the ordinary paths.
bool IsHostel(const BaseVarRes* res) {
    const std::string tag = res->GetResName();
    return tag == "LumberHostel" || tag == "PlantHostel";
}

// A ratio of exactly 0 counts as not given and becomes normal speed 1; 1.5 passes through
// unchanged.
float SpeedOf(const AreaEvent& e) {
    return e.speedRatio == 0.0 ? 1.0f : static_cast<float>(e.speedRatio);
}

// Takes the leading number of the text, so "12/30" gives 12; empty, non-numeric or out-of-range
// text makes std::stoi throw and gives 0.
int ToInt(const std::string& text) {
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// The saved record of a machine under construction, or none.
const Brenlow::UI::BaseDetailInfo* BuildRecord(const BaseMachine& machine, const std::string& areaID) {
    auto* save = Brenlow::UI::SaveInfoManager::I();
    if (!save) return nullptr;
    // Peeling machines have a record set of their own; any other machine is looked up among the
    // cutting records.
    if (dynamic_cast<const WoodPeel*>(&machine)) {
        auto* set = save->PeelingInfo_Save();
        return set ? set->TryGet(areaID) : nullptr;
    }
    auto* set = save->CuttingInfo_Save();
    return set ? set->TryGet(areaID) : nullptr;
}

}  // namespace

void AreaControl::UpLevelSkin(BaseMachine* baseMachine, int skinId, bool anim) {
    if (baseMachine) baseMachine->UpgradeLevelSkin(BaseVarRes::LookIndex(skinId), anim);
}

void AreaControl::OnMMEvent(const AreaEvent& e) {
    switch (e.type) {
        case CommonEventType::LvUp:
            // Played before the fallthrough and outside the loop, so it sounds once per event even
            // when several porters are targets.
            AudioManager::PlayAudioFromKey(AudioClipKey::Se_Upgrade, false);
            [[fallthrough]];
        case CommonEventType::Building:
        case CommonEventType::Unlock:
        case CommonEventType::ChangeSkin:
            for (BaseVarRes* target : Targets(e)) UpBaseVarResState(e, target);
            break;
        case CommonEventType::ShowGameObj:
            ShowGameObj(e);
            break;
        case CommonEventType::Focus:
            Focus(e);
            break;
        case CommonEventType::Extension:
            if (GameLayer::instance) GameLayer::instance->SwitchMap();
            break;
        case CommonEventType::LockTouch:
            // Taps and camera gestures are separate switches, so both are turned off here and both
            // back on in UnlockTouch.
            SetCanClickEvent(false);
            FixGestureState(false);
            break;
        case CommonEventType::UnlockTouch:
            SetCanClickEvent(true);
            FixGestureState(true);
            break;
        case CommonEventType::ShowUnlockTip:
            ShowUnlockTip(e);
            break;
        default:
            break;
    }
}

std::vector<BaseVarRes*> AreaControl::Targets(const AreaEvent& e) const {
    GamePresenter* presenter = GetGamePresenter();
    if (!presenter) return {};
    if (BaseVarRes* res = presenter->GetMapObject(e.areaID)) return {res};
    std::vector<BaseVarRes*> out;
    if (!GamePresenter::IsPorterAreaKey(e.areaID)) return out;
    for (const auto& [key, porter] : presenter->GetPorterMap()) {
        // The area id is read through WaypointWalker, and the second cast admits vehicles and
        // roles alone. A null entry fails the casts and is skipped.
        const auto* walker = dynamic_cast<const WaypointWalker*>(porter);
        const bool actor = dynamic_cast<const BaseCar*>(porter) || dynamic_cast<const BaseRole*>(porter);
        if (walker && actor && walker->areaId == e.areaID) out.push_back(porter);
    }
    return out;
}

std::vector<BaseVarRes*> AreaControl::HutWorkers(const std::string& areaID) const {
    std::vector<BaseVarRes*> out;
    if (GamePresenter* presenter = GetGamePresenter())
        for (const auto& [key, worker] : presenter->GetWorkerMap())
            if (worker && worker->areaId == areaID) out.push_back(worker);
    return out;
}

void AreaControl::UpBaseVarResState(const AreaEvent& e, BaseVarRes* res) {
    auto* machine = dynamic_cast<BaseMachine*>(res);
    switch (e.type) {
        case CommonEventType::Building: {
            if (!machine) return;
            UpLevelSkin(machine, e.skinID, false);
            // The piles are map objects of their own, so they must be switched on along with the
            // machine; a key without an object is skipped.
            if (GamePresenter* presenter = GetGamePresenter())
                for (const std::string& key : machine->saveAreakey())
                    if (BaseVarRes* pile = presenter->GetMapObject(key)) pile->gameObject()->SetActive(true);
            const Brenlow::UI::BaseDetailInfo* info = BuildRecord(*machine, e.areaID);
            if (!info) {
                NativeBridge::NativeBridgeManager::SendLogException(
                    "AreaControl: no saved record of the machine " + e.areaID + " under construction");
            } else {
                // Dividing by 1000 brings the clock to the record's unit: with buildOverTime 1000
                // and a clock of 940500, now is 940 and 60 is left. Past the end time the
                // difference is negative.
                const int64_t now = Quorvel::Util::TimeUtil::GetCurTimeM() / 1000;
                machine->FixTimeDownState(true, info->buildOverTime - now, info->buildTotalTime);
            }
            // Reached without a record too: the build state is then set, but the countdown is left
            // untouched.
            machine->FixBuildState(true, true, {});
            break;
        }
        case CommonEventType::Unlock:
            FixGestureState(true);
            res->SetSpeedRation(SpeedOf(e));
            res->SetLevelFlag(e.level);
            if (machine) {
                UpLevelSkin(machine, e.skinID, false);
                machine->FixTimeDownState(false, 0, 0);
                Engine::Ref<BaseMachine> ref(machine);
                // When the first call reports back, the second sets the first flag to false again.
                // The callback can run after the machine is gone, so it holds a Ref and tests it,
                // which a raw pointer would not allow.
                machine->FixBuildState(true, false, [ref] {
                    if (ref) ref->FixBuildState(false, false, {});
                });
            } else {
                res->SetLevelSkin(e.level);
                res->SetLevelFlag(e.level);
            }
            break;
        case CommonEventType::LvUp:
            res->SetSpeedRation(SpeedOf(e));
            res->SetLevelFlag(e.level);
            // The first match wins: a machine with a changed skin shows that alone, even if
            // changedTool is set as well. Otherwise a new tool, or a hut's level-up, is shown on
            // the workers and not on the hut.
            if (e.changedSkin && machine) {
                UpLevelSkin(machine, e.skinID, true);
            } else if (e.changedTool || IsHostel(res)) {
                for (BaseVarRes* w : HutWorkers(e.areaID)) {
                    if (e.changedTool)
                        if (auto* worker = dynamic_cast<Worker*>(w))
                            worker->level(BaseVarRes::LookIndex(e.toolID));
                    w->SetLevelFlag(e.level);
                    w->SetSpeedRation(SpeedOf(e));
                    w->ShowLvUpAnimation({});
                }
            } else {
                res->ShowLvUpAnimation({});
            }
            break;
        case CommonEventType::ChangeSkin:
            // A machine at level 0 or below is skipped, so a skin event changes nothing on it.
            if (!machine || machine->GetLevel() <= 0) return;
            UpLevelSkin(machine, e.skinID, true);
            machine->ShowLvUpAnimation({});
            break;
        default:
            break;
    }
}

void AreaControl::ShowGameObj(const AreaEvent& e) const {
    GamePresenter* presenter = GetGamePresenter();
    auto* reception = dynamic_cast<Reception*>(presenter ? presenter->GetMapObject(e.areaID) : nullptr);
    if (!reception) return;
    reception->ShowTip();
    if (Gesture* gesture = Gesture::m_Instance) {
        // The camera goes to the widest zoom and straight to the table, without the offset Focus
        // adds. With no gesture control the tip is still shown.
        const Engine::Vector3 table = reception->GetTableTargetPosition();
        gesture->GameCameraAnimation(gesture->GetMaxOrthographicSize(), {table.x, table.y}, 1.0f, 0.0f, {});
    }
}

void AreaControl::Focus(const AreaEvent& e) const {
    GamePresenter* presenter = GetGamePresenter();
    if (!presenter) return;
    BaseRes* target = nullptr;
    bool missing = false;
    if (BaseVarRes* area = presenter->GetMapObject(e.areaID)) {
        target = area;
        if (IsHostel(area)) {
            // A worker not spawned yet: the hut stands in, and the miss is reported.
            if (Worker* worker = presenter->GetWorker(e.subID))
                target = worker;
            else
                missing = true;
        } else if (auto* hall = dynamic_cast<ManagerArea*>(area)) {
            // The manager's figure; a manager without one is no target.
            target = hall->GetAreaManager(e.subID);
        }
    } else if (GamePresenter::IsPorterAreaKey(e.areaID)) {
        target = presenter->GetPorterWorker(e.subID);
    } else {
        // With no map object under the area id, the sub id is tried as a map key itself.
        target = presenter->GetMapObject(e.subID);
    }
    if (!target || missing)
        NativeBridge::NativeBridgeManager::SendLogException("CommonEventType.Focus: no found target  " +
                                                            e.areaID + ", " + e.subID);
    if (!target) return;
    // Panning and zoom stay off until the camera animation calls back, so the player's gestures do
    // not compete with it.
    FixGestureState(false);
    Gesture* gesture = Gesture::m_Instance;
    if (!gesture) return;
    gesture->GameCameraAnimation(TutorialCameraSize, GetCameraDstPos(target->GetFocusPosition()), 1.0f, 0.0f,
                                 [] { FixGestureState(true); });
}

void AreaControl::ShowUnlockTip(const AreaEvent& e) const {
    if (e.unlockTipType != 1) return;
    GamePresenter* presenter = GetGamePresenter();
    auto* cave = dynamic_cast<MineArea*>(presenter ? presenter->GetMapObject(e.areaID) : nullptr);
    if (!cave) {
        NativeBridge::NativeBridgeManager::SendLogException("AreaControl: no cave " + e.areaID +
                                                            " for its unlock progress");
        return;
    }
    // Both numbers arrive as text: "3" and "10" become 3 and 10, and unreadable text counts as 0.
    cave->UpOrderProgress(true, ToInt(e.unlockTipCur), ToInt(e.unlockTipTar));
}

}  // namespace Brenlow::Game
