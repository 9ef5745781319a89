#include "scene/TransportArea.h"

#include "engine/core/Transform.h"

namespace Brenlow::Game {

void TransportArea::OnAwake() {
    BaseVarRes::OnAwake();
    m_truckInfos.clear();
    for (Engine::Vector2 p : m_parkPos) m_truckInfos.push_back(TruckInfo{nullptr, true, {}, p});
}

TruckInfo* TransportArea::GetTruck(const std::string& orderID) {
    for (TruckInfo& slot : m_truckInfos)
        if (!slot.orderID.empty() && slot.orderID == orderID) return &slot;
    for (TruckInfo& slot : m_truckInfos)
        if (slot.isFree && slot.orderID.empty()) {
            slot.orderID = orderID;
            return &slot;
        }
    return nullptr;
}

Engine::Vector3 TransportArea::GetTargetPosition(const std::string& orderID) {
    if (m_truckInfos.empty()) return transform()->position();
    const TruckInfo* slot = GetTruck(orderID);
    if (!slot) slot = &m_truckInfos.front();
    return transform()->TransformPoint({slot->position.x, slot->position.y, 0});
}

}  // namespace Brenlow::Game
