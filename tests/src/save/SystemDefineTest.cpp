/*
 * Covers which tutorial steps are still to do and how they are marked done. A step is pending
 * while PlayerPrefs has no marker for it, and there are two families of keys: one built from the
 * step's name and one from a plain number. WriteTutorial stores the named marker that HasTutorial
 * and HasAnyTutorial then look for.
 */
#include <gtest/gtest.h>

#include "core/Debuger.h"
#include "engine/io/PlayerPrefs.h"
#include "save/SystemDefine.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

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
    // Numbers 0 and 5 are pending without a marker and 2 is done once its marker is stored. For 6
    // and -1 the answer is false with nothing stored, because they are outside the numbered steps.
    const Case cases[] = {
        {0, false, true}, {5, false, true}, {2, true, false}, {6, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        if (c.stored) Engine::PlayerPrefs::SetInt("Tutorial_00" + std::to_string(c.id), 1);
        EXPECT_EQ(SystemDefine::HasTutorial(c.id), c.want) << c.id;
    }
    EXPECT_EQ(ToString(TutorialStep::Tul_6), "Tul_6");
}

}  // namespace

namespace {

TEST_F(SystemDefineTest, WritingMarksDoneAndLogsEachTime) {
    TestSupport::LogCapture log;
    Debuger::EnableDebugLog(true);
    SystemDefine::WriteTutorial(TutorialStep::Tul_3);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("TutorialSaveKeyTul_3"), "value");
    EXPECT_FALSE(SystemDefine::HasTutorial(TutorialStep::Tul_3));
    // Writing a step that is already done leaves it done but logs again, hence the two lines
    // counted below.
    SystemDefine::WriteTutorial(TutorialStep::Tul_3);
    EXPECT_FALSE(SystemDefine::HasTutorial(TutorialStep::Tul_3));
    int lines = 0;
    for (const auto& e : log.Entries())
        if (e.text.find("教程 id=Tul_3的教程完成了!") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 2);
}

TEST_F(SystemDefineTest, AnyStepPendingKeepsTheTutorialAlive) {
    EXPECT_TRUE(SystemDefine::HasAnyTutorial());
    EXPECT_EQ(SystemDefine::GetTutorialStr(3), "Tutorial_003");
    EXPECT_EQ(SystemDefine::GetTutorialStr(6), "");
    // None is written by itself because the loop starts at 1. No numbered step is written here, so
    // the last check also shows that those do not keep the tutorial alive.
    SystemDefine::WriteTutorial(TutorialStep::None);
    for (int i = 1; i < static_cast<int>(TutorialStep::Tul_22); ++i)
        SystemDefine::WriteTutorial(static_cast<TutorialStep>(i));
    EXPECT_TRUE(SystemDefine::HasAnyTutorial()) << "Tul_22 is still to do";
    SystemDefine::WriteTutorial(TutorialStep::Tul_22);
    EXPECT_FALSE(SystemDefine::HasAnyTutorial());
}

}  // namespace
