#pragma once

#include <vector>

#include "devtools/harness/TestPanel.h"
#include "devtools/harness/Test_Cave.h"
#include "engine/core/Transform.h"
#include "events/AnimStartEvent.h"
#include "events/MMEventListener.h"

namespace Brenlow::UI::ForTest {

// The mineral caves of the harness, one item per saved cave from a template; each item hears its own
// cave's requests.
class Test_Caves : public TestPanel, public MMEventListener<AnimStartEvent> {
public:
    Engine::Ref<Engine::Transform> m_Self;  // parent of the items
    Engine::Ref<Test_Cave> m_Item;          // the item template
    std::vector<Engine::Ref<Test_Cave>> _itemList;

    template <class V>
    void Fields(V& v) {
        v("m_Self", m_Self);
        v("m_Item", m_Item);
    }

    void Awake() override;

    // The list below `parent`: a row of items and the hidden item template.
    static Test_Caves* Create(Engine::Transform* parent, float width);

    InitSlot Slot() const override { return InitSlot::Caves; }
    void InitPanel() override { Init(); }

    void Init();
    Test_Cave* GetItem();
    void OnMMEvent(const AnimStartEvent& e) override;
};

}  // namespace Brenlow::UI::ForTest
