#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "scene/BaseVarRes.h"
#include "scene/service/ManagerRect.h"

namespace Brenlow::Game {

class AreaManager;

// One slot of the manager hall: where its manager stands, the tappable place on the floor, and the
// patrol path, as offsets in the standing point's own frame.
struct ManagerInfo {
    std::string id;  // the manager id in decimal text, or "0" for a slot kept for later
    Engine::Ref<Engine::Transform> m_target;
    Engine::Ref<ManagerRect> m_managerRect;
    bool m_isPatrol = false;
    // At the path's end, walk back along it instead of going straight back to its first point.
    bool m_isBacktrack = false;
    std::vector<Engine::Vector2> m_paths;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("m_target", m_target);
        v("m_managerRect", m_managerRect);
        v("m_isPatrol", m_isPatrol);
        v("m_isBacktrack", m_isBacktrack);
        v("m_paths", m_paths);
    }
};

// The manager hall: one slot per manager the game can hire, in five lists by the kind of area served,
// and the figures placed there by manager id. Figures are only ever added.
class ManagerArea : public BaseVarRes {
public:
    std::string GetResName() const override { return "ManagerArea"; }
    void OnAwake() override;

    // The slot of a manager id (exact text), searched lumbers, planters, peels, cuts, then porters.
    const ManagerInfo* GetManagerInfo(const std::string& id) const;
    // The world position of the slot's standing point; the hall's own position without such a slot.
    Engine::Vector3 GetManagerWorldPos(const std::string& id) const;
    // The point of target's local position (z dropped) read in parent's frame.
    static Engine::Vector3 GetWorldPos(const Engine::Transform* parent, const Engine::Transform* target);
    // The point (x, y, 0) of parent's frame, in the world.
    static Engine::Vector3 GetWorldPos(const Engine::Transform* parent, Engine::Vector2 offset);

    AreaManager* GetAreaManager(const std::string& id) const;
    // Registers a figure; the caller checks first that none stands under the id.
    void AddAreaManager(const std::string& id, AreaManager* manager);
    const std::map<std::string, Engine::Ref<AreaManager>>& areaManagers() const { return m_areaManagers; }
    // Every slot, in the order the hall was set up.
    std::vector<const ManagerInfo*> AllSlots() const;

    template <class V>
    void Fields(V& v) {
        BaseVarRes::Fields(v);
        v("m_lumbers", m_lumbers);
        v("m_planters", m_planters);
        v("m_porters", m_porters);
        v("m_peels", m_peels);
        v("m_cuts", m_cuts);
    }

private:
    void InItManagerInfo(const std::vector<ManagerInfo>& slots);

    std::vector<ManagerInfo> m_lumbers;
    std::vector<ManagerInfo> m_planters;
    std::vector<ManagerInfo> m_porters;
    std::vector<ManagerInfo> m_peels;
    std::vector<ManagerInfo> m_cuts;
    std::map<std::string, Engine::Ref<AreaManager>> m_areaManagers;
};

}  // namespace Brenlow::Game
