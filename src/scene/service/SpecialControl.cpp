/*
 * Plays the visits of noble guests as a sequence of requests: the start event is filtered by
 * animation type and event kind, then OnNobleState finds the desk and the pooled figure and acts
 * on the requested state. The figure is looked up by area and event kind, so later requests of one
 * visit reach the same one. Enter alone answers with an end event, once the figure has arrived.
 * Walks and the cash effect finish in later callbacks, which test their references before using
 * them.
 */
#include "scene/service/SpecialControl.h"

#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "platform/NativeBridgeManager.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/Reception.h"
#include "scene/actors/NobleGuest.h"

namespace Brenlow::Game {

namespace {

// A request the control cannot play: logged and sent to the native exception log.
void Refuse(const std::string& what) {
    Debuger::LogError("SpecialControl: " + what);
    Brenlow::NativeBridge::NativeBridgeManager::SendLogException("SpecialControl: " + what);
}

}  // namespace

std::string SpecialControl::VisitorKey(const std::string& areaID, UIEventType type) {
    return areaID + "-" + ToString(type);
}

void SpecialControl::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::SpecialEvent) return;
    // A context of another type stops here, which is what makes the static cast below valid.
    if (!AnimContextAs<SpecialEventAnimContext>(e.context, "special event request")) return;
    OnSpecialState(std::static_pointer_cast<SpecialEventAnimContext>(e.context));
}

void SpecialControl::OnSpecialState(const std::shared_ptr<SpecialEventAnimContext>& context) {
    if (context->eventType == UIEventType::richsponsor || context->eventType == UIEventType::bossbuyall)
        OnNobleState(context);
}

void SpecialControl::OnNobleState(const std::shared_ptr<SpecialEventAnimContext>& context) {
    const SpecialEventAnimContext& request = *context;
    GamePresenter* presenter = GetGamePresenter();
    GamePrefabs* prefabs = GetGamePrefabs();
    // A missing presenter, an unknown area and an object that is no reception all end as null
    // here, so one test covers them.
    auto* reception = dynamic_cast<Reception*>(presenter ? presenter->GetMapObject(request.areaID) : nullptr);
    if (!reception || !prefabs) {
        Refuse("the visitor of event " + request.id + " has no reception '" + std::string(request.areaID) +
               "' to walk to");
        return;
    }
    const std::string key = VisitorKey(request.areaID, request.eventType);
    // A visitor already standing at the desk stays where it stands when its event goes on or ends;
    // anyone else starts at a priority spot (a running event after a load) or at the left side.
    const Engine::Ref<NobleGuest>* known = prefabs->GetNobleGuestMap().TryGet(key);
    // An entry in the map does not prove a visitor is present: WalkOut hides and detaches the
    // figure without touching the map. Such a figure must not pass on its old position as the
    // start.
    NobleGuest* standing =
        known && *known && (*known)->gameObject()->activeSelf() && (*known)->transform()->parent()
            ? known->Get()
            : nullptr;
    // Enter and Effect start at a side point even if the figure is standing at the desk. A
    // Complete after a load, with nobody standing, starts at a priority spot and throws its cash
    // there.
    const bool fromSide = request.state == UIEventState::Enter || request.state == UIEventState::Effect;
    const Engine::Vector3 start = !fromSide && standing ? standing->transform()->position()
                                  : fromSide            ? reception->GetRandomBothPosition()
                                                        : reception->GetPriorityPosition();
    NobleGuest* guest = prefabs->GetNobleGuest(Parent(), key, start);
    if (!guest) {
        Refuse("no visitor could be made for event " + request.id);
        return;
    }
    guest->gameObject()->SetActive(true);
    // A walk of an earlier request must not end in this one's place.
    guest->StopRun();
    guest->SetNobleGuestType(request.eventType == UIEventType::richsponsor ? NobleType::Shark
                                                                           : NobleType::PIG);

    // The callbacks below can outlive this call, so they capture references instead of the raw
    // pointers.
    Engine::Ref<NobleGuest> visitor(guest);
    Engine::Ref<Reception> desk(reception);
    switch (request.state) {
        case UIEventState::Enter: {
            // Along the customers' way to below its spot, then aside onto it, never across the building.
            const Engine::Vector3 spot = reception->GetPriorityPosition();
            // The first leg changes x and keeps the start's height, the second changes the height.
            // From (-8, -3) to a spot at (2, 1) the way goes over (2, -3).
            const Engine::Vector3 below{spot.x, start.y, spot.z};
            guest->RunToPosition(below.x, below.y, below.z, [visitor, context, spot] {
                if (!visitor) return;
                visitor->RunToPosition(spot.x, spot.y, spot.z, [visitor, context] {
                    if (!visitor) return;
                    visitor->FixRunState(false);
                    visitor->FixOrientation(-1);
                    // Sent from the end of the second leg with the request's own context, so a
                    // walk that is stopped or loses its visitor earlier gives no answer from here.
                    AnimEndEvent::Trigger(UIAnimType::SpecialEvent, context);
                });
            });
            break;
        }
        case UIEventState::Start:
            // The event's id stays on the guest from here until Complete, Cancel or UnComplete
            // clears it, which they do before the guest starts to leave.
            guest->uiId = request.id;
            guest->FixRunState(false);
            guest->FixOrientation(-1);
            break;
        case UIEventState::Complete:
            guest->uiId.clear();
            // The exit waits for the cash to finish, and by then the guest or the desk may be
            // gone, so both are tested.
            guest->ShowCash([visitor, desk] {
                if (visitor && desk) WalkOut(visitor.Get(), desk.Get());
            });
            break;
        case UIEventState::Cancel:
        case UIEventState::UnComplete:
            guest->uiId.clear();
            WalkOut(guest, reception);
            break;
        case UIEventState::Effect:
            break;
    }
}

void SpecialControl::WalkOut(NobleGuest* guest, Reception* reception) {
    // Back onto the customers' way first, then off along it.
    const Engine::Vector3 exit = reception->GetRandomBothPosition();
    const Engine::Vector3 here = guest->transform()->position();
    Engine::Ref<NobleGuest> visitor(guest);
    // Enter's path in reverse: height first, then sideways. From (2, 1) to an exit at (-8, -3) it
    // goes over (2, -3).
    guest->RunToPosition(here.x, exit.y, exit.z, [visitor, exit] {
        if (!visitor) return;
        visitor->RunToPosition(exit.x, exit.y, exit.z, [visitor] {
            if (!visitor) return;
            visitor->FixRunState(false);
            // Hidden and without a parent, the figure fails the standing test in OnNobleState, so
            // the next request places it anew.
            visitor->gameObject()->SetActive(false);
            visitor->transform()->SetParent(nullptr);
        });
    });
}

}  // namespace Brenlow::Game
