/*
 * Supplies what TestHutPanel asks of a concrete hut, here for planters: slot, area kind, title
 * format and record lookup.
 */
#pragma once

#include <string>

#include "devtools/harness/TestHutPanel.h"

namespace Brenlow::UI {

// The planters' hut.
class Test_Planter : public TestHutPanel {
public:
    InitSlot Slot() const override { return InitSlot::Planter; }

protected:
    AreaType Kind() const override { return AreaType::Planter; }
    const char* TitleFormat() const override { return "种植工({0})"; }
    bool FirstHut(std::string& id, int& level) const override;
};

}  // namespace Brenlow::UI
