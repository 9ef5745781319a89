#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "scene/BaseVarRes.h"

namespace Brenlow::Game {

class Truck;

// A parking slot of a truck yard.
struct TruckInfo {
    Truck* truck = nullptr;    // the parked delivery truck, if any
    bool isFree = true;        // free for another order
    std::string orderID;       // the order the slot is bound to; empty when unbound
    Engine::Vector2 position;  // the stand point, in the yard's local space
};

// The truck yard where sold goods are loaded: its parking slots, each bound to one order at a time.
class TransportArea : public BaseVarRes {
public:
    std::string GetResName() const override { return "TransportArea"; }

    // Where goods for the order are put down: at the slot bound to it, else at the first free slot (now
    // bound to it), else at slot 0; the yard's own position when it has no slots.
    Engine::Vector3 GetTargetPosition(const std::string& orderID);
    // The slot bound to the order, else the first free slot (now bound to it), else none.
    TruckInfo* GetTruck(const std::string& orderID);
    const std::vector<TruckInfo>& parkingSlots() const { return m_truckInfos; }
    int ParkingCount() const { return static_cast<int>(m_truckInfos.size()); }

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_parkPos", m_parkPos);
    }

protected:
    void OnAwake() override;

private:
    std::vector<Engine::Vector2> m_parkPos;
    std::vector<TruckInfo> m_truckInfos;
};

}  // namespace Brenlow::Game
