/*
 * Checks balances, storages, prices, revenue, dialogs and temporary hires by calling static
 * functions and then comparing what they return, what is stored and which events or windows come
 * out. Simple amounts live in PlayerPrefs under "PropFlagHead" plus the id, while storage contents
 * live in the save record and its file. The recorders for events and logs must exist before the
 * call they observe. Many tests run a table of cases, and in some of them a row starts from what
 * the row before it left.
 */
#include <gtest/gtest.h>

#include <functional>

#include "config/TestHelper.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/json/Json.h"
#include "events/AnimStartEvent.h"
#include "events/PropChangeEvent.h"
#include "events/anim/StorageAnimContext.h"
#include "events/window/CommonTipWindowContextData.h"
#include "sim/ManagerHelper.h"
#include "sim/PlayerHelper.h"
#include "sim/PropsHelper.h"
#include "support/LogCapture.h"
#include "support/SimTest.h"

namespace {

using namespace Brenlow::UI;
using TestSupport::Heard;
using P = PropsHelper;

class PropsTest : public TestSupport::SimTest {
protected:
    static BigNum Big(int v) { return BigNum(v); }
    static std::string Stored(int id) {
        return Engine::PlayerPrefs::GetString("PropFlagHead" + std::to_string(id));
    }

    // A storage record holding the given items, listed under its region.
    StorageDetailInfo& Storage(const std::string& id, UIRegionType region, std::vector<StorageProp> items) {
        if (!save().StorageInfo_Save()) save().StorageInfo_Save(StorageInfoSet{});
        StorageDetailInfo info;
        info.areaID = id;
        info.region = region;
        info.props = SaveList<StorageProp>::Empty();
        for (const StorageProp& p : items) info.props.push_back(p);
        // Record and region index are filled together so that they agree on where the storage
        // belongs. The push does not look for duplicates: a second call with the same id replaces
        // the record but lists the id twice.
        save().RegionToAreaDic()[region].push_back(id);
        return save().StorageInfo_Save()->insert_or_assign(id, std::move(info)).first->second;
    }
};

TEST_F(PropsTest, AFreshInstallHoldsNothing) {
    EXPECT_EQ(P::GetGoldNum(), BigNum(0, 0));
    EXPECT_EQ(P::GetDiamondNum(), BigNum(0, 0));
    EXPECT_EQ(P::GetFame(), 0);
    EXPECT_EQ(P::GetLogNum(), 0);
    EXPECT_EQ(ManagerHelper::GetManagerTicketNum(), 0);
}

// Each row is checked twice, by the returned amount and by the raw integer left in PlayerPrefs,
// because the two can differ. In the first row 3 is stored, a read with 5 as the default returns
// 5, and the stored 3 stays.
TEST_F(PropsTest, IntegerProps) {
    struct Case {
        const char* what;
        std::function<int()> run;
        int result;
        int stored;  // under "PropFlagHead" + id afterwards
        int id;
    };
    const Case cases[] = {
        {"default above the stored amount",
         [] {
             P::ChangeProp(5, 3, true);
             return P::GetProp(5, 5);
         },
         5, 3, 5},
        {"forced below zero", [] { return P::ChangeProp(6, -7, true); }, 0, 0, 6},
        {"not forced may go negative",
         [] {
             // Without the flag the sum goes through as it is: 3 - 7 = -4, returned and stored.
             // With the flag, -7 from nothing ends at 0.
             P::ChangeProp(7, 3, true);
             return P::ChangeProp(7, -7, false);
         },
         -4, -4, 7},
        {"fame removed below zero",
         [] {
             P::AddFame(4, true);
             return P::RemoveFame(10);
         },
         -6, -6, P::PROPID_FAME},
        {"logs capped",
         [] {
             P::AddLogNum(P::MAX_LOG - 5);
             return P::AddLogNum(10);
         },
         P::MAX_LOG, P::MAX_LOG, P::PROPID_LOG},
        {"logs floored",
         [] {
             P::AddLogNum(4);
             return P::MinusLogNum(10);
         },
         0, 0, P::PROPID_LOG},
        {"logs taken",
         [] {
             P::AddLogNum(12);
             return P::MinusLogNum(10);
         },
         2, 2, P::PROPID_LOG},
        {"wood capped", [] { return P::AddWoodNum(P::Max_Wood + 1); }, P::Max_Wood, P::Max_Wood,
         P::PROPID_WOOD},
        {"wood floored",
         [] {
             P::AddWoodNum(3);
             return P::MinusWoodNum(4);
         },
         0, 0, P::PROPID_WOOD},
        {"tickets forced", [] { return ManagerHelper::ChangeManagerTicketNum(-3, true); }, 0, 0,
         P::PROPID_MANAGER_TICKET},
        {"tickets added",
         [] {
             ManagerHelper::ChangeManagerTicketNum(4, false);
             return ManagerHelper::ChangeManagerTicketNum(2, false);
         },
         6, 6, P::PROPID_MANAGER_TICKET},
    };
    for (const Case& c : cases) {
        // Several rows share an id, so without a clean store the amount left by one row would
        // count into the next.
        Engine::PlayerPrefs::DeleteAll();
        EXPECT_EQ(c.run(), c.result) << c.what;
        // 12345 comes back only when the key is missing, so a row that expects 0 proves that a 0
        // was written.
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("PropFlagHead" + std::to_string(c.id), 12345), c.stored)
            << c.what;
    }
    EXPECT_EQ(P::GetFame(), 0);  // -6 stored, read as at least 0
}

