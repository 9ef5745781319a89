#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "config/ConfigManager.h"
#include "engine/io/PlayerPrefs.h"
#include "events/AreaEvent.h"
#include "events/RedDotEvent.h"
#include "sim/PlayerHelper.h"
#include "src/ui/production/AreaWindowFixture.h"
#include "ui/framework/NormalTipWindowContextData.h"
#include "ui/meta/UIExtensionWindow.h"

using namespace Brenlow::UI;
using TestSupport::Heard;
using L = TestSupport::StandardLayout;

namespace {

class ExtensionWindow : public AreaWindowTest::AreaWindowFixture {
protected:
    UIExtensionWindow* Open() {
        AdvanceSeconds(1);
        ui().ShowWindow(WindowID::WindowID_Extension);
        return Loaded<UIExtensionWindow>(WindowID::WindowID_Extension);
    }
    void CarriersAt(int level) {
        for (auto& [id, route] : *save().PorterInfo_Save())
            if (route.type == UIPorterType::Stevedore) route.level = level;
    }
    StorageProp& PeeledLogs() { return save().StorageInfo_Save()->TryGet(L::PeeledLogStorage)->props[0]; }
    static std::string Cell(const IconNumItem* cell) { return cell->NumText->text(); }
};

// The next level's porter condition and costs against the stock, re-checked once a second: the confirm
// follows the stock, and confirming pays, raises the level, resets the play state and asks for the map.
TEST_F(ExtensionWindow, ConditionAndCostsFollowTheStockAndTheConfirmExpands) {
    SetGold(100);
    CarriersAt(1);
    PeeledLogs().num = 0;
    UIExtensionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->require1->gameObject()->activeSelf());
    EXPECT_EQ(w->require1->contentText->text(),
              "All <color=red>Porter</color> reach level <color=red>5</color>");
    EXPECT_TRUE(w->require1->undone->activeSelf());
    EXPECT_FALSE(w->require2->gameObject()->activeSelf());
    EXPECT_EQ(Cell(w->gold.Get()), "<color=red>100/2.5K</color>");
    EXPECT_EQ(Cell(w->peeledLog.Get()), "<color=red>0/20</color>");
    for (const IconNumItem* unpriced : {w->diamond.Get(), w->fame.Get(), w->plank.Get(), w->strip.Get()})
        EXPECT_FALSE(unpriced->gameObject()->activeSelf());
    EXPECT_FALSE(w->m_ConfirmBtn->interactable());
    EXPECT_TRUE(w->mapList[0]->gameObject()->activeSelf());
    ExpectLayoutInEveryLanguage(*w, "UIExtensionWindow", [w] { w->RefreshShow(); });

    // The stock arrives: the cells follow within a second; forklift routes are not part of the condition.
    CarriersAt(5);
    SetGold(2500);
    PeeledLogs().num = 20;
    EXPECT_FALSE(w->m_ConfirmBtn->interactable());  // until the next re-check
    kit->Wait(1.1f);
    EXPECT_TRUE(w->m_ConfirmBtn->interactable());
    EXPECT_EQ(w->require1->contentText->text(), "All Porter reach level 5");
    EXPECT_TRUE(w->require1->done->activeSelf());
    EXPECT_EQ(Cell(w->gold.Get()), "2.5K/2.5K");
    EXPECT_EQ(Cell(w->peeledLog.Get()), "20/20");
    kit->Screenshot("UIExtensionWindow_ready_en");

    Heard<AreaEvent> events;
    Heard<RedDotEvent> dots;
    ASSERT_TRUE(Tap(*w, "Panel/Confirm"));
    EXPECT_EQ(PlayerHelper::GetProgressionLevel(), 2);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(0));
    EXPECT_EQ(PeeledLogs().num, 0);
    ASSERT_FALSE(events.all.empty());
    EXPECT_EQ(events.all.back().type, CommonEventType::Extension);
    EXPECT_EQ(events.all.back().level, 2);
    ASSERT_FALSE(dots.all.empty());
    EXPECT_EQ(dots.all.back().type, RedDotType::Extension);
    EXPECT_FALSE(dots.all.back().show);
    kit->Step(2);
    EXPECT_FALSE(ui().IsWindowShown(WindowID::WindowID_Extension));
}

// Every currency a price names is counted and paid, diamonds and fame included; goods come from the
// storages in index order.
TEST_F(ExtensionWindow, DiamondAndFamePricesAreCountedAndPaid) {
    ProgressionConfig& next = config().Progression_Configs[1];
    next.upgradePrice = {{"100001", "10"}, {"100002", "30"}, {"100003", "5"}};
    CarriersAt(5);
    SetGold(10);
    PropsHelper::SetProp_BigNum(PropsHelper::PROPID_DIAMOND, BigNum(12), true);
    PropsHelper::AddFame(5, true);
    UIExtensionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Cell(w->diamond.Get()), "<color=red>12/30</color>");
    EXPECT_EQ(Cell(w->fame.Get()), "5/5");  // exactly the amount held is covered
    EXPECT_FALSE(w->m_ConfirmBtn->interactable());
    PropsHelper::SetProp_BigNum(PropsHelper::PROPID_DIAMOND, BigNum(31), true);
    kit->Wait(1.1f);
    ASSERT_TRUE(w->m_ConfirmBtn->interactable());
    ASSERT_TRUE(Tap(*w, "Panel/Confirm"));
    EXPECT_EQ(PlayerHelper::GetProgressionLevel(), 2);
    EXPECT_EQ(PropsHelper::GetDiamondNum(), BigNum(1));
    EXPECT_EQ(PropsHelper::GetFame(), 0);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(0));
}

// A confirm whose cost is no longer covered (the gold went before the next re-check): the tip, and
// nothing is paid or changed.
TEST_F(ExtensionWindow, AConfirmNoLongerCoveredChangesNothing) {
    CarriersAt(5);
    SetGold(2500);
    PeeledLogs().num = 20;
    UIExtensionWindow* w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->m_ConfirmBtn->interactable());
    PeeledLogs().num = 19;
    ASSERT_TRUE(Tap(*w, "Panel/Confirm"));
    EXPECT_EQ(LastRequest(), WindowID::WindowID_NormalTip);
    auto tip = LastRecord<NormalTipWindowContextData>();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->tipStr, "The upgrade condition is not reached yet");
    EXPECT_EQ(PlayerHelper::GetProgressionLevel(), 1);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(2500));
    EXPECT_EQ(PeeledLogs().num, 19);
}

// At the last level the locked panel stands in for the costs; a level past the pictures shows the last.
TEST_F(ExtensionWindow, TheLastLevelShowsTheLockedPanel) {
    const int last = config().Progression_Configs.back().level;
    for (int level : {last, last + 2}) {
        SCOPED_TRACE(level);
        Engine::PlayerPrefs::SetInt(PlayerHelper::ProgressionConfig_SaveKey, level);
        UIExtensionWindow* w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->m_Locked->activeSelf());
        EXPECT_FALSE(w->m_Costs->activeSelf());
        EXPECT_FALSE(w->m_ConfirmBtn->gameObject()->activeSelf());
        for (size_t i = 0; i < w->mapList.size(); ++i)
            EXPECT_EQ(w->mapList[i]->gameObject()->activeSelf(), i + 1 == w->mapList.size()) << i;
        if (level == last)
            ExpectLayoutInEveryLanguage(*w, "UIExtensionWindow_last", [w] { w->RefreshShow(); });
        ui().CloseWindow(WindowID::WindowID_Extension);
        kit->Wait(0.3f);
    }
}

}  // namespace
