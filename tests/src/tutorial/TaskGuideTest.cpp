#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "game/GameManager.h"
#include "save/SaveInfoManager.h"
#include "save/SystemDefine.h"
#include "support/GamePlayer.h"
#include "support/GameRun.h"
#include "support/TutorialStepsOn.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/meta/TaskItem.h"
#include "ui/meta/UITaskWindow.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::GamePlayer;

// The task window's guide on the real first map, played with taps as a player makes them, with the
// first two tasks finished.
class TaskGuide : public TestSupport::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    // The two top tasks finished and the guide's step started as the scheduler starts it.
    void Arm() {
        auto& tasks = SaveInfoManager::I()->TaskInfo_Save()->infos;
        ASSERT_GE(tasks.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            tasks[i].curNum = tasks[i].tarNum;
            tasks[i].state = TaskState::Complete;
        }
        Engine::PlayerPrefs::DeleteKey(SystemDefine::TutorialSaveKey + ToString(TutorialStep::Tul_14));
        ASSERT_TRUE(UIOutManager::I()->StartTutorialFromWindow(TutorialStep::Tul_14))
            << "a step runs already";
        Run(1.0f);
    }
    static UITutorialWindow* Overlay() { return GameManager::I()->TutorialWindow(); }
    static UITaskWindow* Tasks() {
        return UIManager::I()->GetGameWindowScript<UITaskWindow>(WindowID::WindowID_Task);
    }
    static int Finished() {
        int n = 0;
        for (const TaskInfo& t : SaveInfoManager::I()->TaskInfo_Save()->infos)
            if (t.state == TaskState::Complete) ++n;
        return n;
    }
    // Up to the list shown under its frame: the task window opened from the HUD, the dialog read and the
    // first reward taken where the hand points.
    void ToTheList() {
        ASSERT_TRUE(player.TapButton(WindowID::WindowID_Menu, "TaskBtn"));
        ASSERT_TRUE(player.WaitFor(WindowID::WindowID_Task));
        player.Wait(1.5f);
        ASSERT_NE(Overlay(), nullptr);
        player.Tap(*Overlay()->m_DialogBtn->gameObject());
        player.Wait(1.5f);
        ASSERT_NE(Tasks(), nullptr);
        TaskItem* top = Tasks()->GetTaskItemForTutorial();
        ASSERT_NE(top, nullptr);
        ASSERT_TRUE(GamePlayer::Visible(*top->GetConfirmBtn()->gameObject()));
        player.Tap(*top->GetConfirmBtn()->gameObject());
        ASSERT_EQ(Finished(), 1) << "the first reward was not taken";
    }
    TestSupport::TutorialStepsOn steps;
    GamePlayer player{[this] { Frame(); }};
};

// Once the frame has closed in on the list, the next finished task's "Receive Rewards" answers the first
// tap, whether it comes while the tip is read or as the press that goes on; the step then goes on.
TEST_F(TaskGuide, TheNextRewardAnswersItsFirstTapWhileTheListIsShown) {
    for (float after : {0.6f, 2.4f}) {
        SCOPED_TRACE(after);
        ASSERT_NO_FATAL_FAILURE(Arm());
        ASSERT_NO_FATAL_FAILURE(ToTheList());
        player.Wait(after);
        TaskItem* next = Tasks()->GetTaskItemForTutorial();
        ASSERT_NE(next, nullptr);
        ASSERT_TRUE(Overlay()->m_Hallow->gameObject()->activeSelf()) << "the list is shown under its frame";
        EXPECT_TRUE(GamePlayer::Visible(*next->GetConfirmBtn()->gameObject()));
        player.Tap(*next->GetConfirmBtn()->gameObject());
        player.Wait(0.5f);
        EXPECT_EQ(Finished(), 0) << "the tap on the second reward did nothing";
        if (after < 2.0f) {
            player.Wait(2.0f);
            player.Tap(*Tasks()->GetTaskItemForTutorial()->GetConfirmBtn()->gameObject());  // goes on
            player.Wait(0.5f);
        }
        EXPECT_FALSE(Overlay()->m_Hallow->gameObject()->activeSelf() &&
                     Overlay()->m_TipDialog2->gameObject()->activeSelf())
            << "the list's tip stayed";
        // The step and its overlay ended and the windows closed for the next case.
        if (UITutorialWindow* overlay = Overlay()) overlay->DestoryWindow();
        UIManager::I()->HideAllShownWindow(false);
        Run(1.0f);
    }
}

}  // namespace