// The integer kinds set nothing but the event type in the shared record. The gold gain leaves
// added = true and 7 there, and the five events after it still carry both, even for removals, so a
// listener must not read those fields for integer kinds.
TEST_F(PropsTest, IntegerChangesPublishTheirKindOnly) {
    Heard<PropChangeEvent> heard;
    P::AddGoldNum(Big(7));  // leaves added/amount set in the shared record
    P::AddFame(3, false);
    P::RemoveFame(1);
    P::AddLogNum(2);
    P::MinusWoodNum(1);
    ManagerHelper::ChangeManagerTicketNum(1, false);
    P::ChangeProp(P::PROPID_FAME, 1, false);  // publishes nothing
    ASSERT_EQ(heard.all.size(), 6u);
    const PropChangeType kinds[] = {PropChangeType::Gold, PropChangeType::Fame,
                                    PropChangeType::Fame, PropChangeType::Log,
                                    PropChangeType::Wood, PropChangeType::ManagerTicket};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(heard.all[i].EventType, kinds[i]);
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_TRUE(heard.all[i].added);  // the gold change's fields, untouched
        EXPECT_EQ(heard.all[i].changeBigNum, Big(7));
    }
}

// An event reports the amount asked for, not the change that took place: removing 150 from a
// balance of 100 publishes 150, and adding -5 publishes -5 while the balance stays at 100. Seven
// calls therefore give seven events, four for gold and three for diamonds.
TEST_F(PropsTest, GoldAndDiamonds) {
    Heard<PropChangeEvent> heard;
    EXPECT_EQ(P::AddGoldNum(Big(100)), Big(100));
    EXPECT_EQ(Stored(P::PROPID_GOLD), Engine::Json::ToText(Big(100)));  // the amount's JSON text
    EXPECT_EQ(P::AddGoldNum(BigNum(-5.0, 0)), Big(100));                // a negative amount adds nothing
    EXPECT_EQ(P::RemoveGoldNum(Big(150)), BigNum(0, 0));                // never below zero
    EXPECT_EQ(P::AddGoldNum(Big(1500)), Big(1500));

    P::AddDiamondNum(Big(30), false);
    EXPECT_EQ(P::AddDiamondNum(Big(8), true), Big(8));  // forced: the balance is set
    EXPECT_EQ(P::RemoveDiamondNum(Big(3)), Big(5));

    ASSERT_EQ(heard.all.size(), 7u);
    struct Want {
        PropChangeType kind;
        bool added;
        BigNum amount;
    };
    const Want want[] = {
        {PropChangeType::Gold, true, Big(100)},   {PropChangeType::Gold, true, BigNum(-5.0, 0)},
        {PropChangeType::Gold, false, Big(150)},  {PropChangeType::Gold, true, Big(1500)},
        {PropChangeType::Diamond, true, Big(30)}, {PropChangeType::Diamond, true, Big(8)},
        {PropChangeType::Diamond, false, Big(3)}};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(heard.all[i].EventType, want[i].kind) << i;
        EXPECT_EQ(heard.all[i].added, want[i].added) << i;
        EXPECT_EQ(heard.all[i].changeBigNum, want[i].amount) << i;
    }
    // Gains count into the lifetime totals, the forced diamonds too; removals do not.
    EXPECT_EQ(PlayerHelper::GetTarBigNum(PlayerHelper::Add_Coin_SaveKey), Big(1600));
    // 30 + 8 = 38, although the balance is only 5 by now. For gold it is 100 + 1500 = 1600; the
    // refused -5 leaves the total alone.
    EXPECT_EQ(PlayerHelper::GetTarBigNum(PlayerHelper::Add_Diamond_SaveKey), Big(38));
}

