#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "devtools/harness/TestPanel.h"
#include "devtools/harness/Test_Storage.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/MMEventListener.h"

namespace Brenlow::UI {

// The harness's storage areas: one Test_Storage per saved storage, in save order. Storage requests go to
// the area's panel; an unlock sets the panel up again.
class Test_Storages : public TestPanel,
                      public MMEventListener<AnimStartEvent>,
                      public MMEventListener<AreaEvent> {
public:
    std::vector<Engine::Ref<Test_Storage>> storages;
    std::unordered_map<std::string, Engine::Ref<Test_Storage>> dic;

    template <class V>
    void Fields(V& v) {
        v("storages", storages);
    }

    // The group below `parent`: `count` storage panels, seven to a row.
    static Test_Storages* Create(Engine::Transform* parent, int count);

    InitSlot Slot() const override { return InitSlot::Storages; }
    void InitPanel() override { Init(); }

    void Init();
    void OnMMEvent(const AnimStartEvent& e) override;
    void OnMMEvent(const AreaEvent& e) override;

private:
    // The n-th panel; a copy of the first one when the scene gave fewer.
    Test_Storage* PanelAt(size_t n);
};

}  // namespace Brenlow::UI
