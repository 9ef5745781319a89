#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "events/MMEventListener.h"
#include "events/TutorialEvent.h"
#include "events/TutorialOperate.h"
#include "game/GameManager.h"
#include "save/ManagerDetailInfo.h"
#include "sim/EventHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "support/TutorialStepsOn.h"
#include "support/WindowKit.h"
#include "tutorial/SystemDefine.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/UIOutManager.h"
#include "ui/hud/MenuBubbleTip.h"
#include "ui/hud/MenuRedDot.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/meta/UIExtensionWindow.h"

using namespace Brenlow::UI;

namespace {

// Steps over the real HUD and windows on the standard layout, each started as the scheduler starts it.
// No scene runs: nothing answers the operations the steps raise unless a test stands in for it.
class StepFaultsTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        // Only the step under test is to do (Start), so the scheduler opens no other one.
        for (int i = 1; i <= static_cast<int>(TutorialStep::Tul_22); ++i)
            SystemDefine::WriteTutorial(static_cast<TutorialStep>(i));
        GameManager::I()->Initialize(TestSupport::StandardLayout::Build());
        ASSERT_TRUE(GameManager::I()->InitializeOver());
        kit = std::make_unique<TestSupport::WindowKit>();
        UIOutManager::I()->ShowMenu();
        for (int i = 0; i < 10 && kit->manager().IsLoading(); ++i) kit->Step();
        kit->Step();
        hud = kit->manager().GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu);
        ASSERT_NE(hud, nullptr);
    }
    void TearDown() override {
        kit.reset();
        SimTest::TearDown();
    }
    void Start(TutorialStep step) {
        Engine::PlayerPrefs::DeleteKey(SystemDefine::TutorialSaveKey + ToString(step));
        ASSERT_TRUE(UIOutManager::I()->StartTutorialFromWindow(step));
        kit->Step(3);
    }
    UITutorialWindow* Overlay() const {
        UITutorialWindow* overlay = GameManager::I()->TutorialWindow();
        return overlay && overlay->OnShow() ? overlay : nullptr;
    }
    // The button the invisible guard lets touches through to, if the guard is up.
    const Engine::UI::RectTransform* Pointed() const {
        UITutorialWindow* overlay = Overlay();
        HollowOutImage* hallow = overlay ? overlay->m_Hallow.Get() : nullptr;
        return hallow && hallow->gameObject()->activeSelf() ? hallow->targetRect.Get() : nullptr;
    }
    static const Engine::UI::RectTransform* RectOf(Engine::UI::Button* b) {
        return dynamic_cast<const Engine::UI::RectTransform*>(b->transform());
    }
    void TapButton(Engine::UI::Button* b) {
        const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*b->gameObject());
        kit->Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }
    // Clicks through the dialog shown now: each text after the slide-in, then the slide-out.
    void ReadDialog(int texts) {
        for (int i = 0; i < texts; ++i) {
            kit->Wait(0.6f);
            Overlay()->DialogBtnOnClick();
        }
        kit->Wait(0.8f);
    }
    // A click on the HUD button that the window throttle refuses, then one it lets through: the step points
    // at the button again once the window has not come, and goes on when it does.
    void ThrottledHudClickIsPointedAtAgain(TutorialStep step, Engine::UI::Button* button, WindowID window) {
        Start(step);
        ASSERT_EQ(Pointed(), RectOf(button));
        ASSERT_TRUE(GameManager::I()->CanEnterWindow());  // an opening just now: the next is refused
        TapButton(button);
        kit->Step(3);
        EXPECT_FALSE(kit->manager().IsWindowShown(window));
        EXPECT_EQ(Pointed(), nullptr) << "the hand leaves the button at the click";
        kit->Wait(1.6f);
        EXPECT_EQ(Pointed(), RectOf(button)) << "no window came: the hand is back on the button";
        AdvanceSeconds(1);
        TapButton(button);
        for (int i = 0; i < 10 && !kit->manager().IsWindowShown(window); ++i) kit->Step();
        kit->Step(2);
        EXPECT_TRUE(kit->manager().IsWindowShown(window));
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_TRUE(GameManager::I()->ForbidEnterWindow()) << "the window is up: openings are banned again";
    }

    TestSupport::TutorialStepsOn steps;
    std::unique_ptr<TestSupport::WindowKit> kit;
    UIMenuWindow* hud = nullptr;
};

TEST_F(StepFaultsTest, TheTaskGuidePointsAtTheTaskButtonAgainWhenItsWindowWasRefused) {
    ThrottledHudClickIsPointedAtAgain(TutorialStep::Tul_14, hud->GetTaskBtn(), WindowID::WindowID_Task);
}