// Broken JSON and a number beyond the range of a double both read as zero, but the text itself
// must survive. Adding and removing leave it untouched, so a damaged balance is not replaced by
// one counted up from zero.
TEST_F(PropsTest, AnUnreadableStoredAmountIsKept) {
    for (const char* stored : {"{broken", R"({"TempValue":1e999,"Unit":0})"}) {
        TestSupport::LogCapture logs;
        Engine::PlayerPrefs::SetString("PropFlagHead100001", stored);
        EXPECT_EQ(P::GetGoldNum(), BigNum(0, 0)) << stored;
        P::AddGoldNum(Big(10));
        P::RemoveGoldNum(Big(10));
        EXPECT_EQ(Stored(P::PROPID_GOLD), stored);
        EXPECT_TRUE(logs.Has(Engine::LogType::Error, "prop 100001")) << stored;
    }
}

// Checking, paying and rewarding build on the same balances. The table asks for the exact amount
// held and for one more, so holding just the price has to be enough. Text that is not a number is
// not affordable. The log id is not treated as a price, so 999 passes with no logs held.
TEST_F(PropsTest, PricesAndRewards) {
    P::AddGoldNum(Big(500));
    P::AddDiamondNum(Big(20), false);
    ManagerHelper::ChangeManagerTicketNum(3, false);
    P::AddFame(2, false);
    struct Case {
        int id;
        const char* value;
        bool affordable;
    };
    const Case checks[] = {
        {P::PROPID_GOLD, "500", true},          {P::PROPID_GOLD, "501", false},
        {P::PROPID_DIAMOND, "20", true},        {P::PROPID_DIAMOND, "21", false},
        {P::PROPID_MANAGER_TICKET, "3", true},  {P::PROPID_MANAGER_TICKET, "4", false},
        {P::PROPID_MANAGER_TICKET, "x", false}, {P::PROPID_FAME, "2", true},
        {P::PROPID_FAME, "3", false},           {P::PROPID_FAME, "x", false},
        {P::PROPID_LOG, "999", true},
    };
    for (const Case& c : checks)
        EXPECT_EQ(P::CheckPrice(c.id, c.value), c.affordable) << c.id << " " << c.value;

    Heard<PropChangeEvent> heard;
    P::PayPrice(P::PROPID_GOLD, "200");
    // PayPrice does not compare the price with the balance, so a caller has to use CheckPrice
    // first. Here 20 - 25 stops at 0, while the event still reports 25.
    P::PayPrice(P::PROPID_DIAMOND, "25");  // unchecked: down to zero
    P::PayPrice(P::PROPID_MANAGER_TICKET, "2");
    P::PayPrice(P::PROPID_FAME, "2");
    P::PayPrice(P::PROPID_LOG, "5");  // not a price prop: costs nothing
    EXPECT_EQ(P::GetGoldNum(), Big(300));
    EXPECT_EQ(P::GetDiamondNum(), BigNum(0, 0));
    EXPECT_EQ(ManagerHelper::GetManagerTicketNum(), 1);
    EXPECT_EQ(P::GetFame(), 0);
    ASSERT_EQ(heard.all.size(), 4u);
    EXPECT_EQ(heard.all[3].EventType, PropChangeType::Fame);
    EXPECT_EQ(heard.all[0].EventType, PropChangeType::Gold);
    EXPECT_FALSE(heard.all[0].added);
    EXPECT_EQ(heard.all[0].changeBigNum, Big(200));
    EXPECT_EQ(heard.all[1].EventType, PropChangeType::Diamond);
    EXPECT_EQ(heard.all[1].changeBigNum, Big(25));
    EXPECT_EQ(heard.all[2].EventType, PropChangeType::ManagerTicket);

    // Cleared so that the next count covers the rewards alone. The balances carry over: gold 300 +
    // 2500 = 2800, tickets 1 + 5 = 6.
    heard.all.clear();
    P::AddProp(P::PROPID_GOLD, "2500");
    P::AddProp(P::PROPID_DIAMOND, "7");
    P::AddProp(P::PROPID_FAME, "4");
    P::AddProp(P::PROPID_MANAGER_TICKET, "5");
    P::AddProp(P::PROPID_LOG, "5");  // not given here
    EXPECT_EQ(P::GetGoldNum(), Big(2800));
    EXPECT_EQ(P::GetDiamondNum(), Big(7));
    EXPECT_EQ(P::GetFame(), 4);  // the 2 held were paid above
    EXPECT_EQ(ManagerHelper::GetManagerTicketNum(), 6);
    EXPECT_EQ(P::GetLogNum(), 0);
    ASSERT_EQ(heard.all.size(), 4u);
    EXPECT_EQ(heard.all[2].EventType, PropChangeType::Fame);
    EXPECT_EQ(heard.all[3].EventType, PropChangeType::ManagerTicket);
}

