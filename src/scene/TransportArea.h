#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/OnCallback.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "scene/BaseVarRes.h"
#include "scene/actors/CarDirection.h"

namespace Brenlow::Game {

class GamePrefabs;
class Truck;

// One parking slot of a truck yard: the truck that belongs to it, the order it serves and its points, 2D
// and local to its anchor (the yard itself when the slot names none).
struct TruckInfo {
    std::string orderId;  // the order bound to the slot; empty when none
    Engine::Ref<Truck> truck;
    Engine::Ref<Engine::Transform> parentTf;
    Engine::Vector2 goodTargetPos;             // where porters put the order's goods
    Engine::Vector2 srcPos;                    // where the slot's truck parks
    Engine::Vector2 downPos;                   // where an arriving truck stops before it backs into the slot
    Engine::Vector2 waitGuestPos;              // where a loaded truck waits for the order's customer
    Engine::Vector2 goOnPos;                   // where the customer boards
    CarDirection carDir = CarDirection::Left;  // the facing of a parked truck
    bool isFree = true;                        // whether the slot can take a new order

    Engine::Vector3 GetGoodTargetPos() const { return World(goodTargetPos); }
    Engine::Vector3 GetSrcPos() const { return World(srcPos); }
    Engine::Vector3 GetCarDownPos() const { return World(downPos); }
    Engine::Vector3 GetWaitGuestPos() const { return World(waitGuestPos); }
    Engine::Vector3 GetGoOnPos() const { return World(goOnPos); }

    template <class V>
    void Fields(V& v) {
        v("parentTf", parentTf);
        v("goodTargetPos", goodTargetPos);
        v("srcPos", srcPos);
        v("downPos", downPos);
        v("waitGuestPos", waitGuestPos);
        v("goOnPos", goOnPos);
        v("carDir", carDir);
        v("isFree", isFree);
    }

private:
    Engine::Vector3 World(Engine::Vector2 p) const {
        const Engine::Transform* anchor = parentTf.Get();
        return anchor ? anchor->TransformPoint({p.x, p.y, 0}) : Engine::Vector3{p.x, p.y, 0};
    }
};

// The truck yard: parking slots that each serve one order at a time (porters bring its goods to the slot,
// its parked truck shows them loaded and leaves when the order is collected, and a pooled empty truck takes
// its place), with entry and exit points where trucks come and go.
//
//   TruckInfo* slot = yard->GetTruck(order.id);         // bound to the order
//   yard->LoadTruck(*slot);                             // busy, its truck shows the goods
//   yard->ExchangeTruck(*slot, *prefabs, parent, done); // off it goes; done once the new one has parked
class TransportArea : public BaseVarRes {
public:
    std::string GetResName() const override { return "TransportArea"; }

    // The slot bound to the order, else the first free slot, now bound to it (its isFree is left as it is:
    // the caller marks it busy); none when every slot serves another order, and nothing is bound then.
    TruckInfo* GetTruck(const std::string& orderId);
    bool HasFreeTruck() const;
    // The drop point of the slot for the order (the one bound to it, else the first free one, now bound),
    // and that slot is busy from now on. None when every slot serves another order.
    std::optional<Engine::Vector3> GetTargetPosition(const std::string& orderId);
    // As above, but a porter facing a full yard waits: `onPoint` gets the drop point at once, or when a slot
    // frees and this caller's turn comes (callers wait in the order they came). Dropped with the yard.
    void GetTargetPosition(const std::string& orderId,
                           Quorvel::Delegate::OnCallback<Engine::Vector3> onPoint);
    Engine::Vector3 GetRandomInPosition() const;
    Engine::Vector3 GetRandomOutPosition() const;
    std::vector<TruckInfo>& GetTruckInfos() { return m_truckInfos; }
    const std::vector<TruckInfo>& GetTruckInfos() const { return m_truckInfos; }
    // Slots whose order is waiting for a free one.
    size_t WaitingForSlot() const { return m_slotWaiters.size(); }

    // Parks the slot's truck: turns it to the slot's facing, backs it into the parking point at two
    // thirds of the base truck speed, restores its normal speed and calls back. The caller has switched
    // its automatic facing off.
    void CarDown(TruckInfo& truckInfo, Quorvel::Delegate::OnCallback<> onCallback);
    // Puts an empty pooled truck, facing Left, on the parking point of every slot without one.
    void ParkEmptyTrucks(GamePrefabs& prefabs, Engine::Transform* parent);
    // Marks the slot busy and shows its truck loaded.
    void LoadTruck(TruckInfo& truckInfo);
    // The slot's truck drives off to a random exit, where it goes back to the pool; an empty pooled truck
    // comes in from a random entry, parks in the slot, the slot is free and unbound again, the porters
    // waiting for a slot are told, and `onBack` runs.
    void ExchangeTruck(TruckInfo& truckInfo, GamePrefabs& prefabs, Engine::Transform* parent,
                       Quorvel::Delegate::OnCallback<> onBack);
    // Frees and unbinds the slot, then lets the porters waiting for a slot try again in turn.
    void FreeSlot(TruckInfo& truckInfo);

    void SetLevelSkin(int level) override;
    void UpgradeLevelSkin(int level, bool anim) override;

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_truckInfos", m_truckInfos);
        v("m_startPos", m_startPos);
        v("m_endPos", m_endPos);
    }

protected:
    void OnAwake() override;

private:
    struct SlotWaiter {
        std::string orderId;
        Quorvel::Delegate::OnCallback<Engine::Vector3> onPoint;
    };
    TruckInfo* BoundSlot(const std::string& orderId);
    TruckInfo* TargetSlot(const std::string& orderId);
    Engine::Vector3 Local(const std::vector<Engine::Vector2>& points, const char* what) const;

    std::vector<TruckInfo> m_truckInfos;
    std::vector<Engine::Vector2> m_startPos;
    std::vector<Engine::Vector2> m_endPos;
    std::vector<SlotWaiter> m_slotWaiters;
};

}  // namespace Brenlow::Game
