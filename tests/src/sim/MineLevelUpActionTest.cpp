#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "config/ConfigManager.h"
#include "config/MinerConfig.h"
#include "config/MineralCaveConfig.h"
#include "engine/io/FileSystem.h"
#include "events/AreaEvent.h"
#include "save/PathUtilsEx.h"
#include "save/SaveInfoManager.h"
#include "sim/MineLevelUpAction.h"
#include "sim/MineralCaveHelper.h"
#include "sim/PropsHelper.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::Heard;
using L = TestSupport::StandardLayout;

// The standard layout with its iron cave open at level 1 and its copper cave still closed.
class MineLevelUpActionTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        Engine::FileSystem::CreateDirectory(PathUtilsEx::SavedDir());
        LoadLayout(L::Build());
        MineralCaveHelper::UnlockCave(L::Cave1, false);
    }
    static MineralCaveDetailInfo& Cave(const char* areaID = L::Cave1) {
        return *MineralCaveHelper::GetMineralCaveInfo(areaID);
    }
    static MinerDetailInfo& Miner(int i) { return Cave().workers[i]; }
    // The rows as the configuration tables hold them, looked up here rather than through the cave rules.
    const MineralCaveLevelConfig& CaveRow(int level) {
        for (const MineralCaveConfig& cave : config().MineralCaves_Configs)
            if (cave.id == Cave().id)
                for (const MineralCaveLevelConfig& row : cave.infos)
                    if (row.level == level) return row;
        ADD_FAILURE() << "no cave row of level " << level;
        return config().MineralCaves_Configs.front().infos.front();
    }
    const MinerLevelConfig& MinerRow(int minerID, int level) {
        for (const MinerConfig& miner : config().Miner_Configs)
            if (miner.id == minerID)
                for (const MinerLevelConfig& row : miner.infos)
                    if (row.level == level) return row;
        ADD_FAILURE() << "no miner row " << minerID << " of level " << level;
        return config().Miner_Configs.front().infos.front();
    }
    static void Hold(int propID, const BigNum& amount) { PropsHelper::SetProp_BigNum(propID, amount, true); }
    static BigNum Held(int propID) { return PropsHelper::GetProp_BigNum(propID); }
    static bool Written() {
        return Engine::FileSystem::FileExists(SaveInfoManager::GetSavePath(SaveInfoType::MineralCave));
    }
    static void Unwrite() {
        Engine::FileSystem::Delete(SaveInfoManager::GetSavePath(SaveInfoType::MineralCave));
    }
};

// One case: the record at a level below its top, the row that prices the next level, what that level sets.
struct Case {
    const char* what;
    std::function<MineLevelUpTarget()> target;
    std::function<void()> setUp;
    std::function<int()> level;
    int from;
    int to;
    bool hire;
    // The row that prices the level and the value it sets (the cave's capacity, the miner's dig power).
    std::function<int()> priceType;
    std::function<std::string()> priceValue;
    std::function<int()> set;
    std::function<int()> expectedSet;
    bool announced;  // the cave's level is an area event; a miner's is not
};