// Some regions take the flat pile size from the global settings, others a limit from the
// progression row. A product storage has separate limits for 101003 and 101004; another product
// there gets 0, and so does the Truck region.
TEST_F(PropsTest, CapacityOfANewStorage) {
    const ProgressionConfig& row = *config().GetProgressionConfig(2);
    const int pile = config().GetGlobalInt(6);
    // A cutter's output pile has room for what a full input pile yields: a pile of 10 with 4 per
    // cut would need 40. For that region the id names a cutting config row, not a prop.
    const int planksPerCut = config().GetCuttingConfig(230001)->brenlowValue;
    struct Case {
        UIRegionType region;
        int id;
        int capacity;
    };
    const Case cases[] = {
        {UIRegionType::ForeastPro_1, 101001, row.capLimitHarvest},
        {UIRegionType::LogStorage_1, 101001, row.capLimitTrack},
        {UIRegionType::PeelingRes_1, 101001, pile},
        {UIRegionType::PeelingPro_1, 101002, pile},
        {UIRegionType::CuttingRes_1, 101002, pile},
        {UIRegionType::PeeledLog_1, 101002, row.capLimitPeeling},
        {UIRegionType::CuttingPro_1, 230001, pile * planksPerCut},
        {UIRegionType::CuttingPro_1, 0, 0},
        {UIRegionType::ProductStorage_1, 101004, row.capLimitBrenlow2},
        {UIRegionType::ProductStorage_1, 101003, row.capLimitBrenlow1},
        {UIRegionType::ProductStorage_1, 101002, 0},
        {UIRegionType::Truck, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(P::GetStorageMaxNum(row, c.region, c.id), c.capacity)
            << static_cast<int>(c.region) << " " << c.id;
}

// The s2002 rows form a chain, so their order matters: 90 + 50 is cut to the capacity of 100, 100
// - 30 = 70, and 70 - 200 stops at 0. The event carries the change as requested next to the total
// as it ended up, so num alone does not tell how much moved.
TEST_F(PropsTest, StorageChanges) {
    Storage("s2002", UIRegionType::LogStorage_1, {{101001, 90, 100, 0, 0}});
    Storage("mixed", UIRegionType::Truck, {{101003, 5, 10, 0, 0}, {101004, 1, 10, 0, 0}});
    Heard<AnimStartEvent> requests;
    struct Case {
        const char* area;
        int num;
        bool showAnim;
        int propID;
        int total;  // amount afterwards, as published
        // Follows the sign of the requested change: 1 for a gain, -1 for a loss, 0 for no change
        // or when no animation is wanted.
        int animType;
        // A storage with a single item uses that item whatever was asked, so 555 is reported as
        // 101001. With several items the id has to match.
        int reportedID;
    };
    const Case cases[] = {
        {"s2002", 50, true, 0, 100, 1, 101001},  // clamped to the capacity; the one item whatever the id
        {"s2002", -30, true, 555, 70, -1, 101001},
        {"s2002", -200, false, 101001, 0, 0, 101001},  // without animation
        {"s2002", 0, true, 101001, 0, 0, 101001},
        {"mixed", 3, true, 101004, 4, 1, 101004},
        {"mixed", 3, true, 101002, 0, 1, 101002},  // no such item: nothing changes
    };
    for (const Case& c : cases) {
        requests.all.clear();
        // An item that is not there still counts as success, with a total of 0. An unknown storage
        // returns false.
        EXPECT_TRUE(P::ChangeStorageResNum(c.area, c.num, c.showAnim, c.propID));
        ASSERT_EQ(requests.all.size(), 1u);
        EXPECT_EQ(requests.all[0].animType, UIAnimType::Storage);
        auto* s = dynamic_cast<StorageAnimContext*>(requests.all[0].context.get());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->areaID, c.area);
        EXPECT_EQ(s->num, c.num);
        EXPECT_EQ(s->totalNum, c.total) << c.area << " " << c.num;
        EXPECT_EQ(s->animType, c.animType);
        EXPECT_EQ(s->propID, c.reportedID);
    }
    EXPECT_EQ(P::GetStorageResNum("mixed", 101003), 5);
    EXPECT_EQ(P::GetStorageResNum("mixed", 101004), 4);
    EXPECT_EQ(P::GetStorageResNum("mixed", 0), 5);  // the first item
    EXPECT_EQ(P::GetStorageResNum("mixed", 101001), 0);

    // The storage file holds the change.
    auto text = Engine::FileSystem::ReadAllText(SaveInfoManager::GetSavePath(SaveInfoType::Storage));
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\"num\":4"), std::string::npos);

    requests.all.clear();
    // Clearing is published as a loss of what the first item held: 5 of 101003 become num -5 and a
    // total of 0.
    P::ClearStorageResNum("mixed", true);
    auto* cleared = dynamic_cast<StorageAnimContext*>(requests.all.at(0).context.get());
    ASSERT_NE(cleared, nullptr);
    EXPECT_EQ(cleared->animType, -1);
    EXPECT_EQ(cleared->num, -5);
    EXPECT_EQ(cleared->propID, 101003);
    EXPECT_EQ(cleared->totalNum, 0);

    TestSupport::LogCapture logs;
    EXPECT_FALSE(P::ChangeStorageResNum("nowhere", 1, true, 0));
    EXPECT_TRUE(logs.Has(Engine::LogType::Error, "nowhere"));
}

