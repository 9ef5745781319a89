/*
 * Checks that the group gives each saved storage a panel and that title, amounts and background
 * follow its record. Tests change records before the group's Init, then send storage requests or
 * area events and read the panel found by storage id. A storage request renews the amounts, while
 * the lock colour changes when an Unlock event sets the panel up again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/harness/Test_Storage.h"
#include "devtools/harness/Test_Storages.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/AnimStartEvent.h"
#include "events/AreaEvent.h"
#include "save/SaveInfoManager.h"
#include "support/SimTest.h"
#include "support/StandardLayout.h"

using namespace Brenlow::UI;
using TestSupport::StandardLayout;

namespace {

constexpr Engine::Color Gray{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};

class StoragePanelTest : public TestSupport::SimTest {
protected:
    void SetUp() override {
        SimTest::SetUp();
        UseGameWindows();
        LoadLayout(StandardLayout::Build());
        // Created without Init, so that each test can first change the records the panels are
        // built from.
        group = Test_Storages::Create(nullptr, 2);
    }
    StorageDetailInfo& Record(const char* id) { return *save().StorageInfo_Save()->TryGet(id); }
    // Looks the panel up in the group's index, so the tests call it after the group's Init.
    Test_Storage& Panel(const char* id) { return *group->dic.at(id); }
    void StorageRequest(const std::string& areaID, int animType, int num) {
        auto c = std::make_shared<StorageAnimContext>();
        c->areaID = areaID;
        c->animType = animType;
        c->num = num;
        AnimStartEvent::Trigger(UIAnimType::Storage, c);
    }
    static void AreaChanged(const std::string& areaID, CommonEventType type) {
        AreaEvent e;
        e.areaID = areaID;
        e.type = type;
        MMEventManager::TriggerEvent(e);
    }

    Test_Storages* group = nullptr;
};

TEST_F(StoragePanelTest, EverySavedStorageGetsAPanelWithItsRegionAmountsAndLockColour) {
    Record("s2003").state = UIBuildingState::Locked;
    StorageDetailInfo& truck = Record("s2012");
    // Emptied before Init to cover sums over no goods, which must show as 0 and not as a blank
    // label.
    truck.props.clear();
    group->Init();
    const StorageInfoSet& records = *save().StorageInfo_Save();
    // An ASSERT, because the loop below indexes storages once per saved record.
    ASSERT_EQ(group->storages.size(), records.size()) << "more storages than panels: copies of the first";
    size_t n = 0;
    for (const auto& [id, record] : records) {
        EXPECT_EQ(group->storages[n]->id->text(), id) << "save order";
        EXPECT_TRUE(group->storages[n]->gameObject()->activeSelf());
        ++n;
    }
    struct Case {
        const char* id;
        const char* title;
    };
    const Case titles[] = {
        {"tree_logArea_01", "森林存储区"}, {"s2002", "原木总存储区"},     {"s2003", "剥皮机原料存储区"},
        {"s2004", "剥皮机产品存储区"},     {"s2005", "剥皮原木总存储区"}, {"s2006", "切割机原料存储区"},
        {"s2007", "切割机产品存储区"},     {"s2010", "总产品存储区"},     {"s2012", "货车存储区"}};
    for (const Case& c : titles) EXPECT_EQ(Panel(c.id).title->text(), c.title) << c.id;

    const StorageDetailInfo& logs = Record("s2002");
    int num = 0, max = 0;
    // The panel shows totals over all goods: props of 2/10 and 3/20 would give Num:5 and Max:30.
    for (const StorageProp& p : logs.props) num += p.num, max += p.max;
    EXPECT_EQ(Panel("s2002").num->text(), "Num:" + std::to_string(num));
    EXPECT_EQ(Panel("s2002").max->text(), "Max:" + std::to_string(max));
    EXPECT_EQ(Panel("s2012").num->text(), "Num:0") << "a storage without goods";
    EXPECT_EQ(Panel("s2012").max->text(), "Max:0");
    EXPECT_EQ(Panel("s2003").m_BG->color(), Gray);
    EXPECT_EQ(Panel("s2002").m_BG->color(), White);
}

TEST_F(StoragePanelTest, ARegionWithoutAWordShowsTheBareTitle) {
    // Replaces a region that has a title word with one that has none; the common ending 存储区 must
    // remain.
    Record("s2002").region = UIRegionType::MineralCave;
    group->Init();
    EXPECT_EQ(Panel("s2002").title->text(), "存储区");
}

TEST_F(StoragePanelTest, StorageRequestsShowTheNewAmountsAndOnlyAnUnlockSetsAPanelUpAgain) {
    StorageDetailInfo& peeling = Record("s2003");
    peeling.state = UIBuildingState::Locked;
    group->Init();
    ASSERT_FALSE(peeling.props.empty());
    peeling.props.front().num = 9;
    StorageRequest("s2003", 1, 9);
    EXPECT_EQ(Panel("s2003").num->text(), "Num:9");
    StorageRequest("s9999", 1, 9);  // no such panel: ignored

    // The record is unlocked before either event. After the Building event the panel is still
    // gray, which shows that it does not follow the record by itself; the Unlock event makes it
    // read the state again and turn white.
    peeling.state = UIBuildingState::Unlock;
    AreaChanged("s2003", CommonEventType::Building);
    EXPECT_EQ(Panel("s2003").m_BG->color(), Gray) << "only an unlock sets the panel up again";
    AreaChanged("s2003", CommonEventType::Unlock);
    EXPECT_EQ(Panel("s2003").m_BG->color(), White);
}

}  // namespace