// Every mine level-up: the query prices the next level from its row and says whether it can be paid,
// changing nothing; an execute short of the price changes nothing; one that can pays the row's price in
// its prop once, applies the row, writes the cave file and announces a cave's level.
TEST_F(MineLevelUpActionTest, TheRowPricesTheLevelAndExecuteChargesAppliesAndSaves) {
    const int first = 0, diamondHire = 3;  // the cave's fourth miner is hired for diamonds
    auto cave = [] { return MineLevelUpTarget::Cave(L::Cave1); };
    auto miner = [](int i) { return [i] { return MineLevelUpTarget::Miner(Cave().id, Miner(i).id); }; };
    auto minerLevel = [](int i) { return [i] { return Miner(i).level; }; };
    auto dig = [](int i) { return [i] { return Miner(i).digAtk; }; };
    auto caveAt = [](int level) { return [level] { Cave().level = level; }; };
    auto hiredAt = [](int i, int level) {
        return [i, level] {
            Miner(i).unlock = true;
            Miner(i).level = level;
        };
    };
    const Case cases[] = {
        {"the cave's second level", cave, [] {}, [] { return Cave().level; }, 1, 2, false,
         [this] { return CaveRow(2).priceType; }, [this] { return CaveRow(2).priceValue; },
         [] { return Cave().mineralCapMax; }, [this] { return std::stoi(CaveRow(2).mineralCap); }, true},
        {"the cave in the middle of its table", cave, caveAt(5), [] { return Cave().level; }, 5, 6, false,
         [this] { return CaveRow(6).priceType; }, [this] { return CaveRow(6).priceValue; },
         [] { return Cave().mineralCapMax; }, [this] { return std::stoi(CaveRow(6).mineralCap); }, true},
        {"a miner's hire, at its first row's price", miner(first), [] {}, minerLevel(first), 0, 1, true,
         [this] { return MinerRow(Miner(0).id, 1).priceType; },
         [this] { return MinerRow(Miner(0).id, 1).priceValue; }, dig(first),
         [this] { return std::stoi(MinerRow(Miner(0).id, 1).digAtk); }, false},
        {"a hire priced in diamonds", miner(diamondHire), [] {}, minerLevel(diamondHire), 0, 1, true,
         [this] { return MinerRow(Miner(3).id, 1).priceType; },
         [this] { return MinerRow(Miner(3).id, 1).priceValue; }, dig(diamondHire),
         [this] { return std::stoi(MinerRow(Miner(3).id, 1).digAtk); }, false},
        {"a hired miner's next level", miner(first), hiredAt(first, 7), minerLevel(first), 7, 8, false,
         [this] { return MinerRow(Miner(0).id, 8).priceType; },
         [this] { return MinerRow(Miner(0).id, 8).priceValue; }, dig(first),
         [this] { return std::stoi(MinerRow(Miner(0).id, 8).digAtk); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadLayout(L::Build());
        MineralCaveHelper::UnlockCave(L::Cave1, false);
        c.setUp();
        ASSERT_EQ(c.level(), c.from);
        const int prop = c.priceType();
        const BigNum price{std::string_view(c.priceValue())};
        ASSERT_GT(price, BigNum(0));
        const int other =
            prop == PropsHelper::PROPID_GOLD ? PropsHelper::PROPID_DIAMOND : PropsHelper::PROPID_GOLD;
        const int setBefore = c.set();

        // Short by one: priced, refused, and nothing changes (the other currency does not stand in).
        Hold(prop, price - BigNum(1));
        Hold(other, BigNum(1000000000));
        Unwrite();
        {
            Heard<AreaEvent> heard;
            const MineLevelUpQuote quote = MineLevelUpAction::Query(c.target());
            EXPECT_TRUE(quote.found);
            EXPECT_FALSE(quote.topLevel);
            EXPECT_EQ(quote.hire, c.hire);
            EXPECT_EQ(quote.level, c.from);
            EXPECT_EQ(quote.cost.propID, prop);
            EXPECT_EQ(quote.cost.price, price);
            EXPECT_EQ(quote.cost.refusal, prop == PropsHelper::PROPID_GOLD ? ActionRefusal::ShortOfGold
                                                                           : ActionRefusal::ShortOfDiamonds);
            EXPECT_FALSE(MineLevelUpAction::Execute(c.target()));
            EXPECT_EQ(c.level(), c.from);
            EXPECT_EQ(c.set(), setBefore);
            EXPECT_EQ(Held(prop), price - BigNum(1));
            EXPECT_EQ(Held(other), BigNum(1000000000));
            EXPECT_FALSE(Written());
            EXPECT_TRUE(heard.all.empty());
        }

        // Enough: the query agrees, the price is paid once, the row applied, saved and announced.
        Hold(prop, price + BigNum(25));
        Heard<AreaEvent> heard;
        ASSERT_TRUE(MineLevelUpAction::Query(c.target()).CanDo());
        ASSERT_TRUE(MineLevelUpAction::Execute(c.target()));
        EXPECT_EQ(c.level(), c.to);
        EXPECT_EQ(c.set(), c.expectedSet());
        EXPECT_EQ(Held(prop), BigNum(25));
        EXPECT_EQ(Held(other), BigNum(1000000000));
        EXPECT_TRUE(Written());
        if (c.announced) {
            ASSERT_EQ(heard.all.size(), 1u);
            EXPECT_EQ(heard.all[0].areaID, L::Cave1);
            EXPECT_EQ(heard.all[0].level, c.to);
        } else {
            EXPECT_TRUE(heard.all.empty());
        }
        const MineLevelUpQuote after = MineLevelUpAction::Query(c.target());
        EXPECT_EQ(after.level, c.to);
        EXPECT_FALSE(after.hire);
    }
}

// The top level, a cave not yet open (and its miners), and records that do not exist offer nothing: the
// query refuses before anything is charged, and an execute with plenty to pay changes nothing.
TEST_F(MineLevelUpActionTest, TheTopLevelAndAClosedCaveAreRefusedBeforeAnythingIsCharged) {
    const struct {
        const char* what;
        std::function<MineLevelUpTarget()> target;
        std::function<void()> setUp;
        std::function<int()> level;
        bool found, topLevel, priced;
    } cases[] = {
        {"the cave at its top", [] { return MineLevelUpTarget::Cave(L::Cave1); },
         [this] { Cave().level = config().MineralCaves_Configs.front().infos.back().level; },
         [] { return Cave().level; }, true, true, false},
        {"a miner at its top", [] { return MineLevelUpTarget::Miner(Cave().id, Miner(0).id); },
         [this] {
             Miner(0).unlock = true;
             Miner(0).level = config().Miner_Configs.front().infos.back().level;
         },
         [] { return Miner(0).level; }, true, true, false},
        // Its first row is free: the open, which is the cave rules' own (UnlockCave), not a level-up.
        {"a closed cave", [] { return MineLevelUpTarget::Cave(L::Cave2); }, [] {},
         [] { return Cave(L::Cave2).level; }, true, false, false},
        {"a miner of a closed cave: priced, not offered",
         [] { return MineLevelUpTarget::Miner(Cave(L::Cave2).id, Cave(L::Cave2).workers[0].id); }, [] {},
         [] { return Cave(L::Cave2).workers[0].level; }, true, false, true},
        {"no such cave", [] { return MineLevelUpTarget::Cave("nowhere"); }, [] {}, [] { return 0; }, false,
         false, false},
        {"no such miner", [] { return MineLevelUpTarget::Miner(Cave().id, 1); }, [] {}, [] { return 0; },
         false, false, false},
    };
    ASSERT_EQ(config().MineralCaves_Configs.front().id, Cave().id);
    ASSERT_EQ(config().Miner_Configs.front().id, Miner(0).id);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoadLayout(L::Build());
        MineralCaveHelper::UnlockCave(L::Cave1, false);
        c.setUp();
        const int level = c.level();
        Hold(PropsHelper::PROPID_GOLD, BigNum(std::string_view("100000000000000")));
        Hold(PropsHelper::PROPID_DIAMOND, BigNum(100000));
        Unwrite();
        Heard<AreaEvent> heard;
        const MineLevelUpQuote quote = MineLevelUpAction::Query(c.target());
        EXPECT_EQ(quote.found, c.found);
        EXPECT_EQ(quote.topLevel, c.topLevel);
        EXPECT_EQ(quote.cost.refusal, ActionRefusal::NotOffered);
        EXPECT_FALSE(quote.CanDo());
        EXPECT_EQ(quote.cost.price > BigNum(0), c.priced);
        EXPECT_FALSE(MineLevelUpAction::Execute(c.target()));
        EXPECT_EQ(c.level(), level);
        EXPECT_EQ(Held(PropsHelper::PROPID_GOLD), BigNum(std::string_view("100000000000000")));
        EXPECT_EQ(Held(PropsHelper::PROPID_DIAMOND), BigNum(100000));
        EXPECT_FALSE(Written());
        EXPECT_TRUE(heard.all.empty());
    }
}

}  // namespace
