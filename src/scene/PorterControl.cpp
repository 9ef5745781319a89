/*
 * Acts out porter steps on the map and reports them done. A request event finds or creates the
 * porter's actor, then branches on the actor's class; movement, clip, door or timer callbacks send
 * the same context back in the end event. At load, actors are made from the saved areas and an
 * interrupted step is started again. Waiting actors share a table of reserved rest spots, keyed by
 * actor key, so that they stand beside one another. The contexts hold plain pointers to the porter
 * and area records, which have to stay in place while a step is under way.
 */
#include "scene/PorterControl.h"

#include "core/Debuger.h"
#include "core/StringFormat.h"
#include "engine/core/Transform.h"
#include "events/AnimEndEvent.h"
#include "events/AnimStartEvent.h"
#include "events/anim/PorterAnimContext.h"
#include "platform/NativeBridgeManager.h"
#include "save/PorterDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "scene/BaseSaveArea.h"
#include "scene/BaseSaveAreaGroup.h"
#include "scene/GamePrefabs.h"
#include "scene/GamePresenter.h"
#include "scene/TransportArea.h"
#include "scene/actors/Forklift.h"
#include "scene/actors/LogTruck.h"
#include "scene/actors/TrackWorker.h"
#include "scene/actors/Truck.h"
#include "sim/ProfitManager.h"

