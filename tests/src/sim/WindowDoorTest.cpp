#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "EventsWorld.h"
#include "config/ConfigManager.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/WallClock.h"
#include "events/AnimEndEvent.h"
#include "events/anim/SpecialEventAnimContext.h"
#include "events/window/BubbleEventWindowContextData.h"
#include "events/window/CommonTipWindowContextData.h"
#include "events/window/ManagerGachaWindowContextData.h"
#include "events/window/OfflineWindowContextData.h"
#include "save/MineralCaveDetailInfo.h"
#include "save/SystemDefine.h"
#include "sim/ManagerHelper.h"
#include "sim/MineralCaveHelper.h"
#include "sim/NullWindowDoor.h"
#include "sim/OfflineTime.h"
#include "sim/OrderHelper.h"
#include "sim/ProductionEventHelper.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "sim/WindowDoor.h"
#include "support/EngineTest.h"
#include "support/ReceptionTest.h"
#include "support/SimTest.h"

// The rules run headless on the null door the simulation tests put in: what they would open and show is
// recorded there, and no window manager is ever made.
namespace EventsTests {
namespace {

constexpr int kFreeBox = 180003;  // the shop's free draw

class RulesOnTheNullDoor : public EventsWorld {
protected:
    void SetUp() override {
        EventsWorld::SetUp();
        SystemDefine::WriteTutorial(TutorialStep::Tul_15);  // the offline window waits for it
    }
    void TearDown() override {
        EXPECT_EQ(&WindowDoor::I(), &door);
        EXPECT_FALSE(WindowManagerMade()) << "a rule reached past the door";
        EventsWorld::TearDown();
    }
    static SpecialEventAnimContext Answer(const EventDetailInfo& e) {
        SpecialEventAnimContext c;
        c.state = e.state;
        c.eventType = e.type;
        c.id = e.id;
        c.areaID = e.areaID;
        c.subID = e.subID;
        return c;
    }
    // Away for `seconds`, then the offline check; whether it opened the window.
    bool OfflineAfter(int64_t seconds) {
        bool shown = false;
        std::optional<int64_t> away = seconds;
        OfflineTime::CheckOffline(shown, away);
        return shown;
    }
};

TEST_F(RulesOnTheNullDoor, EachRuleOpensItsWindowWithTheRecordItFilled) {
    // Paying gold with diamonds: too few diamonds offers the shop, enough asks for the price.
    PropsHelper::AddDiamondNum(BigNum(2), false);
    const BigNum held = PropsHelper::GetDiamondNum();
    PropsHelper::ShowUseDiamondWindow(held + BigNum(1), nullptr);
    const auto* shortOf = door.LastContext<CommonTipWindowContextData>(WindowID::WindowID_CommonTip);
    ASSERT_NE(shortOf, nullptr);
    EXPECT_EQ(shortOf->commonTipStyle, CommonTipStyle::Default);
    EXPECT_EQ(shortOf->title, "GE_title_needgem");
    EXPECT_EQ(shortOf->buttonText, "GE_name_buy");
    shortOf->confirmAction();
    EXPECT_EQ(door.OpenedIDs().back(), WindowID::WindowID_Shop);

    int paid = 0;
    PropsHelper::ShowUseDiamondWindow(held, [&] { ++paid; });
    const auto* price = door.LastContext<CommonTipWindowContextData>(WindowID::WindowID_CommonTip);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->commonTipStyle, CommonTipStyle::Diamond);
    EXPECT_EQ(price->title, "GE_title_needcash");
    EXPECT_EQ(price->buttonText, held.ToString());
    price->confirmAction();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(PropsHelper::GetDiamondNum(), held);  // the confirm action pays, not the dialog

    // A gacha draw hands its result to the gacha window.
    ASSERT_TRUE(ManagerHelper::GetManagerGacha(kFreeBox));
    const auto* gacha = door.LastContext<ManagerGachaWindowContextData>(WindowID::WindowID_ManagerGacha);
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(gacha->gachaID, kFreeBox);
    EXPECT_FALSE(gacha->showOne.empty());

    // A thirsty worker's answer offers the drink, in texts of the door.
    EventDetailInfo& e = AddEvent(610010, 2, UIEventType::thirsty, UIEventState::Start, 40, 40,
                                  StandardLayout::Harvest, "101000");
    ProductionEventHelper::ChangeEvent(Answer(e));
    const auto* drink = door.LastContext<BubbleEventWindowContextData>(WindowID::WindowID_BubbleEvent);
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(drink->titleStr, "Event_title_thirsty");
    EXPECT_EQ(drink->closeStr, "Event_btn01_thirsty");
    EXPECT_EQ(drink->type, 2);

    // An hour away offers the offline earnings.
    ASSERT_TRUE(OfflineAfter(3600));
    const auto* offline = door.LastContext<OfflineWindowContextData>(WindowID::WindowID_Offline);
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(offline->offlineTime, 3600);

