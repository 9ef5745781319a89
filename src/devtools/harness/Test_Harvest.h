/*
 * Fits the shared TestHutPanel to one area type purely through overrides: init slot, area kind,
 * title format and hut lookup, with no state added.
 */
#pragma once

#include <string>

#include "devtools/harness/TestHutPanel.h"

namespace Brenlow::UI {

// The lumberjacks' hut.
class Test_Harvest : public TestHutPanel {
public:
    InitSlot Slot() const override { return InitSlot::Harvest; }

protected:
    AreaType Kind() const override { return AreaType::Harvest; }
    const char* TitleFormat() const override { return "伐木工({0})"; }
    bool FirstHut(std::string& id, int& level) const override;
};

}  // namespace Brenlow::UI
