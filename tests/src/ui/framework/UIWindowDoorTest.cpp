#include <gtest/gtest.h>

#include "sim/NullWindowDoor.h"
#include "sim/WindowDoor.h"
#include "support/EngineTest.h"
#include "ui/framework/UIWindowDoor.h"

namespace {

using namespace Brenlow::UI;

class UIWindowDoorTest : public TestSupport::EngineTest {};

// The door the rules hold: the game's windows unless a test puts another in, and again once the runtime
// that had it ends.
TEST_F(UIWindowDoorTest, TheGameWindowsUnlessAnotherIsPutIn) {
    EXPECT_NE(dynamic_cast<UIWindowDoor*>(&WindowDoor::I()), nullptr);
    NullWindowDoor door;
    WindowDoor::Use(&door);
    EXPECT_EQ(&WindowDoor::I(), &door);
    WindowDoor::Use(nullptr);
    EXPECT_NE(dynamic_cast<UIWindowDoor*>(&WindowDoor::I()), nullptr);

    WindowDoor::Use(&door);
    runtime.reset();  // a test that forgot to take its door out
    EXPECT_NE(dynamic_cast<UIWindowDoor*>(&WindowDoor::I()), nullptr);
}

}  // namespace
