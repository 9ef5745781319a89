#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "config/ConfigManager.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "game/GameManager.h"
#include "platform/TimeUtility.h"
#include "sim/ProfitManager.h"
#include "sim/SaveHelper.h"
#include "src/ui/production/AreaWindowFixture.h"
#include "support/JournalLines.h"
#include "ui/area/ForestWindowContextData.h"
#include "ui/production/UIForestWindow.h"

using namespace Brenlow::UI;
using L = TestSupport::StandardLayout;

namespace {

class ForestWindow : public AreaWindowTest::AreaWindowFixture {
protected:
    void SetUp() override {
        AreaWindowFixture::SetUp();
        ProfitManager::I()->StopUpdate(true);  // the trees keep the states a test gives them
    }
    // The window as a task row's jump opens it.
    UIForestWindow* Open(const std::string& forest = L::Forest1) {
        AdvanceSeconds(1);
        ShowWindowData data;
        data.contextData = std::make_shared<ForestWindowContextData>(BaseAreaContextData(forest));
        ui().ShowWindow(WindowID::WindowID_Forest, data);
        return Loaded<UIForestWindow>(WindowID::WindowID_Forest);
    }
    void Close() {
        ui().CloseWindow(WindowID::WindowID_Forest);
        kit->Wait(0.3f);
    }
    ForestDetailInfo& Forest() { return *save().ForestInfo_Save()->TryGet(L::Forest1); }
    void CrewOf(int members) {
        HarvestDetailInfo& hut = *save().HarvestInfo_Save()->TryGet(L::Harvest);
        while (static_cast<int>(hut.workers.size()) > members) hut.workers.erase(hut.workers.end() - 1);
        while (static_cast<int>(hut.workers.size()) < members) hut.workers.push_back(hut.workers[0]);
    }
};

// The counts of the forest, and the split the slider shows: lumberjacks = round(total x value), halves
// to even, the rest planting.
TEST_F(ForestWindow, CountsAndTheSlidersSplit) {
    const UITreeState states[] = {UITreeState::CouldCut,    UITreeState::Cutting,     UITreeState::CouldCut,
                                  UITreeState::Space,       UITreeState::Planting,    UITreeState::Growing,
                                  UITreeState::Space,       UITreeState::CuttingDown, UITreeState::CouldCut,
                                  UITreeState::WaitForPlant};
    ASSERT_EQ(Forest().trees.size(), std::size(states));
    for (size_t i = 0; i < std::size(states); ++i) Forest().trees[i].state = states[i];
    const struct {
        int crew;
        float value;
        int cut, plant;
    } cases[] = {
        {5, 0.5f, 2, 3}, {3, 0.5f, 2, 1},  {4, 0.5f, 2, 2},  {7, 0.5f, 4, 3},
        {5, 0.3f, 2, 3}, {2, 0.75f, 2, 0}, {6, 0.25f, 2, 4}, {10, 0.25f, 2, 8},
        {5, 1.0f, 5, 0}, {1, 0.5f, 0, 0},  // 0.5 rounds to 0, the split it starts with: nothing changes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.crew) + " x " + std::to_string(c.value));
        CrewOf(c.crew);
        UIForestWindow* w = Open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_TreeText->text(), "4/10");
        EXPECT_EQ(w->m_PlantingText->text(), "3");
        EXPECT_EQ(w->m_TotalHarvestText->text(), std::to_string(c.crew));
        EXPECT_EQ(w->CutWorker(), 0);
        w->m_AssigningSlider->SetValue(c.value);
        EXPECT_EQ(w->CutWorker(), c.cut);
        EXPECT_EQ(w->PlantWorker(), c.plant);
        EXPECT_EQ(w->m_CutWorkerNumText->text(), "Lumberjack(" + std::to_string(c.cut) + ")");
        EXPECT_EQ(w->m_PlantWorkerNumText->text(), "Planter(" + std::to_string(c.plant) + ")");
        Close();
    }
}

