#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/ConfigManager.h"
#include "core/BigNum.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/BuildConfig.h"
#include "save/UIData.h"
#include "sim/PropsHelper.h"
#include "support/GamePlayer.h"
#include "support/GameRun.h"
#include "support/TutorialStepsOn.h"
#include "ui/framework/UICompensationWindow.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UIOutManager.h"
#include "ui/meta/UILanguageWindow.h"

namespace {

using namespace Brenlow::UI;

// A new player's game on the desktop, from its first start.
class NewGame : public TestSupport::GameRun {
protected:
    void TearDown() override {
        BuildConfig::SetRunLanguage(std::nullopt);
        GameRun::TearDown();
    }
    // The HUD's task button as it reads now.
    static std::string TaskLabel() {
        Engine::GameObject* label = TestSupport::GamePlayer::Find(WindowID::WindowID_Menu, "TaskBtn/Label");
        auto* text = label ? label->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "";
    }
    TestSupport::GamePlayer player{[this] { Frame(); }};
};

// A desktop game is a current install: its first minute brings the first-run diamonds and nothing for
// old versions, and no popup holds it.
TEST_F(NewGame, TheFirstMinuteEndsWithTheFirstRunDiamondsOnly) {
    TestSupport::TutorialStepsOn guided;
    ASSERT_NO_FATAL_FAILURE(StartNewPlayer());
    const std::string* granted = ConfigManager::I()->GetGlobalValue(7);
    ASSERT_NE(granted, nullptr);
    const BigNum firstRun{std::string_view(*granted)};
    for (int frame = 0; frame < 600; ++frame) {
        Frame();
        ASSERT_EQ(Engine::FindObjectOfType<UICompensationWindow>(true), nullptr)
            << "at " << frame / 10 << " s";
    }
    EXPECT_EQ(PropsHelper::GetDiamondNum(), firstRun);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(UIOutManager::CompensationKey), 1);
    Restart();
    Run(10.0f);
    EXPECT_EQ(Engine::FindObjectOfType<UICompensationWindow>(true), nullptr);
    EXPECT_EQ(PropsHelper::GetDiamondNum(), firstRun);
}

// The language a player picks in the settings is the one the next start shows; the desktop program's
// --language shows another for its runs without storing it.
TEST_F(NewGame, TheLanguageChosenInTheSettingsIsShownAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::string english = TaskLabel();
    ASSERT_FALSE(english.empty());
    for (const char* code : {"ja", "ar"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(player.TapButton(WindowID::WindowID_Menu, "SettingBtn"));
        ASSERT_TRUE(player.WaitFor(WindowID::WindowID_Setting));
        player.Wait(1.0f);
        ASSERT_TRUE(player.TapButton(WindowID::WindowID_Setting, "Language"));
        ASSERT_TRUE(player.WaitFor(WindowID::WindowID_Language));
        player.Wait(1.0f);
        auto* window = UIManager::I()->GetGameWindowScript<UILanguageWindow>(WindowID::WindowID_Language);
        ASSERT_NE(window, nullptr);
        int index = 0;
        while (std::string(UILanguageWindow::Languages[index].code) != code) ++index;
        const int id = UILanguageWindow::Languages[index].id;
        player.Tap(*window->m_scrollRect->GetChild(index)->gameObject());
        player.Wait(0.5f);
        player.Close(WindowID::WindowID_Language);
        player.Close(WindowID::WindowID_Setting);
        const std::string chosen = TaskLabel();
        EXPECT_NE(chosen, english);

        Restart();
        Run(2.0f);
        EXPECT_EQ(BuildConfig::_curLanguage, id);
        EXPECT_EQ(TaskLabel(), chosen);

        // One run in English by the program's option: the choice stays stored and comes back after.
        BuildConfig::SetRunLanguage(UILanguageWindow::EnglishId);
        Restart();
        Run(2.0f);
        EXPECT_EQ(TaskLabel(), english);
        EXPECT_EQ(Brenlow::database::UIData::GetLanguageId(), id);
        BuildConfig::SetRunLanguage(std::nullopt);
        Restart();
        Run(2.0f);
        EXPECT_EQ(TaskLabel(), chosen);
    }
}

}  // namespace
