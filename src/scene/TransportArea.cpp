/*
 * Shares the yard's truck slots among orders and drives the trucks in and out. A porter's order is
 * bound to a slot, or waits in m_slotWaiters until FreeSlot hands one on. ExchangeTruck sends the
 * slot's truck away, brings in another and parks it through CarDown; only then is the slot freed,
 * which serves the waiters. The movements finish in callbacks, so these hold references and check
 * them before use.
 */
#include "scene/TransportArea.h"

#include "config/GameConfig.h"
#include "core/Debuger.h"
#include "engine/core/GameObject.h"
#include "engine/io/Random.h"
#include "scene/GamePrefabs.h"
#include "scene/actors/Truck.h"

namespace Brenlow::Game {

void TransportArea::OnAwake() {
    BaseVarRes::OnAwake();
    AddClickTouch();
    // A slot without a parent of its own uses the yard's transform.
    for (TruckInfo& slot : m_truckInfos)
        if (!slot.parentTf) slot.parentTf = transform();
}

TruckInfo* TransportArea::BoundSlot(const std::string& orderId) {
    // Freed slots carry an empty order, so an empty id must not be compared; it would match one of
    // them.
    if (!orderId.empty())
        for (TruckInfo& slot : m_truckInfos)
            if (slot.orderId == orderId) return &slot;
    return nullptr;
}

// Writes the order into a free slot but leaves isFree set; TargetSlot is what marks the slot as
// taken.
TruckInfo* TransportArea::GetTruck(const std::string& orderId) {
    if (TruckInfo* bound = BoundSlot(orderId)) return bound;
    for (TruckInfo& slot : m_truckInfos)
        if (slot.isFree) {
            slot.orderId = orderId;
            return &slot;
        }
    return nullptr;
}

bool TransportArea::HasFreeTruck() const {
    for (const TruckInfo& slot : m_truckInfos)
        if (slot.isFree) return true;
    return false;
}

TruckInfo* TransportArea::TargetSlot(const std::string& orderId) {
    TruckInfo* slot = GetTruck(orderId);
    if (slot) slot->isFree = false;
    return slot;
}

// The immediate form: with every slot taken it returns nullopt and does not join the queue.
std::optional<Engine::Vector3> TransportArea::GetTargetPosition(const std::string& orderId) {
    if (TruckInfo* slot = TargetSlot(orderId)) return slot->GetGoodTargetPos();
    return std::nullopt;
}

void TransportArea::GetTargetPosition(const std::string& orderId,
                                      Quorvel::Delegate::OnCallback<Engine::Vector3> onPoint) {
    // An order holding a slot goes on; for a free one, whoever came first is served first.
    if (BoundSlot(orderId) || m_slotWaiters.empty())
        if (TruckInfo* slot = TargetSlot(orderId)) {
            // With slots held by orders A and B, order C waits, and a later D lines up behind it.
            // More goods for A still go on at once.
            if (onPoint) onPoint(slot->GetGoodTargetPos());
            return;
        }
    Debuger::Log("TransportArea " + m_key + ": every slot serves another order; the goods of order " +
                 orderId + " wait for a free one");
    m_slotWaiters.push_back({orderId, std::move(onPoint)});
}

// Both fields are reset before the queue is served, since GetTruck looks at isFree and BoundSlot
// at orderId. With orders C, D and C waiting and one slot freed, the first C takes it, D finds
// none and the loop stops, so the second C stays queued behind D.
void TransportArea::FreeSlot(TruckInfo& truckInfo) {
    truckInfo.isFree = true;
    truckInfo.orderId.clear();
    // Each waiting porter in turn, until one finds every slot taken again; a porter whose order already
    // holds a slot goes on as well.
    while (!m_slotWaiters.empty()) {
        TruckInfo* slot = TargetSlot(m_slotWaiters.front().orderId);
        if (!slot) break;
        SlotWaiter next = std::move(m_slotWaiters.front());
        // Removed before its callback runs, because the callback may ask for a slot again and
        // change the queue.
        m_slotWaiters.erase(m_slotWaiters.begin());
        if (next.onPoint) next.onPoint(slot->GetGoodTargetPos());
    }
}

Engine::Vector3 TransportArea::Local(const std::vector<Engine::Vector2>& points, const char* what) const {
    if (points.empty()) {
        Debuger::LogError("TransportArea " + m_key + " has no " + what + " point; the yard itself stands in");
        return transform()->position();
    }
    // The index relies on Range leaving out its upper bound, as size() is one past the last point.
    const Engine::Vector2 p =
        points[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(points.size())))];
    return transform()->TransformPoint({p.x, p.y, 0});
}

Engine::Vector3 TransportArea::GetRandomInPosition() const {
    return Local(m_startPos, "entry");
}

Engine::Vector3 TransportArea::GetRandomOutPosition() const {
    return Local(m_endPos, "exit");
}

