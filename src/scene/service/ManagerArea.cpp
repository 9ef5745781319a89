/*
 * Answers where a manager stands and which figure belongs to an id. OnAwake stamps the hall's key
 * on the floor places, lookups then go by id text over the five slot lists, and the figures are
 * kept in a separate map that starts empty.
 */
#include "scene/service/ManagerArea.h"

#include "config/GameKey.h"
#include "scene/actors/AreaManager.h"

namespace Brenlow::Game {

void ManagerArea::OnAwake() {
    BaseVarRes::OnAwake();
    // Set before the loop, because InItManagerInfo copies this key into the rects as their area
    // id.
    m_key = GameKey::MANAGER_AREA;
    for (const auto* list : {&m_lumbers, &m_planters, &m_porters, &m_peels, &m_cuts}) InItManagerInfo(*list);
}

void ManagerArea::InItManagerInfo(const std::vector<ManagerInfo>& slots) {
    for (const ManagerInfo& slot : slots) {
        ManagerRect* rect = slot.m_managerRect.Get();
        if (!rect) continue;
        rect->key(slot.id);
        rect->areaId(m_key);
    }
}

// Where ids repeat, as "0" may, the first slot in this search order is returned. The pointer leads
// into the hall's own list.
const ManagerInfo* ManagerArea::GetManagerInfo(const std::string& id) const {
    for (const auto* list : {&m_lumbers, &m_planters, &m_peels, &m_cuts, &m_porters})
        for (const ManagerInfo& slot : *list)
            if (slot.id == id) return &slot;
    return nullptr;
}

std::vector<const ManagerInfo*> ManagerArea::AllSlots() const {
    std::vector<const ManagerInfo*> out;
    for (const auto* list : {&m_lumbers, &m_planters, &m_porters, &m_peels, &m_cuts})
        for (const ManagerInfo& slot : *list) out.push_back(&slot);
    return out;
}

Engine::Vector3 ManagerArea::GetManagerWorldPos(const std::string& id) const {
    const ManagerInfo* slot = GetManagerInfo(id);
    // A slot without a standing point is treated like a missing slot.
    const Engine::Transform* target = slot ? slot->m_target.Get() : nullptr;
    return target ? GetWorldPos(transform(), target) : transform()->position();
}

Engine::Vector3 ManagerArea::GetWorldPos(const Engine::Transform* parent, const Engine::Transform* target) {
    const Engine::Vector3 local = target->localPosition();
    return GetWorldPos(parent, Engine::Vector2{local.x, local.y});
}

Engine::Vector3 ManagerArea::GetWorldPos(const Engine::Transform* parent, Engine::Vector2 offset) {
    // The offset is turned as a vector, which leaves out the parent's position, so that is added
    // here.
    return parent->position() + parent->TransformVector({offset.x, offset.y, 0.0f});
}

AreaManager* ManagerArea::GetAreaManager(const std::string& id) const {
    auto it = m_areaManagers.find(id);
    return it == m_areaManagers.end() ? nullptr : it->second.Get();
}

void ManagerArea::AddAreaManager(const std::string& id, AreaManager* manager) {
    m_areaManagers[id] = Engine::Ref<AreaManager>(manager);
}

}  // namespace Brenlow::Game
