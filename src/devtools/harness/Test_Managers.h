#pragma once

#include <vector>

#include "devtools/harness/TestPanel.h"
#include "devtools/harness/Test_Manager.h"
#include "engine/core/Transform.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"

namespace Brenlow::UI {

// The hired managers of the harness, one item each from a template; a manager's Show request adds one.
// Items are only ever added.
class Test_Managers : public TestPanel, public MMEventListener<AnimStartEvent> {
public:
    Engine::Ref<Engine::Transform> m_Self;  // parent of the items
    Engine::Ref<Test_Manager> m_Item;       // the item template
    std::vector<Engine::Ref<Test_Manager>> _itemList;

    template <class V>
    void Fields(V& v) {
        v("m_Self", m_Self);
        v("m_Item", m_Item);
    }

    void Awake() override;

    // The list below `parent`: a heading, the items' grid and the hidden item template.
    static Test_Managers* Create(Engine::Transform* parent, float width, float height);

    InitSlot Slot() const override { return InitSlot::Managers; }
    void InitPanel() override { Init(); }

    void Init();
    Test_Manager* GetItem();
    void ShowItem(int managerID);
    void OnMMEvent(const AnimStartEvent& e) override;
};

}  // namespace Brenlow::UI
