#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "TutorialFixture.h"
#include "core/BigNum.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "events/MMEventListener.h"
#include "events/TutorialEvent.h"
#include "events/TutorialOperate.h"
#include "events/window/ManagerGachaWindowContextData.h"
#include "game/GameManager.h"
#include "save/ManagerDetailInfo.h"
#include "save/SystemDefine.h"
#include "sim/EventHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "support/TutorialStepsOn.h"
#include "support/WindowKit.h"
#include "tutorial/MineTrainSteps.h"
#include "tutorial/UITutorialWindow.h"
#include "ui/framework/BaseAreaContextData.h"
#include "ui/framework/UIOutManager.h"
#include "ui/hud/MenuBubbleTip.h"
#include "ui/hud/MenuRedDot.h"
#include "ui/hud/UIMenuWindow.h"
#include "ui/meta/UIExtensionWindow.h"
#include "ui/meta/UIMangerGachaWindow.h"
#include "ui/meta/UIShopWindow.h"
#include "ui/production/UIMineralCaveWindow.h"

using namespace Brenlow::UI;

namespace {

// Steps over the real HUD and windows on the standard layout, each started as the scheduler starts it.
// No scene runs: nothing answers the operations the steps raise unless a test stands in for it.
class StepFaultsTest : public TutorialTest::HudTutorialTest {
protected:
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
        EXPECT_FALSE(GameManager::I()->IsInTutorial) << "the HUD button acts only outside a tutorial";
        ASSERT_TRUE(GameManager::I()->CanEnterWindow());  // an opening just now: the next is refused
        TapButton(button);
        kit->Step(3);
        EXPECT_FALSE(kit->manager().IsWindowShown(window));
        EXPECT_EQ(Pointed(), nullptr) << "the hand leaves the button at the click";
        EXPECT_TRUE(GameManager::I()->IsInTutorial) << "the click was taken: the tutorial holds again";
        kit->Wait(1.6f);
        EXPECT_EQ(Pointed(), RectOf(button)) << "no window came: the hand is back on the button";
        EXPECT_FALSE(GameManager::I()->IsInTutorial);
        AdvanceSeconds(1);
        TapButton(button);
        for (int i = 0; i < 10 && !kit->manager().IsWindowShown(window); ++i) kit->Step();
        kit->Step(2);
        EXPECT_TRUE(kit->manager().IsWindowShown(window));
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_TRUE(GameManager::I()->ForbidEnterWindow()) << "the window is up: openings are banned again";
        EXPECT_TRUE(GameManager::I()->IsInTutorial);
    }

    // Whether each of the HUD's touch groups takes touches.
    std::vector<bool> HudTouches() const {
        std::vector<Engine::UI::CanvasGroup*> groups;
        hud->gameObject()->GetComponentsInChildren(groups, true);
        std::vector<bool> on;
        for (const Engine::UI::CanvasGroup* g : groups) on.push_back(g->blocksRaycasts());
        return on;
    }
    template <class T>
    T* ShownWindow(WindowID id, float seconds = 2.0f) {
        for (float t = 0; t < seconds && !kit->manager().IsWindowShown(id); t += 0.1f) kit->Wait(0.1f);
        return kit->manager().GetGameWindowScript<T>(id);
    }

