#include <gtest/gtest.h>

#include <cstdint>

#include "engine/io/PlayerPrefs.h"
#include "sim/OfflinePayout.h"
#include "sim/OfflineTime.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "support/Diamonds.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using P = PropsHelper;

class OfflineTimeTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(TestSupport::StandardLayout::Build());
    }
    static void SetOfflineManager(bool held) {
        if (held)
            P::AddGlobalManager(P::MID_OffLine, false);
        else
            Engine::PlayerPrefs::DeleteKey(P::Manager_SaveKey + std::to_string(P::MID_OffLine));
    }
};

// The quote counts whole minutes up to the cap (global value 15 minutes, 600 with the offline manager),
// prices them at the revenue per minute times global value 18, and offers the triple for global value
// 16 diamonds when they are held; it changes nothing, and the payout pays what it quoted.
TEST_F(OfflineTimeTest, TheQuoteCountsMinutesToTheCapAndPricesThemFromTheGlobalValues) {
    const int cap = config().GetGlobalInt(15);
    const float factor = config().GetGlobalFloat(18);
    const int triple = config().GetGlobalInt(16);
    ASSERT_GT(cap, 1);
    ASSERT_GT(factor, 0.0f);
    const BigNum perMinute = P::GetRevenuePerMinute();
    ASSERT_GT(perMinute, BigNum(0));
    const struct {
        const char* what;
        int64_t seconds;
        bool manager;
        int diamonds;
        int minutes;
        int capMinutes;
        bool canTriple;
    } cases[] = {
        {"part of a minute", 59, false, 0, 0, cap, false},
        {"whole minutes, a part dropped", 3 * 60 + 59, false, triple, 3, cap, true},
        {"exactly at the cap", cap * 60LL, false, triple - 1, cap, cap, false},
        {"a second past the cap", cap * 60LL + 1, false, triple, cap, cap, true},
        {"past the cap with the manager", cap * 60LL + 61, true, 0, cap + 1, 600, false},
        {"past the manager's cap", 50 * 3600 + 59, true, triple * 2, 600, 600, true},
        {"the longest time away", OfflineTime::MaxOfflineTime, false, 0, cap, cap, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetOfflineManager(c.manager);
        TestSupport::SetDiamondsHeld(c.diamonds);
        const BigNum gold = P::GetGoldNum();
        const OfflineQuote quote = OfflineTime::Quote(c.seconds);
        EXPECT_EQ(quote.seconds, c.seconds);
        EXPECT_EQ(quote.minutes, c.minutes);
        EXPECT_EQ(quote.capMinutes, c.capMinutes);
        EXPECT_EQ(quote.capHours, c.capMinutes / 60);
        EXPECT_EQ(quote.coin, perMinute * c.minutes * factor);
        EXPECT_EQ(quote.triplePrice, triple);
        EXPECT_EQ(quote.canTriple, c.canTriple);
        EXPECT_EQ(P::GetGoldNum(), gold);
        EXPECT_EQ(TestSupport::DiamondsHeld(), c.diamonds);

        // The payout of the quote: the triple when it could be paid, else a single collection.
        OfflinePayout payout;
        payout.SetCoin(quote.coin);
        EXPECT_EQ(payout.Choose(3), c.canTriple);
        if (!c.canTriple) {
            EXPECT_TRUE(payout.Choose(1));
        }
        EXPECT_EQ(payout.AddCoin(), quote.coin * (c.canTriple ? 3 : 1));
        EXPECT_EQ(P::GetGoldNum(), gold + quote.coin * (c.canTriple ? 3 : 1));
        EXPECT_EQ(TestSupport::DiamondsHeld(), c.diamonds - (c.canTriple ? triple : 0));
    }
}

// The time away is the stored enter time minus the stored quit time; none without a quit time.
TEST_F(OfflineTimeTest, TheTimeAwayIsTheStoredEnterMinusTheStoredQuit) {
    const struct {
        const char* what;
        int64_t quit;  // 0: none stored
        int64_t enter;
        int64_t away;
    } cases[] = {
        {"no quit time", 0, 1709805600, 0},
        {"an hour", 1709802000, 1709805600, 3600},
        {"the same second", 1709805600, 1709805600, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::PlayerPrefs::DeleteKey(PlayerHelper::LastQuitGameTime_SaveKey);
        if (c.quit) PlayerHelper::SetLastQuitGameTime(c.quit);
        PlayerHelper::SetLastEnterGameTime(c.enter);
        EXPECT_EQ(OfflineTime::MeasureTimeAway(), c.away);
    }
}

}  // namespace