TEST_F(StepFaultsTest, AnExpansionTheThrottleRefusedLeavesWindowsFreeToOpen) {
    ThrottledHudClickIsPointedAtAgain(TutorialStep::Tul_15, hud->GetExtensionBtn(),
                                      WindowID::WindowID_Extension);
    EXPECT_FALSE(SystemDefine::HasTutorial(TutorialStep::Tul_15)) << "done at the HUD button's click";
    ReadDialog(2);
    auto* expansion = kit->manager().GetGameWindowScript<UIExtensionWindow>(WindowID::WindowID_Extension);
    ASSERT_NE(expansion, nullptr);
    ASSERT_EQ(Pointed(), RectOf(expansion->GetConfirmBtn()));
    // The confirm click comes within the click throttle of the last one: nothing expands.
    ASSERT_TRUE(GameManager::I()->CanClickBtn());
    expansion->GetConfirmBtn()->onClick().Invoke();
    kit->Step(3);
    EXPECT_EQ(PlayerHelper::GetProgressionLevel(), 1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(GameManager::I()->ForbidEnterWindow()) << "no map switch comes to lift the ban";
}

TEST_F(StepFaultsTest, ABubbleThatEndsWithoutTheGuidedTapEndsTheBubbleStep) {
    save().PeelingInfo_Save()->front().second.level = 1;  // built: its worker may get the bubble
    EventHelper::CreateTulBubbleEvent();
    ASSERT_FALSE(save().EventDetailInfo_Save()->empty());
    Start(TutorialStep::Tul_18);
    MenuBubbleTip* tip = hud->gameObject()->GetComponent<MenuRedDot>()->GetMenuBubbleTip();
    ASSERT_NE(tip, nullptr);
    ASSERT_EQ(Pointed(), RectOf(tip->GetBtn()));
    tip->GetBtn()->onClick().Invoke();
    kit->Step(3);
    ProfitManager* profit = ProfitManager::I();
    EXPECT_TRUE(profit->forceEnter) << "the bubble may advance under a window while the step waits";
    EXPECT_TRUE(SystemDefine::HasTutorial(TutorialStep::Tul_18));

    // The bubble goes without the tap on it, so no report comes: the empty event list ends the wait.
    save().EventDetailInfo_Save()->clear();
    kit->Step(2);
    EXPECT_FALSE(SystemDefine::HasTutorial(TutorialStep::Tul_18));
    EXPECT_FALSE(profit->forceEnter);
    ReadDialog(2);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(GameManager::I()->ForbidEnterWindow());

    // An overlay that goes while the step waits for the bubble takes the flag with it.
    EventHelper::CreateTulBubbleEvent();
    Start(TutorialStep::Tul_18);
    tip->GetBtn()->onClick().Invoke();
    kit->Step(3);
    ASSERT_TRUE(profit->forceEnter);
    Overlay()->DestoryWindow();
    kit->Step(2);
    EXPECT_FALSE(profit->forceEnter);
}

// What the scene answers to the manager step when the hired manager has no figure in the hall: the
// report at once, with nothing to point at.
class NoManagerFigure : public MMEventListener<TutorialEvent> {
public:
    NoManagerFigure() { MMEventManager::AddListener<TutorialEvent>(this); }
    ~NoManagerFigure() override { MMEventManager::RemoveListener<TutorialEvent>(this); }
    void OnMMEvent(const TutorialEvent& e) override {
        if (e.operateID == TutorialOperate::Opt_T20) UIOutManager::I()->ChangeGameActionState(true);
    }
};

TEST_F(StepFaultsTest, TheManagerStepWithoutAHiredManagerEndsDoneWithTheFilterCleared) {
    PlayerHelper::ProgressionLevelUp(1);
    ASSERT_TRUE(save().ManagerInfo_Save()->empty());
    UIOutManager::I()->TarAreaDic[AreaType::Manager] = "managerArea_01";
    Start(TutorialStep::Tul_20);
    kit->Step(2);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(SystemDefine::HasTutorial(TutorialStep::Tul_20));
    EXPECT_TRUE(UIOutManager::I()->TarAreaDic.empty()) << "no entry is left to refuse every other window";
    EXPECT_FALSE(GameManager::I()->ForbidEnterWindow());
}

TEST_F(StepFaultsTest, AManagerWithoutAFigureHasItsWindowOpenedForTheStep) {
    PlayerHelper::ProgressionLevelUp(1);
    ManagerDetailInfo hired;
    hired.ID = 510001;
    save().ManagerInfo_Save()->push_back(hired);
    NoManagerFigure scene;
    Start(TutorialStep::Tul_20);
    ReadDialog(1);  // "tutorial_gacha_02"
    for (int i = 0; i < 15 && !kit->manager().IsWindowShown(WindowID::WindowID_Manager); ++i) kit->Step();
    kit->Wait(1.0f);
    EXPECT_TRUE(kit->manager().IsWindowShown(WindowID::WindowID_Manager));
    EXPECT_FALSE(UIOutManager::I()->TarAreaDic.contains(AreaType::Manager)) << "the opening took the entry";
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->m_TipDialog2->gameObject()->activeSelf()) << "the panel is shown with its tip";
}

}  // namespace
