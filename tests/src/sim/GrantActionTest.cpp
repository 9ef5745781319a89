/*
 * Checks the one-time grants through their query, execute and waive calls. One table takes each
 * grant from due to given and tries it again; the other holds grants that are not due and must
 * change nothing. A stored marker per grant decides whether it was given before, so the cases
 * delete it first. Currency amounts, markers and change events are compared around each call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/PlayerPrefs.h"
#include "engine/platform/NativeLayer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInNativeLayer.h"
#include "events/PropChangeEvent.h"
#include "platform/NativeBridgeManager.h"
#include "save/MineralCaveDetailInfo.h"
#include "save/SaveInfoManager.h"
#include "sim/GrantAction.h"
#include "sim/PropsHelper.h"
#include "support/LogCapture.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::Heard;
using P = PropsHelper;

class GrantActionTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(TestSupport::StandardLayout::Build());
    }
    // The first worker of the first cave; the first-miner grant depends on whether this one is
    // unlocked.
    MinerDetailInfo& FirstMiner() { return save().MineralCaveInfo_Save()->front().workers[0]; }
    // The value must exist, since the result is dereferenced without a test.
    BigNum GlobalNumber(int id) { return BigNum(std::string_view(*config().GetGlobalValue(id))); }
    // Deletes the marker, so that an earlier case of the same kind does not make the grant count
    // as given.
    static void Forget(GrantKind kind) { Engine::PlayerPrefs::DeleteKey(GrantAction::MarkerOf(kind)); }
};

// Each grant, when due: the query answers its amounts and changes nothing; the execute gives exactly
// them, stores the marker and announces the currencies; from then on it is given before, and neither
// a second execute nor a rerun of its caller gives anything more.
TEST_F(GrantActionTest, EachGrantIsGivenOnceWithItsAmounts) {
    // Checked before the table is built, because its first row already reads both values through
    // GlobalNumber.
    ASSERT_NE(config().GetGlobalValue(7), nullptr);
    ASSERT_NE(config().GetGlobalValue(10), nullptr);
    const struct {
        const char* what;
        GrantKind kind;
        // Runs when its case begins, not when the table is built, so one row's phone does not
        // affect another row.
        std::function<void()> setUp;
        BigNum gold;
        BigNum diamonds;
        const char* marker;
        std::string markerValue;
    } cases[] = {
        {"first run: global values 7 (diamonds) and 10 (gold)", GrantKind::FirstRun, [] {}, GlobalNumber(10),
         GlobalNumber(7), "FirstEnterGame", "value"},
        {"compensation: 200 diamonds for a first install of version 10", GrantKind::Compensation,
         [] { StandInPhone(10); }, BigNum(0), BigNum(200), "CompensationKey", "1"},
        {"compensation: an older first install", GrantKind::Compensation, [] { StandInPhone(3); }, BigNum(0),
         BigNum(200), "CompensationKey", "1"},
        {"first miner: 1000 gold while the first cave has no miner", GrantKind::FirstMiner, [] {},
         BigNum(1000), BigNum(0), "Tul_21_minerGoldGranted", "value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget(c.kind);
        c.setUp();
        const BigNum gold = P::GetGoldNum();
        const BigNum diamonds = P::GetDiamondNum();
        // Listens before the query, so that an announcement made by the query itself would be
        // noticed.
        Heard<PropChangeEvent> changes;
        const GrantQuote quote = GrantAction::Query(c.kind);
        EXPECT_TRUE(quote.Due());
        EXPECT_EQ(quote.gold, c.gold);
        EXPECT_EQ(quote.diamonds, c.diamonds);
        // Asking twice shows that the first query did not use up the grant.
        EXPECT_EQ(GrantAction::Query(c.kind).refusal, ActionRefusal::None) << "the query changed something";
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(c.marker));
        EXPECT_TRUE(changes.all.empty());

        ASSERT_TRUE(GrantAction::Execute(c.kind));
        EXPECT_EQ(P::GetGoldNum(), gold + c.gold);
        EXPECT_EQ(P::GetDiamondNum(), diamonds + c.diamonds);
        // The compensation marker is stored as a number and the others as text, so each must be
        // read back with the matching call.
        const std::string stored = c.kind == GrantKind::Compensation
                                       ? std::to_string(Engine::PlayerPrefs::GetInt(c.marker))
                                       : Engine::PlayerPrefs::GetString(c.marker);
        EXPECT_EQ(stored, c.markerValue);
        size_t announced = 0;
        for (const PropChangeEvent& e : changes.all)
            announced +=
                e.added && (e.EventType == PropChangeType::Gold || e.EventType == PropChangeType::Diamond);
        // One announcement for each currency with an amount above zero: two for the first run, one
        // for each of the other cases.
        EXPECT_EQ(announced, size_t{c.gold > BigNum(0)} + size_t{c.diamonds > BigNum(0)});

        // The marker now gives Owned, which is a different refusal from the NotOffered of a grant
        // that is not due.
        EXPECT_EQ(GrantAction::Query(c.kind).refusal, ActionRefusal::Owned);
        EXPECT_FALSE(GrantAction::Execute(c.kind));
        EXPECT_EQ(P::GetGoldNum(), gold + c.gold);
        EXPECT_EQ(P::GetDiamondNum(), diamonds + c.diamonds);
        // Ends the phone a compensation case set up, so that the next case starts on the default
        // platform.
        Brenlow::NativeBridge::NativeBridgeManager::ReleaseBridge();
        Engine::Platform::Reset();
    }
}

// A grant that is not due is refused and changes nothing: no currency, no marker, no announcement. A
// current install's compensation is waived for good by its marker alone.
TEST_F(GrantActionTest, AGrantNotDueChangesNothing) {
    // A reference to the live configuration, so a case that erases a row changes what the grant
    // reads.
    auto& globals = config().GlobalValue;
    // A copy, because erasing the row destroys the original and the tear-down has to put it back.
    const std::string diamondsRow = globals.at(7);
    const struct {
        const char* what;
        GrantKind kind;
        std::function<void()> setUp;
        std::function<void()> tearDown;
        const char* error;  // logged by the execute, or none
    } cases[] = {
        {"compensation on the desktop", GrantKind::Compensation, [] {}, [] {}, nullptr},
        {"compensation for a first install of version 11", GrantKind::Compensation, [] { StandInPhone(11); },
         [] {
             Brenlow::NativeBridge::NativeBridgeManager::ReleaseBridge();
             Engine::Platform::Reset();
         },
         nullptr},
        {"first miner once a miner is hired", GrantKind::FirstMiner, [this] { FirstMiner().unlock = true; },
         [this] { FirstMiner().unlock = false; }, nullptr},
        {"first run without global value 7", GrantKind::FirstRun, [&] { globals.erase(7); },
         [&] { globals[7] = diamondsRow; }, "first-run grant: global value 7 is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget(c.kind);
        c.setUp();
        const BigNum gold = P::GetGoldNum();
        const BigNum diamonds = P::GetDiamondNum();
        Heard<PropChangeEvent> changes;
        // A new capture for each case, so an error found here was logged by this case's own query
        // or execute.
        TestSupport::LogCapture log;
        EXPECT_EQ(GrantAction::Query(c.kind).refusal, ActionRefusal::NotOffered);
        EXPECT_FALSE(GrantAction::Execute(c.kind));
        EXPECT_EQ(P::GetGoldNum(), gold);
        EXPECT_EQ(P::GetDiamondNum(), diamonds);
        // A refusal stores no marker, so the grant can still be given once its condition holds.
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GrantAction::MarkerOf(c.kind)));
        EXPECT_TRUE(changes.all.empty());
        if (c.error) {
            EXPECT_TRUE(log.Has(Engine::LogType::Error, c.error));
        }
        // Comes after the checks, as they need the case's state, and restores it for the next
        // case.
        c.tearDown();
    }

    // Waived: the marker, and nothing else; an old player's compensation is then never due.
    StandInPhone(3);
    // Read before the waiver, so the last check covers both the waiver and the refused execute.
    // The marker is still absent here, and for a first install of version 3 the compensation would
    // otherwise be due.
    const BigNum diamonds = P::GetDiamondNum();
    GrantAction::Waive(GrantKind::Compensation);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(GrantAction::CompensationKey), 1);
    EXPECT_EQ(GrantAction::Query(GrantKind::Compensation).refusal, ActionRefusal::Owned);
    EXPECT_FALSE(GrantAction::Execute(GrantKind::Compensation));
    EXPECT_EQ(P::GetDiamondNum(), diamonds);
}

}  // namespace
