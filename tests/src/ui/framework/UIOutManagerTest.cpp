#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/NativeLayer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StandInNativeLayer.h"
#include "events/anim/PorterAnimContext.h"
#include "platform/NativeBridgeManager.h"
#include "save/SaveInfoManager.h"
#include "sim/ProfitManager.h"
#include "sim/PropsHelper.h"
#include "support/LogCapture.h"
#include "support/SimTest.h"
#include "support/StandInTemplates.h"
#include "support/StandInWindow.h"
#include "support/StandardLayout.h"
#include "support/WindowKit.h"
#include "ui/area/ADSKipWindowContextData.h"
#include "ui/area/CuttingWindowContextData.h"
#include "ui/area/ReceptionWindowContextData.h"
#include "ui/framework/UICompensationWindow.h"
#include "ui/framework/UIOutManager.h"
#include "ui/meta/EventWindowContextData.h"
#include "ui/meta/ManagerWindowContextData.h"

using namespace Brenlow::UI;
using L = TestSupport::StandardLayout;

namespace {

// The facade over stand-in windows: what it asks the window manager for.
class UIOutManagerTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        LoadLayout(L::Build());
        templates = std::make_unique<TestSupport::StandInTemplates>();
        kit = std::make_unique<TestSupport::WindowKit>();
    }
    // Takes things down in reverse: the kit before the templates it was built over, and both
    // before the base fixture. The target map is emptied here so that a tutorial target set by one
    // test is gone when the next one starts.
    void TearDown() override {
        kit.reset();
        templates.reset();
        out().TarAreaDic.clear();
        SimTest::TearDown();
    }
    static UIOutManager& out() { return *UIOutManager::I(); }
    UIManager& ui() { return kit->manager(); }
    // A tap a second after the last, past the window throttle; the window it opened, if any.
    bool TapArea(AreaType type, const std::string& areaID, int managerID = 0) {
        AdvanceSeconds(1);
        BaseAreaContextData data(areaID);
        data.managerID = managerID;
        // The answer is taken before the frames run, and it says that the tap was handled, not
        // that a window opened. The three frames afterwards let a requested window load and show.
        const bool handled = out().ShowAreaWindow(type, data);
        kit->Step(3);
        return handled;
    }
    // Reads the log of requests, not the windows on screen. After a tap that opened nothing it can
    // still name an earlier window, so such cases compare the length of the log instead.
    WindowID Last() const {
        const auto& asked = kit->manager().RequestedWindows();
        return asked.empty() ? WindowID::WindowID_Invaild : asked.back().id;
    }
    template <class T>
    std::shared_ptr<T> LastRecord() const {
        // Null has three causes here: nothing was requested, the request carried no data, or its
        // record is of another type than T.
        const auto& asked = kit->manager().RequestedWindows();
        if (asked.empty() || !asked.back().data) return nullptr;
        return std::dynamic_pointer_cast<T>(asked.back().data->contextData);
    }
    void CloseAll() {
        ui().HideAllShownWindow(true);
        kit->Step(3);
    }
    std::unique_ptr<TestSupport::StandInTemplates> templates;
    // Declared after the templates, so it is destroyed before them even without TearDown, as
    // members go in reverse order of declaration.
    std::unique_ptr<TestSupport::WindowKit> kit;
};

