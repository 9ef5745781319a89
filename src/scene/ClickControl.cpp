/*
 * Decides what a tap on a map object does and opens the matching window. OnClickTarget goes from
 * special cases to the general one: noble guest, full pile, worker, coin pile, then any object
 * with an area type. The order matters, since the first match ends the search. The return value
 * tells whether the tap was taken. The pending tutorial operation, m_curTutorialID, is checked on
 * the way and may end with the tap.
 */
#include "scene/ClickControl.h"

#include <memory>
#include <string>

#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "events/AnimEndEvent.h"
#include "events/TutorialEvent.h"
#include "events/anim/ReceptionAnimContext.h"
#include "lang/LangTextKey.h"
#include "save/AreaType.h"
#include "scene/BaseCar.h"
#include "scene/BaseRole.h"
#include "scene/BaseSaveArea.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/Tree.h"
#include "scene/Worker.h"
#include "scene/actors/NobleGuest.h"
#include "scene/service/ReceptionGoldArea.h"
#include "ui/framework/BaseAreaContextData.h"
#include "ui/framework/UIOutManager.h"

namespace Brenlow::Game {

namespace {

using UI::AreaType;
using UI::UIOutManager;

// The window context needs an action for a level-up, so it gets the one that does nothing.
UI::BaseAreaContextData AreaContext(const std::string& areaID) {
    return UI::BaseAreaContextData(areaID, {[] { ClickControl::OnAreaUpLevel(nullptr); }});
}

// The area a tap on the object concerns: a tree's forest, an actor's area, else the object's own key.
std::string AreaIdOf(BaseRes* res) {
    // Trees, cars and roles name their area in a field of their own, so the key is only the
    // fallback.
    if (auto* tree = dynamic_cast<Tree*>(res)) return tree->treeGroupId();
    if (auto* car = dynamic_cast<BaseCar*>(res)) return car->areaId;
    if (auto* role = dynamic_cast<BaseRole*>(res)) return role->areaId;
    return res->key();
}

}  // namespace

void ClickControl::OnAreaUpLevel(BaseRes* /*res*/) {}

void ClickControl::EndTutorialOperation() {
    FixGestureState(true);
    SetTutorialID(TutorialOperate::None);
    TutorialEvent::Trigger(TutorialOperate::Opt_HideHand);
}

bool ClickControl::OnClickTarget(BaseRes* res, Engine::Vector2 /*worldPos*/) {
    if (!res) return false;
    if (auto* guest = dynamic_cast<NobleGuest*>(res)) {
        // A guest without a uiId opens nothing, yet the tap still counts as taken.
        if (!guest->uiId.empty()) UIOutManager::I()->ShowSpecialEventWindow(guest->uiId);
        return true;
    }
    // Only a full pile stops here; any other goes on and is handled by its area type. The tip
    // appears 2 units above the pile's centre.
    if (auto* pile = dynamic_cast<BaseSaveArea*>(res); pile && pile->isFull()) {
        const Engine::Vector2 c = pile->GetCenterPos();
        if (GamePrefabs* prefabs = GetGamePrefabs())
            prefabs->ShowWarmTip(Parent(), {c.x, c.y + 2.0f, 0.0f}, LangTextKey::ui_GE_tip_full, "", true,
                                 {});
        return true;
    }
    const AreaType type = GamePresenter::GetResType(res);
    const std::string tag = res->GetResName();
    // Workers and the coin pile are matched by tag before the type check, so they are handled even
    // if their type is Invaild.
    if (tag == "Worker") return OnClickWorker(res);
    if (tag == "ReceptionGoldArea") return OnClickReceptionGold(res);
    if (type == AreaType::Invaild) return false;

    const std::string areaID = AreaIdOf(res);
    const TutorialOperate op = m_curTutorialID;
    // The first three operations end on a tap on any area type. Opt_T7_3 needs a cutting or
    // peeling area and Opt_T9 the reception, so with Opt_T9 pending a tap on a cutting area opens
    // its window and leaves the operation pending.
    if (op == TutorialOperate::Opt_T6_2 || op == TutorialOperate::Opt_T6_3 ||
        op == TutorialOperate::Opt_T7_2 ||
        (op == TutorialOperate::Opt_T7_3 && (type == AreaType::Cutting || type == AreaType::Peeling)) ||
        (op == TutorialOperate::Opt_T9 && type == AreaType::Reception))
        EndTutorialOperation();
    UIOutManager::I()->ShowAreaWindow(type, AreaContext(areaID));
    return true;
}

bool ClickControl::OnClickWorker(BaseRes* res) {
    auto* worker = dynamic_cast<Worker*>(res);
    // The tag is only a string, so the cast confirms the type before the worker's fields are read.
    if (!worker) {
        Debuger::LogError("ClickControl: " + res->gameObject()->name() + " is tagged a worker but is none");
        return false;
    }
    // Only the hand is hidden here; the operation itself stays pending.
    if (m_curTutorialID == TutorialOperate::Opt_T3) TutorialEvent::Trigger(TutorialOperate::Opt_HideHand);
    const AreaType type = worker->workerType == WorkerType::Planter ? AreaType::Planter : AreaType::Harvest;
    UIOutManager::I()->ShowAreaWindow(type, AreaContext(worker->areaId));
    return true;
}

bool ClickControl::OnClickReceptionGold(BaseRes* res) {
    auto* gold = dynamic_cast<ReceptionGoldArea*>(res);
    if (!gold) {
        Debuger::LogError("ClickControl: " + res->gameObject()->name() +
                          " is tagged the coin pile but is none");
        return false;
    }
    // Does the same as EndTutorialOperation and also switches the game action state back on.
    if (m_curTutorialID == TutorialOperate::Opt_T11_2) {
        FixGestureState(true);
        SetTutorialID(TutorialOperate::None);
        TutorialEvent::Trigger(TutorialOperate::Opt_HideHand);
        UIOutManager::I()->ChangeGameActionState(true);
    }
    // The simulation pays the collected gold once the coins are gone.
    gold->HideGold([areaID = gold->key()] {
        // The area key was copied into the callback, so it does not need the coin pile when it
        // runs later.
        auto context = std::make_shared<ReceptionAnimContext>();
        context->type = ReceptionAnimType::GetAllReward;
        context->areaID = areaID;
        AnimEndEvent::Trigger(UIAnimType::Reception, context);
    });
    return true;
}

}  // namespace Brenlow::Game