// Turns the truck to the slot's direction, then runs it to the parking place at two thirds of the
// base speed; RefreshSpeed restores its normal speed on arrival. A slot without a truck reports
// back at once, so the caller is not left waiting.
void TransportArea::CarDown(TruckInfo& truckInfo, Quorvel::Delegate::OnCallback<> onCallback) {
    Engine::Ref<Truck> truck = truckInfo.truck;
    if (!truck) {
        Debuger::LogError("TransportArea " + m_key + ": a slot without a truck was asked to park");
        if (onCallback) onCallback();
        return;
    }
    const Engine::Vector3 park = truckInfo.GetSrcPos();
    truck->FixOrientation(truckInfo.carDir, [truck, park, onCallback = std::move(onCallback)](bool) mutable {
        Truck* t = truck.Get();
        if (!t) return;
        t->SetSpeed(GameConfig::TRUCK_BASE_SPEED * 2.0f / 3.0f);
        t->RunToPosition(park, [truck, onCallback = std::move(onCallback)] {
            if (Truck* parked = truck.Get()) parked->RefreshSpeed();
            if (onCallback) onCallback();
        });
    });
}

void TransportArea::ParkEmptyTrucks(GamePrefabs& prefabs, Engine::Transform* parent) {
    for (TruckInfo& slot : m_truckInfos) {
        // A truck that is still active stays, so calling this again only fills slots whose truck
        // is absent or switched off.
        if (slot.truck && slot.truck->gameObject()->activeSelf()) continue;
        Truck* truck = prefabs.GetTruck(parent, slot.GetSrcPos());
        if (!truck) {
            Debuger::LogError("TransportArea " + m_key + ": no truck could be made for a parking slot");
            continue;
        }
        slot.truck = truck;
        truck->gameObject()->SetActive(true);
        truck->SetGoodState(true);
        truck->SetCarOrientation(CarDirection::Left);
    }
}

void TransportArea::LoadTruck(TruckInfo& truckInfo) {
    // Taken even without a truck; the truck's state is set to the opposite of what ParkEmptyTrucks
    // gives an empty one.
    truckInfo.isFree = false;
    if (Truck* truck = truckInfo.truck.Get()) truck->SetGoodState(false);
}

void TransportArea::ExchangeTruck(TruckInfo& truckInfo, GamePrefabs& prefabs, Engine::Transform* parent,
                                  Quorvel::Delegate::OnCallback<> onBack) {
    // The callbacks keep the slot's index together with a reference to the yard, not the
    // TruckInfo's address, so they can check that the yard still exists before touching the slot.
    const size_t index = static_cast<size_t>(&truckInfo - m_truckInfos.data());
    if (index >= m_truckInfos.size()) {
        Debuger::LogError("TransportArea " + m_key + ": a truck exchange for a slot of another yard");
        return;
    }
    Engine::Ref<TransportArea> yard(this);
    if (Engine::Ref<Truck> outgoing = truckInfo.truck) {
        outgoing->RunToPosition(GetRandomOutPosition(), [outgoing] {
            Truck* t = outgoing.Get();
            if (!t) return;
            t->SetGoodState(true);
            t->gameObject()->SetActive(false);
            t->transform()->SetParent(nullptr, true);
        });
    }
    Engine::Ref<Truck> incoming = prefabs.GetTruck(parent, GetRandomInPosition());
    // The slot names the new truck from here on, while the old one is still driving out under its
    // own reference.
    truckInfo.truck = incoming;
    auto back = [yard, index, onBack = std::move(onBack)]() mutable {
        // The slot is freed before onBack runs, so waiting porters are served ahead of whatever
        // the caller does next.
        if (TransportArea* y = yard.Get()) y->FreeSlot(y->m_truckInfos[index]);
        if (onBack) onBack();
    };
    if (!incoming) {
        Debuger::LogError("TransportArea " + m_key + ": no truck could be made to take a slot's place");
        // Without a new truck the exchange still finishes, so the slot does not stay taken and the
        // queue moves on.
        back();
        return;
    }
    incoming->gameObject()->SetActive(true);
    incoming->SetGoodState(true);
    incoming->RunToPosition(
        truckInfo.GetCarDownPos(), [yard, index, incoming, back = std::move(back)]() mutable {
            TransportArea* y = yard.Get();
            if (!y || !incoming) return;
            // Automatic turning is off while CarDown runs the truck into its place, so that the
            // direction set there is kept; it comes back on once the truck is parked.
            incoming->SetAutoDirection(false);
            y->CarDown(y->m_truckInfos[index], [incoming, back = std::move(back)]() mutable {
                if (Truck* t = incoming.Get()) t->SetAutoDirection(true);
                back();
            });
        });
}

void TransportArea::SetLevelSkin(int level) {
    BaseVarRes::SetLevelSkin(level);
    m_Level = level;
}

void TransportArea::UpgradeLevelSkin(int level, bool anim) {
    // A repeated level does nothing. SetLevelSkin records the level too, so this holds whichever
    // of the two methods set it.
    if (level == m_Level) return;
    BaseVarRes::UpgradeLevelSkin(level, anim);
    m_Level = level;
    SetLevelSkin(level);
}

}  // namespace Brenlow::Game