TEST_F(UIOutManagerTest, EachAreaKindOpensItsWindowOrNone) {
    const struct {
        AreaType type;
        const char* areaID;
        WindowID opens;  // WindowID_Invaild: handled without a window
    } cases[] = {
        {AreaType::Harvest, L::Harvest, WindowID::WindowID_Harvest},
        {AreaType::Planter, L::Planter, WindowID::WindowID_Planter},
        {AreaType::Forest, L::Forest1, WindowID::WindowID_Invaild},
        {AreaType::Machine, "machine", WindowID::WindowID_Invaild},
        {AreaType::Reception, L::Reception, WindowID::WindowID_Reception},
        {AreaType::Marketint, "market", WindowID::WindowID_Invaild},
        {AreaType::Porter, L::Porters[1], WindowID::WindowID_Porter},
        {AreaType::Storage, L::LogStorage, WindowID::WindowID_Invaild},
        {AreaType::Manager, L::Harvest, WindowID::WindowID_Manager},
        {AreaType::MineralCave, L::Cave1, WindowID::WindowID_MineralCave},
        {AreaType::Train, "train", WindowID::WindowID_Train},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        // Taken anew for each row. A Forest tap after the Planter row must leave this count as it
        // was; looking at the last request could not tell that apart from the Planter window being
        // asked for again.
        const size_t before = ui().RequestedWindows().size();
        EXPECT_TRUE(TapArea(c.type, c.areaID, 510001));
        if (c.opens == WindowID::WindowID_Invaild) {
            EXPECT_EQ(ui().RequestedWindows().size(), before);
        } else {
            EXPECT_EQ(Last(), c.opens);
            EXPECT_TRUE(ui().IsWindowShown(c.opens));
        }
        // A window left open would block the tap of the next row, since areas open nothing while a
        // window other than the HUD is up.
        CloseAll();
    }
    // A porter route of a kind without level rows shows nothing, with a log.
    {
        // The saved route itself is changed, because the porter tap takes the kind of route from
        // the save and not from the tap's data.
        save().PorterInfo_Save()->TryGet(L::Porters[1])->type = UIPorterType::None;
        TestSupport::LogCapture log;
        const size_t before = ui().RequestedWindows().size();
        EXPECT_TRUE(TapArea(AreaType::Porter, L::Porters[1]));
        EXPECT_EQ(ui().RequestedWindows().size(), before);
        EXPECT_TRUE(log.Has(Engine::LogType::Error, "无此选项"));
        save().PorterInfo_Save()->TryGet(L::Porters[1])->type = UIPorterType::Stevedore;
        // An unknown route is refused with false, whereas the known route of an unusable kind
        // above still counted as handled.
        EXPECT_FALSE(TapArea(AreaType::Porter, "no_such_route"));
    }
    ASSERT_TRUE(TapArea(AreaType::Reception, L::Reception));
    ASSERT_NE(LastRecord<ReceptionWindowContextData>(), nullptr);
    EXPECT_EQ(LastRecord<ReceptionWindowContextData>()->openIndex, 1);
    CloseAll();
    ASSERT_TRUE(TapArea(AreaType::Manager, L::Harvest, 510003));
    ASSERT_NE(LastRecord<ManagerWindowContextData>(), nullptr);
    // The manager id given with the tap has to arrive in the window's record: 510003 in, 510003
    // out. The table above passed 510001, so a stale record would not match.
    EXPECT_EQ(LastRecord<ManagerWindowContextData>()->ID, 510003);
    EXPECT_FALSE(TapArea(AreaType::Invaild, "x"));
    EXPECT_FALSE(TapArea(static_cast<AreaType>(14), "x"));
}

// A machine under construction offers the skip-by-video window for buildings; a built one its own.
TEST_F(UIOutManagerTest, MachinesUnderConstructionOpenTheBuildSkip) {
    for (auto [type, areaID, own] :
         {std::tuple{AreaType::Cutting, L::CuttingPlank1, WindowID::WindowID_Cutting},
          std::tuple{AreaType::Peeling, L::Peeling1, WindowID::WindowID_Peeling}}) {
        SCOPED_TRACE(ToString(type));
        // The two saves hold different record types, so one branch is cast to the common base to
        // give the conditional a single pointer type. Only the state is needed from here on.
        BaseDetailInfo* info = type == AreaType::Cutting
                                   ? static_cast<BaseDetailInfo*>(&save().CuttingInfo_Save()->at(areaID))
                                   : &save().PeelingInfo_Save()->at(areaID);
        info->state = UIBuildingState::Build;
        ASSERT_TRUE(TapArea(type, areaID));
        EXPECT_EQ(Last(), WindowID::WindowID_ADSkip);
        auto skip = LastRecord<ADSKipWindowContextData>();
        ASSERT_NE(skip, nullptr);
        EXPECT_EQ(skip->type, 2);
        // Kind and area id of the tapped machine travel with the request, which ties the skip
        // window to that one machine.
        EXPECT_EQ(skip->areaType, type);
        EXPECT_EQ(skip->areaID, areaID);
        CloseAll();
        // The same record is switched from Build to Unlock, so the state alone decides which of
        // the two windows the second tap asks for.
        info->state = UIBuildingState::Unlock;
        ASSERT_TRUE(TapArea(type, areaID));
        EXPECT_EQ(Last(), own);
        CloseAll();
    }
    EXPECT_FALSE(TapArea(AreaType::Cutting, "no_such_machine"));
}

