#pragma once

#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "devtools/harness/TestPanel.h"
#include "devtools/harness/Test_Cutting.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/MMEventListener.h"

namespace Brenlow::UI {

// The group of the cutting machines: one item per saved cutting machine, which it hands the machine's
// cutting requests and area events.
class Test_Cuttings : public TestPanel,
                      public MMEventListener<AnimStartEvent>,
                      public MMEventListener<AreaEvent> {
public:
    // Scene data: the items, where new ones go and how wide they are.
    std::vector<Engine::Ref<Test_Cutting>> items;
    Engine::Ref<Engine::Transform> itemRoot;
    float itemWidth = 170.0f;

    InitSlot Slot() const override { return InitSlot::Cuttings; }
    void InitPanel() override { Init(); }

    // One item per saved cutting machine, in the set's order (more items are made when the scene has too
    // few); the items left over are hidden.
    void Init();
    Test_Cutting* ItemOf(const std::string& areaID) const;

    void Awake() override;
    void OnMMEvent(const AnimStartEvent& e) override;
    void OnMMEvent(const AreaEvent& e) override;

private:
    OrderedMap<std::string, Engine::Ref<Test_Cutting>> dic;
};

}  // namespace Brenlow::UI
