#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "support/EngineTest.h"
#include "support/StandInTemplates.h"
#include "support/StandInWindow.h"
#include "support/WindowKit.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace Brenlow::UI;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using W = WindowID;

// Windows that slide in and out over 0.3 s, as the game's do.
class BackStackTest : public TestSupport::EngineTest {
protected:
    static constexpr float kSlide = 0.3f;
    void SetUp() override {
        EngineTest::SetUp();
        templates = std::make_unique<TestSupport::StandInTemplates>(kSlide);
        kit = std::make_unique<TestSupport::WindowKit>();
    }
    void TearDown() override {
        kit.reset();
        templates.reset();
        EngineTest::TearDown();
    }
    UIManager& ui() { return kit->manager(); }
    bool EscapeValid() { return GameManager::I()->EscapeValid; }
    // Opens and waits for the window's slide to end.
    UIWindowBase* OpenAndSettle(W id) {
        UIWindowBase* w = kit->Open(id);
        kit->Wait(kSlide);
        return w;
    }
    static std::vector<W> Targets(const NavigationData& entry) { return entry.backShowTargets; }

    std::unique_ptr<TestSupport::StandInTemplates> templates;
    std::unique_ptr<TestSupport::WindowKit> kit;
};

TEST_F(BackStackTest, TheTypicalVisit) {
    UIWindowBase* hud = OpenAndSettle(W::WindowID_Menu);
    int exitAsked = 0;
    hud->RegisterReturnLogic([&] {
        ++exitAsked;  // the HUD's logic opens the exit dialog
        return true;
    });
    EXPECT_THAT(ui().BackSequence(), IsEmpty());  // the HUD clears the stack

    UIWindowBase* machine = kit->Open(W::WindowID_Machine);
    EXPECT_FALSE(EscapeValid());  // sliding in
    kit->Wait(kSlide);
    EXPECT_TRUE(EscapeValid());
    ASSERT_EQ(ui().BackSequence().size(), 1u);
    EXPECT_EQ(ui().BackSequence()[0].hideTargetWindow.Get(), machine);
    EXPECT_THAT(Targets(ui().BackSequence()[0]), ElementsAre(W::WindowID_Menu));
    EXPECT_EQ(ui().CurNavigationWindow(), machine);

    // The back key slides the window out; it stays shown until the slide ends.
    EXPECT_TRUE(ui().PopNavigationWindow());
    EXPECT_FALSE(EscapeValid());
    EXPECT_TRUE(ui().IsWindowShown(W::WindowID_Machine));
    EXPECT_THAT(ui().BackSequence(), IsEmpty());
    kit->Wait(kSlide);
    EXPECT_THAT(ui().ShownWindowIds(), ElementsAre(W::WindowID_Menu));
    EXPECT_EQ(ui().CurNavigationWindow(), hud);
    EXPECT_FALSE(ui().GetGameWindow(W::WindowID_Machine));  // destroyed itself
    EXPECT_TRUE(EscapeValid());

    // Again: the HUD's own logic handles the key.
    EXPECT_FALSE(ui().PopNavigationWindow());
    EXPECT_EQ(exitAsked, 1);
    EXPECT_THAT(ui().ShownWindowIds(), ElementsAre(W::WindowID_Menu));
}

TEST_F(BackStackTest, ADialogOverAWindowPopsOnlyItsOwnEntry) {
    OpenAndSettle(W::WindowID_Menu);
    UIWindowBase* machine = OpenAndSettle(W::WindowID_Machine);
    UIWindowBase* dialog = OpenAndSettle(W::WindowID_DiamondUse);
    ASSERT_EQ(ui().BackSequence().size(), 2u);
    EXPECT_EQ(ui().BackSequence()[1].hideTargetWindow.Get(), dialog);
    EXPECT_THAT(Targets(ui().BackSequence()[1]), ElementsAre(W::WindowID_Menu, W::WindowID_Machine));

    ui().CloseWindow(W::WindowID_DiamondUse);
    kit->Wait(kSlide);
    ASSERT_EQ(ui().BackSequence().size(), 1u);
    EXPECT_EQ(ui().BackSequence()[0].hideTargetWindow.Get(), machine);
    EXPECT_EQ(ui().CurNavigationWindow(), machine);
    EXPECT_THAT(ui().ShownWindowIds(), ElementsAre(W::WindowID_Menu, W::WindowID_Machine));
}

