/*
 * Turns bubble requests that arrive as animation start events into bubble stages on a bearer, and
 * a tap on that bearer into an animation end event. A request passes the type filters, finds its
 * bearer and is then added to or removed from the presenter's bubble table. Taps search that same
 * table, so both sides must build their keys with BubbleKey. A tap does not remove the entry
 * itself; a later request with an ending state does.
 */
#include "scene/service/BubbleControl.h"

#include "core/StringFormat.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "platform/NativeBridgeManager.h"
#include "scene/BaseCar.h"
#include "scene/BaseMachine.h"
#include "scene/BaseRole.h"
#include "scene/GamePresenter.h"
#include "scene/Worker.h"

namespace Brenlow::Game {

using UI::UIEventState;
using UI::UIEventType;

BubbleEvent BubbleControl::GetBubbleEvent(UIEventType type) {
    switch (type) {
        case UIEventType::rest:
            return BubbleEvent::rest;
        case UIEventType::sleep:
            return BubbleEvent::Sleep;
        case UIEventType::stuck:
            return BubbleEvent::stuck;
        case UIEventType::thirsty:
            return BubbleEvent::thirsty;
        case UIEventType::whistle:
            return BubbleEvent::whistle;
        // Takes daydream and also every type without a bubble of its own; OnSpecialState lets only
        // the bubble range through, so on that path this means daydream.
        default:
            return BubbleEvent::daydream;
    }
}

std::string BubbleControl::BubbleKey(const std::string& areaID, const std::string& subID, bool isMachine) {
    if (isMachine) return areaID;
    // Area "A12" with member "3" gives "A12_3_worker"; member "0" gives "A12__worker", the same
    // key as an empty member id.
    const std::string sub = subID == "0" ? std::string() : subID;
    return areaID + "_" + sub + "_" + "worker";
}

void BubbleControl::OnMMEvent(const AnimStartEvent& e) {
    BaseControl::OnMMEvent(e);
    if (e.animType != UIAnimType::SpecialEvent) return;
    auto data = std::dynamic_pointer_cast<SpecialEventAnimContext>(e.context);
    if (!data) {
        AnimContextAs<SpecialEventAnimContext>(e.context, "bubble request");  // logs it
        return;
    }
    OnSpecialState(data);
}

void BubbleControl::OnSpecialState(const std::shared_ptr<SpecialEventAnimContext>& data) {
    // The range test relies on rest being the first and daydream the last of the consecutive
    // bubble types. A new bubble type must be placed between them to get through.
    const int type = static_cast<int>(data->eventType);
    if (type >= static_cast<int>(UIEventType::rest) && type <= static_cast<int>(UIEventType::daydream))
        OnBubbleEvent(data);
}

BaseVarRes* BubbleControl::FindBearer(const GamePresenter& presenter, const SpecialEventAnimContext& data) {
    if (BaseVarRes* area = presenter.GetMapObject(data.areaID)) {
        const std::string tag = area->GetResName();
        // In a crew house the worker bears the bubble; if the id matches no worker, the building
        // itself does.
        if (tag == "LumberHostel" || tag == "PlantHostel")
            if (Worker* worker = presenter.GetWorker(data.subID)) return worker;
        return area;
    }
    // Reached only when no map object has this area id.
    if (GamePresenter::IsPorterAreaKey(data.areaID)) return presenter.GetPorterWorker(data.subID);
    return nullptr;
}

void BubbleControl::OnBubbleEvent(const std::shared_ptr<SpecialEventAnimContext>& data) {
    const GamePresenter* presenter = GetGamePresenter();
    BaseVarRes* bearer = presenter ? FindBearer(*presenter, *data) : nullptr;
    if (!bearer) {
        NativeBridge::NativeBridgeManager::SendLogException(StringFormat::Format(
            "OnBubbleEvent :{0}, {1},{2}, {3}: no found subId from worker map!", data->areaID, data->subID,
            UI::ToString(data->eventType), UI::ToString(data->state)));
        return;
    }
    const BubbleEvent kind = GetBubbleEvent(data->eventType);
    const std::string key =
        BubbleKey(data->areaID, data->subID, dynamic_cast<BaseMachine*>(bearer) != nullptr);
    auto& table = GetGamePresenter()->GetBubbleMap();
    switch (data->state) {
        case UIEventState::Start: {
            // A repeated Start keeps the request stored first, though the opening stage is played
            // again.
            table.try_emplace(key, data);
            // The callback may run after the bearer is gone, so it holds a reference that it tests
            // before moving on to stage 1.
            Engine::Ref<BaseVarRes> shown(bearer);
            bearer->SetBubbleState(kind, 0, false, [shown, kind] {
                if (BaseVarRes* b = shown.Get()) b->SetBubbleState(kind, 1, true, {});
            });
            break;
        }
        case UIEventState::Complete:
        case UIEventState::Cancel:
        case UIEventState::UnComplete:
        case UIEventState::Effect:
            // The closing stage plays only if an entry was really removed, so a second ending, or
            // one without a Start, leaves the bearer alone.
            if (table.erase(key) > 0) bearer->SetBubbleState(kind, 2, false, {});
            break;
        default:  // Enter
            break;
    }
}

bool BubbleControl::OnClickTarget(BaseRes* res, Engine::Vector2 /*worldPos*/) {
    return ClickBubbleEvent(res);
}

bool BubbleControl::ClickBubbleEvent(BaseRes* res) {
    GamePresenter* presenter = GetGamePresenter();
    if (!res || !presenter) return false;
    std::string first, second;
    if (dynamic_cast<BaseMachine*>(res)) {
        first = res->key();
        second = BubbleKey(res->key(), "", true);
    } else if (auto* walker = dynamic_cast<WaypointWalker*>(res)) {
        // A walking character or a vehicle.
        first = walker->areaId;
        second = BubbleKey(walker->areaId, res->key(), false);
    } else {
        second = BubbleKey("", "", false);
    }
    auto& table = presenter->GetBubbleMap();
    auto found = table.find(first);
    // The plain area key is tried before the worker key; an entry holding a null request counts as
    // missing.
    if (found == table.end() || !found->second) found = table.find(second);
    if (found == table.end() || !found->second) return false;
    // Holds its own share of the request, which stays valid even if handling the event erases the
    // table entry.
    const std::shared_ptr<SpecialEventAnimContext> request = found->second;
    if (m_curTutorialID == TutorialOperate::Opt_T18) ReleaseTutorialOperation();
    AnimEndEvent::Trigger(UIAnimType::SpecialEvent, request);
    return true;
}

}  // namespace Brenlow::Game
