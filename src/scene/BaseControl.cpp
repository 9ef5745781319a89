/*
 * Holds what the scene controls share: event slots that do nothing, access to the root's
 * presenter, prefabs and transform, timed waits, the spawning of hut workers and coin effects, and
 * the switches for tutorial, camera and touch. A control points to the root without owning it, and
 * with no root the accessors return null, so their results are tested before use. The tutorial and
 * touch state is static and thus common to all controls.
 */
#include "scene/BaseControl.h"

#include <string>

#include "core/TimeUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/io/Random.h"
#include "events/TutorialEvent.h"
#include "save/HarvestDetailInfo.h"
#include "save/PlanterDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "save/Worker.h"
#include "scene/GameControl.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/GestureControl.h"
#include "scene/LumberHostel.h"
#include "scene/PlantHostel.h"
#include "scene/Worker.h"
#include "scene/actors/Golds.h"
#include "ui/framework/UIOutManager.h"

namespace Brenlow::Game {

namespace {

// A fresh runtime starts with the statics of a fresh process.
const Engine::Runtime::StaticReset kReset([] {
    // Static initializers run once per process, so a runtime started again in the same process
    // needs these assignments; they must match the initial values in the class.
    BaseControl::m_curTutorialID = TutorialOperate::None;
    BaseControl::m_Camera_focus = nullptr;
    BaseControl::canClickEvent = true;
});

}  // namespace

BaseControl::BaseControl(GameControl* gameControl)
    : m_gameControl(gameControl), m_monoBehaviour(gameControl) {}

void BaseControl::OnMMEvent(const AnimStartEvent& /*e*/) {}
void BaseControl::OnMMEvent(const TutorialEvent& /*e*/) {}
void BaseControl::OnMMEvent(const AreaEvent& /*e*/) {}

bool BaseControl::OnClickTarget(BaseRes* /*res*/, Engine::Vector2 /*worldPos*/) {
    return false;
}

GamePresenter* BaseControl::GetGamePresenter() const {
    return m_gameControl ? m_gameControl->GetGamePresenter() : nullptr;
}

GamePrefabs* BaseControl::GetGamePrefabs() const {
    return m_gameControl ? m_gameControl->GetGamePrefabs() : nullptr;
}

Engine::Transform* BaseControl::Parent() const {
    return m_gameControl ? m_gameControl->transform() : nullptr;
}

Engine::Component* BaseControl::GetMonoBehaviour() const {
    return m_monoBehaviour;
}

Engine::RoutineHandle BaseControl::WaitCallback(float sec, Quorvel::Delegate::OnCallback<> callback) const {
    // Without a root the callback is dropped uncalled and the returned handle is empty.
    if (!m_monoBehaviour) return {};
    return m_monoBehaviour->StartRoutine(Quorvel::Util::TimeUtil::WaitCallback(sec, std::move(callback)));
}

void BaseControl::ShowGetGoldAnimation(Engine::Vector3 worldPos) const {
    GamePrefabs* prefabs = GetGamePrefabs();
    Golds* golds = prefabs ? prefabs->GetGolds(Parent(), worldPos) : nullptr;
    if (!golds) return;
    Engine::Ref<Golds> ref(golds);
    // The clip ends later, when the coin may already be gone, hence the Ref. Clearing the parent
    // takes the idle coin out of the map's hierarchy.
    golds->ShowGetGold([ref] {
        if (!ref) return;
        ref->gameObject()->SetActive(false);
        ref->transform()->SetParent(nullptr);
    });
}

Worker* BaseControl::AddWorker(const Brenlow::UI::Worker& worker, bool isLumberWorker) const {
    GamePresenter* presenter = GetGamePresenter();
    GamePrefabs* prefabs = GetGamePrefabs();
    BaseVarRes* hut = presenter ? presenter->GetMapObject(worker.areaID) : nullptr;
    if (!hut || !prefabs) {
        Engine::Log::Error("BaseControl.AddWorker: the area " + std::string(worker.areaID) + " of worker " +
                           std::to_string(worker.ID) + " is no map object");
        return nullptr;
    }
    // The hut's own position is the fallback; either kind of hut replaces it with its
    // GetBothPosition.
    Engine::Vector3 start = hut->transform()->position();
    if (auto* lumber = dynamic_cast<LumberHostel*>(hut)) start = lumber->GetBothPosition();
    if (auto* plant = dynamic_cast<PlantHostel*>(hut)) start = plant->GetBothPosition();
    // Each axis shifts by up to 1 unit, so a start of (10, 4) lands within 9 to 11 and 3 to 5, and
    // workers of one hut seldom start on the same spot.
    start.x += Engine::Random::Range(-1.0f, 1.0f);
    start.y += Engine::Random::Range(-1.0f, 1.0f);

    Worker* actor = prefabs->AddRole<Worker>(isLumberWorker ? "Worker" : "Plant", Parent(), start);
    if (!actor) return nullptr;
    actor->workerType = isLumberWorker ? WorkerType::Lumber : WorkerType::Planter;
    actor->areaId = worker.areaID;
    // Stays 0 without a save manager or a record of the area, so the worker still gets a look.
    int toolID = 0;
    if (auto* save = Brenlow::UI::SaveInfoManager::I()) {
        if (isLumberWorker) {
            if (auto* info = save->GetHarvestAreaInfo(worker.areaID)) toolID = info->toolID;
        } else if (auto* info = save->GetPlanterAreaInfo(worker.areaID)) {
            toolID = info->toolID;
        }
    }
    actor->level(BaseVarRes::LookIndex(toolID));
    actor->FixOrientation(-1);
    actor->workerOutWard(WorkerOutWard::Default);
    return actor;
}

void BaseControl::ResetCameraFocusTarget(const Engine::Transform* target) {
    // A caller whose target has since been replaced must not clear the newer one, so the pointers
    // are compared first.
    if (m_Camera_focus.Get() == target) m_Camera_focus = nullptr;
}

void BaseControl::FixGestureState(bool enable) {
    auto* gesture = Modules::Core::touch::GestureControl::m_Instance;
    if (!gesture) return;
    gesture->SetEnableMove(enable);
    gesture->SetEnableScale(enable);
}

void BaseControl::ReleaseTutorialOperation() {
    FixGestureState(true);
    TutorialEvent::Trigger(TutorialOperate::Opt_HideHand);
    // Cleared before the game action is reported, so an operation set in response to that report
    // is not wiped here.
    m_curTutorialID = TutorialOperate::None;
    UI::UIOutManager::I()->ChangeGameActionState(true);
}

}  // namespace Brenlow::Game