TEST_F(BackStackTest, ClosingAWindowBelowTheTopLeavesTheStack) {
    OpenAndSettle(W::WindowID_Menu);
    OpenAndSettle(W::WindowID_Machine);
    OpenAndSettle(W::WindowID_Task);
    ui().CloseWindow(W::WindowID_Machine);
    kit->Wait(kSlide);
    EXPECT_EQ(ui().BackSequence().size(), 2u);
    EXPECT_THAT(ui().ShownWindowIds(), ElementsAre(W::WindowID_Menu, W::WindowID_Task));
    // The task window's entry lists the machine window, which is gone: nothing shows for it, and the
    // current window is not moved to it (it stays the task window, which has destroyed itself since).
    EXPECT_TRUE(ui().PopNavigationWindow());
    kit->Wait(kSlide);
    EXPECT_THAT(ui().ShownWindowIds(), ElementsAre(W::WindowID_Menu));
    EXPECT_EQ(ui().CurNavigationWindow(), nullptr);
    EXPECT_FALSE(ui().GetGameWindow(W::WindowID_Machine));
}

// A window closed below the top leaves an entry for nothing: the back key after the top one closed goes
// past it to the window still shown, then to the HUD, whose logic asks whether to quit.
TEST_F(BackStackTest, TheBackKeyPassesEntriesOfWindowsGone) {
    UIWindowBase* hud = OpenAndSettle(W::WindowID_Menu);
    int exitAsked = 0;
    hud->RegisterReturnLogic([&] {
        ++exitAsked;
        return true;
    });
    OpenAndSettle(W::WindowID_Machine);
    OpenAndSettle(W::WindowID_Task);
    OpenAndSettle(W::WindowID_DiamondUse);
    ui().CloseWindow(W::WindowID_Task);
    kit->Wait(kSlide);
    ui().CloseWindow(W::WindowID_DiamondUse);
    kit->Wait(kSlide);
    EXPECT_THAT(ui().ShownWindowIds(), ElementsAre(W::WindowID_Menu, W::WindowID_Machine));
    EXPECT_FALSE(UIWindowBase::IsAlive(ui().CurNavigationWindow()));

    EXPECT_TRUE(ui().PopNavigationWindow());  // the machine window's own entry
    kit->Wait(kSlide);
    EXPECT_THAT(ui().ShownWindowIds(), ElementsAre(W::WindowID_Menu));
    EXPECT_THAT(ui().BackSequence(), IsEmpty());
    EXPECT_EQ(ui().CurNavigationWindow(), hud);
    EXPECT_FALSE(ui().PopNavigationWindow());
    EXPECT_EQ(exitAsked, 1);
}

// A close without animation hides its window before the pop: the pop takes that window's own entry
// and leaves the HUD's logic alone.
TEST_F(BackStackTest, ADirectCloseConsumesItsOwnEntry) {
    UIWindowBase* hud = OpenAndSettle(W::WindowID_Menu);
    int exitAsked = 0;
    hud->RegisterReturnLogic([&] {
        ++exitAsked;
        return true;
    });
    OpenAndSettle(W::WindowID_Machine);
    ui().CloseWindowDirectly(W::WindowID_Machine);
    kit->Step();
    EXPECT_THAT(ui().BackSequence(), IsEmpty());
    EXPECT_THAT(ui().ShownWindowIds(), ElementsAre(W::WindowID_Menu));
    EXPECT_EQ(exitAsked, 0);
    EXPECT_FALSE(ui().PopNavigationWindow());
    EXPECT_EQ(exitAsked, 1);
}

TEST_F(BackStackTest, HideAllShownWindow) {
    struct Case {
        bool includeFix;
        std::vector<W> left;
    };
    const Case cases[] = {{false, {W::WindowID_Menu, W::WindowID_MapLoading}}, {true, {W::WindowID_Menu}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.includeFix);
        for (W id : {W::WindowID_Menu, W::WindowID_MapLoading, W::WindowID_Harvest, W::WindowID_CommonTip})
            OpenAndSettle(id);
        const size_t entries = ui().BackSequence().size();
        ui().HideAllShownWindow(c.includeFix);
        EXPECT_EQ(ui().ShownWindowIds(), c.left);
        EXPECT_EQ(ui().BackSequence().size(), entries);  // left as it was
        kit->Step();
        EXPECT_FALSE(ui().GetGameWindow(W::WindowID_Harvest));
        ui().HideAllShownWindow(true);
        kit->Step();
    }
}

TEST_F(BackStackTest, TheBackKeyWithNothingToGoBackTo) {
    EXPECT_FALSE(ui().PopNavigationWindow());  // no window at all
    OpenAndSettle(W::WindowID_MapLoading);     // outside navigation
    EXPECT_FALSE(ui().PopNavigationWindow());
    EXPECT_EQ(ui().CurNavigationWindow(), nullptr);
    EXPECT_THAT(ui().ShownWindowIds(), ElementsAre(W::WindowID_MapLoading));
}

TEST_F(BackStackTest, TheBackKeyIsOffWhileATemplateLoads) {
    OpenAndSettle(W::WindowID_Menu);
    ui().ShowWindow(W::WindowID_Task);
    EXPECT_FALSE(EscapeValid());
    kit->Step(2);
    EXPECT_FALSE(EscapeValid());  // now the window slides in
    kit->Wait(kSlide);
    EXPECT_TRUE(EscapeValid());
}

}  // namespace
