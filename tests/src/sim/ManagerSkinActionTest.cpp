/*
 * Drives the purchase of a manager skin through one table of prices and balances. SetUp hires a
 * single manager, which all rows share, so each row first resets that manager's skins and the
 * three balances. It then asks the query, tries the buy, and compares the balances, the skins
 * owned and worn, and the journal with what the row expects. The buy has to succeed exactly when
 * the query said it could.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/ManagerSkinConfig.h"
#include "save/ManagerDetailInfo.h"
#include "sim/ManagerHelper.h"
#include "sim/ManagerSkinAction.h"
#include "sim/PropsHelper.h"
#include "support/JournalLines.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

using namespace Brenlow::UI;
using P = PropsHelper;

namespace {

constexpr int kLogging = 510001;  // skins 520001 and 520002
// SetUp does not hire this one, so the helper has no record of it before or after the refused buy.
constexpr int kUnhired = 510002;

class ManagerSkinActionTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(TestSupport::StandardLayout::Build());
        ManagerHelper::AddManager(kLogging, false);
    }
    // The buy-skin spends journaled.
    static int SkinSpends() {
        // Counts the whole journal, including spends from earlier rows, so a caller must take the
        // number before the buy and compare the difference.
        int n = 0;
        for (const auto& v : TestSupport::JournalLines())
            n += v.value("call", "") == "doskelEvent" &&
                 v.value("value", "").find("buy_skin") != std::string::npos;
        return n;
    }
};

// Each currency a skin is priced in, held or short, an owned skin, an unhired manager and a price in what
// cannot be charged: the query answers without changing anything, and the buy follows it.
TEST_F(ManagerSkinActionTest, TheQueryAnswersEachPriceAndTheBuyPaysOnlyWhatItAllows) {
    const struct {
        const char* name;
        int manager, priceType;
        const char* price;
        int gold, diamonds, tickets;
        bool ownedBefore;
        ActionRefusal refusal;
        int goldAfter, diamondsAfter, ticketsAfter;
    } cases[] = {
        {"gold: can pay", kLogging, P::PROPID_GOLD, "2000", 2500, 0, 0, false, ActionRefusal::None, 500, 0,
         0},
        {"gold: cannot pay", kLogging, P::PROPID_GOLD, "2000", 1999, 0, 0, false, ActionRefusal::ShortOfGold,
         1999, 0, 0},
        {"diamonds: can pay", kLogging, P::PROPID_DIAMOND, "40", 0, 40, 0, false, ActionRefusal::None, 0, 0,
         0},
        {"diamonds: cannot pay", kLogging, P::PROPID_DIAMOND, "40", 0, 39, 0, false,
         ActionRefusal::ShortOfDiamonds, 0, 39, 0},
        {"tickets: can pay", kLogging, P::PROPID_MANAGER_TICKET, "30", 0, 0, 31, false, ActionRefusal::None,
         0, 0, 1},
        {"tickets: cannot pay", kLogging, P::PROPID_MANAGER_TICKET, "30", 0, 0, 29, false,
         ActionRefusal::ShortOfProp, 0, 0, 29},
        {"already owned", kLogging, P::PROPID_GOLD, "2000", 2500, 0, 0, true, ActionRefusal::Owned, 2500, 0,
         0},
        {"a manager not hired", kUnhired, P::PROPID_GOLD, "2000", 2500, 0, 0, false,
         ActionRefusal::NotOffered, 2500, 0, 0},
        {"priced in fame", kLogging, P::PROPID_FAME, "10", 2500, 40, 30, false, ActionRefusal::NotOffered,
         2500, 40, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerDetailInfo* manager = ManagerHelper::GetManager(kLogging);
        ASSERT_NE(manager, nullptr);
        // A skin left over from the previous row's purchase would turn this row's expected refusal
        // into Owned.
        manager->SkinIDList.clear();
        manager->InUseSkinID = 0;
        if (c.ownedBefore) manager->SkinIDList.push_back(520001);
        // The row is filled in by hand so that one skin can be priced in each currency, whatever
        // the shipped table says.
        ManagerSkinConfig skin;
        skin.id = 520001;
        skin.priceType = c.priceType;
        skin.priceValue = c.price;
        P::SetProp_BigNum(P::PROPID_GOLD, BigNum(c.gold), true);
        P::SetProp_BigNum(P::PROPID_DIAMOND, BigNum(c.diamonds), true);
        ManagerHelper::ChangeManagerTicketNum(c.tickets, true);  // set, not added
        const int spends = SkinSpends();

        const ActionQuote quote = ManagerSkinAction::Query(c.manager, skin);
        EXPECT_EQ(quote.refusal, c.refusal);
        EXPECT_EQ(P::GetGoldNum(), BigNum(c.gold)) << "the query paid";
        EXPECT_EQ(ManagerSkinAction::Buy(c.manager, skin), quote.CanDo());
        EXPECT_EQ(P::GetGoldNum(), BigNum(c.goldAfter));
        EXPECT_EQ(P::GetDiamondNum(), BigNum(c.diamondsAfter));
        EXPECT_EQ(ManagerHelper::GetManagerTicketNum(), c.ticketsAfter);
        // A purchase adds exactly one journal entry and a refusal adds none; a buy that journals
        // before checking the price would fail here.
        EXPECT_EQ(SkinSpends(), spends + (quote.CanDo() ? 1 : 0));
        // The refused buy must not create a record for the unhired manager. The checks below read
        // the hired one, so they do not apply to this row.
        if (c.manager != kLogging) {
            EXPECT_EQ(ManagerHelper::GetManager(c.manager), nullptr);
            continue;
        }
        // Bought: owned once and worn; refused: as it was.
        EXPECT_EQ(manager->SkinIDList.size(), quote.CanDo() || c.ownedBefore ? 1u : 0u);
        // The already owned row expects 0 because the skin was put in the list without being worn:
        // a refused buy must not put it on.
        EXPECT_EQ(manager->InUseSkinID, quote.CanDo() ? 520001 : 0);
    }
}

}  // namespace
