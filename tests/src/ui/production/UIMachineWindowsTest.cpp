#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "config/MachineConfig.h"
#include "config/ProductConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/AdjustHelper.h"
#include "platform/TimeUtility.h"
#include "sim/ProfitManager.h"
#include "src/ui/production/AreaWindowFixture.h"
#include "support/LogCapture.h"
#include "ui/production/MachineWindowContextData.h"
#include "ui/production/ProductDetailWindowContextData.h"
#include "ui/production/UIMachineSelectWindow.h"
#include "ui/production/UIMachineWindow.h"
#include "ui/production/UIProductDetailWindow.h"

using namespace Brenlow::UI;
using Brenlow::NativeBridge::AdjustHelper;

namespace {

constexpr int Chairs = 300001;
constexpr int Tables = 300002;
constexpr int Cabinets = 300003;

// The machine windows, opened by their ids as nothing in play opens them, on machine slots of their own.
class MachineWindows : public AreaWindowTest::AreaWindowFixture {
protected:
    void SetUp() override {
        AreaWindowFixture::SetUp();
        ProfitManager::I()->StopUpdate(true);
        if (!save().MachineInfo_Save()) save().MachineInfo_Save(MachineInfoSet{});
        SetGold(0);
    }
    static MachineDetailInfo& Slot(const std::string& areaID, int machine = 0, int level = 0) {
        MachineInfoSet& slots = *SaveInfoManager::I()->MachineInfo_Save();
        slots.insert_or_assign(areaID, MachineDetailInfo(areaID, level, machine));
        return *slots.TryGet(areaID);
    }
    template <class W, class Record = MachineWindowContextData>
    W* Open(WindowID id, const std::string& areaID) {
        AdvanceSeconds(1);
        ShowWindowData data;
        data.contextData = std::make_shared<Record>(BaseAreaContextData(areaID));
        ui().ShowWindow(id, data);
        for (int i = 0; i < 20 && (ui().IsLoading() || !ui().IsWindowShown(id)); ++i) kit->Step();
        kit->Wait(0.7f);
        return ui().GetGameWindowScript<W>(id);
    }
    UIProductDetailWindow* OpenDetail(int product, bool unlock, bool isTarget) {
        AdvanceSeconds(1);
        auto record = std::make_shared<ProductDetailWindowContextData>();
        record->id = product;
        record->unlock = unlock;
        record->isTarget = isTarget;
        ShowWindowData data;
        data.contextData = record;
        ui().ShowWindow(WindowID::WindowID_ProductDetail, data);
        return Loaded<UIProductDetailWindow>(WindowID::WindowID_ProductDetail);
    }
    void TapObject(const Engine::Component& target) {
        AdvanceSeconds(1);
        const Engine::Rect r = TestSupport::WindowKit::ScreenRect(*target.gameObject());
        kit->Tap({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
    }
    static float Alpha(UIWindowBase& w) { return w.m_CanvasGroup()->alpha(); }
};

// A machine at level 2 of four: rows 1 and 2 reached, row 3 the target (framed, tinted, named), row 4
// locked (faded, lock mark, no name). The level-up takes exactly its price, reports the workshop's third
// level and reaches the top, where the offer and the description go and every row is reached.
TEST_F(MachineWindows, TheMachineWindowsRowsAndLevelUp) {
    MachineConfig& tables = *const_cast<MachineConfig*>(config().GetMachineConfig(Tables));
    MachineLevelConfig fourth = tables.infos.back();
    fourth.level = 4;
    tables.infos.push_back(fourth);
    MachineDetailInfo& slot = Slot("machine_01", Tables, 2);
    auto* w = Open<UIMachineWindow>(WindowID::WindowID_Machine, "machine_01");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_TitleText->text(), "LV2 · Table Workshop");
    EXPECT_EQ(w->m_DesText->text(), "Next Level: Unlock Dining Table");
    ASSERT_EQ(w->Items().size(), 4u);
    const struct {
        bool unlock, target, named, locked;
        float effect, alpha;
    } rows[] = {{true, false, true, false, 0, 1},
                {true, false, true, false, 0, 1},
                {false, true, true, false, 1, 1},
                {false, false, false, true, 1, 0.3f}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const MachineProductItem& row = *w->Items()[i];
        EXPECT_EQ(row.Unlock(), rows[i].unlock);
        EXPECT_EQ(row.IsTarget(), rows[i].target);
        EXPECT_EQ(row.m_NameText->gameObject()->activeSelf(), rows[i].named);
        EXPECT_EQ(row.m_LockedIcon->gameObject()->activeSelf(), rows[i].locked);
        EXPECT_FLOAT_EQ(row.m_Effect->colorFactor(), rows[i].effect);
        EXPECT_FLOAT_EQ(row.m_ProductIcon->color().a, rows[i].alpha);
        EXPECT_FLOAT_EQ(row.m_SelectedImg->color().a, rows[i].target ? 1.0f : 0.0f);
    }
    // A window opened in a language names its products in it: each language redraws the rows too.
    ExpectLayoutInEveryLanguage(*w, "UIMachineWindow", [w] {
        w->RefreshShow();
        w->RefreshList();
    });

    // One short of the price: nothing. Exactly the price: level 3 and its report, 0 gold left.
    const BigNum price(tables.infos[2].priceValue);
    SetGold(std::stoll(tables.infos[2].priceValue) - 1);
    ASSERT_TRUE(Tap(*w, "Container/LvUpBtn"));
    EXPECT_EQ(slot.level, 2);
    SetGold(std::stoll(tables.infos[2].priceValue));
    {
        TestSupport::LogCapture logs;
        ASSERT_TRUE(Tap(*w, "Container/LvUpBtn"));
        EXPECT_TRUE(logs.Has(Engine::LogType::Info, AdjustHelper::Machine_Furniture_Unlock_3));
    }
    EXPECT_EQ(slot.level, 3);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(0));
    EXPECT_TRUE(w->Items()[2]->Unlock());
    EXPECT_TRUE(w->Items()[3]->IsTarget());
    SetGold(1LL << 40);
    {
        TestSupport::LogCapture logs;
        ASSERT_TRUE(Tap(*w, "Container/LvUpBtn"));
        EXPECT_FALSE(logs.Has(Engine::LogType::Info, "Adjust"));  // level 4 sends nothing
    }
    EXPECT_EQ(slot.level, 4);
    EXPECT_FALSE(Active(*w, "Container/LvUpBtn"));
    EXPECT_FALSE(Active(*w, "Container/Des"));
    for (const auto& row : w->Items()) EXPECT_TRUE(row->Unlock());
}

// A row opens its product's detail with what the row knows; the machine window waits transparent behind
// it and shows again when the detail closes.
TEST_F(MachineWindows, ARowOpensTheProductDetailOverTheMachineWindow) {
    Slot("machine_01", Chairs, 1);
    auto* w = Open<UIMachineWindow>(WindowID::WindowID_Machine, "machine_01");
    ASSERT_NE(w, nullptr);
    TapObject(*w->Items()[1]->m_SelfBtn);
    EXPECT_EQ(LastRequest(), WindowID::WindowID_ProductDetail);
    auto record = LastRecord<ProductDetailWindowContextData>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->id, w->Items()[1]->ProductID());
    EXPECT_FALSE(record->unlock);
    EXPECT_TRUE(record->isTarget);
    kit->Wait(0.8f);
    EXPECT_FLOAT_EQ(Alpha(*w), 0.0f);
    ASSERT_TRUE(ui().IsWindowShown(WindowID::WindowID_ProductDetail));
    ui().CloseWindow(WindowID::WindowID_ProductDetail);
    kit->Wait(0.6f);
    EXPECT_FALSE(ui().IsWindowShown(WindowID::WindowID_ProductDetail));
    EXPECT_FLOAT_EQ(Alpha(*w), 1.0f);
}