// Full means that no item has room left: one item at 4 of 5 keeps the whole storage open, and 6 of
// 5 counts as full. An empty list has no item with room, so it is full too.
TEST_F(PropsTest, FullStoragesAndProducts) {
    struct Case {
        std::vector<StorageProp> items;
        bool full;
    };
    const Case cases[] = {
        {{}, true},
        {{{101001, 4, 5, 0, 0}}, false},
        {{{101001, 5, 5, 0, 0}}, true},
        {{{101003, 5, 5, 0, 0}, {101004, 4, 5, 0, 0}}, false},
        {{{101003, 6, 5, 0, 0}, {101004, 5, 5, 0, 0}}, true},
    };
    for (const Case& c : cases) {
        StorageDetailInfo info;
        info.props = SaveList<StorageProp>::Empty();
        for (const StorageProp& p : c.items) info.props.push_back(p);
        EXPECT_EQ(P::IsStorageFull(info, 0), c.full) << c.items.size();
    }

    EXPECT_EQ(P::GetPlankNum(), 0);  // no product region at all
    Storage("s2010", UIRegionType::ProductStorage_1, {{101003, 7, 50, 0, 0}});
    Storage("s2011", UIRegionType::ProductStorage_1, {{101004, 3, 50, 0, 0}});
    Storage("s2013", UIRegionType::ProductStorage_1, {{101003, 2, 50, 0, 0}});
    // These 40 lie in a cutter's region and are left out, so the count is 7 + 2 = 9 from two
    // product storages.
    Storage("s2007", UIRegionType::CuttingPro_1, {{101003, 40, 50, 0, 0}});  // not a product storage
    EXPECT_EQ(P::GetPlankNum(), 9);
    EXPECT_EQ(P::GetStripNum(), 3);
}