TEST_F(UIOutManagerTest, RefusedTaps) {
    save().GetReceptionAreaInfo()->level = -1;
    EXPECT_FALSE(TapArea(AreaType::Reception, L::Reception));
    save().GetReceptionAreaInfo()->level = 1;

    // Two taps within 500 ms open once.
    AdvanceSeconds(1);
    // Calls the facade directly because TapArea would move the clock on by a second and so step
    // past the very throttle under test.
    EXPECT_TRUE(out().ShowAreaWindow(AreaType::Harvest, BaseAreaContextData(L::Harvest)));
    kit->Step(3);
    // Closed before the second tap, so that an open window cannot be the reason for the refusal.
    CloseAll();
    EXPECT_FALSE(out().ShowAreaWindow(AreaType::Harvest, BaseAreaContextData(L::Harvest)));

    // Any window but the HUD up: nothing opens.
    TestSupport::ShowStandInWindow(WindowID::WindowID_Menu);
    EXPECT_TRUE(TapArea(AreaType::Planter, L::Planter));
    // TapArea has moved the clock by a second, so the throttle is not what refuses this tap: the
    // Planter window from the line before is still up.
    EXPECT_FALSE(TapArea(AreaType::Harvest, L::Harvest));
    EXPECT_EQ(Last(), WindowID::WindowID_Planter);
}

// While the tutorial names a target, only that area opens; the tap uses the target up.
TEST_F(UIOutManagerTest, TutorialTargetFiltersTaps) {
    out().TarAreaDic[AreaType::Cutting] = L::CuttingPlank1;
    // First the right kind with the wrong machine, then a wrong kind. Neither refusal uses up the
    // target, as the tap on the named machine still passes after them.
    EXPECT_FALSE(TapArea(AreaType::Cutting, L::CuttingPlank2));
    EXPECT_FALSE(TapArea(AreaType::Porter, "porter"));
    EXPECT_TRUE(TapArea(AreaType::Cutting, L::CuttingPlank1));
    EXPECT_EQ(Last(), WindowID::WindowID_Cutting);
    EXPECT_TRUE(out().TarAreaDic.empty());
    CloseAll();
    EXPECT_TRUE(TapArea(AreaType::Cutting, L::CuttingPlank2));
    ASSERT_NE(LastRecord<CuttingWindowContextData>(), nullptr);
    EXPECT_EQ(LastRecord<CuttingWindowContextData>()->areaData.areaID, L::CuttingPlank2);
}

// Only players of the phone's old versions are made up for; any other install gets the marker at once,
// with production running and no diamonds.
TEST_F(UIOutManagerTest, ACurrentInstallGetsTheMarkerAndNoCompensation) {
    kit.reset();
    templates.reset();  // the shipped templates, with the popup
    kit = std::make_unique<TestSupport::WindowKit>();
    const struct {
        const char* install;
        std::optional<int> phoneVersion;  // none: the desktop
    } cases[] = {{"desktop", std::nullopt}, {"phone, first version 11", 11}, {"phone, first version 40", 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.install);
        // Without this the marker written for one row would still be there for the next, and the
        // check for it would pass without GetGameState doing anything.
        Engine::PlayerPrefs::DeleteKey(UIOutManager::CompensationKey);
        if (c.phoneVersion) StandInPhone(*c.phoneVersion);
        const BigNum before = PropsHelper::GetDiamondNum();
        out().GetGameState();
        EXPECT_FALSE(ProfitManager::I()->StopUpdate());
        EXPECT_EQ(Engine::PlayerPrefs::GetInt(UIOutManager::CompensationKey), 1);
        // Longer than the 5.5 s after which the popup test finds its grant paid, so a late popup
        // or grant would be noticed here.
        kit->Wait(6.0f);
        EXPECT_EQ(Engine::FindObjectOfType<UICompensationWindow>(), nullptr);
        EXPECT_EQ(PropsHelper::GetDiamondNum(), before);
    }
}