// A forest still at kind 0 shows the table's last kind; the arrows wrap; an animated close stores the
// kind shown (and rewrites the forest file), a direct hide does not.
TEST_F(ForestWindow, TreeKindArrowsAndTheStoredKind) {
    const auto& kinds = config().Tree_Configs;
    Forest().skinID = 0;
    UIForestWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ShownTreeKind()->id, kinds.back().id);
    EXPECT_EQ(w->m_AvgText->text(),
              "Current Average Production Time: " + std::to_string(kinds.back().growTime) + "/tree");
    ASSERT_TRUE(Tap(*w, "Container/Kind/Right"));
    EXPECT_EQ(w->ShownTreeKind()->id, kinds.front().id);
    ASSERT_TRUE(Tap(*w, "Container/Kind/Left"));
    ASSERT_TRUE(Tap(*w, "Container/Kind/Left"));
    EXPECT_EQ(w->ShownTreeKind()->id, kinds[kinds.size() - 2].id);
    ASSERT_TRUE(Tap(*w, "Container/Close"));
    kit->Wait(0.3f);
    EXPECT_FALSE(ui().IsWindowShown(WindowID::WindowID_Forest));
    EXPECT_EQ(Forest().skinID, kinds[kinds.size() - 2].id);
    ASSERT_TRUE(save().SaveAll());
    const std::string file =
        Engine::FileSystem::ReadAllText(SaveInfoManager::GetSavePath(SaveInfoType::Forest)).value_or("");
    EXPECT_THAT(file, ::testing::HasSubstr("\"skinID\":" + std::to_string(kinds[kinds.size() - 2].id)));

    w = Open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Tap(*w, "Container/Kind/Right"));
    ui().HideAllShownWindow(true);
    kit->Step(2);
    EXPECT_EQ(Forest().skinID, kinds[kinds.size() - 2].id);
}

// An auto-harvest period has no effect, so its video is never offered: no period, no button, and a video
// reward under its tag stores and reports nothing.
TEST_F(ForestWindow, TheAutoHarvestVideoIsNotOffered) {
    UIForestWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->m_AutoBtn->gameObject()->activeSelf());
    EXPECT_FALSE(w->m_ADIcon->activeSelf());
    EXPECT_FALSE(w->CountingDown());
    GameManager::I()->OnVideoRewardedCallback("AUTO_HARVEST");  // a stray reward of the tag
    EXPECT_EQ(Engine::PlayerPrefs::GetString(SaveHelper::Auto_Allocation_Harvest), "");
    EXPECT_FALSE(w->m_AutoBtn->gameObject()->activeSelf());
    for (const char* token : {"w5fqg8", "e6tuw3"}) EXPECT_EQ(TestSupport::AdjustReports(token), 0) << token;
    ExpectLayoutInEveryLanguage(*w, "UIForestWindow", [w] { w->RefreshShow(); });
}

// A period stored in the save counts down on the button, "1:02:05" for 3725 s, once a second, with no video
// mark and no tap; when it runs out the button goes.
TEST_F(ForestWindow, AStoredAutoHarvestPeriodCountsDownThenTheButtonGoes) {
    // The opening comes a second after this, as a tap would.
    TimeUtility::SaveTimestamp(SaveHelper::Auto_Allocation_Harvest,
                               TimeUtility::GetCurrentTimestamp() + 1 + 3725);
    UIForestWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->CountingDown());
    EXPECT_TRUE(w->m_AutoBtn->gameObject()->activeSelf());
    EXPECT_EQ(w->m_CountDownText->text(), "1:02:05");
    EXPECT_FALSE(w->m_ADIcon->activeSelf());
    EXPECT_FALSE(w->m_AutoBtn->interactable());
    kit->Wait(1.05f);
    EXPECT_EQ(w->m_CountDownText->text(), "1:02:04");
    ExpectLayoutInEveryLanguage(*w, "UIForestWindow_countdown", [w] { w->RefreshShow(); });
    Close();

    TimeUtility::SaveTimestamp(SaveHelper::Auto_Allocation_Harvest, TimeUtility::GetCurrentTimestamp() + 2);
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->m_AutoBtn->gameObject()->activeSelf());
    kit->Wait(2.1f);
    EXPECT_FALSE(w->CountingDown());
    EXPECT_FALSE(w->m_AutoBtn->gameObject()->activeSelf());
    EXPECT_FALSE(w->m_ADIcon->activeSelf());
}

// A crew without members (a damaged save) shows 0 and never divides by it.
TEST_F(ForestWindow, ACrewWithoutMembersSplitsNothing) {
    CrewOf(1);
    save()
        .HarvestInfo_Save()
        ->TryGet(L::Harvest)
        ->workers.erase(save().HarvestInfo_Save()->TryGet(L::Harvest)->workers.begin());
    UIForestWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->TotalWorker(), 0);
    w->m_AssigningSlider->SetValue(0.5f);
    EXPECT_EQ(w->CutWorker(), 0);
    EXPECT_EQ(w->m_PlantWorkerNumText->text(), "Planter(0)");
}

}  // namespace