// The case without income has to run before any hut or machine is saved. With a revenue of 0 there
// is no rate to divide by, and the cost goes to the cap.
TEST_F(PropsTest, RevenueAndTheShortfallCost) {
    const int cap = config().GetGlobalInt(14);
    // No working area: no revenue, any shortfall costs the most.
    EXPECT_EQ(P::GetRevenuePerMinute(), BigNum(0, 0));
    EXPECT_EQ(P::GetDiamondForPriceSpread(Big(1)), Big(cap));

    HarvestInfoSet huts;
    // Two of the four huts count: h3 is unlocked but has level 0, and h4 has a level but is in the
    // Build state. The first entry spells out the tuple type so that the braces after it can
    // convert to it.
    for (auto [id, level, state] : {std::tuple{"h1", 1, UIBuildingState::Unlock},
                                    {"h2", 2, UIBuildingState::Unlock},
                                    {"h3", 0, UIBuildingState::Unlock},
                                    {"h4", 3, UIBuildingState::Build}}) {
        HarvestDetailInfo hut;
        hut.areaID = id;
        hut.level = level;
        hut.state = state;
        huts.insert_or_assign(id, hut);
    }
    save().HarvestInfo_Save(huts);
    PeelingInfoSet machines;
    PeelingDetailInfo machine;
    machine.areaID = "p1";
    machine.level = 1;
    machines.insert_or_assign("p1", machine);
    save().PeelingInfo_Save(machines);

    const BigNum h = BigNum(std::string_view(config().GetHarvestConfig(1)->goldValue)) +
                     BigNum(std::string_view(config().GetHarvestConfig(2)->goldValue));
    const PeelingConfig& peel = *config().GetPeelingConfig(1);
    // A hut's goldValue is taken per minute as it stands, while a machine earns its value 60 /
    // peelSpeed times a minute: a peelSpeed of 20 would triple it.
    const BigNum e = BigNum(std::string_view(peel.goldValue)) * (60.0 / peel.peelSpeed);
    const BigNum revenue = (h + e) * config().GetGlobalFloat(13);
    EXPECT_EQ(P::GetRevenuePerMinute(), revenue);

    // One diamond buys half a minute of revenue.
    const BigNum perDiamond = revenue / 2.0f;
    struct Case {
        double diamondsWorth;
        int cost;
    };
    // Fractions are cut off, so 2.9 costs 2 and 7.2 costs 7. The result is then kept between 1 and
    // the cap: 0.4 costs 1, and cap + 5 costs the cap.
    const Case cases[] = {{0.4, 1}, {1.0, 1}, {2.9, 2}, {7.2, 7}, {cap + 5.0, cap}};
    for (const Case& c : cases)
        EXPECT_EQ(P::GetDiamondForPriceSpread(perDiamond * c.diamondsWorth), Big(c.cost)) << c.diamondsWorth;
}

// The dialog asks the diamonds of a shortfall and leaves the paying to its confirm action (the level-up's
// top-up, which charges both currencies): the dialog itself takes nothing. Too few diamonds offer the shop.
TEST_F(PropsTest, PayWithDiamondsDialog) {
    P::AddGoldNum(Big(80));
    P::AddDiamondNum(Big(3), false);
    int confirmed = 0;
    P::ShowUseDiamondWindow(Big(3), [&] { ++confirmed; });
    ASSERT_EQ(door.OpenedIDs(), (std::vector<WindowID>{WindowID::WindowID_CommonTip}));
    auto* tip = dynamic_cast<CommonTipWindowContextData*>(door.opened[0].context.get());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->commonTipStyle, CommonTipStyle::Diamond);
    EXPECT_EQ(tip->buttonText, "3");
    ASSERT_TRUE(tip->confirmAction);
    // Both balances stay as they were after the callback has run, so a confirm action that does
    // not charge gives its goods away for nothing.
    tip->confirmAction();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(P::GetDiamondNum(), Big(3));
    EXPECT_EQ(P::GetGoldNum(), Big(80));

    // Four asked with three held: confirming this tip opens the shop and does not run the caller's
    // callback, so the count stays at 1.
    P::ShowUseDiamondWindow(Big(4), [&] { ++confirmed; });  // too few diamonds
    auto* shop = dynamic_cast<CommonTipWindowContextData*>(door.opened.back().context.get());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->commonTipStyle, CommonTipStyle::Default);
    shop->confirmAction();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(door.opened.back().id, WindowID::WindowID_Shop);
    EXPECT_EQ(P::GetDiamondNum(), Big(3));
}