    TestSupport::TutorialStepsOn steps;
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

// The shop's draw step from a closed shop: the hand on the HUD's shop button, whose own action refuses
// during a tutorial, so the step's listener opens the shop. That listener goes with the step: a later
// click on the long-lived HUD button during another step opens nothing past the HUD's refusal.
TEST_F(StepFaultsTest, TheShopStepOpensTheShopThroughItsOwnListenerAndTakesItAwayAtItsEnd) {
    PlayerHelper::ProgressionLevelUp(1);
    Start(TutorialStep::Tul_19);
    ASSERT_EQ(Pointed(), RectOf(hud->GetShopBtn()));
    AdvanceSeconds(1);
    TapButton(hud->GetShopBtn());
    auto* shop = ShownWindow<UIShopWindow>(WindowID::WindowID_Shop);
    ASSERT_NE(shop, nullptr) << "opened by the step, not by the HUD";
    kit->Step(3);
    ASSERT_EQ(Pointed(), RectOf(shop->GetFreeGachaBtn())) << "the guard goes over the free box";
    ReadDialog(1);  // "tutorial_gacha_01"
    EXPECT_TRUE(SystemDefine::HasTutorial(TutorialStep::Tul_19)) << "done at the draw, not before";
    shop->GetFreeGachaBtn()->onClick().Invoke();
    kit->Step(3);
    EXPECT_FALSE(SystemDefine::HasTutorial(TutorialStep::Tul_19));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(GameManager::I()->ForbidEnterWindow());

    kit->manager().HideAllShownWindow(false);
    kit->Wait(1.0f);
    ASSERT_FALSE(kit->manager().IsWindowShown(WindowID::WindowID_Shop));
    Start(TutorialStep::Tul_14);  // another step on the HUD, with window openings allowed
    GameManager::I()->IsInTutorial = true;
    GameManager::I()->ForbidEnterWindow(false);
    AdvanceSeconds(1);
    hud->GetShopBtn()->onClick().Invoke();
    kit->Wait(1.0f);
    EXPECT_FALSE(kit->manager().IsWindowShown(WindowID::WindowID_Shop))
        << "no listener of the shop step is left";
}

// The shop that opens with its draw step to do starts the step itself, which then points straight at
// the free box; a shop that opens while a step runs starts nothing.
TEST_F(StepFaultsTest, TheShopStartsItsDrawStepOnlyWhenNoStepRuns) {
    PlayerHelper::ProgressionLevelUp(1);
    Engine::PlayerPrefs::DeleteKey(SystemDefine::TutorialSaveKey + ToString(TutorialStep::Tul_19));
    kit->manager().ShowWindow(WindowID::WindowID_Shop);
    auto* shop = ShownWindow<UIShopWindow>(WindowID::WindowID_Shop);
    ASSERT_NE(shop, nullptr);
    kit->Step(3);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(Overlay()->RunningStep(), TutorialStep::Tul_19);
    EXPECT_EQ(Pointed(), RectOf(shop->GetFreeGachaBtn())) << "no hand on the HUD: the shop is open";
    EXPECT_TRUE(kit->manager().IsWindowShown(WindowID::WindowID_Shop)) << "the shop stays open";
}

// The gacha's close button hands over to the manager step only on the second level and only when no
// step runs; otherwise it closes the window, and one overlay never hosts two routines.
TEST_F(StepFaultsTest, TheGachaCloseStartsTheManagerStepOnlyOnItsLevelWithNoStepRunning) {
    ManagerDetailInfo hired;
    hired.ID = 510001;
    save().ManagerInfo_Save()->push_back(hired);
    const struct {
        const char* name;
        int level;
        TutorialStep running;
        bool hands;
    } cases[] = {{"level 2, nothing running", 2, TutorialStep::None, true},
                 {"level 2, the shop step running", 2, TutorialStep::Tul_19, false},
                 {"level 3", 3, TutorialStep::None, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, c.level);
        if (c.running != TutorialStep::None) Start(c.running);
        Engine::PlayerPrefs::DeleteKey(SystemDefine::TutorialSaveKey + ToString(TutorialStep::Tul_20));
        auto record = std::make_shared<ManagerGachaWindowContextData>();
        record->gachaID = 180001;
        ShowWindowData data;
        data.contextData = record;
        GameManager::I()->ForbidEnterWindow(false);
        AdvanceSeconds(1);
        kit->manager().ShowWindow(WindowID::WindowID_ManagerGacha, data);
        auto* gacha = ShownWindow<UIMangerGachaWindow>(WindowID::WindowID_ManagerGacha);
        ASSERT_NE(gacha, nullptr);
        AdvanceSeconds(1);
        gacha->CloseBtnOnClick();
        ASSERT_EQ(Overlay() != nullptr, c.hands || c.running != TutorialStep::None);
        const TutorialStep now = Overlay() ? Overlay()->RunningStep() : TutorialStep::None;
        EXPECT_EQ(now, c.hands ? TutorialStep::Tul_20 : c.running);
        EXPECT_EQ(kit->manager().IsWindowShown(WindowID::WindowID_ManagerGacha), c.hands)
            << "handed over, the window stays for the step to hide";
        if (Overlay()) Overlay()->DestoryWindow();
        for (TutorialStep step : {TutorialStep::Tul_19, TutorialStep::Tul_20})
            SystemDefine::WriteTutorial(step);
        kit->manager().HideAllShownWindow(false);
        kit->Wait(1.0f);
    }
}

// The cave step's gold for the first miner is granted once, however often the step is rerun before a
// miner is hired; and the HUD takes touches again however the step ends.
TEST_F(StepFaultsTest, TheCaveStepGrantsItsGoldOnceAndGivesTheHudItsTouchesBack) {
    PlayerHelper::ProgressionLevelUp(2);
    const std::vector<bool> touches = HudTouches();
    ASSERT_FALSE(touches.empty());
    const BigNum before = PropsHelper::GetGoldNum();
    Start(TutorialStep::Tul_21);
    EXPECT_EQ(PropsHelper::GetGoldNum(), before + BigNum(MineTrainSteps::MinerGold));
    EXPECT_NE(HudTouches(), touches) << "the HUD is off while the step runs";
    // The program ends mid-step: the step is offered again from its start.
    Overlay()->DestoryWindow();
    kit->Step(2);
    EXPECT_EQ(HudTouches(), touches);
    EXPECT_TRUE(SystemDefine::HasTutorial(TutorialStep::Tul_21));
    for (int rerun = 0; rerun < 2; ++rerun) {
        Start(TutorialStep::Tul_21);
        ASSERT_NE(Overlay(), nullptr);
        EXPECT_EQ(PropsHelper::GetGoldNum(), before + BigNum(MineTrainSteps::MinerGold)) << "rerun " << rerun;
        Overlay()->DestoryWindow();
        kit->Step(2);
    }
}

// A cave window without a miner row gives the step nothing to point at: the step ends done, with window
// openings and the HUD free, instead of waiting for a click that cannot come.
TEST_F(StepFaultsTest, ACaveWindowWithoutAMinerRowEndsTheCaveStep) {
    PlayerHelper::ProgressionLevelUp(2);
    const std::vector<bool> touches = HudTouches();
    MineralCaveDetailInfo& cave = save().MineralCaveInfo_Save()->front();
    cave.workers.clear();
    Start(TutorialStep::Tul_21);
    ReadDialog(1);  // "tutorial_mining_01"
    ASSERT_EQ(UIOutManager::I()->TarAreaDic.TryGet(AreaType::MineralCave) != nullptr, true);
    AdvanceSeconds(1);
    ASSERT_TRUE(UIOutManager::I()->ShowAreaWindow(AreaType::MineralCave, BaseAreaContextData(cave.areaID)));
    auto* window = ShownWindow<UIMineralCaveWindow>(WindowID::WindowID_MineralCave);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetUnlockBtn(), nullptr);
    kit->Step(3);
    ReadDialog(1);  // "tutorial_mining_02"
    kit->Step(2);
    EXPECT_FALSE(SystemDefine::HasTutorial(TutorialStep::Tul_21));
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(GameManager::I()->ForbidEnterWindow());
    EXPECT_EQ(HudTouches(), touches);
}

}  // namespace
