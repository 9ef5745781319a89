#include <gtest/gtest.h>

#include <string>

#include "config/ConfigManager.h"
#include "core/BigNum.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "sim/PropsHelper.h"
#include "support/GameRun.h"
#include "ui/framework/UICompensationWindow.h"
#include "ui/framework/UIOutManager.h"

namespace {

using namespace Brenlow::UI;

// A new player's game on the desktop, from its first start.
class NewGame : public TestSupport::GameRun {};

// A desktop game is a current install: its first minute brings the first-run diamonds and nothing for
// old versions, and no popup holds it.
TEST_F(NewGame, TheFirstMinuteEndsWithTheFirstRunDiamondsOnly) {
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

}  // namespace
