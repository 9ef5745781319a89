/*
 * Plays the real game and checks that the gold and diamond labels of the top bar follow their
 * balances. A table pairs each label with a way to add to its balance and a way to read it, and
 * one loop takes both through the same course: a gain on each of forty frames, a second's rest,
 * then a single gain.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/BigNum.h"
#include "engine/ui/Text.h"
#include "sim/PropsHelper.h"
#include "support/GameRun.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/TopInfo.h"
#include "ui/hud/UIMenuWindow.h"

namespace {

using namespace Brenlow::UI;

// The HUD's counters on the real game.
class HudCounters : public TestSupport::GameRun {};

// Under a gain every frame each counter shows the balance within two frames, and a single gain still
// pops its label to 1.3 and back.
TEST_F(HudCounters, ShowTheBalanceWithinTwoFramesOfEveryChange) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* hud = UIManager::I()->GetGameWindowScript<UIMenuWindow>(WindowID::WindowID_Menu);
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->m_TopInfo.Get(), nullptr);
    TopInfo& bar = *hud->m_TopInfo;
    const struct {
        const char* counter;
        Engine::UI::Text* label;
        std::function<void(int)> gain;
        std::function<BigNum()> balance;
    } cases[] = {
        {"gold", bar.m_GoldText.Get(), [](int n) { PropsHelper::AddGoldNum(BigNum(n)); },
         &PropsHelper::GetGoldNum},
        {"diamonds", bar.m_DiamondText.Get(), [](int n) { PropsHelper::AddDiamondNum(BigNum(n), false); },
         &PropsHelper::GetDiamondNum},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        ASSERT_NE(c.label, nullptr);
        auto shown = [&] { return c.label->text() == c.balance().ToFormat(TopInfo::Digits); };
        std::string twoFramesAgo, lastFrame = c.balance().ToFormat(TopInfo::Digits);
        for (int frame = 0; frame < 40; ++frame) {
            c.gain(1 + frame % 3);
            // Shifted before the new balance is read: from 100, frame 0 gains 1 and accepts 101 or
            // 100, frame 1 gains 2 and accepts 103 or 101.
            twoFramesAgo = lastFrame;
            lastFrame = c.balance().ToFormat(TopInfo::Digits);
            Frame();
            EXPECT_TRUE(c.label->text() == lastFrame || c.label->text() == twoFramesAgo)
                << "frame " << frame << ": shows " << c.label->text() << ", the balance is " << lastFrame;
        }
        // Outlasts the last pop, so the scale above 1.1 checked below can only come from the
        // single gain.
        Run(1.0f);
        EXPECT_TRUE(shown());
        EXPECT_FLOAT_EQ(c.label->transform()->localScale().x, 1.0f);

        // One gain: the new balance at once, the pop over 0.3 s.
        c.gain(5);
        Frame();
        EXPECT_TRUE(shown());
        // Below the 1.3 peak, as one frame need not land on it.
        EXPECT_GT(c.label->transform()->localScale().x, 1.1f);
        Run(0.5f);
        EXPECT_TRUE(shown());
        EXPECT_FLOAT_EQ(c.label->transform()->localScale().x, 1.0f);
    }
}

}  // namespace
