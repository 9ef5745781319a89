#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/GamePlayer.h"
#include "support/GameRun.h"
#include "ui/framework/UIManager.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::GamePlayer;

// The back key on the real game, its HUD and windows, with the HUD's buttons as a player's.
class BackKey : public TestSupport::GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    static UIManager& ui() { return *UIManager::I(); }
    // Opens a window from its HUD button and lets it settle.
    void OpenFromHud(const char* button, WindowID id) {
        ASSERT_TRUE(player.TapButton(WindowID::WindowID_Menu, button)) << button;
        ASSERT_TRUE(player.WaitFor(id)) << button;
        player.Wait(1.0f);
    }
    GamePlayer player{[this] { Frame(); }};
};

// However a window left, with only the HUD on screen the first back key asks whether to quit.
TEST_F(BackKey, WithOnlyTheHudLeftItAsksWhetherToQuit) {
    const struct {
        const char* left;
        std::function<void()> leave;
    } cases[] = {
        {"hidden with every window (the expansion's confirm)",
         [this] {
             ASSERT_NO_FATAL_FAILURE(OpenFromHud("TaskBtn", WindowID::WindowID_Task));
             ui().HideAllShownWindow(true);
         }},
        {"hidden with every window but the fixed ones (a guide step)",
         [this] {
             ASSERT_NO_FATAL_FAILURE(OpenFromHud("SettingBtn", WindowID::WindowID_Setting));
             ui().HideAllShownWindow(false);
         }},
        {"closed below the window over it, which closed after",
         [this] {
             ASSERT_NO_FATAL_FAILURE(OpenFromHud("TaskBtn", WindowID::WindowID_Task));
             ui().ShowWindow(WindowID::WindowID_Shop);
             ASSERT_TRUE(player.WaitFor(WindowID::WindowID_Shop));
             player.Wait(1.0f);
             ui().CloseWindow(WindowID::WindowID_Task);
             player.Wait(1.0f);
             player.Close(WindowID::WindowID_Shop);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        ASSERT_NO_FATAL_FAILURE(c.leave());
        player.Wait(1.0f);
        ASSERT_EQ(ui().ShownWindowIds(), std::vector<WindowID>{WindowID::WindowID_Menu});
        player.Back();
        EXPECT_TRUE(player.WaitFor(WindowID::WindowID_Exit)) << "the back key did nothing";
        player.Wait(1.0f);
        // The exit dialog's own back key closes it, and the next one asks again.
        player.Back();
        player.Wait(1.0f);
        EXPECT_FALSE(GamePlayer::Shown(WindowID::WindowID_Exit));
        player.Back();
        EXPECT_TRUE(player.WaitFor(WindowID::WindowID_Exit));
        player.Wait(1.0f);
        player.Close(WindowID::WindowID_Exit);
        player.Wait(1.0f);
    }
}

}  // namespace