// The product detail by the product's state: reached shows all, the next level's its name only, a
// further one "???" for both; the icon fades and greys unless reached. Wood, time and price show always.
TEST_F(MachineWindows, TheProductDetailMasksWhatIsNotReached) {
    ProductConfig& stool = *const_cast<ProductConfig*>(config().GetProductConfig(320011));
    stool.costTime = 45;
    const struct {
        bool unlock, target;
        const char *title, *des;
        float effect, alpha;
    } cases[] = {{true, false, "Stool", "A simple stool, quick to make and easy to sell", 0, 1},
                 {false, true, "Stool", "???", 1, 0.3f},
                 {false, false, "???", "???", 1, 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + std::string(" ") + c.des);
        UIProductDetailWindow* w = OpenDetail(320011, c.unlock, c.target);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_TitleText->text(), c.title);
        EXPECT_EQ(w->m_DesText->text(), c.des);
        EXPECT_FLOAT_EQ(w->m_UIEffect->colorFactor(), c.effect);
        EXPECT_FLOAT_EQ(w->m_ProductIcon->color().a, c.alpha);
        EXPECT_EQ(w->m_MakeTimeText->text(), "45s");
        EXPECT_EQ(w->m_WoodCostText->text(), std::to_string(stool.lumberValue));
        EXPECT_EQ(w->m_PriceText->text(), BigNum(stool.pricetagValue).ToString());
        if (c.unlock) ExpectLayoutInEveryLanguage(*w, "UIProductDetailWindow", [w] { w->RefreshText(); });
        ui().CloseWindow(WindowID::WindowID_ProductDetail);
        kit->Wait(0.6f);
    }
}

