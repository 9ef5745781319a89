#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "devtools/harness/TestPanel.h"
#include "devtools/harness/Test_Porter.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "events/MMEventListener.h"

namespace Brenlow::UI {

// The harness's porter areas: one Test_Porter per saved route, in save order. Porter requests go to the
// route's panel; any area event of a route sets its panel up again from the current record.
class Test_Porters : public TestPanel,
                     public MMEventListener<AnimStartEvent>,
                     public MMEventListener<AreaEvent> {
public:
    std::vector<Engine::Ref<Test_Porter>> porters;
    std::unordered_map<std::string, Engine::Ref<Test_Porter>> dic;

    template <class V>
    void Fields(V& v) {
        v("porters", porters);
    }

    // The group below `parent`: `count` porter panels in a row.
    static Test_Porters* Create(Engine::Transform* parent, int count);

    InitSlot Slot() const override { return InitSlot::Porters; }
    void InitPanel() override { Init(); }

    void Init();
    void OnMMEvent(const AnimStartEvent& e) override;
    void OnMMEvent(const AreaEvent& e) override;

private:
    // The n-th panel; a copy of the first one when the scene gave fewer.
    Test_Porter* PanelAt(size_t n);
};

}  // namespace Brenlow::UI