    EXPECT_EQ(door.OpenedIDs(),
              (std::vector<WindowID>{WindowID::WindowID_CommonTip, WindowID::WindowID_Shop,
                                     WindowID::WindowID_CommonTip, WindowID::WindowID_ManagerGacha,
                                     WindowID::WindowID_BubbleEvent, WindowID::WindowID_Offline}));
}

TEST_F(RulesOnTheNullDoor, RulesAskTheDoorBeforeTheyOpen) {
    struct Case {
        const char* what;
        bool canEnter;
        bool inTutorial;
        bool opens;
    };
    const Case cases[] = {
        {"a window may open", true, false, true},
        {"the opening throttle refuses", false, false, false},
        {"a tutorial step guides", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        door.opened.clear();
        door.canEnterWindow = c.canEnter;
        door.inTutorial = c.inTutorial;
        EXPECT_EQ(OfflineAfter(3600), c.opens);
        EventDetailInfo& e = AddEvent(610010, 2, UIEventType::thirsty, UIEventState::Start, 40, 40,
                                      StandardLayout::Harvest, "101000");
        ProductionEventHelper::ChangeEvent(Answer(e));
        // The drink waits only for the throttle; the tutorial does not hold it.
        const bool drink = door.LastContext<BubbleEventWindowContextData>(WindowID::WindowID_BubbleEvent);
        EXPECT_EQ(drink, c.canEnter);
        EXPECT_EQ(e.state, UIEventState::Start);  // nothing changes until the player chooses
        Live().clear();
    }
}

TEST_F(RulesOnTheNullDoor, TipsAreTheTextsOfTheirKeys) {
    // Texts of the door's own, so that what a rule puts into a text shows.
    door.texts = {{"mine_tip_locked_01", "Opens at level {0}"},
                  {"mine_tip_locked_02", "Needs {0}"},
                  {"GE_tip_coming_soon", "Coming soon"}};
    // The second cave, still locked: copper, opened at level 4.
    MineralCaveDetailInfo copper;
    copper.areaID = StandardLayout::Cave2;
    copper.id = 400002;
    MineralCaveInfoSet caves;
    caves.push_back(copper);
    save().MineralCaveInfo_Save(std::move(caves));
    Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, 2);
    EXPECT_EQ(MineralCaveHelper::GetUnlockTip(StandardLayout::Cave2), "Opens at level 3");
    Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, 3);
    EXPECT_EQ(MineralCaveHelper::GetUnlockTip(""), "Coming soon");
    // The cave's own row: its level condition ("2") comes first.
    EXPECT_EQ(MineralCaveHelper::GetUnlockTip(StandardLayout::Cave2), "Opens at level 4");
    EXPECT_TRUE(door.opened.empty());
}

}  // namespace
}  // namespace EventsTests

namespace {

using namespace Brenlow::UI;

// The production engine on the null door: its second goes to the tutorial, and a special event of the
// second kind opens only while the door shows no window.
class EngineOnTheNullDoor : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        LoadLayout(TestSupport::StandardLayout::Build());
        profit = ProfitManager::I();
        profit->Initialize();
        profit->workTrace = [this](const std::string& w) { trace.push_back(w); };
    }
    void TearDown() override {
        EXPECT_FALSE(WindowManagerMade()) << "the engine reached past the door";
        SimTest::TearDown();
    }

    ProfitManager* profit = nullptr;
    std::vector<std::string> trace;
};

TEST_F(EngineOnTheNullDoor, EachPlainSecondReportsToTheTutorial) {
    for (int frame = 0; frame < 10; ++frame) profit->OnUpdate(0.5f, 0.5f);
    EXPECT_EQ(door.tutorialChecks, 5);
    profit->OnUpdate(3.0f, 3.0f);  // a long frame is one second
    EXPECT_EQ(door.tutorialChecks, 6);
}

TEST_F(EngineOnTheNullDoor, ASecondKindEventOpensOnlyWhileNoWindowShows) {
    EventDetailInfo& e = save().EventDetailInfo_Save()->emplace_back();
    e.id = "e2";
    e.randomID = 2;
    auto tap = [&] {
        trace.clear();
        auto c = std::make_shared<SpecialEventAnimContext>();
        c->areaID = "reception_01";
        c->id = "e2";
        AnimEndEvent::Trigger(UIAnimType::SpecialEvent, c);
        return trace;
    };
    EXPECT_EQ(tap(), (std::vector<std::string>{"ChangeEvent e2"}));
    door.anyWindowShowed = true;
    EXPECT_TRUE(tap().empty());
}

}  // namespace

namespace {

using namespace Brenlow::UI;
using S = UIOrderState;

class OrdersOnTheNullDoor : public TestSupport::ReceptionTest {
protected:
    void SetUp() override {
        ReceptionTest::SetUp();
        ConfigManager::I()->OrderMultipleOneTime_Configs.clear();
        ConfigManager::I()->OrderMultipleLoop_Configs.clear();
    }
    void TearDown() override {
        EXPECT_FALSE(WindowManagerMade()) << "an order rule reached past the door";
        ReceptionTest::TearDown();
    }
};

TEST_F(OrdersOnTheNullDoor, SeatingTipsWhenFullAndAsksForARatingAtTheThirdOrder) {
    SetReceptionRow(2, 5, 3, 30);
    AddWaiting("a", S::WalkingOrder);
    AddWaiting("b", S::WalkingOrder);
    AddWaiting("c", S::WalkingOrder);
    for (const char* id : {"a", "b", "c"}) OrderHelper::CheckOrderSeat(id);
    EXPECT_EQ(door.tips, (std::vector<std::string>{"GE_tip_norecruit"}));
    EXPECT_TRUE(door.opened.empty());
    Making().erase("a");
    OrderHelper::CheckOrderSeat("c");
    EXPECT_EQ(door.OpenedIDs(), (std::vector<WindowID>{WindowID::WindowID_Rate}));
    EXPECT_EQ(door.LastContext<BaseWindowContextData>(WindowID::WindowID_Rate), nullptr);  // no record
}

TEST_F(OrdersOnTheNullDoor, AFullSetOfFinishedOrdersIsPaidWithOneHudTip) {
    SetGlobal(9, "2");
    for (const char* id : {"1", "2"}) {
        AddMaking(id, S::Producing);
        OrderHelper::CompleteOrder(id);
    }
    ASSERT_EQ(door.menuTips.size(), 1u);
    EXPECT_EQ(door.menuTips[0].desc, "stats_label_orders:");
    EXPECT_EQ(door.menuTips[0].amount, "200");
}

}  // namespace
