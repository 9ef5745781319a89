#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "scene/BaseRes.h"

namespace Brenlow::Game {

// The tappable floor place of one hall slot: its key is the slot's manager id ("0" for a slot kept for a
// manager not in the game yet), and it shows a decoration while no figure stands there.
class ManagerRect : public BaseRes {
public:
    std::string GetResName() const override { return "ManagerRect"; }
    void OnAwake() override { AddClickTouch(); }

    bool IsShowManager() const { return m_isShowManager; }
    // Marks the slot occupied or free; the decoration shows exactly while it is free.
    void SetManagerState(bool isShow);
    const std::string& areaId() const { return m_areaId; }
    void areaId(const std::string& value) { m_areaId = value; }
    Engine::GameObject* adornObj() const { return m_adornObj.Get(); }

    template <class V>
    void Fields(V& v) {
        BaseRes::Fields(v);
        v("m_adornObj", m_adornObj);
    }

private:
    Engine::Ref<Engine::GameObject> m_adornObj;
    bool m_isShowManager = false;
    std::string m_areaId;
};

}  // namespace Brenlow::Game