// Each machine can be built once: the count is of the slots whose record carries the machine at level 1
// or more (a slot holding it at level 0 counts none). A machine whose prerequisite is unbuilt is locked;
// tapping a locked or built row shows why for 3 s, a second tap restarting the 3 s. Building the free one
// takes exactly its price, fills the slot's record with its build end, reports it and closes the window.
TEST_F(MachineWindows, TheMachineSelectWindowCountsBuiltSlotsAndBuilds) {
    Slot("machine_01");
    Slot("machine_02", Chairs, 1);
    Slot("machine_03", Cabinets, 0);  // not built: counts none
    const MachineConfig& tables = *config().GetMachineConfig(Tables);
    SetGold(std::stoll(tables.infos[0].priceValue));
    auto* w = Open<UIMachineSelectWindow>(WindowID::WindowID_MachineSelect, "machine_01");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Items().size(), config().Machine_Configs.size());
    const MachineSelectItem& chairs = *w->Items()[0];
    const MachineSelectItem& table = *w->Items()[1];
    const MachineSelectItem& cabinets = *w->Items()[2];
    EXPECT_EQ(chairs.GetState(), MachineSelectItem::Limit);
    EXPECT_EQ(chairs.m_DesText->text(), "Chair Workshop(1/1)");
    EXPECT_EQ(table.GetState(), MachineSelectItem::Free);
    EXPECT_EQ(table.m_DesText->text(), "Table Workshop(0/1)");
    EXPECT_EQ(cabinets.GetState(), MachineSelectItem::Locked);
    EXPECT_TRUE(table.m_UnlockBtn->gameObject()->activeSelf());
    EXPECT_FALSE(chairs.m_UnlockBtn->gameObject()->activeSelf());
    EXPECT_TRUE(cabinets.m_LockedIcon->gameObject()->activeSelf());
    EXPECT_TRUE(chairs.m_MaxIcon->gameObject()->activeSelf());
    ExpectLayoutInEveryLanguage(*w, "UIMachineSelectWindow", [w] { w->RefreshShow(); });

    TapObject(*cabinets.m_SelfBtn);
    EXPECT_TRUE(w->TipShown());
    EXPECT_EQ(w->m_TipText->text(), "Build the machine before this one first");
    kit->Wait(2.0f);
    TapObject(*chairs.m_SelfBtn);
    EXPECT_EQ(w->m_TipText->text(), "Expand the factory to unlock more levels");
    kit->Wait(2.0f);
    EXPECT_TRUE(w->TipShown());  // restarted by the second tap
    kit->Wait(1.2f);
    EXPECT_FALSE(w->TipShown());

    const int64_t now = TimeUtility::GetCurrentTimestamp() + 1;  // the tap comes a second later
    TestSupport::LogCapture logs;
    TapObject(*table.m_UnlockBtn);
    const MachineDetailInfo& built = *save().MachineInfo_Save()->TryGet("machine_01");
    EXPECT_EQ(built.id, Tables);
    EXPECT_EQ(built.level, 1);
    EXPECT_EQ(built.buildOverTime, now + tables.buildTime);
    EXPECT_EQ(PropsHelper::GetGoldNum(), BigNum(0));
    EXPECT_TRUE(logs.Has(Engine::LogType::Info, AdjustHelper::Machine_Furniture_Unlock_1));
    kit->Wait(0.6f);
    EXPECT_FALSE(ui().IsWindowShown(WindowID::WindowID_MachineSelect));
    EXPECT_EQ(MachineSelectItem::BuiltCount(Tables), 1);
}

}  // namespace