namespace Brenlow::Game {

using UI::PorterDetailInfo;
using UI::Stevedore;
using UI::UIPorterType;
using UI::UIStevedoreState;

namespace {

using Context = std::shared_ptr<PorterAnimContext>;

// Hands back the request's own context, so the listener finds the step type, porter and area it
// asked about.
void Answer(const Context& c) {
    AnimEndEvent::Trigger(UIAnimType::Porter, c);
}

// A step's arrival at the source is answered unless the porter was sent back to wait for a trade meanwhile.
bool WaitsForTradeback(const Context& c) {
    // Read on arrival, not at departure, because the state can change during the trip. A context
    // without a porter counts as not waiting.
    const Stevedore* s = c->stevedore;
    return s && s->state == UIStevedoreState::WaitForTradeback;
}

// Null for an actor that is not a walker and also for a null actor, so callers test the result
// alone.
WaypointWalker* Walker(BaseVarRes* actor) {
    return dynamic_cast<WaypointWalker*>(actor);
}

IPorterAble* Porter(BaseVarRes* actor) {
    return dynamic_cast<IPorterAble*>(actor);
}

}  // namespace

// The name doubles as the prefab resource name that AddPorterWorker passes to AddRole.
std::string PorterControl::GetPorterName(UIPorterType type) {
    switch (type) {
        case UIPorterType::LogTruck:
            return "LogTruck";
        case UIPorterType::Forklift:
            return "Forklift";
        default:
            return "TrackWorker";
    }
}

// The result matters to forklifts and track workers; a log truck is given just a count of goods.
LoadType PorterControl::GetLoadType(int propID) {
    switch (propID) {
        case 101001:
            return LoadType::Log;
        case 101003:
            return LoadType::Plank;
        case 101004:
            return LoadType::Strip;
        default:  // peeled logs, and anything else
            return LoadType::Wood;
    }
}

// A pile's two ends trade places when it is turned by 180 degrees: asking for the start of a
// turned pile gives true != true, which is false, so the end position is returned. A null pile
// yields the zero vector.
Engine::Vector3 PorterControl::PilePoint(const BaseSaveArea* pile, bool start) {
    if (!pile) return {};
    // An exact comparison, so a pile turned by 179.9 degrees counts as not mirrored.
    const bool mirrored = pile->transform()->localEulerAngles().y == 180.0f;
    return start != mirrored ? pile->GetStartPosition() : pile->GetEndPosition();
}

void PorterControl::OnMMEvent(const AnimStartEvent& e) {
    if (e.animType != UIAnimType::Porter) return;
    auto context = std::dynamic_pointer_cast<PorterAnimContext>(e.context);
    if (!context) {
        AnimContextAs<PorterAnimContext>(e.context, "porter request");  // logs it
        return;
    }
    OnPorterStateChange(context);
}

// The base goes first; restoring the porters then creates actors and may already send answers.
void PorterControl::InitData() {
    BaseControl::InitData();
    InitPorterState();
}

// Finds the actor registered under the key, or creates, registers and places it at its home area.
// isOriginTarArea picks the end of the home pile to stand at, posId is the forklift's skin number
// counted from 1, and area may be null, which leaves the speeds untouched.
BaseVarRes* PorterControl::AddPorterWorker(const std::string& key, const std::string& areaId, int posId,
                                           const std::string& /*orderId*/, const std::string& resName,
                                           const std::string& bothAreaId, bool isOriginTarArea,
                                           const PorterDetailInfo* area) {
    GamePresenter* presenter = GetGamePresenter();
    BaseVarRes* home = presenter->GetMapObject(bothAreaId);
    BaseVarRes* actor = presenter->GetPorterWorker(key);
    if (actor) return actor;  // an existing actor is neither moved nor changed

    // The zero position is provisional; the actor is moved to its rest spot at the end, once its
    // key and index are known.
    actor = GetGamePrefabs()->AddRole<BaseVarRes>(resName, Parent(), {0, 0, 0});
    if (!actor) {
        Debuger::LogError("PorterControl: no " + resName + " could be made for porter " + key + " of " +
                          areaId);
        return nullptr;
    }
    if (auto* car = dynamic_cast<PorterCar*>(actor)) {
        car->areaId = areaId;
        // The key has to be set before RestSpot runs, since the reservation is filed under it.
        car->key(key);
        if (home)
            car->FixOrientation(home->transform()->position(), nullptr);
        else
            Debuger::LogError("PorterControl: the home area '" + bothAreaId + "' of vehicle " + key +
                              " is no map object");
        // Skins are indexed from 0, so the area with sort ID 1 gets skin 0.
        if (auto* forklift = dynamic_cast<Forklift*>(car)) forklift->SetSkinIndex(posId - 1);
    } else if (auto* worker = dynamic_cast<TrackWorker*>(actor)) {
        worker->areaId = areaId;
        worker->key(key);
    }
    // Counts the walkers of the same area already registered, so the first gets index 0 and the
    // third gets 2. This has to come before the actor is registered: its areaId is already set,
    // and it would count itself.
    int before = 0;
    for (const auto& [k, other] : presenter->GetPorterMap())
        if (WaypointWalker* w = Walker(other); w && w->areaId == areaId) ++before;
    if (IPorterAble* p = Porter(actor)) p->SetAreaPorterIndex(before);
    presenter->AddPorterWorker(key, actor);
    // The area's level speed and manager bonus from the start, as the restore gives them.
    if (area) {
        // Whole percent to a fraction: an addition of 25 becomes 0.25.
        actor->SetSkinSpeedRatio(static_cast<float>(area->managerSpeedAddition) / 100.0f);
        // A stored ratio of exactly 0 is replaced by the normal speed of 1.
        actor->SetSpeedRation(area->speedRatio == 0.0 ? 1.0f : static_cast<float>(area->speedRatio));
    }

    Engine::Vector3 point{};
    // In a group of piles the index chooses the pile, which spreads an area's porters over the
    // group.
    const int index = Porter(actor) ? Porter(actor)->GetAreaPorterIndex() : 0;
    if (auto* pile = dynamic_cast<BaseSaveArea*>(home))
        point = PilePoint(pile, isOriginTarArea);
    else if (auto* group = dynamic_cast<BaseSaveAreaGroup*>(home))
        point = PilePoint(group->GetIndexArea(index), isOriginTarArea);
    else if (home)
        point = home->transform()->position();
    GamePrefabs::Place(actor->transform(), Parent(), RestSpot(*actor, point));
    return actor;
}

// Frees the place for others; a key without a reservation changes nothing.
void PorterControl::LeaveRestSpot(const BaseVarRes& actor) {
    m_restSpots.erase(actor.key());
}

// Reserves a standing place at the point or, if that is taken, beside it along x. An actor holds
// one reservation at a time.
Engine::Vector3 PorterControl::RestSpot(const BaseVarRes& actor, Engine::Vector3 point) {
    // The actor's old reservation goes first, or it would find its own place taken when sent back
    // to the same point.
    LeaveRestSpot(actor);
    // A place is taken within three quarters of the width: 1.2 units for a car, 0.6 for other
    // actors. A sideways step of one full width therefore clears a neighbour standing exactly on
    // the point.
    const float width = dynamic_cast<const PorterCar*>(&actor) ? 1.6f : 0.8f;
    // Distance is measured in x and y, so a difference in depth does not make a place free.
    auto taken = [&](Engine::Vector3 spot) {
        for (const auto& [key, other] : m_restSpots)
            if (Engine::Vector2::Distance({other.x, other.y}, {spot.x, spot.y}) < width * 0.75f) return true;
        // A carrier standing there on a step of its own.
        for (const auto& [key, other] : GetGamePresenter()->GetPorterMap()) {
            const WaypointWalker* w = Walker(other);
            // The actor itself is skipped because it is already registered and may be standing
            // here. Running walkers are skipped because their present position is not where they
            // will stay.
            if (other == &actor || !w || w->IsRunning()) continue;
            const Engine::Vector3 at = other->transform()->position();
            if (Engine::Vector2::Distance({at.x, at.y}, {spot.x, spot.y}) < width * 0.75f) return true;
        }
        return false;
    };
    Engine::Vector3 spot = point;
    // Tries right and left in turn, moving outward: for a worker at x 5 the candidates are 5, 5.8,
    // 4.2, 6.6, 3.4 and so on. After fifteen shifts the last candidate, eight widths to the right,
    // is accepted without a test.
    for (int k = 1; k < 16 && taken(spot); ++k) {
        const float side = (k % 2 == 1 ? 1.0f : -1.0f) * static_cast<float>((k + 1) / 2);
        spot = point + Engine::Vector3{side * width, 0.0f, 0.0f};
    }
    // Reserved before the actor gets there, so another porter sent off in the meantime is given a
    // different place.
    m_restSpots[actor.key()] = spot;
    return spot;
}

// Finds the world point for a step at the porter's target area. Pickup uses the far end of a pile
// and Drop its start, while Wait takes the end named by isOriginTarArea and reserves a place
// there. The actor may be null, in which case nothing is reserved.
Engine::Vector3 PorterControl::TargetPoint(Target which, const Stevedore& porter, BaseVarRes* actor,
                                           bool isOriginTarArea, const std::string& areaID) {
    // A porter heading for a pickup or a drop gives up its waiting place.
    if (actor && which != Target::Wait) LeaveRestSpot(*actor);
    BaseVarRes* target = GetGamePresenter()->GetMapObject(porter.tarAreaID);
    auto rest = [&](Engine::Vector3 p) { return actor ? RestSpot(*actor, p) : p; };
    if (auto* pile = dynamic_cast<BaseSaveArea*>(target)) {
        if (which == Target::Pickup) return PilePoint(pile, false);
        if (which == Target::Drop) return PilePoint(pile, true);
        return rest(PilePoint(pile, isOriginTarArea));
    }
    if (auto* group = dynamic_cast<BaseSaveAreaGroup*>(target)) {
        // The flag differs between taking and dropping, so the group can choose a different pile
        // for each. If it returns none, PilePoint gives the zero vector.
        if (which == Target::Pickup) return PilePoint(group->GetNotEmptyAndLeastArea(false), false);
        if (which == Target::Drop) return PilePoint(group->GetNotEmptyAndLeastArea(true), true);
        const int index = Porter(actor) ? Porter(actor)->GetAreaPorterIndex() : 0;
        return rest(PilePoint(group->GetIndexArea(index), isOriginTarArea));
    }
    // A truck yard offers a point for pickup and drop alone; a wait there, or an order without a
    // slot, falls through to the error report.
    auto* yard = dynamic_cast<TransportArea*>(target);
    if (yard && which != Target::Wait)
        if (std::optional<Engine::Vector3> drop = yard->GetTargetPosition(porter.orderID)) return *drop;
    // The step is still answered, so the books and the scene stay in step; the porter goes to the origin.
    const std::string what = StringFormat::Format(
        "PorterControl: porter {0} of {1}: target area '{2}' is {3}; it goes to the world origin", porter.ID,
        areaID, std::string(porter.tarAreaID),
        !target                         ? "missing"
        : yard && which != Target::Wait ? "a truck yard whose slots all serve other orders"
                                        : "no pile, pile group or truck yard for this step");
    Debuger::LogError(what);
    NativeBridge::NativeBridgeManager::SendLogException(what);
    return {};
}

// Passes the drop point to go. A truck yard takes over the callback and calls it itself, so go
// must not count on running before this method returns; for other targets it runs at once.
void PorterControl::WithDropPoint(const Stevedore& porter, BaseVarRes* actor, bool isOriginTarArea,
                                  const std::string& areaID,
                                  Quorvel::Delegate::OnCallback<Engine::Vector3> go) {
    if (auto* yard = dynamic_cast<TransportArea*>(GetGamePresenter()->GetMapObject(porter.tarAreaID))) {
        yard->GetTargetPosition(std::string(porter.orderID), std::move(go));
        return;
    }
    go(TargetPoint(Target::Drop, porter, actor, isOriginTarArea, areaID));
}

// Uses a context of its own because the original still carries the GetRes type and is answered
// separately.
void PorterControl::ResRefreshStorageData(const Context& context) {
    auto refresh = std::make_shared<PorterAnimContext>();
    refresh->type = PorterAnimType::GetResRefreshStorage;
    refresh->areaID = context->areaID;
    refresh->detailInfo = context->detailInfo;
    refresh->stevedore = context->stevedore;
    refresh->isOriginTarArea = context->isOriginTarArea;
    Answer(refresh);
}

void PorterControl::OnPorterStateChange(const Context& c) {
    // Blocking concerns all walkers of an area and needs no porter record, so it is handled before
    // the check for one.
    if (c->type == PorterAnimType::StopMove || c->type == PorterAnimType::StartMove) {
        const bool block = c->type == PorterAnimType::StopMove;
        for (const auto& [key, actor] : GetGamePresenter()->GetPorterMap())
            if (WaypointWalker* w = Walker(actor); w && w->areaId == c->areaID) w->SetBlockMove(block);
        return;
    }
    Stevedore* porter = c->stevedore;
    PorterDetailInfo* area = c->detailInfo;
    if (!porter || !area) {
        Debuger::LogError("PorterControl: a porter request of " + c->areaID +
                          " names no porter or area; dropped");
        return;
    }
    // A porter that has no actor yet gets one here, so a request need not wait for a separate
    // creation step.
    BaseVarRes* actor =
        AddPorterWorker(std::to_string(porter->ID), c->areaID, area->sortID, porter->orderID,
                        GetPorterName(area->type), porter->bornAreaID, c->isOriginTarArea, area);
    const PorterAnimType type = c->type;
    if (!actor) {
        // Nothing to show it on: the step is answered at once so the porter's cycle goes on.
        if (type == PorterAnimType::GetRes) ResRefreshStorageData(c);
        // These are the steps that the branches below answer when an actor exists.
        if (type == PorterAnimType::MoveStevedoreToRes || type == PorterAnimType::GetRes ||
            type == PorterAnimType::MoveStevedoreToTar || type == PorterAnimType::PutDown ||
            type == PorterAnimType::WalkToWaitPlace)
            Answer(c);
        return;
    }
    // Set again on each request, so an actor made at an earlier level shows the present one.
    actor->SetLevelFlag(area->level);
    // Load and count are copied now; delayed callbacks use these values even if the record has
    // changed since.
    const LoadType load = GetLoadType(porter->propID);
    const int num = porter->num;
    // Concerns the truck in the yard, not the porter's actor, and sends no answer.
    if (type == PorterAnimType::PutInStorage) {
        PutInStorage(*porter);
        return;
    }

    if (auto* f = dynamic_cast<Forklift*>(actor)) {
        switch (type) {
            case PorterAnimType::MoveStevedoreToRes:
                // The forks are emptied for the trip to the source; the goods appear with GetRes.
                f->SetLoadType(LoadType::Empty, 0);
                f->RunToPosition(TargetPoint(Target::Pickup, *porter, actor, c->isOriginTarArea, c->areaID),
                                 [c] {
                                     if (!WaitsForTradeback(c)) Answer(c);
                                 });
                break;
            case PorterAnimType::GetRes:
                f->SetLoadType(load, num);
                // A forklift loads without a clip or a delay, so the answer and the storage
                // refresh follow at once.
                Answer(c);
                ResRefreshStorageData(c);
                break;
            case PorterAnimType::MoveStevedoreToTar: {
                f->SetLoadType(load, num);
                // The yard may call back later, so the callback holds a Ref and checks it instead
                // of keeping the raw pointer.
                Engine::Ref<Forklift> forklift(f);
                WithDropPoint(*porter, actor, c->isOriginTarArea, c->areaID,
                              [forklift, c](Engine::Vector3 to) {
                                  if (Forklift* x = forklift.Get()) x->RunToPosition(to, [c] { Answer(c); });
                              });
                break;
            }
            case PorterAnimType::PutDown:
                f->SetLoadType(LoadType::Empty, 0);
                Answer(c);
                break;
            case PorterAnimType::WalkToWaitPlace:
                f->SetLoadType(load, num);
                f->RunToPosition(TargetPoint(Target::Wait, *porter, actor, c->isOriginTarArea, c->areaID),
                                 [c] { Answer(c); });
                break;
            default:
                break;
        }
    } else if (auto* t = dynamic_cast<LogTruck*>(actor)) {
        Engine::Ref<LogTruck> truck(t);
        switch (type) {
            case PorterAnimType::MoveStevedoreToRes:
                t->SetGoodCount(num);
                t->RunToPosition(TargetPoint(Target::Pickup, *porter, actor, c->isOriginTarArea, c->areaID),
                                 [c] {
                                     if (!WaitsForTradeback(c)) Answer(c);
                                 });
                break;
            case PorterAnimType::GetRes:
                // Door open, logs on, refresh; 1 s; door closed; 1 s; answer.
                t->ChangeGoodDoorState(true, [this, c, truck, num] {
                    LogTruck* opened = truck.Get();
                    if (!opened) return;
                    opened->SetGoodCount(num);
                    ResRefreshStorageData(c);
                    WaitCallback(1.0f, [this, c, truck] {
                        if (LogTruck* loaded = truck.Get())
                            loaded->ChangeGoodDoorState(
                                false, [this, c] { WaitCallback(1.0f, [c] { Answer(c); }); });
                    });
                });
                break;
            case PorterAnimType::MoveStevedoreToTar:
                t->SetGoodCount(num);
                t->RunToPosition(TargetPoint(Target::Drop, *porter, actor, c->isOriginTarArea, c->areaID),
                                 [this, c, truck] {
                                     // The truck reports its arrival one second after the door has
                                     // opened and leaves it open; PutDown closes it.
                                     if (LogTruck* arrived = truck.Get())
                                         arrived->ChangeGoodDoorState(
                                             true, [this, c] { WaitCallback(1.0f, [c] { Answer(c); }); });
                                 });
                break;
            case PorterAnimType::PutDown:
                t->SetGoodCount(0);
                Answer(c);
                // Answering runs listeners, so the truck is fetched through its Ref again before
                // it is touched.
                if (LogTruck* after = truck.Get()) after->ChangeGoodDoorState(false, nullptr);
                break;
            // A log truck does not drive to a waiting place; it stays where it is and the step is
            // answered immediately.
            case PorterAnimType::WalkToWaitPlace:
                t->SetGoodCount(num);
                Answer(c);
                break;
            default:
                break;
        }
    } else if (auto* w = dynamic_cast<TrackWorker*>(actor)) {
        Engine::Ref<TrackWorker> worker(w);
        // Holds a Ref because it runs after a walk or a clip, when the worker may be gone.
        auto idle = [worker, load] {
            if (TrackWorker* x = worker.Get())
                x->SetWorkerDoType(TrackWorkerDoType::Idle, load, true, nullptr);
        };
        switch (type) {
            case PorterAnimType::MoveStevedoreToRes:
                w->RunToPosition(TrackWorkerDoType::Run,
                                 TargetPoint(Target::Pickup, *porter, actor, c->isOriginTarArea, c->areaID),
                                 [c, idle] {
                                     // Idle comes before the answer. The answer may start the next
                                     // step, and idling afterwards would replace that step's clip.
                                     idle();
                                     if (!WaitsForTradeback(c)) Answer(c);
                                 });
                break;
            case PorterAnimType::GetRes:
                // The answer is timed at 0.3 seconds and does not wait for the lifting clip, whose
                // own end puts the worker in idle.
                WaitCallback(0.3f, [this, c] {
                    Answer(c);
                    ResRefreshStorageData(c);
                });
                w->FixOrientation(-1);
                w->SetWorkerDoType(TrackWorkerDoType::PutUp, load, false, idle);
                break;
            case PorterAnimType::MoveStevedoreToTar:
                w->RunToPosition(TrackWorkerDoType::CarryRun,
                                 TargetPoint(Target::Drop, *porter, actor, c->isOriginTarArea, c->areaID),
                                 [c, worker, load] {
                                     // The worker stands still with its load first, for the same
                                     // reason: the answer may already start the putting down.
                                     if (TrackWorker* x = worker.Get())
                                         x->SetWorkerDoType(TrackWorkerDoType::CarryIdle, load, true,
                                                            nullptr);
                                     Answer(c);
                                 });
                break;
            case PorterAnimType::PutDown:
                // As with lifting, a timer gives the answer, here after 0.46 seconds; the clip's
                // end leads to idle.
                WaitCallback(0.46f, [c] { Answer(c); });
                w->FixOrientation(1);
                w->SetWorkerDoType(TrackWorkerDoType::PutDown, load, false, idle);
                break;
            case PorterAnimType::WalkToWaitPlace:
                w->RunToPosition(TrackWorkerDoType::Run,
                                 TargetPoint(Target::Wait, *porter, actor, c->isOriginTarArea, c->areaID),
                                 [c, idle] {
                                     idle();
                                     Answer(c);
                                 });
                break;
            default:
                break;
        }
    }
}

// Loads the truck that serves the porter's order. A target that is not a truck yard is ignored,
// and an order without a truck is reported with the yard's truck count and whether updates are
// stopped.
void PorterControl::PutInStorage(const Stevedore& porter) {
    auto* yard = dynamic_cast<TransportArea*>(GetGamePresenter()->GetMapObject(porter.tarAreaID));
    if (!yard) return;
    if (TruckInfo* slot = yard->GetTruck(porter.orderID)) {
        yard->LoadTruck(*slot);
        return;
    }
    NativeBridge::NativeBridgeManager::SendLogException(StringFormat::Format(
        "PorterAnimType.PutInStorage orderId :{0}, no free truck, truck count {1} ,StopUpdate: {2}",
        std::string(porter.orderID), static_cast<int>(yard->GetTruckInfos().size()),
        UI::ProfitManager::I()->StopUpdate() ? "True" : "False"));
}

// Makes an actor for each saved porter and continues its step; without a saved set it does
// nothing.
void PorterControl::InitPorterState() {
    UI::PorterInfoSet* areas = UI::SaveInfoManager::I()->PorterInfo_Save();
    if (!areas) return;
    for (auto& [id, area] : *areas) {
        const std::string resName = GetPorterName(area.type);
        // Taken by reference because Resume stores the addresses of porter and area in its
        // contexts; a copy would be gone when a trip ends.
        for (Stevedore& porter : area.stevedores) {
            std::string home = porter.bornAreaID;
            CarDirection facing = CarDirection::Right;
            bool flag = porter.isOriginTarArea;
            // A log truck that is busy with a source other than its birth area starts at that
            // source, facing left. With the flag false, PilePoint gives the same end of the pile
            // that a pickup uses.
            if (area.type == UIPorterType::LogTruck && porter.state != UIStevedoreState::Free &&
                std::string(porter.fromAreaID) != std::string(porter.bornAreaID)) {
                home = porter.fromAreaID;
                facing = CarDirection::Left;
                flag = false;
            }
            BaseVarRes* actor = AddPorterWorker(std::to_string(porter.ID), area.areaID, area.sortID,
                                                porter.orderID, resName, home, flag, &area);
            if (!actor) continue;
            // Has to follow AddPorterWorker, which turns a new vehicle by its home's position.
            if (auto* truck = dynamic_cast<LogTruck*>(actor)) truck->SetCarOrientation(facing);
            // Repeated here for an actor that already existed, since AddPorterWorker returns it
            // before setting the speeds.
            actor->SetSkinSpeedRatio(static_cast<float>(area.managerSpeedAddition) / 100.0f);
            actor->SetSpeedRation(area.speedRatio == 0.0 ? 1.0f : static_cast<float>(area.speedRatio));
            actor->SetLevelFlag(area.level);
            Resume(actor, area, porter);
        }
    }
}

// Starts a saved porter's step again from the place where InitPorterState put the actor. Trips are
// made anew, putting down and waiting are settled on the spot, and the answer lets the cycle go
// on.
void PorterControl::Resume(BaseVarRes* actor, PorterDetailInfo& area, Stevedore& porter) {
    // Captures by reference, so it may be called only while Resume runs; later callbacks keep the
    // finished context instead.
    auto Request = [&](PorterAnimType type) {
        auto c = std::make_shared<PorterAnimContext>();
        c->type = type;
        c->areaID = area.areaID;
        c->stevedore = &porter;
        c->detailInfo = &area;
        c->isOriginTarArea = true;
        return c;
    };
    const LoadType load = GetLoadType(porter.propID);
    const int num = porter.num;
    auto* forklift = dynamic_cast<Forklift*>(actor);
    auto* truck = dynamic_cast<LogTruck*>(actor);
    auto* worker = dynamic_cast<TrackWorker*>(actor);
    Engine::Ref<BaseVarRes> held(actor);
    // Covers forklifts and log trucks; a track worker shows its load through its clips. If the
    // actor is gone, the casts give null and nothing happens.
    auto showCargo = [held, load, num] {
        BaseVarRes* a = held.Get();
        if (auto* f = dynamic_cast<Forklift*>(a)) f->SetLoadType(load, num);
        if (auto* t = dynamic_cast<LogTruck*>(a)) t->SetGoodCount(num);
    };
    // Relies on the actor being just one of the three classes, because arrived is moved into the
    // call. It captures the Ref by value, so copies of it can outlive this method.
    auto drive = [held](Engine::Vector3 to, Quorvel::Delegate::OnCallback<> arrived, TrackWorkerDoType walk) {
        BaseVarRes* a = held.Get();
        if (auto* f = dynamic_cast<Forklift*>(a)) f->RunToPosition(to, std::move(arrived));
        if (auto* t = dynamic_cast<LogTruck*>(a)) t->RunToPosition(to, std::move(arrived));
        if (auto* w = dynamic_cast<TrackWorker*>(a)) w->RunToPosition(walk, to, std::move(arrived));
    };

    switch (porter.state) {
        case UIStevedoreState::MoveToRes:
        // A porter saved while loading makes the trip to the pile again with nothing on board; the
        // context's type decides which step its arrival completes.
        case UIStevedoreState::GetRes: {
            auto c = Request(porter.state == UIStevedoreState::MoveToRes ? PorterAnimType::MoveStevedoreToRes
                                                                         : PorterAnimType::GetRes);
            if (forklift) forklift->SetLoadType(LoadType::Empty, 0);
            if (truck) truck->SetGoodCount(0);
            drive(
                TargetPoint(Target::Pickup, porter, actor, true, area.areaID),
                [this, c, showCargo] {
                    showCargo();
                    // The state tested next is read after this answer, which may have moved the
                    // porter on from MoveToRes to GetRes.
                    Answer(c);
                    // A log truck whose next loading has just begun is told its goods left the pile.
                    if (const Stevedore* s = c->stevedore; s && s->state == UIStevedoreState::GetRes)
                        ResRefreshStorageData(c);
                },
                TrackWorkerDoType::Run);
            break;
        }
        case UIStevedoreState::MoveBack:
        case UIStevedoreState::WaitForPutDown: {
            auto c = Request(porter.state == UIStevedoreState::MoveBack ? PorterAnimType::MoveStevedoreToTar
                                                                        : PorterAnimType::WaitPutDown);
            // A forklift shows its goods during the trip, while a log truck's count is set again
            // on arrival.
            if (forklift) forklift->SetLoadType(load, num);
            WithDropPoint(porter, actor, true, area.areaID, [drive, c, held, load, num](Engine::Vector3 to) {
                drive(
                    to,
                    [c, held, load, num] {
                        BaseVarRes* a = held.Get();
                        if (auto* t = dynamic_cast<LogTruck*>(a)) t->SetGoodCount(num);
                        if (auto* w = dynamic_cast<TrackWorker*>(a))
                            w->SetWorkerDoType(TrackWorkerDoType::CarryIdle, load, true, nullptr);
                        Answer(c);
                    },
                    TrackWorkerDoType::CarryRun);
            });
            break;
        }
        // No clip or door is played again: the goods are removed and the step is answered
        // directly.
        case UIStevedoreState::PutDown:
            if (forklift) forklift->SetLoadType(LoadType::Empty, 0);
            if (truck) truck->SetGoodCount(0);
            if (worker) worker->SetWorkerDoType(TrackWorkerDoType::Idle, load, true, nullptr);
            Answer(Request(PorterAnimType::PutDown));
            break;
        case UIStevedoreState::WalkToWaitPlace:
            showCargo();
            if (worker) worker->SetWorkerDoType(TrackWorkerDoType::Idle, load, true, nullptr);
            // The actor is placed there without walking. Asking for the Wait point also replaces
            // the place reserved at its home with one at the target.
            GamePrefabs::Place(actor->transform(), Parent(),
                               TargetPoint(Target::Wait, porter, actor, porter.isOriginTarArea, area.areaID));
            Answer(Request(PorterAnimType::WalkToWaitPlace));
            break;
        default:  // free, relaxing or waiting: it stays at home
            break;
    }
}

}  // namespace Brenlow::Game