// Old players get 200 diamonds once; the marker is stored with the grant, never before it.
TEST_F(UIOutManagerTest, CompensationIsPaidBeforeItsMarker) {
    // Version 10 is still compensated while a first version of 11, in the test above, gets
    // nothing: the limit lies between the two.
    StandInPhone(10);
    const BigNum before = PropsHelper::GetDiamondNum();
    // The stand-in asset root has no popup template: the grant comes without it and production runs.
    out().GetGameState();
    EXPECT_FALSE(ProfitManager::I()->StopUpdate());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(UIOutManager::CompensationKey), 1);
    EXPECT_EQ(PropsHelper::GetDiamondNum(), before + BigNum(UIOutManager::CompensationDiamonds));
    // Marked: never again.
    out().GetGameState();
    EXPECT_EQ(PropsHelper::GetDiamondNum(), before + BigNum(UIOutManager::CompensationDiamonds));
    EXPECT_FALSE(ProfitManager::I()->StopUpdate());
}

// While the popup is up, production is stopped, the marker is absent and the balance is unchanged;
// once it is gone all three have flipped. No button is pressed, the wait of 5.5 s is enough.
TEST_F(UIOutManagerTest, CompensationPopupHoldsProductionUntilItCloses) {
    kit.reset();
    templates.reset();  // the shipped templates, with the popup
    kit = std::make_unique<TestSupport::WindowKit>();
    StandInPhone(3);
    const BigNum before = PropsHelper::GetDiamondNum();
    out().GetGameState();
    EXPECT_NE(Engine::FindObjectOfType<UICompensationWindow>(), nullptr);
    EXPECT_TRUE(ProfitManager::I()->StopUpdate());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(UIOutManager::CompensationKey));  // a kill now shows it again
    EXPECT_EQ(PropsHelper::GetDiamondNum(), before);
    kit->Wait(5.5f);
    EXPECT_FALSE(ProfitManager::I()->StopUpdate());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(UIOutManager::CompensationKey), 1);
    EXPECT_EQ(PropsHelper::GetDiamondNum(), before + BigNum(UIOutManager::CompensationDiamonds));
}

// The boss event stops the porters only once its window is really opening.
TEST_F(UIOutManagerTest, BossEventStopsPortersOnlyForAShownWindow) {
    // The facade is given just an id, so the event has to be in the save first for its type to be
    // found.
    EventDetailInfo boss;
    boss.id = "boss_1";
    boss.type = UIEventType::bossbuyall;
    save().EventDetailInfo_Save()->push_back(boss);
    TestSupport::Heard<AnimStartEvent> heard;
    TestSupport::ShowStandInWindow(WindowID::WindowID_Harvest);
    ui().ShowWindow(WindowID::WindowID_Shop);  // a load pending: the event window's request is dropped
    out().ShowSpecialEventWindow("boss_1");
    EXPECT_TRUE(TestSupport::Published<PorterAnimContext>(heard).empty());
    // Five frames let the pending shop load finish, after which the same call goes through.
    kit->Step(5);
    out().ShowSpecialEventWindow("boss_1");
    auto stops = TestSupport::Published<PorterAnimContext>(heard);
    ASSERT_FALSE(stops.empty());
    // One stop message for each saved porter route, no more and no fewer.
    EXPECT_EQ(stops.size(), save().PorterInfo_Save()->size());
    for (const auto& s : stops) EXPECT_EQ(s.type, PorterAnimType::StopMove);
    ASSERT_NE(LastRecord<EventWindowContextData>(), nullptr);
    EXPECT_EQ(LastRecord<EventWindowContextData>()->type, UIEventType::bossbuyall);
}

}  // namespace
