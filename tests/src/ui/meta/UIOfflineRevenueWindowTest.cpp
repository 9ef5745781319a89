/*
 * Checks how a time away becomes minutes and coins, and how those coins are paid out. The first
 * test feeds seconds to OfflineTime::Quote and to the window's time text; the second gives a
 * quote's coins to OfflinePayout, presses choices and then collects. Neither opens the window
 * itself. Rows of a table share one game state, so each row first sets the manager or the diamonds
 * it depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "sim/OfflinePayout.h"
#include "sim/OfflineTime.h"
#include "sim/PropsHelper.h"
#include "support/Diamonds.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"
#include "ui/meta/UIOfflineRevenueWindow.h"

using namespace Brenlow::UI;
using P = PropsHelper;

namespace {

class OfflineRevenueTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        LoadLayout(TestSupport::StandardLayout::Build());
    }
};

TEST_F(OfflineRevenueTest, MinutesCountedUpToTheCap) {
    const int cap = config().GetGlobalInt(15);
    ASSERT_EQ(cap, 120);
    const struct {
        const char* name;
        int64_t seconds;
        bool manager;
        int minutes;
        const char* time;
    } cases[] = {
        {"5h30m without the manager", 19'800, false, 120, "5h30m"},
        {"5h30m with the manager", 19'800, true, 330, "5h30m"},
        {"exactly at the cap", 120 * 60, false, 120, "2h0m"},
        {"a second past the cap", 120 * 60 + 1, false, 120, "2h0m"},
        {"part of a minute", 119, false, 1, "0h1m"},
        {"past the manager's cap, hours shown uncapped", 50 * 3600 + 59, true, 600, "50h0m"},
    };
    for (const auto& c : cases) {
        // The manager outlives a row, so rows without it delete its saved key; otherwise the third
        // row would still have the 600-minute cap from the second.
        if (c.manager)
            P::AddGlobalManager(P::MID_OffLine, false);
        else
            Engine::PlayerPrefs::DeleteKey("Manager_SaveKey81111111");
        // 19,800 s are 330 minutes: cut to 120 without the manager, kept whole under the cap of
        // 600 with it. The last row is 3,000 minutes cut to 600, while its text still reads 50h0m
        // because getTimeStr knows no cap.
        const OfflineQuote quote = OfflineTime::Quote(c.seconds);
        EXPECT_EQ(quote.capMinutes, c.manager ? 600 : cap) << c.name;
        EXPECT_EQ(quote.minutes, c.minutes) << c.name;
        EXPECT_EQ(UIOfflineRevenueWindow::getTimeStr(c.seconds), c.time) << c.name;
    }
}

TEST_F(OfflineRevenueTest, EachWayOfClosingPaysOnceWithTheFirstChoice) {
    const BigNum coin = P::GetRevenuePerMinute() * 120 * config().GetGlobalFloat(18);
    // With zero coins every factor would give the same payout and the table would prove nothing.
    ASSERT_TRUE(BigNum(0) < coin);
    const int price = config().GetGlobalInt(16);
    const struct {
        const char* name;
        std::vector<int> presses;  // choices in the order pressed, during the quit animation too
        int diamonds;
        int paidFactor;
        int diamondsAfter;
    } cases[] = {
        {"collect", {1}, 0, 1, 0},
        {"video", {2}, 0, 2, 0},
        {"diamonds", {3}, price, 3, 0},
        {"video, then collect pressed during the quit", {2, 1, 1}, 0, 2, 0},
        {"diamonds twice", {3, 3}, price * 2, 3, price},
        {"too few diamonds, then collect", {3, 1}, price - 1, 1, price - 1},
        {"hidden at once", {}, 0, 1, 0},
    };
    for (const auto& c : cases) {
        TestSupport::SetDiamondsHeld(c.diamonds);
        OfflinePayout window;
        window.SetCoin(OfflineTime::Quote(19'800).coin);
        EXPECT_EQ(window.coin(), coin) << c.name;
        // The first accepted choice stands. With twice the price held, pressing 3 twice charges
        // once; with one diamond too few, 3 is refused and the following 1 counts.
        for (int press : c.presses) window.Choose(press);
        // Read anew in each row, because the payouts of earlier rows stay in the balance.
        const BigNum gold = P::GetGoldNum();
        EXPECT_EQ(window.AddCoin(), coin * c.paidFactor) << c.name;
        EXPECT_EQ(window.AddCoin(), BigNum(0)) << c.name;  // a second hide pays nothing
        EXPECT_FALSE(window.Choose(2)) << c.name;
        EXPECT_EQ(P::GetGoldNum(), gold + coin * c.paidFactor) << c.name;
        EXPECT_EQ(TestSupport::DiamondsHeld(), c.diamondsAfter) << c.name;
    }
}

}  // namespace
