/*
 * Checks that a tutorial step is pending until a marker is stored under its own PlayerPrefs key,
 * for both the enum and the integer form of HasTutorial.
 */
#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "support/EngineTest.h"
#include "tutorial/SystemDefine.h"

namespace {

class SystemDefineTest : public TestSupport::EngineTest {};

TEST_F(SystemDefineTest, StepsArePendingUntilTheirMarkerIsStored) {
    EXPECT_TRUE(SystemDefine::HasTutorial(TutorialStep::Tul_3));
    Engine::PlayerPrefs::SetString("TutorialSaveKeyTul_3", "value");
    EXPECT_FALSE(SystemDefine::HasTutorial(TutorialStep::Tul_3));
    EXPECT_TRUE(SystemDefine::HasTutorial(TutorialStep::Tul_22));
    struct Case {
        int id;
        bool stored, want;
    };
    // Id 2 is done through the key Tutorial_002, while 6 and -1 are not pending even with nothing
    // stored.
    const Case cases[] = {
        {0, false, true}, {5, false, true}, {2, true, false}, {6, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        if (c.stored) Engine::PlayerPrefs::SetInt("Tutorial_00" + std::to_string(c.id), 1);
        EXPECT_EQ(SystemDefine::HasTutorial(c.id), c.want) << c.id;
    }
    EXPECT_EQ(ToString(TutorialStep::Tul_6), "Tul_6");
}

}  // namespace