// A prop without an icon has a null name, so callers must check it before using it as text. Asking
// for its sprite gives null as well and logs one error; the capture begins after the name lookup
// and counts the sprite call alone.
TEST_F(PropsTest, IconNames) {
    EXPECT_STREQ(P::GetPropsSpriteName(P::PROPID_GOLD, 2), "ic_coins_l");
    EXPECT_STREQ(P::GetPropsSpriteName(P::PROPID_DIAMOND, 1), "ic_diamonds_s");
    EXPECT_STREQ(P::GetPropsSpriteName(P::PROPID_FAME, 2), "ic_star_zhimingdu");
    EXPECT_STREQ(P::GetPropsSpriteName(P::PROPID_MANAGER_TICKET, 0), "ic_juan_2");
    EXPECT_EQ(P::GetPropsSpriteName(P::PROPID_LOG, 2), nullptr);
    TestSupport::LogCapture logs;
    EXPECT_EQ(P::GetPropsSprite(P::PROPID_LOG, 2), nullptr);
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 1);
}

// A temporary hire stores two moments: its end, one hour after the start, and the time from which
// the next hire is allowed, one day after the start. In between, the manager is neither owned nor
// available.
TEST_F(PropsTest, TemporaryAutoOrderManagerTimeline) {
    const int id = P::MID_AutoOrder;
    EXPECT_TRUE(P::IsTempGlobalManagerOverTime(id));  // no end time stored
    EXPECT_TRUE(P::CanGetTempGlobalManager(id));

    P::AddGlobalManager(id, true);  // 10:00
    EXPECT_TRUE(P::HasGlobalManager(id));
    EXPECT_TRUE(P::IsTempGlobalManager(id));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("TempManager_SaveKey81111112"), "2024-3-7-11-0-0");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("TempManagerCoolDownn_SaveKey81111112"), "2024-3-8-10-0-0");

    struct Step {
        DateTime at;
        bool over;
        bool owned;
        bool canHire;
    };
    // Both limits are tested one second before and at the exact second, and both are inclusive: at
    // 11:00:00 the hire is over, and at 10:00:00 the next day it can be taken again.
    const Step steps[] = {
        {DateTime(2024, 3, 7, 10, 59, 59), false, true, false},
        {DateTime(2024, 3, 7, 11, 0, 0), true, false, false},  // the hire ends
        {DateTime(2024, 3, 8, 9, 59, 59), true, false, false},
        {DateTime(2024, 3, 8, 10, 0, 0), true, false, true},
    };
    for (const Step& s : steps) {
        SetNow(s.at);
        EXPECT_EQ(P::IsTempGlobalManagerOverTime(id), s.over) << s.at.ToInvariantString();
        EXPECT_EQ(P::HasGlobalManager(id), s.owned) << s.at.ToInvariantString();
        EXPECT_EQ(P::CanGetTempGlobalManager(id), s.canHire) << s.at.ToInvariantString();
    }

    // Hired again, then bought: the expiry no longer touches it.
    P::AddGlobalManager(id, true);
    P::AddGlobalManager(id, false);
    // The second hire would have ended on the 8th at 11:00, so by now only the purchase can
    // explain the ownership.
    SetNow(DateTime(2024, 3, 9, 10, 0, 0));
    EXPECT_TRUE(P::IsTempGlobalManagerOverTime(id));
    EXPECT_TRUE(P::HasGlobalManager(id));
    EXPECT_FALSE(P::IsTempGlobalManager(id));
}

TEST_F(PropsTest, DeveloperTimesForTheTemporaryHire) {
    TestHelper::UseTestTempAutoOrder = true;
    P::AddGlobalManager(P::MID_AutoOrder, true);
    // Switched back before the checks, because the flag outlives this test and would shorten hires
    // in tests that run later in the same process.
    TestHelper::UseTestTempAutoOrder = false;
    EXPECT_EQ(Engine::PlayerPrefs::GetString("TempManager_SaveKey81111112"), "2024-3-7-10-0-30");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("TempManagerCoolDownn_SaveKey81111112"), "2024-3-7-10-1-0");
}

}  // namespace
