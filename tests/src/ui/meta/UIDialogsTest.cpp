/*
 * Opens the rating, exit and share dialogs, taps their buttons by path and compares visibility,
 * the back key and callbacks before and after each animation. The waits take their lengths from
 * DialogTweens, so a check just before a wait sees the tween under way and one just after sees it
 * finished. The back key and the block on other windows are state held by GameManager, which the
 * dialogs must give back when they close.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "MetaWindowFixture.h"
#include "engine/core/Runtime.h"
#include "events/window/ShowWindowData.h"
#include "game/GameManager.h"
#include "ui/meta/DialogTweens.h"
#include "ui/meta/RateWindowContext.h"
#include "ui/meta/UIExitWindow.h"
#include "ui/meta/UIRateWindow.h"
#include "ui/meta/UISettingWindow.h"
#include "ui/meta/UIShareWindow.h"

namespace {

using namespace Brenlow::UI;

class DialogsTest : public MetaTest::MetaWindowFixture {
protected:
    bool BackKeyOn() const { return GameManager::I()->EscapeValid; }
};

TEST_F(DialogsTest, RatingLeavesTheDialogOpenAndClosingRunsTheCloseActionOnce) {
    int closed = 0;
    ShowWindowData data;
    // The action captures closed by reference, so the counter has to outlive the window that may
    // still run it.
    data.contextData = std::make_shared<RateWindowContext>([&] { ++closed; });
    auto* w = kit->Open<UIRateWindow>(WindowID::WindowID_Rate, data);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->transform()->parent(), kit->manager().GetTargetRoot(UIWindowSite::Top));
    // The pop-up holds the back key until its body has grown to full size.
    EXPECT_FALSE(BackKeyOn());
    EXPECT_LT(w->m_Container->localScale().x, 1.0f);
    kit->Wait(DialogTweens::PopInSeconds);
    EXPECT_TRUE(BackKeyOn());
    EXPECT_FLOAT_EQ(w->m_Container->localScale().x, 1.0f);
    EXPECT_THAT(kit->Texts(*w), ::testing::Contains("Rate Us"));
    ExpectLayoutInEveryLanguage(*w, "UIRateWindow");

    ASSERT_TRUE(Tap(*w, "Container/Rate"));
    EXPECT_TRUE(Shown(WindowID::WindowID_Rate));
    EXPECT_EQ(closed, 0);
    // The reference turns false once the window is destroyed, which the raw pointer cannot show; w
    // must not be used after that.
    Engine::Ref<UIRateWindow> ref = w;
    ASSERT_TRUE(Tap(*w, "Container/Close"));
    EXPECT_FALSE(BackKeyOn());
    EXPECT_EQ(closed, 0);  // after the dialog has shrunk away
    kit->Wait(DialogTweens::PopOutSeconds);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown(WindowID::WindowID_Rate));
    EXPECT_TRUE(BackKeyOn());
    // The extra second leaves time for the window to be destroyed and for a wrongly repeated close
    // action to show up in the count.
    kit->Wait(1.0f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogsTest, TheRateDialogOpensWithoutArguments) {
    auto* w = kit->Open<UIRateWindow>(WindowID::WindowID_Rate);
    ASSERT_NE(w, nullptr);
    // With no context there is no close action to run, and closing has to work all the same.
    EXPECT_EQ(w->data, nullptr);
    kit->Wait(DialogTweens::PopInSeconds);
    ASSERT_TRUE(Tap(*w, "Container/Close"));
    kit->Wait(DialogTweens::PopOutSeconds);
    EXPECT_FALSE(Shown(WindowID::WindowID_Rate));
}

TEST_F(DialogsTest, TheExitDialogBlocksOtherWindowsAndItsConfirmEndsTheProgram) {
    auto* w = kit->Open<UIExitWindow>(WindowID::WindowID_Exit);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->sortID, 9999);
    kit->Wait(DialogTweens::PopInSeconds);
    EXPECT_TRUE(GameManager::I()->ForbidEnterWindow());
    EXPECT_THAT(kit->Texts(*w), ::testing::IsSupersetOf({"Exit game", "Stay", "Exit"}));
    ExpectLayoutInEveryLanguage(*w, "UIExitWindow");

    EXPECT_EQ(kit->Open(WindowID::WindowID_Setting), nullptr);
    EXPECT_FALSE(Shown(WindowID::WindowID_Setting));

    // Confirming hands the exit over; the dialog stays until the program has ended.
    EXPECT_FALSE(runtime->quitRequested());
    ASSERT_TRUE(Tap(*w, "Container/Confirm"));
    // Here quitting is only a request: the test keeps running, which is why Stay can still be
    // tapped below.
    EXPECT_TRUE(runtime->quitRequested());
    EXPECT_TRUE(Shown(WindowID::WindowID_Exit));

    ASSERT_TRUE(Tap(*w, "Container/Stay"));
    kit->Wait(DialogTweens::PopOutSeconds);
    kit->Step();
    EXPECT_FALSE(Shown(WindowID::WindowID_Exit));
    EXPECT_FALSE(GameManager::I()->ForbidEnterWindow());
    // The same window opens now, so the refusal above came from the exit dialog and not from the
    // setting window itself.
    EXPECT_NE(kit->Open(WindowID::WindowID_Setting), nullptr);
}

TEST_F(DialogsTest, TheShareDialogSlidesDownAndItsButtonsDoNothing) {
    auto* w = kit->Open<UIShareWindow>(WindowID::WindowID_Share);
    ASSERT_NE(w, nullptr);
    // The slide starts more than 500 units above windowY, the resting height it must reach exactly
    // when the wait ends.
    EXPECT_GT(w->m_Container->anchoredPosition().y, w->windowY + 500.0f);  // still high up
    EXPECT_FALSE(BackKeyOn());
    kit->Wait(DialogTweens::SlideInSeconds);
    EXPECT_FLOAT_EQ(w->m_Container->anchoredPosition().y, w->windowY);
    EXPECT_TRUE(BackKeyOn());
    ExpectLayoutInEveryLanguage(*w, "UIShareWindow");
    // Each tap has to reach its button, yet none of the four may close the dialog.
    for (const char* path : {"Container/Share0", "Container/Share1", "Container/Share2", "Container/Share3"})
        ASSERT_TRUE(Tap(*w, path)) << path;
    EXPECT_TRUE(Shown(WindowID::WindowID_Share));
    ASSERT_TRUE(Tap(*w, "Container/Close"));
    kit->Wait(DialogTweens::SlideOutSeconds);
    EXPECT_FALSE(Shown(WindowID::WindowID_Share));
}

}  // namespace
