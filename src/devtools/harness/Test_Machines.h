#pragma once

#include <string>
#include <vector>

#include "devtools/harness/TestPanel.h"
#include "devtools/harness/Test_Machine.h"

namespace Brenlow::UI {

// The group of the machine slots. The harness start leaves it as the scene made it: nothing initialises
// it.
class Test_Machines : public TestPanel {
public:
    // Scene data.
    std::vector<Engine::Ref<Test_Machine>> machines;

    InitSlot Slot() const override { return InitSlot::None; }
    void InitPanel() override {}

    // Slot i shows the area id i, for as many slots as both have.
    void Init(const std::vector<std::string>& ids);
};

}  // namespace Brenlow::UI
